/*
 * Draws a scene on a window or an invisible surface, and reads pixels back from it. The device is
 * opened by the first draw, not on attaching. Each draw fits the visible area into the output,
 * records the scene as a draw list and plays it; presenting is a separate call. The area of the
 * last draw is kept, and the pixel lookup and the conversions between points and window depend on
 * it.
 */
#include "engine/Display.h"

#include "engine/Device.h"
#include "engine/Immortal.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

void Display::attach(SDL_Window* window)
{
    close();
    m_window = window;
}

void Display::close()
{
    m_frame = {};
    m_device.reset();
    m_window = nullptr;
    m_failedToOpen = false;
}

bool Display::open()
{
    // After one failure later draws give up here instead of trying and logging again in every
    // frame; close lifts this.
    if (m_device || m_failedToOpen)
        return !m_failedToOpen;
    m_device = Device::open(m_window, m_offscreenSize == Size{} ? m_area : m_offscreenSize);
    m_failedToOpen = !m_device;
    // Registered after the graphics driver has loaded, so that it runs before the driver's own clean-up.
    std::atexit([] { display().close(); });
    return !m_failedToOpen;
}

bool Display::draw(Node* scene, Size area)
{
    // Set before opening, because a device without a window takes this size when no offscreen size
    // is given.
    m_area = area;
    if (!open())
        return false;
    const Rect viewport = viewportIn(m_device->outputSize());
    // What was drawn before the node that covered the whole screen last time is left out, unless it covers no more.
    Node* cover = scene ? scene->lastToCoverScreen() : nullptr;
    Renderer renderer(area, viewport, std::move(m_frame));
    renderer.leaveOutUntil(cover);
    if (scene)
        scene->visit(renderer, {});
    m_frame = renderer.finish();
    // The shortcut holds only if this pass met the node and it filled the screen again. Otherwise
    // what lies under it would be lacking, so the scene is visited afresh with nothing left out.
    if (cover && !(renderer.reachedCover() && cover->coveredScreen())) {
        Renderer whole(area, viewport, std::move(m_frame));
        whole.leaveOutUntil(nullptr);
        scene->visit(whole, {});
        m_frame = whole.finish();
    }
    // Also blackens the strips that the viewport leaves free.
    m_frame.background = colors::kBlack;
    m_device->play(m_frame);
    return true;
}

void Display::present()
{
    if (m_device)
        SDL_RenderPresent(m_device->renderer());
}

bool Display::saveScreenshot(const std::string& pngFile)
{
    if (!m_device)
        return false;
    const SDL_Rect all = toSdl(Rect{{}, m_device->outputSize()});
    const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 24, SDL_PIXELFORMAT_RGB24));
    if (shot && SDL_RenderReadPixels(m_device->renderer(), &all, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0
        && IMG_SavePNG(shot.get(), pngFile.c_str()) == 0)
        return true;
    log(fmt::format("Cannot save the screenshot {}: {}", pngFile, SDL_GetError()));
    return false;
}

Color Display::pixelAt(Point point)
{
    Color color = colors::kBlack;
    if (!m_device)
        return color;
    const Rect viewport = viewportIn(m_device->outputSize());
    // Points count upwards and pixel rows downwards: with 640 points on 640 rows, y = 0 reads row
    // 639 and y = 639 reads row 0.
    const SDL_Rect pixel =
        toSdl(Rect{viewport.minX() + point.x * viewport.size.width / m_area.width,
                   viewport.maxY() - 1 - std::floor(point.y * viewport.size.height / m_area.height), 1, 1});
    SDL_RenderReadPixels(m_device->renderer(), &pixel, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
    return withOpacity(color, 255);
}

Rect Display::viewportIn(Size output) const
{
    // The smaller ratio keeps the whole area in view: 1024 by 640 in an output of 1920 by 1080
    // scales by 1.6875 to 1728 by 1080, with 96 pixels free on either side.
    const Size fitted = m_area * std::min(output.width / m_area.width, output.height / m_area.height);
    const Size whole{std::max(std::round(fitted.width), 1.0f), std::max(std::round(fitted.height), 1.0f)};
    return {{std::floor((output.width - whole.width) / 2), std::floor((output.height - whole.height) / 2)}, whole};
}

Transform Display::visibleToWindow() const
{
    // Measured in the window's own units, which on a high-density screen can differ from the
    // pixels of the device's output.
    Size window = m_offscreenSize == Size{} ? m_area : m_offscreenSize;
    if (m_window) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        window = {width, height};
    }
    const Rect viewport = viewportIn(window);
    // The origin goes to the viewport's lower left corner, and the negative scale turns the upward
    // y axis into the window's downward one.
    return Transform::translation({viewport.minX(), viewport.maxY()})
           * Transform::scaling(viewport.size.width / m_area.width, -viewport.size.height / m_area.height);
}

Point Display::toVisible(Point inWindow) const
{
    return visibleToWindow().inverse().apply(inWindow);
}

Rect Display::toWindow(const Rect& visible) const
{
    return visibleToWindow().apply(visible);
}

float Display::pixelsPerPoint() const
{
    return m_device ? viewportIn(m_device->outputSize()).size.width / m_area.width : visibleToWindow().a;
}

SDL_Renderer* Display::nativeRenderer() const
{
    return m_device ? m_device->renderer() : nullptr;
}

SDL_Texture* Display::nativeTexture(Texture& texture)
{
    return m_device ? m_device->prepare(texture) : nullptr;
}

Display& display()
{
    static Immortal<Display> instance;
    return instance.value;
}

} // namespace engine
