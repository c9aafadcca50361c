#pragma once

#include "engine/DrawList.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Device;
class Node;

/// Puts scenes on the screen. The graphics device is opened at the first draw, so a run that never draws needs none.
class Display {
public:
    /// Draws into the host's window from now on. Without one, drawing goes to an invisible surface.
    void attach(SDL_Window* window);
    /// The pixels of that invisible surface; unless set, one for each point of the area that is drawn first.
    void setOffscreenSize(Size pixels) { m_offscreenSize = pixels; }
    /// Gives the device up. The host calls it before it destroys its window.
    void close();

    /// Draws `area` of the scene as large as it fits, centred on black. False, and a log line, without a device.
    bool draw(Node* scene, Size area);
    void present();

    /// These two read what has been drawn and not yet presented.
    bool saveScreenshot(const std::string& pngFile);
    Color pixelAt(Point point);

    /// From the window's coordinates, as the mouse has them, to the scene's points, and back.
    Point toVisible(Point inWindow) const;
    Rect toWindow(const Rect& visible) const;
    float pixelsPerPoint() const;

    /// For measuring: the last frame's quads, and the SDL objects that drew them.
    const DrawList& lastFrame() const { return m_frame; }
    SDL_Renderer* nativeRenderer() const;
    SDL_Texture* nativeTexture(Texture& texture);

private:
    bool open();
    Rect viewportIn(Size output) const;
    Transform visibleToWindow() const;

    SDL_Window* m_window = nullptr;
    Size m_offscreenSize;
    Size m_area{1024, 640};
    std::shared_ptr<Device> m_device;
    bool m_failedToOpen = false;
    DrawList m_frame;
};

Display& display();

} // namespace engine
