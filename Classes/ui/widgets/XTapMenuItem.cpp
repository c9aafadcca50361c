/*
 * Builds a tab from two looks laid over each other and shows one of them according to its state. A
 * finished touch asks the menu to hold this tab; the menu then sets the state of its tabs, which
 * swaps their looks.
 */
#include "ui/widgets/XTapMenuItem.h"

#include "ui/widgets/Pictures.h"
#include "ui/widgets/XTapMenu.h"

XTapLook::XTapLook(int backgroundZOrder) : m_label(XLabel::Create()), m_backgroundZOrder(backgroundZOrder)
{
    addChild(m_label);
}

engine::Point XTapLook::PlaceOrCentre(engine::Point position) const
{
    // A position of (0, 0) means none was given: in a look of 80 by 30 it becomes (40, 15).
    return position == engine::Point() ? contentSize().center() : position;
}

void XTapLook::SetLabel(std::string_view text, float scale)
{
    m_label->setGbkString(text, scale);
    m_label->setPosition(PlaceOrCentre(m_labelPosition));
    reorderChild(m_label, m_label->zOrder());
}

void XTapLook::SetLabelBg(engine::Sprite* sprite)
{
    if (!SwapPicture(m_labelBg, sprite))
        return;
    sprite->setPosition(PlaceOrCentre(m_labelBgPosition));
    addChild(sprite, m_backgroundZOrder);
}

void XTapLook::SetLabelPosition(engine::Point position)
{
    m_labelPosition = position;
    m_label->setPosition(PlaceOrCentre(position));
}

void XTapLook::SetLabelBgPosition(engine::Point position)
{
    m_labelBgPosition = position;
    if (m_labelBg)
        m_labelBg->setPosition(PlaceOrCentre(position));
}

XTapMenuItem::XTapMenuItem() : m_hold(engine::make<XTapLook>(-1)), m_active(engine::make<XTapLook>(0))
{
    m_active->SetWndTraits(WndTraits::Enabled, true);
    addChild(m_hold);
    addChild(m_active);
    SetTapMenuItemState(TapState::NotHeld);
}

void XTapMenuItem::SetTapMenuItemState(int state)
{
    m_state = state;
    // Any other value is stored but leaves the visible look as it was.
    if (state != TapState::Held && state != TapState::NotHeld)
        return;
    m_hold->setVisible(state == TapState::Held);
    m_active->setVisible(state == TapState::NotHeld);
}

void XTapMenuItem::AddToMenu(XTapMenu* menu)
{
    if (!menu)
        return;
    if (parent() != menu) {
        removeFromParent();
        menu->addChild(this);
    }
    SetTapMenu(menu);
}

void XTapMenuItem::SetTapMenu(XTapMenu* menu)
{
    m_menu = menu;
}

bool XTapMenuItem::OnTouchBegan(const engine::Touch& touch)
{
    // A disabled tab answers true without passing the touch on.
    return !IsEnabled() || XWindow::OnTouchBegan(touch);
}

void XTapMenuItem::OnTouchEnded(const engine::Touch& touch)
{
    XTapMenu* menu = m_menu.get();
    if (!IsEnabled() || !menu || m_state == TapState::Held)
        return;
    // Comes before the base call, so that click handlers already find this tab held.
    menu->SetHoldTap(this);
    XWindow::OnTouchEnded(touch);
}
