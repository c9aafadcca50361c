#include "ui/widgets/Pictures.h"

bool SwapPicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* picture)
{
    if (slot == picture)
        return false;
    if (slot)
        slot->removeFromParent();
    slot = picture;
    return picture != nullptr;
}

void PlaceAtOrigin(engine::Sprite& picture)
{
    picture.setPosition(picture.contentSize().center());
}

void ScaleToSize(engine::Sprite* picture, engine::Size size)
{
    if (!picture)
        return;
    const engine::Size natural = picture->contentSize();
    if (natural.width > 0)
        picture->setScaleX(size.width / natural.width);
    if (natural.height > 0)
        picture->setScaleY(size.height / natural.height);
}
