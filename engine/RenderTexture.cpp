/*
 * Paints nodes into textures, and shows a page being turned by drawing its captured picture as a
 * grid of bent cells. While a turn is under way, each visit captures the page afresh, bends the
 * corners of every cell round a moving cylinder and draws the cells from the flat part to the
 * furthest rolled.
 */
#include "engine/RenderTexture.h"

#include "engine/Display.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// The page rolls round a cylinder that lies across the screen and travels from the lower right corner to the left.
class Curl {
public:
    Curl(Size page, float turn) : m_radius(page.width / 9)
    {
        // For a page of 900 by 600 the radius is 100 and the fold runs from 864 to -268, standing
        // at 298 halfway. The extra radius takes even the upper left corner past the fold at the
        // end.
        m_fold = std::lerp(along({page.width, 0}), along({0, page.height}) - m_radius, turn);
    }

    /// How far the paper at that point has gone round the cylinder: 0 while flat, π once it lies face down.
    float angleAt(Point point) const { return std::clamp(beyondFold(point) / m_radius, 0.0f, kHalfTurn); }
    float beyondFold(Point point) const { return along(point) - m_fold; }

    Point bend(Point point) const
    {
        const float beyond = beyondFold(point);
        if (beyond <= 0)
            return point;
        // With radius 100, paper 157 past the fold stands at the cylinder's edge, 100 out; at 414
        // it has come over the top and lies 100 behind the fold.
        const float reach = m_radius * std::sin(angleAt(point)) - std::max(beyond - kHalfTurn * m_radius, 0.0f);
        return point + kDirection * (reach - beyond);
    }

private:
    static constexpr float kHalfTurn = std::numbers::pi_v<float>;
    // Must keep length 1, or `along` would no longer measure true distances.
    static constexpr Point kDirection{0.96, -0.28};

    static float along(Point point) { return point.x * kDirection.x + point.y * kDirection.y; }

    float m_radius;
    float m_fold;
};

} // namespace

RenderTexture::RenderTexture(Size size, Color background)
    : m_texture(make<Texture>(size, size * display().pixelsPerPoint()))
{
    clear(background);
}

void RenderTexture::clear(Color background)
{
    m_texture->paint({background, {}, {}});
}

void RenderTexture::render(Node& node)
{
    Renderer renderer(m_texture->size(), {{}, m_texture->pixelSize()});
    // The empty parent transform means that the node's own placement decides where it lands in the
    // texture.
    node.visit(renderer, {});
    m_texture->paint(renderer.finish());
}

void Page::setTurn(float fraction, int columns, int rows)
{
    m_turn = fraction;
    // At least one cell each way, since `visit` divides by these counts.
    m_columns = std::max(columns, 1);
    m_rows = std::max(rows, 1);
    // A flat or fully turned page is drawn without the capture, so its texture is let go.
    if (fraction <= 0 || fraction >= 1)
        m_face.reset();
}

void Page::visit(Renderer& renderer, const Transform& parentWorld)
{
    if (m_turn <= 0)
        return Node::visit(renderer, parentWorld);
    if (m_turn >= 1 || !isVisible())
        return;
    // Repeated on every visit, so that children go on moving while the page turns.
    capture(renderer, parentWorld);

    const Size area = renderer.area();
    const Curl curl(area, m_turn);
    const Size cell{area.width / static_cast<float>(m_columns), area.height / static_cast<float>(m_rows)};
    std::vector<Rect> cells;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            cells.emplace_back(Point{cell.width * static_cast<float>(column), cell.height * static_cast<float>(row)},
                               cell);
    // Paper that has gone further round lies over the rest.
    std::ranges::sort(cells, {}, [&](const Rect& box) { return curl.beyondFold(box.center()); });

    for (const Rect& box : cells) {
        // Paper darkens as it rolls, from 255 while flat to 160 when face down.
        const auto light = static_cast<uint8_t>(255 - 30 * curl.angleAt(box.center()));
        // The capture already holds the parent's transform, so the quads are placed directly in
        // the renderer's area. The texture rectangle is flipped because its rows count downwards.
        renderer.drawQuad({},
                          {curl.bend(box.origin), curl.bend({box.maxX(), box.minY()}),
                           curl.bend({box.maxX(), box.maxY()}), curl.bend({box.minX(), box.maxY()})},
                          {m_face, {{box.minX(), area.height - box.maxY()}, cell}, {light, light, light}});
    }
}

void Page::capture(const Renderer& screen, const Transform& parentWorld)
{
    if (!m_face)
        m_face = make<Texture>(screen.area(), screen.area() * screen.pixelsPerUnit({}).width);
    Renderer renderer(m_face->size(), {{}, m_face->pixelSize()});
    // Names the base explicitly; a virtual call would come back to `Page::visit` and never end.
    Node::visit(renderer, parentWorld);
    DrawList drawing = renderer.finish();
    // Where the page draws nothing, the scene beneath must show through.
    drawing.background = colors::kClear;
    m_face->paint(std::move(drawing));
}

} // namespace engine
