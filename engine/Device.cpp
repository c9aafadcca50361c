/*
 * Plays draw lists through SDL's renderer, on the screen or into a texture. Before the quads of a
 * list are drawn, its textures are made ready: each is uploaded once per device, and drawings that
 * wait for it are played into it, which can lead back into the same code for further textures.
 * Only then are target, background, filter, blend and clip set and the quads sent batch by batch.
 * The index buffer is shared by all batches and grows as needed.
 */
#include "engine/Device.h"

#include "engine/Log.h"
#include "engine/Texture.h"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

static_assert(sizeof(Color) == sizeof(SDL_Color) && sizeof(Vertex) == sizeof(SDL_Vertex));

SDL_BlendFactor toSdl(BlendFactor factor)
{
    // Looked up by the enumerator's value, so the entries must stay in the order of BlendFactor.
    constexpr SDL_BlendFactor kFactors[] = {SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_SRC_ALPHA,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

SDL_Window* makeInvisibleWindow(Size pixels)
{
    if (!SDL_GetCurrentVideoDriver()) {
        // Nobody reads events here, so a signal must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_VideoInit("offscreen") != 0)
            return nullptr;
    }
    return SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                            SDL_WINDOW_HIDDEN);
}

} // namespace

SDL_BlendMode toSdl(Blend blend)
{
    // One in place of SourceAlpha suits colours already multiplied by their alpha, as play does
    // with the background; a second multiplication would darken see-through parts.
    if (blend.source == BlendFactor::SourceAlpha)
        blend.source = BlendFactor::One;
    if (blend == blends::kReplace)
        return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = toSdl(blend.source);
    const SDL_BlendFactor destination = toSdl(blend.destination);
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Rect toSdl(const Rect& pixels)
{
    return {static_cast<int>(pixels.minX()), static_cast<int>(pixels.minY()), static_cast<int>(pixels.size.width),
            static_cast<int>(pixels.size.height)};
}

void setFilterAndBlend(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode filter, SDL_BlendMode blend)
{
    SDL_ScaleMode current = filter;
    SDL_GetTextureScaleMode(texture, &current);
    if (current != filter) {
        // SDL applies the filter at once, which would reach quads that it has only queued.
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, filter);
    }
    SDL_SetTextureBlendMode(texture, blend);
}

std::shared_ptr<Device> Device::open(SDL_Window* window, Size offscreenPixels)
{
    auto device = std::make_shared<Device>();
    if (!window) {
        device->m_ownWindow.reset(makeInvisibleWindow(offscreenPixels));
        window = device->m_ownWindow.get();
    }
    // SDL reads both hints when it creates the renderer, so they have to come first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (window)
        device->m_renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!device->m_renderer) {
        log(fmt::format("Cannot open the graphics device: {}", SDL_GetError()));
        return nullptr;
    }
    // The driver stays loaded for good: unloading it strands memory of its own, which a leak check would report.
    SDL_GL_LoadLibrary(nullptr);
    return device;
}

Size Device::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return {width, height};
}

void Device::play(const DrawList& list, SDL_Texture* target)
{
    // Preparing may draw into other targets, so all of it comes first.
    for (const Batch& batch : list.batches)
        if (batch.texture)
            prepare(*batch.texture);

    // A nested play sets the target back to the screen when it ends, so the target is chosen only
    // after all preparing.
    SDL_SetRenderTarget(renderer(), target);
    if (list.background) {
        const Color color = premultiplied(*list.background);
        SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer());
    }
    for (const Batch& batch : list.batches)
        draw(list, batch);
    SDL_RenderSetClipRect(renderer(), nullptr);
    SDL_SetRenderTarget(renderer(), nullptr);
}

SDL_Texture* Device::prepare(Texture& texture)
{
    // Expired for a texture that was never uploaded and for one whose device is gone. The device
    // is noted even if the upload fails, so a failure is neither retried nor logged again on the
    // same device.
    if (texture.m_device.expired()) {
        texture.m_device = weak_from_this();
        texture.m_native = upload(texture);
    }
    // The waiting drawings are taken out of the texture before they are played, so one that uses
    // the texture itself does not start them again. Without a native texture they keep waiting.
    if (texture.m_native)
        for (const DrawList& drawing : std::exchange(texture.m_unpainted, {}))
            play(drawing, texture.m_native);
    return texture.m_native;
}

SDL_Texture* Device::upload(const Texture& texture)
{
    const Bitmap& bitmap = texture.m_bitmap;
    // A picture without pixels can only be painted on, so it must be able to serve as a render
    // target.
    const auto access = bitmap.pixels.empty() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* native = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, bitmap.width, bitmap.height);
    if (!native)
        log(fmt::format("Cannot upload the picture {}: {}", texture.name(), SDL_GetError()));
    else if (access == SDL_TEXTUREACCESS_STATIC)
        SDL_UpdateTexture(native, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Color)));
    return native;
}

void Device::draw(const DrawList& list, const Batch& batch)
{
    SDL_Texture* texture = batch.texture ? batch.texture->m_native : nullptr;
    // A texture that failed to upload drops its quads; passing null on would draw them as plain
    // colour.
    if (batch.texture && !texture)
        return;
    if (texture)
        setFilterAndBlend(renderer(), texture, batch.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
                          toSdl(batch.blend));
    else
        SDL_SetRenderDrawBlendMode(renderer(), toSdl(batch.blend));
    const SDL_Rect clip = toSdl(batch.clip);
    SDL_RenderSetClipRect(renderer(), &clip);

    // Continues where the buffer ends: 12 indices cover two quads, so a batch of three adds 8, 9,
    // 10, 8, 10, 11.
    for (int corner = static_cast<int>(m_indices.size()) / 6 * 4; corner < batch.quadCount * 4; corner += 4)
        m_indices.insert(m_indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    // The indices count from 0 in each batch, so the vertices are passed from its first quad on:
    // quad 5 starts at vertex 20.
    const Vertex& first = list.vertices[static_cast<size_t>(batch.firstQuad) * 4];
    SDL_RenderGeometryRaw(renderer(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          batch.quadCount * 4, m_indices.data(), batch.quadCount * 6, sizeof(int));
}

} // namespace engine
