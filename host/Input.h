#pragma once

#include "engine/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace host {

class Device;
class DialogOverlay;

/// Turns the desktop's events into the phone's: the mouse is the finger, Escape the back key, minimising the
/// background. An open dialog takes all input.
class Input {
public:
    Input(Device& device, DialogOverlay& dialogs) : m_device(device), m_dialogs(dialogs) {}

    /// Delivers everything that has happened since the last frame.
    void Poll();

private:
    enum class Finger { Up, OnGame, OnDialog };

    void Handle(const SDL_Event& event);
    void OnPress(engine::Point point);
    void OnRelease(engine::Point point);
    void OnKey(const SDL_KeyboardEvent& key);
    void FollowTextField();

    Device& m_device;
    DialogOverlay& m_dialogs;
    Finger m_finger = Finger::Up;
};

} // namespace host
