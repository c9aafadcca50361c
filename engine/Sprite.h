#pragma once

#include "engine/Blend.h"
#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>
#include <string_view>

namespace engine {

/// A picture, as large as its part of the texture and anchored at its centre.
class Sprite : public Node {
public:
    /// Shows nothing until it is given a picture.
    Sprite();
    explicit Sprite(Texture* texture);
    /// `rect` is measured from the texture's top left.
    Sprite(Texture* texture, const Rect& rect);
    explicit Sprite(SpriteFrame* frame);

    /// Each gives null for a picture that is missing, and logs its name once.
    static Ref<Sprite> fromFile(std::string_view path);
    static Ref<Sprite> fromFile(std::string_view path, const Rect& rect);
    static Ref<Sprite> fromFrame(std::string_view frameName);
    /// The frame of that name, or else the file.
    static Ref<Sprite> fromPicture(std::string_view name);

    /// The name of the frame or the file that it shows.
    const std::string& pictureName() const;
    /// Shows the frame of that name, or else the file; false, and no change, when there is neither.
    bool setPicture(std::string_view name);

    /// Null while it shows nothing.
    SpriteFrame* frame() const { return m_frame; }
    void setFrame(SpriteFrame* frame);
    Texture* texture() const;
    /// Shows the whole of that texture.
    void setTexture(Texture* texture);
    Rect textureRect() const;
    /// Shows another part of the same texture, and takes its size.
    void setTextureRect(const Rect& rect);

    /// Flips mirror the picture within its box and leave the children alone.
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<SpriteFrame> m_frame;
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
