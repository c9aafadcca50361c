#pragma once

#include "engine/DrawList.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

SDL_BlendMode toSdl(Blend blend);
SDL_Rect toSdl(const Rect& pixels);
void setFilterAndBlend(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode filter, SDL_BlendMode blend);

/// SDL's OpenGL ES 2 renderer, which plays draw lists. The `Display` owns it.
class Device : public std::enable_shared_from_this<Device> {
public:
    /// Without a window it draws on an invisible surface of that many pixels. Null on failure.
    static std::shared_ptr<Device> open(SDL_Window* window, Size offscreenPixels);

    SDL_Renderer* renderer() const { return m_renderer.get(); }
    Size outputSize() const;

    /// Draws into `target`, or on the screen when that is null.
    void play(const DrawList& list, SDL_Texture* target = nullptr);
    /// Uploads the texture, and paints what is waiting to be painted on it.
    SDL_Texture* prepare(Texture& texture);

private:
    SDL_Texture* upload(const Texture& texture);
    void draw(const DrawList& list, const Batch& batch);

    std::unique_ptr<SDL_Window, SdlDeleter> m_ownWindow;
    std::unique_ptr<SDL_Renderer, SdlDeleter> m_renderer;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> m_indices;
};

} // namespace engine
