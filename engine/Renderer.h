#pragma once

#include "engine/DrawList.h"

#include <array>
#include <vector>

namespace engine {

class Node;

/// What a quad is filled with.
struct Paint {
    /// Null for plain colour.
    Texture* texture = nullptr;
    /// The part of the texture, measured from its top left.
    Rect source{};
    /// Tint and opacity.
    Color color{};
    Blend blend{};
    bool flipX = false;
    bool flipY = false;
};

/// A node's tint with its opacity as the alpha.
constexpr Color withOpacity(Color tint, uint8_t opacity)
{
    return {tint.r, tint.g, tint.b, opacity};
}

/// What nodes draw on. It only records, so it needs no graphics device. Since pixels are what a frame costs, it leaves
/// out what is off screen, clear or covered, and blends and filters only where that shows.
class Renderer {
public:
    /// `area`, in points, is shown in `viewport`, which is in pixels from the top left of the target. The lists of
    /// `recycled`, an earlier frame's, are emptied and filled again, which spares allocating them anew each frame.
    Renderer(Size area, const Rect& viewport, DrawList recycled = {});

    /// Fills `box`, which is in the space that `world` maps to the screen.
    void drawRect(const Transform& world, const Rect& box, const Paint& paint);
    /// Fills any four corners: lower left, lower right, upper right and upper left of the paint's source.
    void drawQuad(const Transform& world, const std::array<Point, 4>& corners, const Paint& paint);
    void drawLine(const Transform& world, Point from, Point to, float width, Color color);

    /// Confines drawing to a rectangle in screen points, within the clip that holds already, until `popClip`.
    void pushClip(const Rect& screenRect);
    void popClip();
    /// Whether any of a rectangle in screen points lies within the clip.
    bool canShow(const Rect& screenRect) const;
    /// The clip as seen from the space that `world` maps to the screen: a rectangle there around all that can show.
    Rect clipIn(const Transform& world) const;

    Size area() const { return m_area; }
    /// The pixels that one unit along each axis of that space covers.
    Size pixelsPerUnit(const Transform& world) const;

    /// Hands over what has been recorded.
    DrawList finish();

    // Covers. A screen's renderer has each node learn whether its drawing covered the whole screen. Given the node
    // that did so last time, it leaves out all drawing before that node, which the node would hide.

    /// Makes this the screen's renderer; with a `cover`, nothing is drawn until that node's own drawing.
    void leaveOutUntil(const Node* cover);
    bool learnsCovers() const { return m_learnsCovers; }
    /// Whether the node's own drawing is left out; its cover's is not, and ends the leaving out.
    bool leavesOut(const Node& node);
    /// Whether the cover was reached; true when there was none.
    bool reachedCover() const { return m_leaveOutUntil == nullptr; }
    /// How many times drawing has covered the whole screen so far.
    int covers() const { return m_covers; }

private:
    void drawInPatches(const Transform& toPixels, const Rect& box, const Paint& paint, bool smooth);
    void dropIfCoveredBy(const Rect& pixels);
    void record(const std::array<Point, 4>& pixels, const Paint& paint, bool opaqueSource, bool smooth);

    Size m_area;
    Transform m_toPixels;
    /// In pixels; the first is the viewport.
    std::vector<Rect> m_clips;
    DrawList m_list;
    bool m_learnsCovers = false;
    const Node* m_leaveOutUntil = nullptr;
    int m_covers = 0;
};

} // namespace engine
