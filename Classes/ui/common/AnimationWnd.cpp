/*
 * Plays one flourish at a time over the screen. Create loads the shared frame animations once;
 * OnEvent then builds a fresh stage of sprites for the event, and ActiveAction puts it in place of
 * the previous one. Within a stage, a leading sprite's sequence sets off the others through
 * StartOn, so timing is spread over several nodes. While m_busy is set, events are dropped, and
 * the last step of a success stage clears it.
 */
#include "ui/common/AnimationWnd.h"

#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "wndevents/Feedback.h"

using namespace engine;

namespace {

constexpr Point kCentre{512, 320};
constexpr float kFrameSeconds = 0.05f;

/// Adds a picture to the stage; one that is missing or unnamed still plays its part, unseen.
Sprite* AddSprite(Node& stage, std::string_view picture, Point position, uint8_t opacity = 255)
{
    Ref<Sprite> sprite = g_GlobalClient.GetSprite(picture);
    // Callers run actions on the result without a test, so a blank sprite stands in for a missing
    // one.
    if (!sprite)
        sprite = make<Sprite>();
    sprite->setPosition(position);
    sprite->setOpacity(opacity);
    // The stage now keeps the sprite alive; the returned pointer is borrowed and good only while
    // the sprite stays in it.
    stage.addChild(sprite);
    return sprite;
}

/// Starts an action on another node of the same stage.
Action StartOn(Node* node, Action action)
{
    // The call ends at once, so a sequence containing it doesn't wait for the started action; both
    // run side by side.
    return call([node, action] { node->runAction(action); });
}

/// Adds a picture and answers the action that fades it in, holds it, and wipes it away towards its lower edge.
Action AddWipe(Node& stage, std::string_view picture, Point position, float fadeSeconds, float holdSeconds)
{
    // The wipe is a second copy of the picture in the same place. It takes over at 100 percent
    // just as the plain sprite hides, and shrinks to nothing in 0.4 s.
    const auto wipe = make<ProgressTimer>(g_GlobalClient.GetSprite(picture).get());
    wipe->setMidpoint({0, 0});
    wipe->setChangeRate({0, 1});
    wipe->setPosition(position);
    stage.addChild(wipe);
    return StartOn(AddSprite(stage, picture, position, 0), sequence({fadeIn(fadeSeconds), delay(holdSeconds), hide(),
                                                                     StartOn(wipe, progressFromTo(0.4f, 100, 0))}));
}

Ref<Node> Failure()
{
    auto stage = make<Node>();
    // The bounce lifts the picture by 25, from 295 to the middle height of 320, before it fades.
    AddSprite(*stage, "windows/animation/strengthen_fail.png", {512, 295})
        ->runAction(sequence({easeElasticOut(moveBy(0.6f, {0, 25}), 0.3f), fadeOut(0.5f)}));
    return stage;
}

} // namespace

bool CAnimationWnd::Create(CWndSysHelper* builder, Node* parent, const TiXmlElement* definition)
{
    if (!parent || !definition || !Build(builder, parent, definition))
        return false;
    setPosition({0, 0});
    InitAnimate();
    return true;
}

void CAnimationWnd::InitAnimate()
{
    FrameCache& frames = spriteFrames();
    for (const char* sheet : {"windows/successaction1.plist", "windows/successaction2.plist",
                              "windows/levelupaction1.plist", "windows/levelupaction2.plist"})
        frames.addSheet(sheet);
    // The frames are split so that other actions can start between the parts. The opening's four
    // frames last 4 x 0.05 = 0.2 s, the glow's eight 0.4 s.
    m_successOpening = animate(frames.numbered("success_", 1, 4, kFrameSeconds));
    m_successGlow = animate(frames.numbered("success_", 5, 12, kFrameSeconds));
    // The level-up opening uses the higher frame numbers, 10 to 13, and the burst 1 to 9: the
    // numbers don't follow the playing order.
    m_levelUpOpening = animate(frames.numbered("levelup_", 10, 13, kFrameSeconds));
    m_levelUpBurst = animate(frames.numbered("levelup_", 1, 9, kFrameSeconds));
}

int CAnimationWnd::OnEvent(unsigned event, const WndArg&)
{
    // Events that arrive during a task's flourish are lost, not queued, though the answer is still
    // 1.
    if (m_busy)
        return 1;
    switch (event) {
    case AnimationEvent::StrengthenSuccess:
        ActiveAction(GetSuccessAction("strength"));
        break;
    case AnimationEvent::StrengthenFailure:
        ActiveAction(Failure());
        break;
    case AnimationEvent::MoveSuccess:
        ActiveAction(GetSuccessAction("move"));
        break;
    case AnimationEvent::TaskDone:
        // Only a task sets the flag. ResetShade must run at the end of its stage, or no later
        // event would play.
        m_busy = true;
        ActiveAction(GetSuccessAction("task"));
        break;
    case AnimationEvent::LevelUp:
        ActiveAction(LevelUp());
        break;
    }
    return 1;
}

void CAnimationWnd::ActiveAction(Ref<Node> animation)
{
    // A finished stage stays attached, faded out, until the next one replaces it here.
    if (m_current)
        m_current->removeFromParent();
    m_current = std::move(animation);
    addChild(m_current);
}

Ref<Node> CAnimationWnd::GetSuccessAction(std::string_view name)
{
    auto stage = make<Node>();
    // Banner and title are merely prepared here; their pictures stay at zero opacity until the
    // caption's sequence starts them.
    const Action banner = AddWipe(*stage, "success_bg.png", {480, 320}, 0.415f, 0.3f);
    const Action title = AddWipe(*stage, Format("windows/animation/%s_success1.png", name), kCentre, 0.3f, 0.4f);
    // The caption fades in for 0.1 s, then grows and fades while setting off title and banner. The
    // title's wipe ends 1.1 s after that, the banner's 1.115 s.
    const Action caption =
        StartOn(AddSprite(*stage, Format("windows/animation/%s_success2.png", name), kCentre, 0),
                sequence({fadeIn(0.1f), spawn({fadeOut(0.3f), scaleTo(0.3f, 1.6f), title, banner})}));

    // The leading sprite times the whole stage: 0.2 s opening, 0.3 s fade, 0.6 s pause, 0.4 s glow
    // and 0.2 s fade make 1.7 s. Title and banner are done by about 1.42 s, so the flag is cleared
    // after them.
    AddSprite(*stage, {}, kCentre)
        ->runAction(sequence({m_successOpening, caption, fadeOut(0.3f), delay(0.6f),
                              spawn({fadeIn(0.2f), m_successGlow}), fadeOut(0.2f), call([this] { ResetShade(); })}));
    return stage;
}

Ref<Node> CAnimationWnd::LevelUp() const
{
    constexpr int kFirstLetterFrame = 14;
    constexpr float kLetterX[] = {387, 462, 532, 602};
    constexpr int kLetters = std::ssize(kLetterX);
    constexpr float kPopSeconds = 0.06f;

    auto stage = make<Node>();
    stage->setPosition({15, 0});
    std::vector<Action> show;
    for (int index = 0; index < kLetters; ++index) {
        Sprite* letter =
            AddSprite(*stage, Format("levelup_%d.png", kFirstLetterFrame + index), {kLetterX[index], 322.5f}, 0);
        // The waits before and after a letter's pop add up to 0.18 s for each of the four: the
        // second letter has 0.06 and 0.12. The letters thus pop one after another but fade out
        // together.
        const float before = kPopSeconds * static_cast<float>(index);
        const float after = kPopSeconds * static_cast<float>(kLetters - 1 - index);
        show.push_back(StartOn(letter, sequence({fadeIn(0.2f), delay(0.1f + before), scaleTo(kPopSeconds / 2, 1.6f),
                                                 scaleTo(kPopSeconds / 2, 1), delay(after + 0.5f), fadeOut(0.5f)})));
    }
    Sprite* opening = AddSprite(*stage, {}, kCentre);
    show.push_back(StartOn(AddSprite(*stage, {}, kCentre), sequence({m_levelUpBurst, fadeOut(0.1f)})));
    // Not wrapped in StartOn, this fade acts on the opening sprite, which runs the sequence below,
    // while letters and burst play on their own nodes.
    show.push_back(fadeOut(0.2f));
    opening->runAction(sequence({m_levelUpOpening, spawn(std::move(show))}));
    return stage;
}
