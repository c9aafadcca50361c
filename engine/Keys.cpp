/*
 * Passes key presses to registered handlers, which the dispatcher holds by plain pointer; the
 * handler's destructor therefore takes it off the list.
 */
#include "engine/Keys.h"

#include "engine/Director.h"

#include <algorithm>

namespace engine {

KeyHandler::~KeyHandler()
{
    director().keys().remove(*this);
}

void KeyDispatcher::add(KeyHandler& handler)
{
    if (std::ranges::count(m_handlers, &handler) == 0)
        m_handlers.push_back(&handler);
}

void KeyDispatcher::remove(KeyHandler& handler)
{
    std::erase(m_handlers, &handler);
}

void KeyDispatcher::press(Key key)
{
    // Walks a copy, since a handler may change the list. One removed meanwhile may be destroyed,
    // so it is looked up before it is called.
    for (KeyHandler* handler : std::vector(m_handlers)) {
        if (std::ranges::count(m_handlers, handler) == 0)
            continue;
        if (key == Key::Back)
            handler->onBackKey();
        else
            handler->onMenuKey();
    }
}

} // namespace engine
