/*
 * Builds actions that take effect on one kind of node. Each factory gives `overKind` a begin
 * function, which reads what it needs from the matching node and returns the function that applies
 * a progress fraction to it.
 */
#include "engine/DrawActions.h"

#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// `Action::over` for nodes of one kind.
template <class Kind, class Begin>
Action overKind(float duration, Begin begin)
{
    // The cast is made when the action begins on a node, not when it is built, so one action can
    // be given to nodes of different kinds.
    return Action::over(duration, [begin](Node& node) -> Action::Progress {
        if (auto* target = dynamic_cast<Kind*>(&node))
            return begin(*target);
        // The empty step keeps the duration, so timing is the same on a node of another kind.
        return [](float) {};
    });
}

} // namespace

Action animate(Animation* animation)
{
    if (!animation || animation->frames.empty())
        return {};
    return overKind<Sprite>(animation->duration(), [animation = Ref<Animation>(animation)](Sprite& sprite) {
        // `earlier` holds a reference to the picture shown at the start, because `setFrame`
        // replaces it in the sprite.
        return [animation, &sprite, earlier = Ref<SpriteFrame>(sprite.frame())](float fraction) {
            const auto& frames = animation->frames;
            const auto count = static_cast<int>(frames.size());
            if (fraction >= 1 && animation->restoresPicture)
                sprite.setFrame(earlier);
            else if (count > 0)
                sprite.setFrame(
                    frames[std::clamp(static_cast<int>(fraction * static_cast<float>(count)), 0, count - 1)]);
        };
    });
}

Action flipX(bool flipped)
{
    return overKind<Sprite>(0, [=](Sprite& sprite) { return [=, &sprite](float) { sprite.setFlipX(flipped); }; });
}

Action flipY(bool flipped)
{
    return overKind<Sprite>(0, [=](Sprite& sprite) { return [=, &sprite](float) { sprite.setFlipY(flipped); }; });
}

Action progressTo(float duration, float percentage)
{
    return overKind<ProgressTimer>(duration, [=](ProgressTimer& timer) {
        // `from` is read when the action begins, so it runs on from whatever percentage the timer
        // then has.
        return [=, &timer, from = timer.percentage()](float fraction) {
            timer.setPercentage(std::lerp(from, percentage, fraction));
        };
    });
}

Action progressFromTo(float duration, float from, float to)
{
    return overKind<ProgressTimer>(duration, [=](ProgressTimer& timer) {
        return [=, &timer](float fraction) { timer.setPercentage(std::lerp(from, to, fraction)); };
    });
}

Action pageTurn(float duration, int columns, int rows)
{
    return overKind<Page>(
        duration, [=](Page& page) { return [=, &page](float fraction) { page.setTurn(fraction, columns, rows); }; });
}

} // namespace engine
