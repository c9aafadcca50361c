/*
 * Covers a window with a frame made of sprites cut from one image: the corners appear once, while
 * the edges and the centre are repeated to fill the space between. BackGroundSlicer drops the old
 * tiles and reads the image's size, BackGroundSet works out the nine areas, and Tile fills each of
 * them. The slices and the window's size must be set beforehand, and a later change of either
 * shows only after another call.
 */
#include "ui/XGeneralWindow.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

using engine::Point;
using engine::Rect;

namespace {

// Corners cover edges and edges cover the centre wherever they overlap.
enum Layer { kCentreZ = -2, kEdgeZ = -1, kCornerZ = 0 };

// The limit for all nine pieces together. A piece of 1 by 1 over an area of 200 by 200 would
// otherwise make 40000 sprites.
constexpr size_t kMaxTiles = 20000;

Rect Between(float left, float bottom, float right, float top)
{
    return {left, bottom, right - left, top - bottom};
}

} // namespace

void XGeneralWindow::onEnter()
{
    AnnounceEnter();
    XTopWindow::onEnter();
}

void XGeneralWindow::onExit()
{
    AnnounceExit();
    XTopWindow::onExit();
}

void XGeneralWindow::BackGroundSlicer()
{
    for (const auto& tile : m_tiles)
        tile->removeFromParent();
    m_tiles.clear();
    if (const auto image = engine::Sprite::fromFile(m_slices.image))
        BackGroundSet(image->contentSize());
}

void XGeneralWindow::BackGroundSet(engine::Size image)
{
    // A piece keeps its place in the image, moved up or right by as much as the window is larger.
    const float right = std::trunc(contentSize().width) - image.width;
    // The fraction is dropped first: with an image 40 high and a window 100.6 high, this is 60.
    const float up = std::trunc(contentSize().height) - image.height;
    // Turns y over, since pieces count it from the image's top and windows from the bottom. In
    // that example a top piece at y 0 with height 10 gets its bottom at 40 - 10 + 60 = 90 and
    // reaches up to 100.
    const auto place = [&](const Rect& piece, Point shift) {
        return Rect{Point{piece.minX(), image.height - piece.maxY()} + shift, piece.size};
    };

    const SNineSlices& s = m_slices;
    const Rect leftTop = place(s.leftTop, {0, up});
    const Rect leftDown = place(s.leftDown, {});
    const Rect rightTop = place(s.rightTop, {right, up});
    const Rect rightDown = place(s.rightDown, {right, 0});
    Tile(s.leftTop, leftTop, kCornerZ);
    Tile(s.leftDown, leftDown, kCornerZ);
    Tile(s.rightTop, rightTop, kCornerZ);
    Tile(s.rightDown, rightDown, kCornerZ);

    const Rect top = place(s.top, {0, up});
    const Rect down = place(s.down, {});
    Tile(s.top, Between(leftTop.maxX(), top.minY(), rightTop.minX(), top.maxY()), kEdgeZ);
    Tile(s.down, Between(leftDown.maxX(), down.minY(), rightDown.minX(), down.maxY()), kEdgeZ);
    // The left pieces are never shifted sideways, so their x in the image serves as it is.
    Tile(s.left, Between(s.left.minX(), leftDown.maxY(), s.left.maxX(), leftTop.minY()), kEdgeZ);
    // Starts where the right top corner starts; of the right piece's own place only the width
    // counts here.
    Tile(s.right, Between(rightTop.minX(), rightDown.maxY(), rightTop.minX() + s.right.size.width, rightTop.minY()),
         kEdgeZ);
    Tile(s.centre, Between(s.left.maxX(), down.maxY(), rightTop.minX(), top.minY()), kCentreZ);
}

/// Fills the area from its top left with copies of the piece; the last column and row are cut to fit.
void XGeneralWindow::Tile(const Rect& piece, const Rect& area, int zOrder)
{
    // Also keeps the loops finite, as a piece of size 0 would never move them on.
    if (piece.size.width < 1 || piece.size.height < 1)
        return;
    for (float top = area.maxY(); top > area.minY(); top -= piece.size.height) {
        for (float left = area.minX(); left < area.maxX(); left += piece.size.width) {
            // A piece 32 wide over an area 100 wide gives columns of 32, 32, 32 and 4. The cut
            // keeps the left and top part of the piece, because its origin in the image stays the
            // same.
            const engine::Size size{std::min(piece.size.width, area.maxX() - left),
                                    std::min(piece.size.height, top - area.minY())};
            const auto tile = engine::Sprite::fromFile(m_slices.image, {piece.origin, size});
            if (!tile || m_tiles.size() >= kMaxTiles)
                return;
            // With the anchor at the lower left corner, the position below is the tile's bottom,
            // hence the top less the height.
            tile->setAnchor({});
            tile->setPosition({left, top - size.height});
            addChild(tile, zOrder);
            m_tiles.emplace_back(tile);
        }
    }
}
