/*
 * Works the controls of a window through id paths: each call looks its control up afresh, and no
 * control pointer is kept in the panel. A lookup runs from Find through TryFind to Descend, and a
 * null result goes to ReportMissing. The Bind functions fill the control's single handler slot
 * with a lambda that drops the widget argument or turns it into the tag of the chosen tab or cell.
 * Pictures are added to the holder as children under a reserved tag, which is how a later call
 * finds the one to replace.
 */
#include "ui/XPanel.h"

#include "core/GlobalClient.h"
#include "core/Log.h"
#include "engine/Sprite.h"
#include "ui/XMainWnd.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/XEditBase.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XTapMenuItem.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"

#include <algorithm>

namespace {

/// The tag of the picture that SetPicture has put into a holder; no definition uses a negative id.
constexpr int kHeldPictureTag = -2;

// A picture without area keeps its scale, which also keeps the divisions below from dividing by
// zero.
void Fit(engine::Sprite& picture, engine::Size holder, PictureFit fit)
{
    const engine::Size size = picture.contentSize();
    if (fit == PictureFit::Natural || size.width <= 0 || size.height <= 0)
        return;
    const float scaleX = holder.width / size.width;
    const float scaleY = holder.height / size.height;
    // The 1.0 in the minimum stops small pictures from growing. In a 100x100 holder, a 200x100
    // picture gets min(0.5, 1, 1) = 0.5, and a 50x50 one gets min(2, 2, 1) = 1.
    if (fit == PictureFit::Stretch)
        picture.setScale(scaleX, scaleY);
    else
        picture.setScale(std::min({scaleX, scaleY, 1.0f}));
}

} // namespace

// Each id is sought in the control found just before, so one unknown id ends the walk with null.
// An empty path gives null too, not the panel itself.
XWindow* XPanel::Descend(const ControlPath& path) const
{
    const XWindow* holder = this;
    XWindow* control = nullptr;
    for (const int id : path) {
        control = holder->FindWindowByID(id);
        if (!control)
            break;
        holder = control;
    }
    return control;
}

// The path's ids are appended first, then the climb puts the tags of this window and its ancestors
// in front. It stops at the nearest XTopWindow or at a node without a parent. Panel 7 in top
// window 100 with the path {3, 4} ends with "/7/3/4" in ids and window at 100.
void XPanel::ReportMissing(const ControlPath& path) const
{
    std::string ids;
    for (const int id : path)
        ids += "/" + std::to_string(id);

    const engine::Node* window = this;
    for (; !dynamic_cast<const XTopWindow*>(window) && window->parent(); window = window->parent())
        ids.insert(0, "/" + std::to_string(window->tag()));
    Log("missing control: %d%s", window->tag(), ids);
}

// The slot holds one handler, so a second call for the same control replaces the first.
bool XPanel::BindClick(const ControlPath& path, std::function<void()> handler)
{
    XWindow* control = Find(path);
    if (control)
        control->ClickHandler = [handler = std::move(handler)](XWindow*) { handler(); };
    return control != nullptr;
}

bool XPanel::BindDoubleClick(const ControlPath& path, std::function<void()> handler)
{
    XWindow* control = Find(path);
    if (control)
        control->DoubleClickHandler = [handler = std::move(handler)](XWindow*) { handler(); };
    return control != nullptr;
}

bool XPanel::BindTabs(const ControlPath& path, std::function<void(int)> handler)
{
    auto* menu = Find<XTapMenu>(path);
    if (!menu)
        return false;
    // A tab that the code has chosen is no news when the player then touches it.
    menu->BeganFilterHandler = [menu](XWindow*) {
        menu->SetTapIsDone(true);
        return true;
    };
    menu->ClickHandler = [menu, handler = std::move(handler)](XWindow*) {
        // The handler is not called when DoTap yields no tab.
        if (const XTapMenuItem* tab = menu->DoTap())
            handler(tab->tag());
    };
    return true;
}

bool XPanel::BindCells(const ControlPath& path, std::function<void(int)> handler)
{
    auto* grid = Find<XViewBoxs>(path);
    if (!grid)
        return false;
    grid->ClickHandler = [grid, handler = std::move(handler)](XWindow*) {
        if (const XViewbox* cell = grid->GetSelected())
            handler(cell->tag());
    };
    return true;
}

// Labels and buttons take UTF-8, so the text is converted for them; a cell and the fallback
// SetWindowText get it unchanged. A button's setter wants a scale with the text, so the present
// one is passed back in.
void XPanel::SetText(const ControlPath& path, std::string_view text)
{
    XWindow* control = Find(path);
    if (auto* label = dynamic_cast<XLabel*>(control))
        label->setUtf8String(ToUtf8(text));
    else if (auto* button = dynamic_cast<ButtonFace*>(control))
        button->setUtf8String(ToUtf8(text), button->GetLabel()->scale());
    else if (auto* cell = dynamic_cast<XViewbox*>(control))
        cell->SetString(text);
    else if (control)
        control->SetWindowText(text);
}

void XPanel::SetText(const ControlPath& path, std::string_view text, engine::Color color)
{
    SetText(path, text);
    // SetText has already logged a missing control, so TryFind avoids a second entry. A control
    // without CaptionStyle gets the text and no colour.
    if (auto* styled = TryFind<CaptionStyle>(path))
        styled->SetFontColor(color);
}

void XPanel::SetNumber(const ControlPath& path, int64_t number)
{
    SetText(path, std::to_string(number));
}

void XPanel::SetCountingDown(const ControlPath& path)
{
    if (const auto* label = Find<XLabel>(path))
        if (engine::Label* text = label->GetTrueTypeLabel())
            text->setChangesOften(true);
}

// A missing control gives the same empty string as a control without text, so the result alone
// does not tell them apart.
std::string XPanel::GetText(const ControlPath& path) const
{
    const XWindow* control = Find(path);
    if (const auto* button = dynamic_cast<const ButtonFace*>(control))
        return button->getString();
    if (const auto* input = dynamic_cast<const XEditBase*>(control))
        return input->getString();
    return control ? control->GetWindowText() : std::string();
}

void XPanel::SetVisible(const ControlPath& path, bool visible)
{
    if (XWindow* control = Find(path))
        control->setVisible(visible);
}

void XPanel::SetEnabled(const ControlPath& path, bool enabled)
{
    if (XWindow* control = Find(path))
        control->SetWndTraits(WndTraits::Enabled, enabled);
}

// The look and the trait must change together: XWindow's touch functions ask only for the Enabled
// trait, not for the button state.
void XPanel::SetButtonOn(const ControlPath& path, bool on)
{
    if (auto* button = Find<ButtonFace>(path)) {
        button->SetButtonState(on ? ButtonState::Up : ButtonState::Disabled);
        SetEnabled(path, on);
    }
}

engine::Sprite* XPanel::SetPicture(const ControlPath& path, engine::Ref<engine::Sprite> picture, PictureFit fit)
{
    XWindow* holder = Find(path);
    if (!holder)
        return nullptr;
    // The old picture goes even when the new one is null, which ClearPicture relies on. Removal by
    // tag leaves the holder's other children in place.
    holder->removeChildByTag(kHeldPictureTag);
    if (picture) {
        picture->setPosition(holder->contentSize().center());
        Fit(*picture, holder->contentSize(), fit);
        holder->addChild(picture, 0, kHeldPictureTag);
    }
    // From here on the holder's child list keeps the picture alive, so the pointer is good only
    // while the picture stays there.
    return picture;
}

engine::Sprite* XPanel::SetPicture(const ControlPath& path, std::string_view name, PictureFit fit)
{
    return SetPicture(path, g_GlobalClient.GetSprite(name), fit);
}

void XPanel::ClearPicture(const ControlPath& path)
{
    // The typed empty Ref selects the overload that takes a picture, not the one that takes a
    // name.
    SetPicture(path, engine::Ref<engine::Sprite>());
}
