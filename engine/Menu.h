#pragma once

#include "engine/Layer.h"

#include <functional>

namespace engine {

/// A button of a `Menu`: as large as its normal look, and anchored at its centre.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem&)>;

    /// The normal look stands in for a pressed or disabled one that is null.
    MenuItem(Node* normal, Node* pressed, Handler handler, Node* disabled = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    /// Runs the handler, if enabled.
    void activate();

private:
    void showLook();

    Ref<Node> m_normalLook;
    Ref<Node> m_pressedLook;
    Ref<Node> m_disabledLook;
    Handler m_handler;
    bool m_enabled = true;
    bool m_pressed = false;
};

/// Lets its `MenuItem` children be tapped. It starts at (0, 0), and takes no touches while hidden.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point location) const;
    void press(MenuItem* item);

    Ref<MenuItem> m_pressed;
};

} // namespace engine
