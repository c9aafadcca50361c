/*
 * Builds the button kinds from a control's description. AddButton creates the widget and applies
 * the keys they share: pictures, scale, caption, state and anchor. Each maker then adds the Lua or
 * link keys of its kind and hands the button to WithChildren, except LinkSubmitButton, which
 * returns it directly.
 */
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "ui/builder/Makers.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLinkButton.h"
#include "ui/widgets/XLinkSubmitButton.h"
#include "ui/widgets/XLuaButton.h"

namespace {

constexpr engine::Point kDefaultTextOffset{0, 2};

engine::Ref<engine::Sprite> StatePicture(const CControlSite& site, std::string_view key)
{
    auto picture = site.Picture(key);
    // The one flipx key counts for all three state pictures.
    if (picture)
        picture->setFlipX(site.Int("flipx") == 1);
    return picture;
}

void ApplyCaptionKeys(ButtonFace& button, const CControlSite& site)
{
    const auto fontFile = site.Name("fontfile");
    const auto font = site.Name("font");
    if (fontFile)
        button.setFontFile(*fontFile);
    if (font)
        button.SetFontName(*font);
    button.SetFontColor(site.Color("fontcolor"));
    button.SetFontSize(site.FontSize("fontsize", 0));
    // An outline of 0, or none given, leaves the button's stroke alone, and strokecolor is then
    // not read.
    if (const int outline = site.Int("stroke")) {
        button.SetStrokeSize(outline);
        button.SetStrokeColor(site.Color("strokecolor"));
    }
    const engine::Point offset = site.Pair("textvar", kDefaultTextOffset).value_or(kDefaultTextOffset);
    button.SetTextVar(offset.x, offset.y);
    // A caption is shown only if the description also names a font file or a font; with neither
    // key the text is dropped.
    if (const auto caption = site.Text("caption"); caption && (fontFile || font))
        button.setUtf8String(ToUtf8(*caption), site.Scale("fontscale"));
}

template <class T>
T& AddButton(const CControlSite& site)
{
    T& button = site.Add<T>();
    button.SetArrange(site.Int("arrange", -1));
    button.SetBitmapDisable(StatePicture(site, "disableimg"));
    button.SetBitmapDown(StatePicture(site, "downimg"));
    button.SetBitmapUp(StatePicture(site, "upimg"));
    button.setScale(site.Scale("scale"));
    ApplyCaptionKeys(button, site);
    button.SetButtonState(site.Int("activestate", ButtonState::Up));
    // Without the key the anchor is (0, 0), so the button's position means its lower-left corner.
    button.setAnchor(site.Pair("anchorpoint").value_or(engine::Point{}));
    return button;
}

} // namespace

XWindow* makers::Button(const CControlSite& site)
{
    return site.WithChildren(AddButton<XButton>(site));
}

XWindow* makers::LuaButton(const CControlSite& site)
{
    auto& button = AddButton<XLuaButton>(site);
    site.ApplyLuaKeys(button);
    return site.WithChildren(button);
}

XWindow* makers::LinkButton(const CControlSite& site)
{
    auto& button = AddButton<XLinkButton>(site);
    site.ApplyLinkKeys(button);
    return site.WithChildren(button);
}

XWindow* makers::LinkSubmitButton(const CControlSite& site)
{
    auto& button = AddButton<XLinkSubmitButton>(site);
    site.ApplyLinkKeys(button);
    return &button;
}
