/*
 * Builds radio groups and tab menus, and the radios and tabs inside them. A group or menu is set
 * up first and then builds its children, whose makers find it again through site.Parent(). A radio
 * whose parent is no group is not built, whereas a tab without a menu is built but joins none.
 */
#include "core/GlobalClient.h"
#include "engine/Sprite.h"
#include "ui/builder/Makers.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XTapMenuItem.h"

namespace {

constexpr int kMostRadios = 1000;
constexpr int kDefaultRadioWidth = 100;
constexpr int kDefaultRadioHeight = 80;

/// A tab's two looks have the same keys under different prefixes.
void ApplyTabLook(XTapLook& look, const std::string& prefix, const CControlSite& site)
{
    // With the prefix "hold", the name "src" becomes the key "holdsrc".
    const auto key = [&](const char* name) { return prefix + name; };

    if (const auto position = site.Pair(key("labelbgpos")))
        look.SetLabelBgPosition(*position);
    if (const auto picture = g_GlobalClient.GetSprite(site.Name(key("src")).value_or("")))
        look.SetLabelBg(picture);

    XLabel& caption = *look.GetLabel();
    caption.setFontFile(site.Name(key("fontfile")).value_or(""));
    caption.SetFontSize(site.FontSize(key("fontsize"), CControlSite::kDefaultFontSize));
    caption.SetFontName(site.Name(key("fontname")).value_or(""));
    // The present colour is the fallback, so a tab without this key keeps the colour its caption
    // has.
    caption.SetFontColor(site.Color(key("fontcolor"), caption.GetFontColor()));
    if (const int outline = site.Int(key("fontstroke")); outline > 0)
        caption.SetOutline(outline, site.Color(key("fontstrokecolor")));
    if (const auto position = site.Pair(key("labelpos")))
        look.SetLabelPosition(*position);
    if (const auto text = site.Text(key("caption")))
        look.SetLabel(*text, site.Scale(key("fontscale")));
}

} // namespace

XWindow* makers::Radios(const CControlSite& site)
{
    auto& group = site.Add<XRadios>();
    group.SetColumn(site.Count("column", 1, kMostRadios));
    group.SetRadioWidth(site.Length("radiowidth", kDefaultRadioWidth));
    group.SetRadioHeight(site.Length("radioheigth", kDefaultRadioHeight));
    group.SetMinMuiltChoiceNum(site.Int("minchoicenum"));
    // The limits are set before the children are built, because a radio may select itself on the
    // way. The number also stands in for a missing layout key: with neither key it is 1 and the
    // group is laid out, while a maximum of 0 alone leaves it as it is.
    const int mostChoices = site.Int("maxchoicenum", 1);
    group.SetMaxMuiltChoiceNum(mostChoices);
    group.SetSubmit(site.IsMarkedForSubmission());

    XWindow* built = site.WithChildrenEnabled(group);
    // Without a word on the layout, a group that takes any choice at all is laid out.
    if (site.Int("layout", mostChoices) > 0)
        group.UpdateLayout();
    return built;
}

XWindow* makers::Radio(const CControlSite& site)
{
    // Tested before the radio is attached, so a refusal leaves nothing behind in the parent.
    auto* group = dynamic_cast<XRadios*>(&site.Parent());
    if (!group)
        return nullptr;

    auto& radio = site.Attach(XRadio::Create());
    radio.SetBitmapSelect(site.Picture("selectimg"));
    radio.SetBitmapUnSelect(site.Picture("unselectimg"));
    radio.SetRelativePos(site.Int("relativepos"));
    site.ApplyFontKeys(radio);
    const std::string caption = site.Text("caption").value_or("");
    // Only a caption with a font file is scaled; on the other branch fontscale is not read.
    if (const auto fontFile = site.Name("fontfile")) {
        radio.SetFontFile(*fontFile);
        radio.SetString(caption, site.Scale("fontscale"));
    } else {
        radio.SetWindowText(caption);
    }
    radio.SetInterval(site.Length("interval"));
    // The radio starts unselected, and the group does the selecting, so the choice passes through
    // the group instead of changing this radio alone.
    radio.SetRadioState(RadioState::NotSelected);
    if (site.Int("state") > 0)
        group->SetRadioSelect(&radio, true);
    radio.UpdateLayout();
    // A new window is disabled; without this the radio would claim touches but run no click
    // handler.
    radio.SetWndTraits(WndTraits::Enabled, true);
    return &radio;
}

XWindow* makers::TapMenu(const CControlSite& site)
{
    auto& menu = site.Add<XTapMenu>();
    menu.SetSubmit(site.IsMarkedForSubmission());
    return site.WithChildrenEnabled(menu);
}

XWindow* makers::TapMenuItem(const CControlSite& site)
{
    auto& tab = site.Add<XTapMenuItem>();
    if (auto* menu = dynamic_cast<XTapMenu*>(&site.Parent())) {
        // The tab joins the menu before it may be held, so the menu is never told to hold a tab it
        // has not been given.
        menu->AddTapMenuItem(&tab);
        if (site.Int("tapstate", TapState::NotHeld) == TapState::Held)
            menu->SetHoldTap(&tab);
    }

    // The held rectangle doubles as the fallback for the active one. With only holdrect both looks
    // share it; with only activerect the held look gets an empty rectangle.
    const engine::Rect heldRect = site.Rect("holdrect").value_or(engine::Rect{});
    tab.SetHoldWndPos(heldRect);
    tab.SetActiveWndPos(site.Rect("activerect").value_or(heldRect));
    ApplyTabLook(*tab.GetHoldWnd(), "hold", site);
    ApplyTabLook(*tab.GetActiveWnd(), "active", site);
    tab.SetWndTraits(WndTraits::Enabled, true);
    return &tab;
}
