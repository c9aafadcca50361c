/*
 * Shows a part of a texture as a node. Whatever a sprite is made or set from ends as a
 * `SpriteFrame` in `setFrame`, which also sets the content size; texture, rectangle and name are
 * read back from that frame. The factories make no sprite when the picture is missing.
 */
#include "engine/Sprite.h"

#include "engine/Caches.h"
#include "engine/Renderer.h"

namespace engine {

Sprite::Sprite()
{
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(Texture* texture) : Sprite()
{
    setTexture(texture);
}

Sprite::Sprite(Texture* texture, const Rect& rect) : Sprite()
{
    setFrame(make<SpriteFrame>(texture, rect));
}

Sprite::Sprite(SpriteFrame* frame) : Sprite()
{
    setFrame(frame);
}

Ref<Sprite> Sprite::fromFile(std::string_view path)
{
    Texture* texture = textures().load(path);
    return texture ? make<Sprite>(texture) : nullptr;
}

Ref<Sprite> Sprite::fromFile(std::string_view path, const Rect& rect)
{
    Texture* texture = textures().load(path);
    return texture ? make<Sprite>(texture, rect) : nullptr;
}

Ref<Sprite> Sprite::fromFrame(std::string_view frameName)
{
    if (SpriteFrame* frame = spriteFrames().find(frameName))
        return make<Sprite>(frame);
    textures().reportMissing(frameName);
    return nullptr;
}

Ref<Sprite> Sprite::fromPicture(std::string_view name)
{
    const Ref<SpriteFrame> frame = spriteFrames().picture(name);
    return frame ? make<Sprite>(frame.get()) : nullptr;
}

const std::string& Sprite::pictureName() const
{
    // Static, so that the reference returned for a sprite without a frame stays valid.
    static const std::string kNone;
    return m_frame ? m_frame->name : kNone;
}

bool Sprite::setPicture(std::string_view name)
{
    const Ref<SpriteFrame> frame = spriteFrames().picture(name);
    if (frame)
        setFrame(frame);
    return frame;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    m_frame = frame;
    // The full size, not the trimmed one, so that trimming does not shift the picture against its
    // anchor.
    setContentSize(frame ? frame->fullSize : Size{});
}

Texture* Sprite::texture() const
{
    return m_frame ? m_frame->texture.get() : nullptr;
}

void Sprite::setTexture(Texture* texture)
{
    setFrame(texture ? make<SpriteFrame>(texture, texture->bounds()) : nullptr);
}

Rect Sprite::textureRect() const
{
    return m_frame ? m_frame->rect : Rect{};
}

void Sprite::setTextureRect(const Rect& rect)
{
    // A new frame is made because other sprites may share the old one. It would be named after the
    // texture, so the old name is carried over.
    const auto part = make<SpriteFrame>(texture(), rect);
    part->name = pictureName();
    setFrame(part);
}

void Sprite::draw(Renderer& renderer, const Transform& world)
{
    if (!texture())
        return;
    const SpriteFrame& frame = *m_frame;
    Rect box{frame.inset, frame.rect.size};
    // Mirroring swaps the clear margins too: a part 60 wide at inset 10 in a full width of 100
    // moves to 100 - 70 = 30.
    if (m_flipX)
        box.origin.x = frame.fullSize.width - box.maxX();
    if (m_flipY)
        box.origin.y = frame.fullSize.height - box.maxY();
    renderer.drawRect(world, box,
                      {frame.texture, frame.rect, withOpacity(color(), opacity()), m_blend, m_flipX, m_flipY});
}

} // namespace engine
