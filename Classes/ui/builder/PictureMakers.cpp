/*
 * Builds the widgets that show pictures: bitmaps, animations, image labels, star ratings and
 * progress bars. Each maker adds its widget with the stock keys first, because these load the
 * background from `src`, and the later steps then scale, flip, align or fade that picture. Those
 * steps are skipped when no background was loaded. None of these makers builds child elements.
 */
#include "engine/Sprite.h"
#include "ui/builder/Makers.h"
#include "ui/widgets/XAnimate.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XImgLabel.h"
#include "ui/widgets/XLinkStaticBitmap.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XStaticBitmap.h"

namespace {

constexpr int kDefaultStars = 5;
constexpr int kDefaultStarGap = 10;
constexpr int kMostStars = 100;
constexpr int kDefaultMaxValue = 100;

void ApplyBitmapKeys(XStaticBitmap& bitmap, const CControlSite& site)
{
    bitmap.SetTransparent(site.Flag("trans"));
    if (const auto anchor = site.Pair("anchorpoint"))
        bitmap.setAnchor(*anchor);

    // The background comes from the stock keys, so this must run after Add. Without one, the
    // remaining keys have nothing to act on.
    engine::Sprite* picture = bitmap.GetBackGroundBitmap();
    if (!picture)
        return;
    // Despite its name, `scale` gives a size, and a number left out keeps the picture's own. For a
    // picture of 100 by 40, "50" results in 50 by 40.
    if (const auto size = site.Pair("scale", {picture->contentSize().width, picture->contentSize().height}))
        bitmap.SetScale(static_cast<int>(size->x), static_cast<int>(size->y));
    picture->setFlipX(site.Int("flipx") == 1);
    picture->setFlipY(site.Int("flipy") == 1);
    if (site.Int("alignzero") == 1) {
        picture->setAnchor({});
        picture->setPosition({});
    }
}

void ApplyFillKeys(XProgressbar& bar, const CControlSite& site)
{
    // Background and fill share one factor, so that they stay the same relative width.
    const float stretch = site.Scale("ScaleX");
    if (engine::Sprite* background = bar.GetBackGroundBitmap()) {
        const engine::Point centre = background->contentSize().center();
        background->setScaleX(stretch);
        // The position is scaled along with the width. At 200 wide and a factor of 0.5 the centre
        // moves from 100 to 50, so a picture centred on its position keeps its left edge at 0.
        background->setPosition({centre.x * stretch, centre.y});
    }
    if (const auto fill = site.Picture("imgup")) {
        fill->setScaleX(stretch);
        bar.SetBitmapUp(fill);
    }
    bar.SetUpImgAlign(site.Int("upimgalign") == 1);
}

} // namespace

XWindow* makers::StaticBitmap(const CControlSite& site)
{
    auto& bitmap = site.Add<XStaticBitmap>();
    ApplyBitmapKeys(bitmap, site);
    // Values outside 0 to 255 are ignored, not wrapped by the cast: 300 leaves the opacity alone,
    // as does the -1 of an absent key.
    if (const int alpha = site.Int("alpha", -1); alpha >= 0 && alpha <= UINT8_MAX && bitmap.GetBackGroundBitmap())
        bitmap.GetBackGroundBitmap()->setOpacity(static_cast<uint8_t>(alpha));
    return &bitmap;
}

XWindow* makers::LinkStaticBitmap(const CControlSite& site)
{
    auto& bitmap = site.Add<XLinkStaticBitmap>();
    ApplyBitmapKeys(bitmap, site);
    site.ApplyLinkKeys(bitmap);
    return &bitmap;
}

XWindow* makers::Animate(const CControlSite& site)
{
    auto& animation = site.Add<XAnimate>();
    // Absent keys are passed on as empty names.
    const auto name = [&](std::string_view key) { return site.Name(key).value_or(""); };
    animation.setSpriteAnimate(name("plistname"), name("xmlname"), name("firstsprname"), name("actionname"));
    return &animation;
}

XWindow* makers::ImgLabel(const CControlSite& site)
{
    auto& label = site.Add<XImgLabel>();
    site.ApplyFontKeys(label);
    site.ApplyTextBoxKeys(label);
    label.SetBitmapNormal(site.Picture("normalimg"));
    label.SetBitmapSelect(site.Picture("selectimg"));
    label.SetBitmapThing(site.Picture("thingimg"));
    return &label;
}

XWindow* makers::Grade(const CControlSite& site)
{
    auto& grade = site.Add<XGrade>();
    // Read before SetStarSize, as the fallback for width and height separately: giving just
    // `width` keeps the original height.
    const engine::Size star = grade.GetStarSize();
    const int stars = site.Count("maxgrade", kDefaultStars, kMostStars);
    // Each star costs one node, paid before SetMaxGrade. The count is at most 100, however large
    // `maxgrade` is.
    if (!site.Afford(stars))
        return nullptr;
    grade.SetMaxGrade(stars);
    grade.SetGap(site.Length("gap", kDefaultStarGap));
    grade.SetStarSize({site.Real("width", star.width), site.Real("height", star.height)});
    grade.SetEmptyStar(site.Picture("losepic"));
    grade.SetFullStar(site.Picture("winpic"));
    grade.SetGrade(site.Count("grade", 0, kMostStars));
    return &grade;
}

XWindow* makers::Progressbar(const CControlSite& site)
{
    auto& bar = site.Add<XProgressbar>();
    site.ApplyFontKeys(bar);
    site.ApplyTextBoxKeys(bar);
    // The caption is set again here together with the font scale, after the stock keys have dealt
    // with it. An absent one becomes empty.
    if (const auto fontFile = site.Name("fontfile")) {
        bar.setFontFile(*fontFile);
        bar.setString(site.Text("caption").value_or(""), site.Scale("fontscale"));
    }
    // Zero counts as given, and every value from 0 up has the same effect.
    if (site.Int("alignment", -1) >= 0)
        bar.setAlignZero();
    ApplyFillKeys(bar, site);
    bar.SetMaxValue(site.Int("maxvalue", kDefaultMaxValue));
    bar.SetCurValue(site.Int("curvalue"));
    // The mere presence of the key hides the text, so "0" hides it as well.
    if (site.Has("hidetext"))
        bar.HideText();
    return &bar;
}
