#pragma once

#include <vector>

namespace engine {

enum class Key { Back, Menu };

/// Whatever takes the phone's keys. It leaves the dispatcher by itself when it is destroyed.
class KeyHandler {
public:
    virtual ~KeyHandler();

    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

/// Tells every handler of a key, in the order in which they were added.
class KeyDispatcher {
public:
    void add(KeyHandler& handler);
    void remove(KeyHandler& handler);
    void press(Key key);

private:
    std::vector<KeyHandler*> m_handlers;
};

} // namespace engine
