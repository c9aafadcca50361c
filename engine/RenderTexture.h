#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A texture that nodes are drawn into. It is upright, like any other: a sprite of it needs no flip.
class RenderTexture : public Object {
public:
    explicit RenderTexture(Size size, Color background = colors::kClear);

    void clear(Color background);
    /// Draws the node and its children as they are now, placed as if the texture were their parent.
    void render(Node& node);

    /// It may outlive this object.
    Texture* texture() const { return m_texture; }

private:
    Ref<Texture> m_texture;
};

/// A node whose content can be peeled off the screen like the page of a book; see `pageTurn`.
class Page : public Node {
public:
    /// At 0 it lies flat, at 1 it has left the screen. It bends on a grid of that many cells.
    void setTurn(float fraction, int columns, int rows);

    void visit(Renderer& renderer, const Transform& parentWorld) override;

private:
    void capture(const Renderer& screen, const Transform& parentWorld);

    float m_turn = 0;
    int m_columns = 1;
    int m_rows = 1;
    Ref<Texture> m_face;
};

} // namespace engine
