/*
 * Turns drawing calls in points, with y upward, into batches of quads in pixels, with y downward.
 * Most of the saving is in drawRect: it skips what cannot show, puts unscaled pictures on whole
 * pixels and finds opaque parts, which need no blending; drawQuad and drawLine pass their corners
 * on without such tests. All of them end in record, which applies the innermost clip and extends
 * the last batch where it can. While a cover set by leaveOutUntil has not been reached, record
 * drops everything.
 */
#include "engine/Renderer.h"

#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Below this many pixels, looking for a quad's clear and opaque parts costs more than it saves.
constexpr float kLargeQuad = 96 * 96;

/// Centred pictures often have their edges exactly on the centres of pixels. Moving everything by this much settles
/// that tie the same way for what is snapped here and for what the device rounds, so that neighbours still meet.
constexpr float kTieBreak = 0.02f;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
float snap(float pixels)
{
    return std::floor(pixels + 0.5f);
}

bool isWhole(float value)
{
    return std::abs(value - std::round(value)) < 0.01f;
}

// Lower left first and then around, as drawQuad takes them; record pairs corners with texture
// coordinates by this order.
std::array<Point, 4> cornersOf(const Transform& map, const Rect& box)
{
    return {map.apply(box.origin), map.apply(Point{box.maxX(), box.minY()}), map.apply(Point{box.maxX(), box.maxY()}),
            map.apply(Point{box.minX(), box.maxY()})};
}

/// An overlap too thin to reach the centre of a pixel does not count, nor do coordinates that are not numbers.
bool overlaps(const Rect& pixels, const Rect& clip)
{
    constexpr float kSliver = 0.25f;
    return !clip.isEmpty() && pixels.minX() < clip.maxX() - kSliver && pixels.maxX() > clip.minX() + kSliver
           && pixels.minY() < clip.maxY() - kSliver && pixels.maxY() > clip.minY() + kSliver;
}

// A texture 2048 pixels wide that measures 1024 units has a density of 2.
Size texelsPerUnit(const Texture& texture)
{
    return {texture.pixelSize().width / texture.size().width, texture.pixelSize().height / texture.size().height};
}

// Such a quad needs no filter once it lies on whole pixels. At a density of 2, a source 50 units
// wide suits 100 pixels; it may start at 10.5, which is texel 21, but not at 10.25, which is
// inside a texel.
bool hasOneTexelPerPixel(const Paint& paint, Size pixels)
{
    const Size density = texelsPerUnit(*paint.texture);
    return std::abs(paint.source.size.width * density.width - pixels.width) < 0.05f
           && std::abs(paint.source.size.height * density.height - pixels.height) < 0.05f
           && isWhole(paint.source.minX() * density.width) && isWhole(paint.source.minY() * density.height);
}

/// Keeps the filter from reaching the neighbours in a sheet.
Rect insetByHalfTexel(const Paint& paint)
{
    const Size density = texelsPerUnit(*paint.texture);
    const Size size = paint.source.size;
    // At most a quarter comes off each side, so that a tiny source is not used up: at a density of
    // 2 the inset is 0.25, but 0.125 for a source 0.5 wide.
    const Point inset{std::min(0.5f / density.width, size.width / 4), std::min(0.5f / density.height, size.height / 4)};
    return {paint.source.origin + inset, {size.width - 2 * inset.x, size.height - 2 * inset.y}};
}

/// A rectangle of a texture's blocks that are all alike; the right and bottom ones are not part of it.
struct Patch {
    int left, top, right, bottom;
    Coverage coverage;
};

/// Cuts the blocks under `source` into runs along each row, and joins a run to an equal one above it.
std::vector<Patch> findPatches(const Texture& texture, const Rect& source)
{
    // Rounds outwards, to take in blocks that the source covers only in part. The casts round down
    // because the caller has cut the source to the texture's bounds.
    const int left = static_cast<int>(source.minX() / Texture::kBlock);
    const int right = static_cast<int>(std::ceil(source.maxX() / Texture::kBlock));
    const int bottom = static_cast<int>(std::ceil(source.maxY() / Texture::kBlock));
    std::vector<Patch> patches;
    for (int row = static_cast<int>(source.minY() / Texture::kBlock); row < bottom; ++row) {
        for (int start = left, end = left; start < right; start = end) {
            const Coverage coverage = texture.blockCoverage(start, row);
            while (end < right && texture.blockCoverage(end, row) == coverage)
                ++end;
            if (coverage == Coverage::Clear)
                continue;
            // Only a patch that ends right above this row fits; those added or extended in this
            // row already have a bottom of row + 1.
            const auto above = std::find_if(patches.rbegin(), patches.rend(), [&](const Patch& patch) {
                return patch.bottom == row && patch.left == start && patch.right == end && patch.coverage == coverage;
            });
            if (above != patches.rend())
                ++above->bottom;
            else
                patches.push_back({start, row, end, row + 1, coverage});
        }
    }
    return patches;
}

} // namespace

// The scaling turns y over: with 480 by 320 points shown in 960 by 640 pixels at the origin, (0,
// 0) lands on (0.02, 640.02) and (480, 320) on (960.02, 0.02). The first clip is the viewport
// without that shift.
Renderer::Renderer(Size area, const Rect& viewport, DrawList recycled)
    : m_area(area),
      m_toPixels(Transform::translation({viewport.minX() + kTieBreak, viewport.maxY() + kTieBreak})
                 * Transform::scaling(viewport.size.width / area.width, -viewport.size.height / area.height)),
      m_clips{viewport}, m_list(std::move(recycled))
{
    m_list.background.reset();
    m_list.vertices.clear();
    m_list.batches.clear();
}

void Renderer::drawRect(const Transform& world, const Rect& box, const Paint& paint)
{
    Transform toPixels = m_toPixels * world;
    const Rect pixels = toPixels.apply(box);
    // Replacing with a clear colour still erases what is there, so it has to be drawn.
    const bool invisible = paint.color.a == 0 && paint.blend != blends::kReplace;
    if (invisible || box.isEmpty() || (paint.texture && paint.source.isEmpty()) || !overlaps(pixels, m_clips.back()))
        return;

    // Without rotation or skew the box stays a rectangle along the pixel grid, which snapping,
    // covering and patches rely on.
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    const bool smooth = paint.texture && !(upright && hasOneTexelPerPixel(paint, pixels.size));
    Paint fitted = paint;
    if (smooth) {
        fitted.source = insetByHalfTexel(paint);
    } else if (paint.texture) {
        // Moves the quad without resizing it, so that texels and pixels coincide: a left edge at
        // 10.32 moves to 10, one at 10.52 to 11.
        toPixels.tx += snap(pixels.minX()) - pixels.minX();
        toPixels.ty += snap(pixels.minY()) - pixels.minY();
    }

    const bool large = pixels.size.width * pixels.size.height >= kLargeQuad && paint.blend == blends::kNormal;
    const bool opaque = large && (!paint.texture || paint.texture->coverage(paint.source) == Coverage::Opaque);
    // This comes before the quad is recorded, since it empties the list.
    if (opaque && upright && paint.color.a == 255)
        dropIfCoveredBy(toPixels.apply(box));
    // A large quad without a texture counts as opaque, so what gets here has a texture to look up.
    if (large && !opaque && upright)
        drawInPatches(toPixels, box, fitted, smooth);
    else
        record(cornersOf(toPixels, box), fitted, opaque, smooth);
}

void Renderer::drawInPatches(const Transform& toPixels, const Rect& box, const Paint& paint, bool smooth)
{
    const Rect& source = paint.source;
    // Texture positions count down from the top and box positions up from the bottom, hence the
    // turned v. Flips are applied to the position here, so the paints recorded below carry none:
    // with flipX, a quarter across the source lies three quarters across the box.
    const auto pixelOf = [&](float u, float v) {
        const float across = (u - source.minX()) / source.size.width;
        const float down = (v - source.minY()) / source.size.height;
        return toPixels.apply(Point{box.minX() + box.size.width * (paint.flipX ? 1 - across : across),
                                    box.minY() + box.size.height * (paint.flipY ? down : 1 - down)});
    };
    const std::vector<Patch> patches = findPatches(*paint.texture, source.intersection(paint.texture->bounds()));
    // Patches do not overlap, so they can be ordered into two batches.
    for (const Coverage coverage : {Coverage::Opaque, Coverage::Mixed}) {
        for (const Patch& patch : patches) {
            if (patch.coverage != coverage)
                continue;
            constexpr float kSide = Texture::kBlock;
            // The outer blocks can reach beyond the source. If blocks measured 32, a source from
            // 40 to 100 would touch those from 32 to 128, and the patch is cut back to 40 and 100.
            const float left = std::max(static_cast<float>(patch.left) * kSide, source.minX());
            const float top = std::max(static_cast<float>(patch.top) * kSide, source.minY());
            const float right = std::min(static_cast<float>(patch.right) * kSide, source.maxX());
            const float bottom = std::min(static_cast<float>(patch.bottom) * kSide, source.maxY());
            record({pixelOf(left, bottom), pixelOf(right, bottom), pixelOf(right, top), pixelOf(left, top)},
                   {paint.texture, {left, top, right - left, bottom - top}, paint.color}, coverage == Coverage::Opaque,
                   smooth);
        }
    }
}

// The quad may have any shape, so it is neither tested against the clip nor searched for opaque
// parts, and its source is not inset.
void Renderer::drawQuad(const Transform& world, const std::array<Point, 4>& corners, const Paint& paint)
{
    const Transform toPixels = m_toPixels * world;
    std::array<Point, 4> pixels;
    std::ranges::transform(corners, pixels.begin(), [&](Point corner) { return toPixels.apply(corner); });
    record(pixels, paint, false, paint.texture != nullptr);
}

void Renderer::drawLine(const Transform& world, Point from, Point to, float width, Color color)
{
    if (from == to)
        return;
    // Has half the width as its length; equal ends, which would divide by zero, have returned
    // above. A line from (0, 0) to (10, 0) of width 2 gives (1, 0), and so a quad from (-1, -1) to
    // (11, 1).
    const Point along = (to - from) * (width / 2 / distance(from, to));
    const Point across{-along.y, along.x};
    // Each end reaches on by half the width, so that lines meet in full corners.
    from -= along;
    to += along;
    drawQuad(world, {from - across, to - across, to + across, from + across}, {.color = color});
}

void Renderer::pushClip(const Rect& screenRect)
{
    const Rect pixels = m_toPixels.apply(screenRect);
    // Both edges are snapped, not one edge and the size, so clips that share an edge in points
    // share it in pixels too.
    const Point corner{snap(pixels.minX()), snap(pixels.minY())};
    const Rect whole{corner, {snap(pixels.maxX()) - corner.x, snap(pixels.maxY()) - corner.y}};
    // Even a clip that shows nothing is pushed, as an empty one, so that each popClip still undoes
    // its own pushClip.
    m_clips.push_back(overlaps(whole, m_clips.back()) ? whole.intersection(m_clips.back()) : Rect{});
}

void Renderer::popClip()
{
    // The viewport stays, since other methods read the front and back of this list unchecked.
    if (m_clips.size() > 1)
        m_clips.pop_back();
}

bool Renderer::canShow(const Rect& screenRect) const
{
    return overlaps(m_toPixels.apply(screenRect), m_clips.back());
}

Rect Renderer::clipIn(const Transform& world) const
{
    return (m_toPixels * world).inverse().apply(m_clips.back());
}

Size Renderer::pixelsPerUnit(const Transform& world) const
{
    const Transform toPixels = m_toPixels * world;
    // These are lengths of the mapped axes, so rotation and the turned y do not matter: twice the
    // pixels and a node scaled by 1.5 give 3.
    return {Point{toPixels.a, toPixels.b}.length(), Point{toPixels.c, toPixels.d}.length()};
}

// Null leaves nothing out but still turns on the learning of covers.
void Renderer::leaveOutUntil(const Node* cover)
{
    m_learnsCovers = true;
    m_leaveOutUntil = cover;
}

// Asking changes the state: at the cover it ends the leaving out. It must therefore be asked in
// drawing order, before the node draws.
bool Renderer::leavesOut(const Node& node)
{
    if (!m_leaveOutUntil)
        return false;
    if (&node != m_leaveOutUntil)
        return true;
    m_leaveOutUntil = nullptr;
    return false;
}

DrawList Renderer::finish()
{
    return std::exchange(m_list, {});
}

void Renderer::dropIfCoveredBy(const Rect& pixels)
{
    const Rect& viewport = m_clips.front();
    // A full-screen quad starts at 0.02 because of the tie-break, so an exact test would fail.
    const Point slack{0.25, 0.25};
    // While drawing is left out the quad itself will not be recorded, and under a narrower clip it
    // hides only a part, so neither counts as a cover.
    if (!m_leaveOutUntil && m_clips.back() == viewport && pixels.contains(viewport.origin + slack)
        && pixels.contains(Point{viewport.maxX(), viewport.maxY()} - slack)) {
        m_list.vertices.clear();
        m_list.batches.clear();
        ++m_covers;
    }
}

void Renderer::record(const std::array<Point, 4>& pixels, const Paint& paint, bool opaqueSource, bool smooth)
{
    // Overwriting gives the same picture as blending here, and spares reading the target.
    const bool replaces = opaqueSource && paint.color.a == 255 && paint.blend == blends::kNormal;
    const Blend blend = replaces ? blends::kReplace : paint.blend;
    const Rect& clip = m_clips.back();
    if (clip.isEmpty() || m_leaveOutUntil)
        return;
    // Only the last batch may grow; joining an earlier one would change what lies on top.
    const auto continues = [&](const Batch& batch) {
        return batch.texture.get() == paint.texture && batch.blend == blend && batch.smooth == smooth
               && batch.clip == clip;
    };
    // Vertices come in fours, so their number divided by four is the index of the batch's first
    // quad.
    if (m_list.batches.empty() || !continues(m_list.batches.back()))
        m_list.batches.push_back({paint.texture, blend, smooth, clip, static_cast<int>(m_list.vertices.size() / 4), 0});
    ++m_list.batches.back().quadCount;

    // SDL refuses a whole batch for one coordinate outside the texture.
    const Size size = paint.texture ? paint.texture->size() : Size{1, 1};
    float left = std::clamp(paint.source.minX() / size.width, 0.0f, 1.0f);
    float right = std::clamp(paint.source.maxX() / size.width, 0.0f, 1.0f);
    float top = std::clamp(paint.source.minY() / size.height, 0.0f, 1.0f);
    float bottom = std::clamp(paint.source.maxY() / size.height, 0.0f, 1.0f);
    // The corners keep their places; swapping the coordinates mirrors the picture.
    if (paint.flipX)
        std::swap(left, right);
    if (paint.flipY)
        std::swap(top, bottom);
    const Color color = premultiplied(paint.color);
    m_list.vertices.insert(m_list.vertices.end(), {{pixels[0], color, {left, bottom}},
                                                   {pixels[1], color, {right, bottom}},
                                                   {pixels[2], color, {right, top}},
                                                   {pixels[3], color, {left, top}}});
}

} // namespace engine
