/*
 * Scales the window's background picture to a size in points.
 */
#include "ui/widgets/XStaticBitmap.h"

#include "ui/widgets/Pictures.h"

void XStaticBitmap::SetScale(int width, int height)
{
    ScaleToSize(GetBackGroundBitmap(), {width, height});
}
