/*
 * Ties a node's touch and key handling to its time on stage. The setters store what is wanted and
 * join or leave the director's dispatchers at once if on stage; otherwise `onEnter` does the
 * joining.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer()
{
    setContentSize(director().visibleSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled)
{
    if (std::exchange(m_touchEnabled, enabled) == enabled)
        return;
    if (!enabled)
        director().touches().remove(*this);
    else if (isOnStage())
        registerForTouches();
}

void Layer::setTouchPriority(int priority)
{
    m_touchPriority = priority;
    director().touches().setPriority(*this, priority);
}

void Layer::setSwallowsTouches(bool swallows)
{
    // Only a layer that is registered now needs to register again; for others the stored flag is
    // used when they join.
    if (std::exchange(m_swallowsTouches, swallows) != swallows && director().touches().contains(*this))
        registerForTouches();
}

void Layer::setKeysEnabled(bool enabled)
{
    // Needs no test for a change, since the key dispatcher ignores a handler it already has.
    m_keysEnabled = enabled;
    if (!enabled)
        director().keys().remove(*this);
    else if (isOnStage())
        director().keys().add(*this);
}

void Layer::onEnter()
{
    // Before the children, so that they are asked first at the same priority.
    if (m_touchEnabled)
        registerForTouches();
    if (m_keysEnabled)
        director().keys().add(*this);
    Node::onEnter();
}

void Layer::onExit()
{
    // The enabled flags are left as they are, so the layer joins again when it next enters.
    director().touches().remove(*this);
    director().keys().remove(*this);
    Node::onExit();
}

void Layer::registerForTouches()
{
    director().touches().add(*this, m_touchPriority, m_swallowsTouches);
}

} // namespace engine
