// The skills of the battle field: the effect of each show type and the attacker's steps round it, the effect's
// start and the statuses that follow, and the big-skill banner or portrait strip that comes before.

#include "world/battle/FightPlay.h"

#include "engine/Actions.h"
#include "engine/DrawActions.h"
#include "world/battle/DisplayCreature.h"

#include <algorithm>

namespace {

// Both pictures go to FieldPicture, which PlayBigSkill uses without testing the result, unlike the
// pictures it loads through Sprite::fromFile.
constexpr const char* kVeil = "common/bg_black.png";
constexpr const char* kStrip = "fight/toumingtiao_bg.png";
constexpr int kPortraitZOrder = 220;
constexpr int kAreaZOrder = 5;
constexpr int kStateZOrder = 10;
constexpr int kRaisedZOrder = 2;
// Used by BraveVertical for the height at which the attacker stops and as the base from which its
// effect is raised.
constexpr float kStateBaseY = 150;

namespace ShowType {
// These numbers are compared directly with the skill's showType. EffectSteps takes SingleState as
// its upper bound, so a type added after it has to move that bound too, and needs a case in the
// switch there and a decision in NeedsVictim.
enum : int {
    MultipleImpact = 0,
    Appear = 1,
    BraveArea = 2,
    BraveVertical = 3,
    BraveCross = 4,
    SchemerArea = 5,
    SchemerVertical = 6,
    SchemerCross = 7,
    AreaState = 8,
    SingleState = 9,
};
}

/// Show types whose effect is placed by a victim, and shows nothing without one.
bool NeedsVictim(int showType)
{
    // These three are placed from the middle of a field side, so they can play with an empty
    // victim list. An unknown number falls to the default, but EffectSteps has turned it away by
    // its range test before asking here.
    switch (showType) {
    case ShowType::BraveArea:
    case ShowType::SchemerArea:
    case ShowType::AreaState:
        return false;
    default:
        return true;
    }
}

} // namespace

// Tests only that both names are set, not that the files load. SkillAttack uses it to choose its
// opening wait, and PlayBigSkill to decide whether there is something to show.
bool CFightPlay::HasBothPictures(const CDisplayCreature& attacker) const
{
    return !attacker.GetHalf().empty() && !attacker.CurrentSkill().text.empty();
}

// Builds one long sequence on the attacker's figure and returns at once; hurts, sounds and
// statuses happen later as steps of it. Each of its paths closes with PlayFightPaketEnd, which any
// new path must keep.
void CFightPlay::SkillAttack(CDisplayCreature& attacker)
{
    const SSkillSlot& skill = attacker.CurrentSkill();
    m_soundId = skill.soundId;
    engine::Sprite& figure = *attacker.Figure();
    // With no victims at all this is true as well, so a skill without injury that hits nobody also
    // takes the short path below.
    const bool rivalsOnly =
        std::ranges::all_of(m_victims, [&](const auto& victim) { return victim->GetCamp() != attacker.GetCamp(); });
    // Such a skill plays only the two attack animations between hiding and showing the prop. It
    // never asks for EffectSteps, so no effect sprite is made and no hurt is scheduled from here.
    if (skill.noInjury && rivalsOnly) {
        const float pre = HasBothPictures(attacker) ? BannerDuration() : 0.01f;
        PlayBigSkill(attacker);
        figure.runAction(
            engine::sequence({engine::delay(pre), Do(attacker, &CDisplayCreature::HideProp),
                              engine::animate(attacker.Actions().attack1), engine::animate(attacker.Actions().attack2),
                              Do(attacker, &CDisplayCreature::PlayRest), Do(attacker, &CDisplayCreature::ShowProp),
                              engine::delay(m_endDelay), Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })}));
        return;
    }

    m_shakePending = true;
    PlayBigSkill(attacker);
    // Leaves the banner time to finish before the attacker acts; without the pictures a short
    // pause of 0.15 seconds is enough.
    const float pre = HasBothPictures(attacker) ? BannerDuration() : 0.15f;
    bool moves = false;
    // The plan comes back in one of three shapes: empty when there is nothing to show, one step
    // that shows the effect, or two steps when moves is set, the first for the approach and the
    // last for the effect. The branches below rely on this through front and back.
    std::vector<Action> effect = EffectSteps(attacker, moves);
    const auto start = Later([](CFightPlay& play) { play.PlaySkillAttackStart(); });
    const auto statuses = Later([](CFightPlay& play) {
        play.StateEffect();
        play.UpdateStateList();
    });
    std::vector<Action> steps = {engine::delay(pre)};
    // Without an effect only the start and the first attack animation play; hurts and statuses are
    // left out, and the sequence still goes on to the common end.
    if (effect.empty()) {
        steps.insert(steps.end(), {start, engine::animate(attacker.Actions().attack1)});
    } else if (!moves) {
        // The attacker stays where it is. The effect step only launches sprites that run actions
        // of their own, so the second attack animation plays while the effect is still under way.
        steps.insert(steps.end(), {start, engine::animate(attacker.Actions().attack1), effect.back(),
                                   Later([](CFightPlay& play) { play.PlayEffectMusic(); }),
                                   engine::animate(attacker.Actions().attack2), statuses});
        if (!HoldsHurtBack(attacker))
            steps.push_back(engine::delay(m_shortDelay));
        steps.push_back(Do(attacker, &CDisplayCreature::PlayRest));
    } else {
        // The attacker first goes to its target and only then starts the attack. The wait before
        // ReturnSitu grows with the effect: an EffectWait of 0.4 seconds keeps the attacker there
        // for 0.6 seconds after the statuses.
        steps.insert(steps.end(),
                     {effect.front(), start, engine::animate(attacker.Actions().attack1),
                      Later([](CFightPlay& play) { play.PlayEffectMusic(); }), effect.back(),
                      engine::animate(attacker.Actions().attack2), statuses,
                      engine::delay(1.5f * attacker.EffectWait()), Do(attacker, &CDisplayCreature::ReturnSitu)});
    }
    // Shared by all three shapes. The packet is ended last, after m_endDelay.
    steps.insert(steps.end(),
                 {LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.RefreshPropShow(shown); }),
                  engine::delay(m_endDelay), Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })});
    figure.runAction(engine::sequence(std::move(steps)));
}

// The skill's offset is mirrored sideways for the right camp but not in height. With a figure at x
// 300 and an offset of (40, 10), a left attacker gets x 340 and a right one x 260, both 10 above
// the attacker's middle.
engine::Point CFightPlay::EffectPoint(const CDisplayCreature& attacker) const
{
    const engine::Point point = attacker.CurrentSkill().point;
    const float x = attacker.Figure()->position().x + (attacker.IsLeft() ? point.x : -point.x);
    return {x, attacker.GetMiddle().y + point.y};
}

// Passing IsLeft as it stands selects the opposite side; StateEffect and AreaState pass its
// negation to get the attacker's own side.
engine::Point CFightPlay::OtherCentre(const CDisplayCreature& attacker) const
{
    return GetLocation(2, 2, attacker.IsLeft());
}

// For a left attacker this is the victim with the smallest x, for a right one the largest; with
// victims at 600, 680 and 760 they get 600 and 760. Camps are not compared, and on equal x the
// earlier victim stays. The result is null only when the list is empty, which NeedsVictim rules
// out for the cross types that call this.
CDisplayCreature* CFightPlay::Outermost(const CDisplayCreature& attacker) const
{
    CDisplayCreature* outer = nullptr;
    for (const auto& victim : m_victims) {
        const float x = victim->Figure()->position().x;
        if (!outer || (attacker.IsLeft() ? x < outer->Figure()->position().x : x > outer->Figure()->position().x))
            outer = victim;
    }
    return outer;
}

// The spot where the attacker stops for a cross attack: kApproach short of a rival, on the
// attacker's side of it. Without a rival it falls back to the origin.
engine::Point CFightPlay::CrossPoint(const CDisplayCreature& attacker) const
{
    const CDisplayCreature* first = FirstRival(attacker);
    if (!first)
        return {0, 0};
    const CDisplayCreature* chosen = first;
    const float firstX = first->Figure()->position().x;
    for (const auto& victim : m_victims) {
        if (victim->GetCamp() != first->GetCamp())
            continue;
        const float x = victim->Figure()->position().x;
        if (attacker.IsLeft() ? x <= firstX : x >= firstX)
            chosen = victim;
    }
    return chosen->Figure()->position() + engine::Point{attacker.IsLeft() ? -kApproach : kApproach, 0};
}

// Adds the sprite to the host and starts the skill's animation, but sets no position and never
// removes it. The caller must do both, and its own action runs alongside the animation started
// here.
engine::Ref<engine::Sprite> CFightPlay::EffectSprite(const CDisplayCreature& attacker, int zOrder, bool turned)
{
    const SSkillSlot& skill = attacker.CurrentSkill();
    auto sprite = engine::make<engine::Sprite>();
    // Gives the sprite a picture and a size before the animation has run its first frame.
    if (skill.effectEnd && !skill.effectEnd->frames.empty())
        sprite->setFrame(skill.effectEnd->frames.front());
    if (turned) {
        sprite->setFlipX(attacker.IsLeft());
        // A flipped picture needs its anchor mirrored too, or the effect would shift sideways: an
        // anchor x of 0.3 becomes 0.7 for a left attacker.
        sprite->setAnchor(attacker.IsLeft() ? engine::Point{1 - skill.anchor.x, skill.anchor.y} : skill.anchor);
    }
    m_host->addChild(sprite, zOrder);
    sprite->runAction(engine::animate(skill.effectEnd));
    return sprite;
}

// Works out targets now, while the sprites are made only when the returned step runs. Whatever
// show needs from this call is therefore captured by value.
std::vector<engine::Action> CFightPlay::EffectSteps(CDisplayCreature& attacker, bool& moves)
{
    const SSkillSlot& skill = attacker.CurrentSkill();
    const int type = skill.showType;
    moves = false;
    // An empty plan tells SkillAttack that there is no effect. This test also guarantees a first
    // victim to the vertical and cross cases below, which use it without checking.
    if (type < 0 || type > ShowType::SingleState || (NeedsVictim(type) && m_victims.empty()))
        return {};

    const float wait = attacker.EffectWait();
    const float length = skill.effectEnd ? skill.effectEnd->duration() : 0;
    // The time an effect has left once part of it is spent, so that it is not removed before its
    // last frame. An animation of 0.8 seconds with 0.3 spent leaves 0.5; one of 0.2 seconds leaves
    // zero, or the given minimum.
    const auto rest = [length](float spent, float least = 0) { return engine::delay(std::max(least, length - spent)); };
    const auto hurtAll = Later([](CFightPlay& play) { play.HurtRival(); });
    // The step runs after a delay, so it holds the victim weakly and HurtRival2 is handed null if
    // the creature has gone by then.
    const auto hurtOne = [this](CDisplayCreature* victim) {
        return Later(
            [target = engine::WeakRef<CDisplayCreature>(victim)](CFightPlay& play) { play.HurtRival2(target.get()); });
    };
    // Null only for the three area types, whose branches do not read it.
    CDisplayCreature* first = m_victims.empty() ? nullptr : m_victims.front().get();

    std::function<void(CDisplayCreature&)> show;
    engine::Point aim;
    switch (type) {
    // One sprite flies from the attacker to each victim and hurts it on arrival. With a wait of
    // 0.5 and an animation of 0.8 seconds it stays another 0.3 at the victim; with a wait longer
    // than the animation it goes right after the hurt.
    case ShowType::MultipleImpact:
        show = [=, this](CDisplayCreature& attacker) {
            for (const auto& victim : m_victims) {
                const auto sprite = EffectSprite(attacker, victim->GetOrder());
                sprite->setPosition(EffectPoint(attacker));
                std::vector<Action> steps = {engine::moveTo(wait, victim->GetMiddle()), hurtOne(victim)};
                if (wait <= length)
                    steps.push_back(rest(wait));
                steps.push_back(engine::removeSelf());
                sprite->runAction(engine::sequence(std::move(steps)));
            }
        };
        break;
    // The attacker steps up to the victims and an effect plays in place on each. The hurt falls at
    // half the wait, and the sprite remains at least 0.1 seconds after it.
    case ShowType::Appear:
        moves = true;
        aim = NearPoint(attacker);
        show = [=, this](CDisplayCreature& attacker) {
            for (const auto& victim : m_victims) {
                const auto sprite = EffectSprite(attacker, victim->GetOrder());
                sprite->setPosition(victim->GetMiddle());
                sprite->runAction(engine::sequence(
                    {engine::delay(wait / 2), hurtOne(victim), rest(wait / 2, 0.1f), engine::removeSelf()}));
            }
        };
        break;
    // A single sprite serves all the victims, who are hurt together at half the wait. Here aim is
    // where the attacker stops and at is where the effect stands.
    case ShowType::BraveArea:
    case ShowType::BraveVertical:
    case ShowType::BraveCross: {
        moves = true;
        engine::Point at;
        int zOrder = kAreaZOrder;
        if (type == ShowType::BraveArea) {
            aim = OtherCentre(attacker);
            at = aim + engine::Point{0, attacker.GetFigureHeight() / 2};
        } else if (type == ShowType::BraveVertical) {
            aim = {NearPoint(attacker).x, kStateBaseY};
            // Lifts the effect by half the first victim's figure: a height of 120 puts it at y
            // 210.
            at = {first->GetMiddle().x, kStateBaseY + first->GetFigureHeight() / 2};
        } else {
            aim = CrossPoint(attacker);
            const CDisplayCreature* outer = Outermost(attacker);
            at = {outer->Figure()->position().x + (attacker.IsLeft() ? -kApproach : kApproach), first->GetMiddle().y};
            zOrder = first->GetOrder();
        }
        show = [=, this](CDisplayCreature& attacker) {
            const auto sprite = EffectSprite(attacker, zOrder);
            sprite->setPosition(at);
            sprite->runAction(
                engine::sequence({engine::delay(wait / 2), hurtAll, rest(wait / 2), engine::removeSelf()}));
        };
        break;
    }
    // The attacker keeps its place and one sprite travels to the target in half the wait; all the
    // victims are hurt when it lands.
    case ShowType::SchemerArea:
    case ShowType::SchemerVertical:
    case ShowType::SchemerCross: {
        engine::Point target;
        int zOrder = kAreaZOrder;
        if (type == ShowType::SchemerArea) {
            target = OtherCentre(attacker) + engine::Point{0, attacker.GetSize().height / 2};
        } else if (type == ShowType::SchemerVertical) {
            target = {first->Figure()->position().x, OtherCentre(attacker).y + first->GetSize().height / 2};
        } else {
            target = {Outermost(attacker)->Figure()->position().x - kApproach, first->GetMiddle().y};
            zOrder = first->GetOrder();
        }
        show = [=, this](CDisplayCreature& attacker) {
            const auto sprite = EffectSprite(attacker, zOrder);
            sprite->setPosition(EffectPoint(attacker));
            sprite->runAction(
                engine::sequence({engine::moveTo(wait / 2, target), hurtAll, rest(wait / 2), engine::removeSelf()}));
        };
        break;
    }
    case ShowType::AreaState:
        show = [=, this](CDisplayCreature& attacker) {
            const auto sprite = EffectSprite(attacker, kAreaZOrder);
            // A nonzero direction puts the effect on the opposite side, zero on the attacker's
            // own.
            sprite->setPosition(skill.direction != 0 ? OtherCentre(attacker) : GetLocation(2, 2, !attacker.IsLeft()));
            sprite->runAction(engine::sequence({engine::delay(wait), hurtAll, rest(wait), engine::removeSelf()}));
        };
        break;
    case ShowType::SingleState:
        show = [=, this](CDisplayCreature& attacker) {
            for (const auto& victim : m_victims) {
                // The flip follows the victim rather than the attacker here, so the turning in
                // EffectSprite is switched off and the anchor is taken as the skill gives it.
                const auto sprite = EffectSprite(attacker, victim->GetOrder(), false);
                sprite->setAnchor(attacker.CurrentSkill().anchor);
                sprite->setFlipX(victim->IsLeft());
                sprite->setPosition(victim->GetMiddle());
                sprite->runAction(
                    engine::sequence({engine::delay(wait), hurtOne(victim), rest(wait), engine::removeSelf()}));
            }
        };
        break;
    }

    std::vector<Action> steps;
    if (moves) {
        // The reordering and the move are wrapped into one sequence so that the approach counts as
        // a single step, as SkillAttack expects.
        steps.push_back(engine::sequence({LaterWith(attacker,
                                                    [type](CFightPlay&, CDisplayCreature& shown) {
                                                        if (type == ShowType::BraveArea && shown.Figure()->parent())
                                                            shown.Figure()->parent()->reorderChild(shown.Figure(),
                                                                                                   kRaisedZOrder);
                                                    }),
                                          engine::moveTo(0.1f, aim)}));
    }
    steps.push_back(LaterWith(attacker, [show](CFightPlay&, CDisplayCreature& shown) { show(shown); }));
    return steps;
}

// Runs as a delayed step, so the attacker is looked up again and may be gone. The sprite stands 50
// to the left of a left attacker and 50 to the right of a right one, and removes itself after one
// run of its animation.
void CFightPlay::PlaySkillAttackStart()
{
    CDisplayCreature* attacker = m_attacker.get();
    if (!attacker || !attacker->GetActionEffectStart() || attacker->GetActionEffectStart()->frames.empty())
        return;
    const SSkillSlot& skill = attacker->CurrentSkill();
    const auto sprite = engine::make<engine::Sprite>(skill.effectStart->frames.front().get());
    const bool left = attacker->IsLeft();
    sprite->setFlipX(left);
    sprite->setAnchor(left ? skill.anchor : engine::Point{1 - skill.anchor.x, skill.anchor.y});
    sprite->setPosition({attacker->Figure()->position().x + (left ? -50.f : 50.f), attacker->GetMiddle().y});
    m_host->addChild(sprite, attacker->GetOrder());
    sprite->runAction(engine::sequence({engine::animate(skill.effectStart), engine::removeSelf()}));
}

void CFightPlay::StateEffect()
{
    CDisplayCreature* attacker = m_attacker.get();
    if (!attacker || !attacker->CurrentSkill().state || attacker->CurrentSkill().state->frames.empty())
        return;
    const SSkillSlot& skill = attacker->CurrentSkill();
    const auto sprite = engine::make<engine::Sprite>(skill.state->frames.front().get());
    sprite->setFlipX(attacker->IsLeft());
    // A nonzero stateValue stands the effect with its foot on the middle of the attacker's own
    // side; zero centres it on the attacker alone.
    if (skill.stateValue != 0) {
        sprite->setAnchor({0.5f, 0});
        sprite->setPosition(GetLocation(2, 2, !attacker->IsLeft()));
    } else {
        sprite->setAnchor({0.5f, 0.5f});
        sprite->setPosition(attacker->GetMiddle());
    }
    m_host->addChild(sprite, kStateZOrder);
    sprite->runAction(engine::sequence({engine::animate(skill.state), engine::removeSelf()}));
}

// Only adds pictures that remove themselves; it does not hold the attack back. That is done by the
// opening delay in SkillAttack.
void CFightPlay::PlayBigSkill(CDisplayCreature& attacker)
{
    if (m_portrait == 0 || !HasBothPictures(attacker))
        return;
    const bool left = attacker.IsLeft();
    const auto half = engine::Sprite::fromFile(attacker.GetHalf());
    const auto text = engine::Sprite::fromFile(attacker.CurrentSkill().text);
    // Both pictures are loaded before anything is added to the host, so a failed load leaves no
    // half-built show behind.
    if (!half || !text)
        return;

    if (attacker.GetSkillHeadType() != 0) {
        const auto banner = engine::Sprite::fromFile(kBannerPicture, {2, 2, kBannerWidth, kBannerHeight});
        if (!banner)
            return;
        banner->setAnchor({0, 0.5f});
        banner->setPosition({0, 320});
        // Starts folded flat, opens in 0.1 seconds, plays its animation and folds again. The
        // portrait and text are its children, so they open, fold and vanish with it.
        banner->setScaleY(0);
        m_host->addChild(banner, kTopZOrder);
        text->setPosition(left ? engine::Point{700, 250} : engine::Point{300, 250});
        text->setScale(4);
        text->runAction(engine::sequence({engine::fadeIn(0.1f), engine::scaleTo(0.1f, 1)}));
        if (left) {
            half->setFlipX(true);
            half->setAnchor({0, 0});
            half->setPosition({-100, 0});
            half->runAction(engine::moveBy(1, {50, 0}));
        } else {
            half->setAnchor({1, 0});
            half->setPosition({kBannerWidth + 100, 0});
            half->runAction(engine::moveBy(1, {-50, 0}));
        }
        banner->addChild(half);
        banner->addChild(text);
        banner->runAction(engine::sequence({engine::scaleTo(0.1f, 1, 1), engine::animate(m_banner),
                                            engine::scaleTo(0.1f, 1, 0), engine::removeSelf()}));
        return;
    }

    const auto veil = FieldPicture(kVeil);
    veil->setAnchor({0, 0});
    const engine::Size veilSize = veil->contentSize();
    // The veil is stretched to 1024 by 640; a picture of 512 by 64 is scaled by 2 and 10. An empty
    // size is left alone, as it would divide by zero.
    if (veilSize.width > 0 && veilSize.height > 0)
        veil->setScale(1024 / veilSize.width, 640 / veilSize.height);
    m_host->addChild(veil, kPortraitZOrder);
    veil->runAction(engine::sequence({engine::delay(0.9f), engine::fadeOut(0.1f), engine::removeSelf()}));

    const auto strip = FieldPicture(kStrip);
    strip->setAnchor({0, 0});
    // The strip starts just outside the field and slides in by its own width, then back. With a
    // width of 800 a left strip goes from -800 to 0, a right one from 1024 to 224.
    const float width = strip->contentSize().width;
    half->setAnchor({0, 0});
    if (left) {
        half->setFlipX(true);
        half->setPosition({0, 0});
        text->setPosition({275, 25});
        strip->setPosition({-width, 385});
    } else {
        strip->setFlipX(true);
        half->setAnchor({1, 0});
        half->setPosition({1024 - 1.125f * width, 0});
        text->setPosition({200, 25});
        strip->setPosition({1024, 385});
    }
    strip->addChild(half);
    strip->addChild(text);
    m_host->addChild(strip, kPortraitZOrder);
    const float slide = left ? width : -width;
    strip->runAction(engine::sequence({engine::moveBy(0.1f, {slide, 0}), engine::delay(m_endDelay),
                                       engine::moveBy(0.1f, {-slide, 0}), engine::removeSelf()}));
}
