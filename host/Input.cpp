#include "host/Input.h"

#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/TextInput.h"
#include "host/Device.h"
#include "host/DialogOverlay.h"

#include <SDL.h>

namespace host {
namespace {

engine::Point InGame(int x, int y)
{
    return engine::display().toVisible({x, y});
}

} // namespace

void Input::Poll()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    FollowTextField();
}

void Input::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        engine::director().end();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            m_device.EnterBackground();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            m_device.EnterForeground();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            OnPress(InGame(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (m_finger == Finger::OnGame)
            engine::director().touches().moved(InGame(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            OnRelease(InGame(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        OnKey(event.key);
        break;
    case SDL_TEXTINPUT:
        if (!m_dialogs.IsOpen())
            engine::textInput().insert(event.text.text);
        break;
    case SDL_TEXTEDITING:
        engine::textInput().compose(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        engine::textInput().compose(event.editExt.text);
        SDL_free(event.editExt.text);
        break;
    }
}

void Input::OnPress(engine::Point point)
{
    if (m_dialogs.IsOpen()) {
        m_finger = Finger::OnDialog;
    } else if (engine::Rect{{}, engine::director().visibleSize()}.contains(point)) {
        m_finger = Finger::OnGame;
        engine::director().touches().began(point);
    }
}

void Input::OnRelease(engine::Point point)
{
    const Finger finger = std::exchange(m_finger, Finger::Up);
    if (finger == Finger::OnGame)
        engine::director().touches().ended(point);
    else if (finger == Finger::OnDialog)
        m_dialogs.Click(point);
}

void Input::OnKey(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    const bool isReturn = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    if (key.repeat && code != SDLK_BACKSPACE)
        return;

    if (m_dialogs.IsOpen()) {
        if (isReturn)
            m_dialogs.Confirm();
        else if (code == SDLK_ESCAPE)
            m_dialogs.Dismiss();
        return;
    }

    // While the input method composes, the editing keys are its own.
    if (const auto* field = engine::textInput().target(); field && !field->composition().empty())
        return;
    if (isReturn)
        engine::textInput().finish();
    else if (code == SDLK_BACKSPACE)
        engine::textInput().deleteBackward();
    else if (code == SDLK_ESCAPE)
        engine::director().keys().press(engine::Key::Back);
    else if (code == SDLK_APPLICATION || code == SDLK_MENU)
        engine::director().keys().press(engine::Key::Menu);
}

/// The input method is on only while a field has the keyboard, and shows its candidates beside that field.
void Input::FollowTextField()
{
    const engine::TextField* field = engine::textInput().target();
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!field)
        return SDL_StopTextInput();

    const engine::Rect box = engine::display().toWindow(field->worldBoundingBox());
    const SDL_Rect area{static_cast<int>(box.origin.x), static_cast<int>(box.origin.y),
                        static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

} // namespace host
