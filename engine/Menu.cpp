/*
 * Turns touches on a menu into presses and activations of its items. Each touch event looks up the
 * item under the finger; `press` keeps at most one item pressed, and lifting the finger activates
 * the item found there.
 */
#include "engine/Menu.h"

namespace engine {

MenuItem::MenuItem(Node* normal, Node* pressed, Handler handler, Node* disabled)
    : m_normalLook(normal), m_pressedLook(pressed), m_disabledLook(disabled), m_handler(std::move(handler))
{
    setAnchor({0.5, 0.5});
    if (normal)
        setContentSize(normal->contentSize());
    for (Node* look : {normal, pressed, disabled}) {
        if (look) {
            // Anchored at the lower left corner, each look fills the item from its origin.
            look->setAnchor({});
            addChild(look);
        }
    }
    showLook();
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showLook();
}

void MenuItem::setPressed(bool pressed)
{
    m_pressed = pressed;
    showLook();
}

void MenuItem::activate()
{
    if (m_enabled && m_handler)
        m_handler(*this);
}

void MenuItem::showLook()
{
    // Disabled goes before pressed: a disabled item that is pressed shows its disabled look, or
    // the normal one if it has none.
    Node* shown = !m_enabled ? m_disabledLook : m_pressed ? m_pressedLook : m_normalLook;
    if (!shown)
        shown = m_normalLook;
    for (Node* look : {m_normalLook.get(), m_pressedLook.get(), m_disabledLook.get()})
        if (look)
            look->setVisible(look == shown);
}

Menu::Menu()
{
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch)
{
    press(itemAt(touch.location));
    // The touch is claimed only if it began on an enabled, visible item.
    return m_pressed;
}

void Menu::onTouchMoved(const Touch& touch)
{
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch)
{
    press(nullptr);
    // The reference keeps the item alive while its handler runs, even if the handler removes it
    // from the menu. The press is let go beforehand, so the handler finds the item in its normal
    // state.
    if (const Ref<MenuItem> item = itemAt(touch.location))
        item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    press(nullptr);
}

void Menu::onExit()
{
    // A menu that leaves the stage during a touch would otherwise keep an item pressed.
    press(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemAt(Point location) const
{
    // Children are stored in drawing order, so going backwards finds the topmost item where
    // several overlap.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->isVisibleInTree() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item)
{
    if (m_pressed)
        m_pressed->setPressed(false);
    m_pressed = item;
    if (item)
        item->setPressed(true);
}

} // namespace engine
