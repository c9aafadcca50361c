/*
 * Turns lists of picture files into looping sprites, and finds the listed path for a sprite by the
 * name of its texture.
 */
#include "hunting/HWPictures.h"

#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"

#include <array>

engine::Ref<engine::Sprite> MakeLoopingPicture(std::span<const std::string_view> pictures, float secondsPerFrame)
{
    if (pictures.empty())
        return nullptr;
    auto sprite = engine::Sprite::fromFile(pictures.front());
    // A missing first picture gives null, and a single one gives a still sprite, since there is
    // nothing to loop.
    if (!sprite || pictures.size() < 2)
        return sprite;
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    // A picture that fails to load is left out, which shortens the loop: three pictures at 0.05
    // seconds with one missing take 0.1 seconds, not 0.15.
    for (std::string_view picture : pictures)
        if (engine::Texture* texture = engine::textures().load(picture))
            frames.push_back(engine::make<engine::SpriteFrame>(texture, texture->bounds()));
    const auto animation = engine::make<engine::Animation>(std::move(frames), secondsPerFrame);
    sprite->runAction(engine::repeatForever(engine::animate(animation)));
    return sprite;
}

std::string_view HuntingPictureOf(const engine::Sprite* sprite)
{
    const engine::Texture* texture = sprite ? sprite->texture() : nullptr;
    if (!texture)
        return {};
    using namespace HWPicture;
    for (std::span<const std::string_view> group : std::initializer_list<std::span<const std::string_view>>{
             kPig, kTiger, kElephant, kActor, kBombProp, kArrowsProp}) {
        // The result views the constant path and not the texture's name, so it stays valid after
        // the sprite is gone.
        for (std::string_view picture : group)
            if (texture->name() == picture)
                return picture;
    }
    return texture->name() == kArrow ? kArrow : std::string_view{};
}
