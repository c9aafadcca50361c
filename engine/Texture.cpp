/*
 * Turns image files into premultiplied pixels and answers which parts of them are clear or opaque.
 * Coverage is surveyed once, in square blocks, when it is first asked for, and a query for a
 * rectangle combines the blocks it touches. Textures made to paint on have no pixels here; they
 * collect recorded drawing instead.
 */
#include "engine/Texture.h"

#include "engine/Device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int blocksIn(int pixels)
{
    // Rounds up, so that a partial block counts: 32 pixels make one block, 33 make two.
    return (pixels + Texture::kBlock - 1) / Texture::kBlock;
}

int textureSide(float pixels)
{
    return static_cast<int>(std::clamp(std::round(pixels), 1.0f, static_cast<float>(kMaxTextureSide)));
}

Coverage survey(const Bitmap& bitmap, int left, int top, int right, int bottom)
{
    const Color* pixels = bitmap.pixels.data();
    // The first pixel sets the only alpha that the rest may have, so the scan can stop at the
    // first that differs.
    const uint8_t alpha = pixels[top * bitmap.width + left].a;
    if (alpha != 0 && alpha != 255)
        return Coverage::Mixed;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (pixels[y * bitmap.width + x].a != alpha)
                return Coverage::Mixed;
    return alpha == 0 ? Coverage::Clear : Coverage::Opaque;
}

} // namespace

Texture::Texture(std::string name, Bitmap bitmap)
    : m_name(std::move(name)), m_size(bitmap.width, bitmap.height), m_bitmap(std::move(bitmap))
{
}

Texture::Texture(Size size, Size pixels)
    : m_size(size), m_bitmap{textureSide(pixels.width), textureSide(pixels.height), {}}
{
    // The first recorded drawing clears the texture, so later ones start from a known background.
    paint({colors::kClear, {}, {}});
}

Texture::~Texture()
{
    // A device that has been closed took its textures with it.
    if (m_native && !m_device.expired())
        SDL_DestroyTexture(m_native);
}

Ref<Texture> Texture::decode(std::string name, std::string_view file)
{
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (!decoded || decoded->w > kMaxTextureSide || decoded->h > kMaxTextureSide)
        return nullptr;
    // One fixed order of bytes, whatever the file held, lets the pixels be read as `Color`.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        return nullptr;

    const auto* first = static_cast<const Color*>(rgba->pixels);
    // Copies the pixels as a single run, which relies on rows that follow each other without
    // padding.
    Bitmap bitmap{rgba->w, rgba->h, {first, first + static_cast<ptrdiff_t>(rgba->w) * rgba->h}};
    for (Color *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; ++pixel)
        if (pixel->a != 255)
            *pixel = premultiplied(*pixel);
    return make<Texture>(std::move(name), std::move(bitmap));
}

void Texture::paint(DrawList drawing)
{
    // A background covers whatever was drawn before, so the drawing still waiting is dropped.
    if (drawing.background)
        m_unpainted.clear();
    m_unpainted.push_back(std::move(drawing));
}

Coverage Texture::coverage(const Rect& part) const
{
    // `Mixed` is the answer for whatever isn't known, as it promises neither clear nor opaque
    // pixels.
    if (m_bitmap.pixels.empty() || !bounds().contains(part.origin) || !bounds().contains({part.maxX(), part.maxY()}))
        return Coverage::Mixed;
    // The first block is rounded down and the end rounded up: a part from 40 to 70 touches blocks
    // 1 and 2, as 40 / 32 = 1 and the end is 3.
    const int left = static_cast<int>(part.minX()) / kBlock;
    const int top = static_cast<int>(part.minY()) / kBlock;
    const int right = blocksIn(static_cast<int>(std::ceil(part.maxX())));
    const int bottom = blocksIn(static_cast<int>(std::ceil(part.maxY())));
    const Coverage first = blockCoverage(left, top);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            if (blockCoverage(column, row) != first)
                return Coverage::Mixed;
    return first;
}

Coverage Texture::blockCoverage(int column, int row) const
{
    const int columns = blocksIn(m_bitmap.width);
    if (m_bitmap.pixels.empty() || column < 0 || column >= columns || row < 0 || row >= blocksIn(m_bitmap.height))
        return Coverage::Mixed;
    // Fills the cache on the first question. The blocks are stored row by row, which the index
    // below depends on.
    if (m_blocks.empty())
        surveyBlocks();
    return m_blocks[row * columns + column];
}

void Texture::surveyBlocks() const
{
    for (int top = 0; top < m_bitmap.height; top += kBlock)
        for (int left = 0; left < m_bitmap.width; left += kBlock)
            m_blocks.push_back(survey(m_bitmap, std::max(left - 1, 0), std::max(top - 1, 0),
                                      std::min(left + kBlock + 1, m_bitmap.width),
                                      std::min(top + kBlock + 1, m_bitmap.height)));
}

// A frame made this way counts as untrimmed: its full size is that of the part.
SpriteFrame::SpriteFrame(Texture* source, const Rect& part)
    : name(source ? source->name() : ""), texture(source), rect(part), fullSize(part.size)
{
}

Animation::Animation(std::vector<Ref<SpriteFrame>> sequence, float secondsPerFrame)
    : frames(std::move(sequence)), delay(secondsPerFrame)
{
    // Removed here so that `duration` counts only frames that can be shown.
    std::erase_if(frames, [](const SpriteFrame* frame) { return !frame; });
}

} // namespace engine
