#include "ui/widgets/XEditBox.h"

#include "core/Log.h"
#include "engine/ScaleNine.h"
#include "ui/XDesktop.h"

namespace {

constexpr int kUsualTouchPriority = -128;

} // namespace

XEditBox::XEditBox(engine::Size size, std::string_view background)
    : m_box(engine::make<engine::EditBox>(size, engine::ScaleNine::fromPicture(background)))
{
    m_box->setTouchPriority(kUsualTouchPriority);
    m_box->setMaxLength(GetMaxLen());
    m_box->setDelegate({.began = [this] { OnEditBegan(); },
                        .ended = [this] { OnEditEnded(); },
                        .changed = [this] { OnEditChanged(); },
                        .returned = [this] { OnEditReturn(); }});
    // The box hears touches before every window, so it asks whether another window lies over it.
    m_box->setTouchFilter([this](engine::Point world) { return IsUncoveredAt(world); });
    addChild(m_box, 1);
}

bool XEditBox::IsUncoveredAt(engine::Point world) const
{
    const XDesktop* desktop = GetDesktop();
    if (!desktop)
        return true;
    const engine::Node* window = this;
    while (window->parent() && window->parent() != desktop)
        window = window->parent();
    return XWindow::HitChildOf(*desktop, world) == window;
}

void XEditBox::PlaceInput(engine::Point centre)
{
    // Until the window has been placed, the box keeps the size that it was made with.
    if (contentSize() != engine::Size())
        m_box->setContentSize(contentSize());
    m_box->setPosition(centre);
}

void XEditBox::SetMaxLen(int length)
{
    XEditBase::SetMaxLen(length);
    m_box->setMaxLength(length);
}

void XEditBox::SetReadOnly(bool readOnly)
{
    XEditBase::SetReadOnly(readOnly);
    SetEnabled(m_boxEnabled);
}

void XEditBox::SetEnabled(bool enabled)
{
    m_boxEnabled = enabled;
    m_box->setEnabled(enabled && !IsReadOnly());
}

void XEditBox::SetDefaultTouchPriority(int priority)
{
    m_box->setTouchPriority(priority != 0 ? priority : kUsualTouchPriority);
}

int XEditBox::GetDefaultTouchPriority() const
{
    return m_box->touchPriority();
}

void XEditBox::OnEditBegan()
{
    OnKeyboardAttach();
    if (const XWndFilter filter = BeganFilterHandler)
        filter(this);
}

void XEditBox::OnEditEnded()
{
    OnKeyboardDetach();
    RunHandler(ClickHandler);
}

void XEditBox::OnEditReturn() const
{
    // Editing ends after the key, and that is what the window hears.
    Log("XEditBox::OnEditReturn input %d", tag());
}
