#include "host/Desktop.h"

#include "core/Log.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "host/Device.h"
#include "host/DialogOverlay.h"
#include "host/Input.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A longer gap, as under a debugger, is not passed on to the game.
constexpr Seconds kLongestFrame{0.5};
/// After a failed launch the program ends when its boxes have been read, or after this long.
constexpr Seconds kTimeToReadFailure{8};

/// The running scene with the dialogs over it.
class Screen final : public engine::Node {
public:
    void draw(engine::Renderer& renderer, const engine::Transform& world) override
    {
        if (engine::Scene* scene = engine::director().runningScene())
            scene->visit(renderer, world);
    }
};

/// Without a display SDL falls back on a driver that shows nothing, which only someone who asks for it can want.
bool ConnectToDisplay()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

auto OpenWindow(engine::Size size)
{
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The renderer would otherwise close the window and open another that suits it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>(
        SDL_CreateWindow("Marrowind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        SDL_DestroyWindow);
}

/// Runs frames at the director's pace for as long as `goOn` says. False when they cannot be drawn.
bool RunFrames(Input& input, Screen& screen, const std::function<bool()>& goOn)
{
    engine::Director& director = engine::director();
    bool canDraw = true;
    const auto draw = [&] {
        canDraw = engine::display().draw(&screen, director.visibleSize());
        if (canDraw)
            engine::display().present();
    };

    for (auto previous = Clock::now(); canDraw && !director.isEnding() && goOn();) {
        const auto start = Clock::now();
        const Seconds passed = std::min<Seconds>(start - std::exchange(previous, start), kLongestFrame);
        input.Poll();
        director.runFrame(static_cast<float>(passed.count()), draw);
        std::this_thread::sleep_until(start + Seconds(director.frameInterval()));
    }
    return canDraw;
}

bool Play(const Options& options, std::unique_ptr<engine::Application> application)
{
    if (!ConnectToDisplay()) {
        Log("Marrowind needs a display, and there is none. Start it from a graphical desktop.");
        return false;
    }
    const auto window = OpenWindow(options.size);
    if (!window) {
        Log("Marrowind cannot open its window: %s", SDL_GetError());
        return false;
    }
    engine::display().attach(window.get());
    engine::audio().openDevice();
    // The window's size, as the window manager has granted it, is the screen's, which the scenes lay themselves
    // out on. A later resize fits that picture into the window, with bars where the aspect differs.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    engine::director().setVisibleSize(width > 0 && height > 0 ? engine::Size{width, height} : options.size);

    const auto screen = engine::make<Screen>();
    const auto dialogs = engine::make<DialogOverlay>();
    screen->addChild(dialogs);
    Device device(options, std::move(application), [&](const Dialog& dialog) { dialogs->Show(dialog); });
    Input input(device, *dialogs);

    if (device.Launch())
        return RunFrames(input, *screen, [] { return true; });

    const auto deadline = Clock::now() + kTimeToReadFailure;
    RunFrames(input, *screen, [&] { return dialogs->IsOpen() && Clock::now() < deadline; });
    return false;
}

} // namespace

int RunOnDesktop(int argc, const char* const* argv, std::unique_ptr<engine::Application> application)
{
    auto parsed = ParseOptions(argc, argv, "Marrowind in a window.");
    auto* options = std::get_if<Options>(&parsed);
    if (!options)
        return std::get<int>(parsed);
    if (options->settingsFolder.empty())
        options->settingsFolder = UserSettingsFolder();

    const bool succeeded = Play(*options, std::move(application));
    SDL_Quit();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace host
