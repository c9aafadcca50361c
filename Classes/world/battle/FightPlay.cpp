#include "world/battle/FightPlay.h"

#include "core/Log.h"
#include "core/SoundUtil.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "protocol/Battle.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/IFightPlayMgr.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kBannerPicture = "fight/skill/dazhaotexie.png";
constexpr const char* kFullAngerPicture = "fight/mannu.png";
constexpr const char* kBeatBackPicture = "fight/fanji.png";
constexpr const char* kVeil = "common/bg_black.png";
constexpr const char* kStrip = "fight/toumingtiao_bg.png";
constexpr float kBannerWidth = 1024;
constexpr float kBannerHeight = 274;
constexpr int kPortraitZOrder = 220;
constexpr int kAreaZOrder = 5;
constexpr int kStateZOrder = 10;
constexpr int kRaisedZOrder = 2;
constexpr float kStateBaseY = 150;
constexpr int kBoutFontSize = 22;

namespace Sound {
enum : int { Blade = 200, Bolt = 201, Arrow = 202 };
}

namespace ShowType {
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
    switch (showType) {
    case ShowType::BraveArea:
    case ShowType::SchemerArea:
    case ShowType::AreaState:
        return false;
    default:
        return true;
    }
}

/// Frames of one size at those corners of the picture; no frames when the picture is missing.
engine::Ref<engine::Animation> Frames(const char* picture, std::initializer_list<engine::Point> corners,
                                      engine::Size size, float delay)
{
    std::vector<engine::Rect> rects;
    for (const engine::Point corner : corners)
        rects.push_back({corner, size});
    auto frames = engine::textures().animation(picture, rects, delay);
    return frames ? frames : engine::make<engine::Animation>(std::vector<engine::Ref<engine::SpriteFrame>>{}, delay);
}

} // namespace

CFightPlay::CFightPlay(engine::Node* host, IFightPlayMgr* manager) : m_host(host), m_manager(manager)
{
    m_banner = Frames(kBannerPicture, {{2, 2}, {2, 278}, {2, 562}, {2, 846}, {2, 2}, {2, 278}, {2, 562}, {2, 846}},
                      {kBannerWidth, kBannerHeight}, m_bannerDelay);
    m_fullAnger =
        Frames(kFullAngerPicture, {{2, 2}, {165, 2}, {328, 2}, {2, 124}, {165, 124}, {328, 124}, {2, 246}, {165, 246}},
               {161, 120}, 0.1f);
}

engine::Point CFightPlay::GetLocation(int row, int column, bool rightSide)
{
    const float y = 80.f + static_cast<float>(3 - column) * 70;
    const float across = static_cast<float>(row - 1) * 100 + static_cast<float>(column - 1) * 20;
    return rightSide ? engine::Point{680 + across, y} : engine::Point{330 - across, y};
}

void CFightPlay::Create()
{
    if (!m_host || m_bout)
        return;
    m_bout = XLabel::CreateText("", kBoutFontSize, engine::colors::kWhite);
    m_bout->SetOutline(1, engine::colors::kBlack);
    m_bout->setPosition({510, 551});
    m_host->addChild(m_bout);
}

void CFightPlay::PlayBout(int bout)
{
    if (m_bout)
        m_bout->SetWindowText(Format("第%d回合"_gbk, bout));
}

void CFightPlay::Quicken(float factor)
{
    if (factor <= 0)
        return;
    m_endDelay = kEndDelay / factor;
    m_shortDelay = kShortDelay / factor;
    m_bannerDelay = 0.1f / factor;
    if (m_banner)
        m_banner->delay = m_bannerDelay;
}

engine::Action CFightPlay::Do(CDisplayCreature& creature, void (CDisplayCreature::*step)())
{
    return engine::call([who = engine::WeakRef<CDisplayCreature>(&creature), step] {
        if (CDisplayCreature* shown = who.get())
            (shown->*step)();
    });
}

engine::Action CFightPlay::LaterWith(CDisplayCreature& creature,
                                     std::function<void(CFightPlay&, CDisplayCreature&)> step)
{
    return engine::call([self = engine::WeakRef<CFightPlay>(this), who = engine::WeakRef<CDisplayCreature>(&creature),
                         step = std::move(step)] {
        CFightPlay* play = self.get();
        CDisplayCreature* shown = who.get();
        if (play && shown)
            step(*play, *shown);
    });
}

engine::Action CFightPlay::Later(std::function<void(CFightPlay&)> step)
{
    return engine::call([self = engine::WeakRef<CFightPlay>(this), step = std::move(step)] {
        if (CFightPlay* play = self.get())
            step(*play);
    });
}

void CFightPlay::RefreshPropShow(CDisplayCreature& creature)
{
    creature.RefreshShow();
    if (engine::Sprite* glow = creature.FullAnger()) {
        if (creature.GetCurAnger() >= creature.GetMaxAnger()) {
            if (!glow->isVisible() || glow->runningActionCount() == 0) {
                glow->stopAllActions();
                glow->setVisible(true);
                glow->runAction(engine::repeatForever(engine::animate(m_fullAnger)));
            }
        } else {
            glow->stopAllActions();
            glow->setVisible(false);
        }
    }
    engine::Sprite* figure = creature.Figure();
    if (figure && creature.GetCurBlood() <= 0 && figure->isVisible() && !figure->actionByTag(kFallTag))
        figure->runAction(engine::sequence({engine::fadeOut(0.5f), engine::hide()}), kFallTag);
}

void CFightPlay::Attack(CDisplayCreature* attacker, int attackCode, Victims victims, int portrait)
{
    m_attacker = attacker;
    m_portrait = portrait;
    m_victims = std::move(victims);
    if (!attacker || !attacker->Figure())
        return PlayFightPaketEnd();

    // What others dealt the attacker before its turn is settled now.
    auto& hurts = attacker->Hurts();
    const auto settled = std::ranges::remove_if(hurts, [&](const engine::Ref<SHurtPaket>& hurt) {
        if (hurt->attacker.get() == attacker)
            return false;
        if (hurt->hurtKind == HurtKind::Burn)
            attacker->DamageValueAction(*hurt);
        if (hurt->hurtKind == HurtKind::None || hurt->hurtKind == HurtKind::Burn)
            RefreshPropShow(*attacker);
        return true;
    });
    if (!settled.empty()) {
        hurts.erase(settled.begin(), settled.end());
        std::erase(m_victims, attacker);
    }

    attacker->Figure()->stopAllActions();
    const int kind = attacker->GetAttackKind();
    const bool knownKind = kind >= AttackKind::Near && kind <= AttackKind::Bolt;
    if (attackCode == AttackCode::None || attackCode < 0
        || ((attackCode == AttackCode::Normal || attackCode == AttackCode::BeatBack) && !knownKind)) {
        // Nothing to show: only the packet's numbers count.
        attacker->PlayRest();
        return PlayFightPaketEnd();
    }
    if (attackCode == AttackCode::BeatBack) {
        const auto sign = FieldPicture(kBeatBackPicture);
        sign->setPosition(attacker->Figure()->position() + engine::Point{0, attacker->GetFigureHeight()});
        m_host->addChild(sign, kTopZOrder);
        sign->runAction(engine::sequence({engine::fadeOut(1), engine::removeSelf()}));
    }
    if (attackCode == AttackCode::Normal || attackCode == AttackCode::BeatBack)
        return NormalAttack(*attacker);
    attacker->SetCurPlaySkill(attackCode);
    SkillAttack(*attacker);
}

bool CFightPlay::HoldsHurtBack(CDisplayCreature& attacker) const
{
    return std::ranges::any_of(attacker.Hurts(), [](const auto& hurt) { return hurt->hurtKind == HurtKind::HurtBack; });
}

void CFightPlay::NormalAttack(CDisplayCreature& attacker)
{
    const int kind = attacker.GetAttackKind();
    m_soundId = kind == AttackKind::Near ? Sound::Blade : kind == AttackKind::Arrow ? Sound::Arrow : Sound::Bolt;
    const bool hurtBack = HoldsHurtBack(attacker);
    if (hurtBack)
        Log("bHurtBack == TRUE %d", kind);
    else
        Log("bHurtBack == FALSE %d", kind);
    if (kind == AttackKind::Near)
        NearAttack(attacker, hurtBack);
    else
        FarAttack(attacker, hurtBack);
}

CDisplayCreature* CFightPlay::FirstRival(const CDisplayCreature& attacker) const
{
    for (const auto& victim : m_victims)
        if (victim->GetCamp() != attacker.GetCamp())
            return victim;
    return nullptr;
}

engine::Point CFightPlay::NearPoint(const CDisplayCreature& attacker) const
{
    if (attacker.GetAttackKind() != AttackKind::Near)
        return attacker.Figure()->position();
    const CDisplayCreature* rival = FirstRival(attacker);
    if (!rival)
        return {0, 0};
    return rival->GetHome() + engine::Point{attacker.IsLeft() ? -kApproach : kApproach, 0};
}

void CFightPlay::NearAttack(CDisplayCreature& attacker, bool hurtBack)
{
    engine::Sprite& figure = *attacker.Figure();
    if (const CDisplayCreature* rival = FirstRival(attacker); rival && figure.parent())
        figure.parent()->reorderChild(&figure, rival->GetOrder());
    std::vector<Action> steps = {
        engine::moveTo(attacker.MoveTime(), NearPoint(attacker)),
        Do(attacker, &CDisplayCreature::HideProp),
        engine::animate(attacker.Actions().attack1),
        Later([](CFightPlay& play) { play.HurtRival(); }),
        Later([](CFightPlay& play) { play.PlayEffectMusic(); }),
        engine::animate(attacker.Actions().attack2),
        LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.RefreshPropShow(shown); }),
        Later([](CFightPlay& play) { play.UpdateStateList(); }),
    };
    if (hurtBack) {
        steps.push_back(engine::animate(attacker.Actions().hurt));
        steps.push_back(Later([](CFightPlay& play) { play.HurtBack(); }));
    }
    steps.insert(steps.end(), {engine::delay(m_shortDelay), Do(attacker, &CDisplayCreature::ReturnSitu),
                               Do(attacker, &CDisplayCreature::ShowProp), engine::delay(m_endDelay),
                               Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })});
    figure.runAction(engine::sequence(std::move(steps)));
}

void CFightPlay::FarAttack(CDisplayCreature& attacker, bool hurtBack)
{
    std::vector<Action> steps = {
        Do(attacker, &CDisplayCreature::HideProp),
        engine::animate(attacker.Actions().attack1),
        LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.Launch(shown); }),
        Later([](CFightPlay& play) { play.PlayEffectMusic(); }),
        engine::animate(attacker.Actions().attack2),
        LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.RefreshPropShow(shown); }),
        Later([](CFightPlay& play) { play.UpdateStateList(); }),
    };
    if (hurtBack) {
        steps.push_back(engine::animate(attacker.Actions().hurt));
        steps.push_back(Later([](CFightPlay& play) { play.HurtBack(); }));
    }
    steps.insert(steps.end(), {Do(attacker, &CDisplayCreature::PlayRest), Do(attacker, &CDisplayCreature::ShowProp),
                               engine::delay(m_endDelay), Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })});
    attacker.Figure()->runAction(engine::sequence(std::move(steps)));
}

void CFightPlay::Launch(CDisplayCreature& attacker)
{
    engine::Animation* missile = attacker.Actions().normalEffect;
    engine::Animation* end = attacker.GetActionEffectEnd();
    const float linger = std::max(0.f, (end ? end->duration() : 0) - attacker.EffectWait());
    for (const auto& victim : m_victims) {
        const auto shot = engine::make<engine::Sprite>();
        if (missile && !missile->frames.empty())
            shot->setFrame(missile->frames.front());
        shot->setAnchor({0.5f, 0.5f});
        shot->setFlipX(attacker.IsLeft());
        shot->setPosition(attacker.GetMiddle());
        m_host->addChild(shot, victim->GetOrder());
        shot->runAction(engine::animate(missile));
        shot->runAction(engine::sequence({engine::moveTo(attacker.ProjectileTime(), victim->GetMiddle()),
                                          Later([target = engine::WeakRef<CDisplayCreature>(victim)](CFightPlay& play) {
                                              play.HurtRival2(target.get());
                                          }),
                                          engine::delay(linger), engine::removeSelf()}));
    }
}

void CFightPlay::Hurt(CDisplayCreature* victim)
{
    if (!victim || victim->Hurts().empty() || !victim->Figure())
        return;
    const engine::Ref<SHurtPaket> hurt = victim->Hurts().front();
    victim->Hurts().erase(victim->Hurts().begin());
    if (m_shakePending) {
        if (m_portrait == 1)
            ShakeNode(*m_host);
        m_shakePending = false;
    }
    victim->DamageValueAction(*hurt);
    RefreshPropShow(*victim);
    engine::Sprite& figure = *victim->Figure();
    for (int tag : {CDisplayCreature::kRestTag, CDisplayCreature::kHurtTag, CDisplayCreature::kEffectStartTag})
        figure.stopActionByTag(tag);
    switch (hurt->hurtKind) {
    case HurtKind::None:
    case HurtKind::Dodge:
    case HurtKind::Green:
    case HurtKind::Silent:
    case HurtKind::Quiet:
    case HurtKind::Green2:
        victim->PlayRest();
        break;
    default:
        figure.runAction(engine::sequence({engine::animate(victim->Actions().hurt),
                                           engine::call([victim = engine::WeakRef<CDisplayCreature>(victim)] {
                                               if (CDisplayCreature* shown = victim.get())
                                                   shown->PlayRest();
                                           })}),
                         CDisplayCreature::kHurtTag);
        break;
    }
}

void CFightPlay::HurtRival()
{
    const Victims victims = m_victims;
    for (const auto& victim : victims)
        Hurt(victim);
}

void CFightPlay::HurtRival2(CDisplayCreature* victim)
{
    Hurt(victim);
}

void CFightPlay::UpdateStateList()
{
    m_manager->RefreshStatusFightEnd();
}

void CFightPlay::HurtBack()
{
    CDisplayCreature* attacker = m_attacker.get();
    if (!attacker || !attacker->Figure())
        return;
    auto& hurts = attacker->Hurts();
    int shown = 0;
    for (auto hurt = hurts.begin(); hurt != hurts.end();) {
        if ((*hurt)->hurtKind != HurtKind::HurtBack) {
            ++hurt;
            continue;
        }
        const auto number =
            engine::make<engine::BitmapLabel>(std::to_string(std::abs((*hurt)->hpChange)), kFieldNumberFont);
        number->setPosition(attacker->Figure()->position()
                            + engine::Point{0, attacker->GetFigureHeight() + 10 * static_cast<float>(shown++)});
        m_host->addChild(number, kTopZOrder);
        RiseAndFade(*number);
        hurt = hurts.erase(hurt);
    }
}

void CFightPlay::PlayEffectMusic()
{
    Log("PlayEffectMusic %d", m_soundId);
    g_SoundUtil.PlayEffectMusic(m_soundId);
}

void CFightPlay::PlayFightPaketEnd()
{
    Log("CFightPlay::PlayFightPaketEnd");
    m_manager->RefreshShow();
    m_manager->NextPlay();
}

bool CFightPlay::HasBothPictures(const CDisplayCreature& attacker) const
{
    return !attacker.GetHalf().empty() && !attacker.CurrentSkill().text.empty();
}

void CFightPlay::SkillAttack(CDisplayCreature& attacker)
{
    const SSkillSlot& skill = attacker.CurrentSkill();
    m_soundId = skill.soundId;
    engine::Sprite& figure = *attacker.Figure();
    const bool rivalsOnly =
        std::ranges::all_of(m_victims, [&](const auto& victim) { return victim->GetCamp() != attacker.GetCamp(); });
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
    const float pre = HasBothPictures(attacker) ? BannerDuration() : 0.15f;
    bool moves = false;
    std::vector<Action> effect = EffectSteps(attacker, moves);
    const auto start = Later([](CFightPlay& play) { play.PlaySkillAttackStart(); });
    const auto statuses = Later([](CFightPlay& play) {
        play.StateEffect();
        play.UpdateStateList();
    });
    std::vector<Action> steps = {engine::delay(pre)};
    if (effect.empty()) {
        steps.insert(steps.end(), {start, engine::animate(attacker.Actions().attack1)});
    } else if (!moves) {
        steps.insert(steps.end(), {start, engine::animate(attacker.Actions().attack1), effect.back(),
                                   Later([](CFightPlay& play) { play.PlayEffectMusic(); }),
                                   engine::animate(attacker.Actions().attack2), statuses});
        if (!HoldsHurtBack(attacker))
            steps.push_back(engine::delay(m_shortDelay));
        steps.push_back(Do(attacker, &CDisplayCreature::PlayRest));
    } else {
        steps.insert(steps.end(),
                     {effect.front(), start, engine::animate(attacker.Actions().attack1),
                      Later([](CFightPlay& play) { play.PlayEffectMusic(); }), effect.back(),
                      engine::animate(attacker.Actions().attack2), statuses,
                      engine::delay(1.5f * attacker.EffectWait()), Do(attacker, &CDisplayCreature::ReturnSitu)});
    }
    steps.insert(steps.end(),
                 {LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.RefreshPropShow(shown); }),
                  engine::delay(m_endDelay), Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })});
    figure.runAction(engine::sequence(std::move(steps)));
}

engine::Point CFightPlay::EffectPoint(const CDisplayCreature& attacker) const
{
    const engine::Point point = attacker.CurrentSkill().point;
    const float x = attacker.Figure()->position().x + (attacker.IsLeft() ? point.x : -point.x);
    return {x, attacker.GetMiddle().y + point.y};
}

engine::Point CFightPlay::OtherCentre(const CDisplayCreature& attacker) const
{
    return GetLocation(2, 2, attacker.IsLeft());
}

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

engine::Ref<engine::Sprite> CFightPlay::EffectSprite(const CDisplayCreature& attacker, int zOrder, bool turned)
{
    const SSkillSlot& skill = attacker.CurrentSkill();
    auto sprite = engine::make<engine::Sprite>();
    if (skill.effectEnd && !skill.effectEnd->frames.empty())
        sprite->setFrame(skill.effectEnd->frames.front());
    if (turned) {
        sprite->setFlipX(attacker.IsLeft());
        sprite->setAnchor(attacker.IsLeft() ? engine::Point{1 - skill.anchor.x, skill.anchor.y} : skill.anchor);
    }
    m_host->addChild(sprite, zOrder);
    sprite->runAction(engine::animate(skill.effectEnd));
    return sprite;
}

std::vector<engine::Action> CFightPlay::EffectSteps(CDisplayCreature& attacker, bool& moves)
{
    const SSkillSlot& skill = attacker.CurrentSkill();
    const int type = skill.showType;
    moves = false;
    if (type < 0 || type > ShowType::SingleState || (NeedsVictim(type) && m_victims.empty()))
        return {};

    const float wait = attacker.EffectWait();
    const float length = skill.effectEnd ? skill.effectEnd->duration() : 0;
    const auto rest = [length](float spent, float least = 0) { return engine::delay(std::max(least, length - spent)); };
    const auto hurtAll = Later([](CFightPlay& play) { play.HurtRival(); });
    const auto hurtOne = [this](CDisplayCreature* victim) {
        return Later(
            [target = engine::WeakRef<CDisplayCreature>(victim)](CFightPlay& play) { play.HurtRival2(target.get()); });
    };
    CDisplayCreature* first = m_victims.empty() ? nullptr : m_victims.front().get();

    std::function<void(CDisplayCreature&)> show;
    engine::Point aim;
    switch (type) {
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
            sprite->setPosition(skill.direction != 0 ? OtherCentre(attacker) : GetLocation(2, 2, !attacker.IsLeft()));
            sprite->runAction(engine::sequence({engine::delay(wait), hurtAll, rest(wait), engine::removeSelf()}));
        };
        break;
    case ShowType::SingleState:
        show = [=, this](CDisplayCreature& attacker) {
            for (const auto& victim : m_victims) {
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

void CFightPlay::PlayBigSkill(CDisplayCreature& attacker)
{
    if (m_portrait == 0 || !HasBothPictures(attacker))
        return;
    const bool left = attacker.IsLeft();
    const auto half = engine::Sprite::fromFile(attacker.GetHalf());
    const auto text = engine::Sprite::fromFile(attacker.CurrentSkill().text);
    if (!half || !text)
        return;

    if (attacker.GetSkillHeadType() != 0) {
        const auto banner = engine::Sprite::fromFile(kBannerPicture, {2, 2, kBannerWidth, kBannerHeight});
        if (!banner)
            return;
        banner->setAnchor({0, 0.5f});
        banner->setPosition({0, 320});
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
    if (veilSize.width > 0 && veilSize.height > 0)
        veil->setScale(1024 / veilSize.width, 640 / veilSize.height);
    m_host->addChild(veil, kPortraitZOrder);
    veil->runAction(engine::sequence({engine::delay(0.9f), engine::fadeOut(0.1f), engine::removeSelf()}));

    const auto strip = FieldPicture(kStrip);
    strip->setAnchor({0, 0});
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
