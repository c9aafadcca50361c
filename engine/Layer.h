#pragma once

#include "engine/Keys.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

/// A node that can take touches and keys while it is on stage, visible or not. It starts as large as the screen, is
/// placed by its lower left corner, and scales about its centre.
class Layer : public Node, public TouchHandler, public KeyHandler {
public:
    Layer();

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    /// Lower numbers are asked first. At first 0.
    int touchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority);
    /// Whether a touch that this layer claims is kept from the handlers after it. At first true.
    void setSwallowsTouches(bool swallows);

    bool areKeysEnabled() const { return m_keysEnabled; }
    void setKeysEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

protected:
    /// Joins the touch dispatcher, on entering the stage or on being enabled there.
    virtual void registerForTouches();

private:
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_keysEnabled = false;
};

} // namespace engine
