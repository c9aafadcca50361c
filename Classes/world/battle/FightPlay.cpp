/*
 * Turns one battle packet into chains of timed engine actions on the field. Attack stores the
 * packet's creatures, settles older hurts and picks a near, far or skill route. The near and far
 * routes build one sequence on the attacker's figure, whose call-backs hurt the victims, show
 * statuses and finally reach PlayFightPaketEnd, which asks the manager for the next packet. The
 * manager has already written the new life and anger into the creatures, so the steps here only
 * reveal them. Call-backs hold weak references, because a sequence can outlast both the player and
 * a creature.
 */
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

constexpr const char* kFullAngerPicture = "fight/mannu.png";
constexpr const char* kBeatBackPicture = "fight/fanji.png";
constexpr int kBoutFontSize = 22;

namespace Sound {
enum : int { Blade = 200, Bolt = 201, Arrow = 202 };
}

/// Frames of one size at those corners of the picture; no frames when the picture is missing.
engine::Ref<engine::Animation> Frames(const char* picture, std::initializer_list<engine::Point> corners,
                                      engine::Size size, float delay)
{
    std::vector<engine::Rect> rects;
    for (const engine::Point corner : corners)
        rects.push_back({corner, size});
    auto frames = engine::textures().animation(picture, rects, delay);
    // An animation without frames replaces a missing one, so the constructor's results are
    // non-null and can be handed to engine::animate.
    return frames ? frames : engine::make<engine::Animation>(std::vector<engine::Ref<engine::SpriteFrame>>{}, delay);
}

} // namespace

CFightPlay::CFightPlay(engine::Node* host, IFightPlayMgr* manager) : m_host(host), m_manager(manager)
{
    // Four distinct frames are listed twice, so one run of the banner shows its loop two times.
    m_banner = Frames(kBannerPicture, {{2, 2}, {2, 278}, {2, 562}, {2, 846}, {2, 2}, {2, 278}, {2, 562}, {2, 846}},
                      {kBannerWidth, kBannerHeight}, m_bannerDelay);
    m_fullAnger =
        Frames(kFullAngerPicture, {{2, 2}, {165, 2}, {328, 2}, {2, 124}, {165, 124}, {328, 124}, {2, 246}, {165, 246}},
               {161, 120}, 0.1f);
}

// The two sides mirror each other about x = 505, and a higher column lies lower and further from
// the middle. For row 2, column 1, across is 100 and y is 80 + 2 * 70 = 220, giving (780, 220) on
// the right and (230, 220) on the left.
engine::Point CFightPlay::GetLocation(int row, int column, bool rightSide)
{
    const float y = 80.f + static_cast<float>(3 - column) * 70;
    const float across = static_cast<float>(row - 1) * 100 + static_cast<float>(column - 1) * 20;
    return rightSide ? engine::Point{680 + across, y} : engine::Point{330 - across, y};
}

void CFightPlay::Create()
{
    // The test on m_bout makes a second call harmless: the host gets one label only.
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
    // The factor is a divisor below, so zero and negative values leave the speeds as they are.
    if (factor <= 0)
        return;
    // Delays are worked out from the constants and not from their current values, so repeated
    // calls don't add up: a factor of 2 gives 0.4 and 0.05 however often it is set. The longer
    // kFirstShortDelay holds only until the first call, as even a factor of 1 sets the short delay
    // to 0.1.
    m_endDelay = kEndDelay / factor;
    m_shortDelay = kShortDelay / factor;
    m_bannerDelay = 0.1f / factor;
    if (m_banner)
        m_banner->delay = m_bannerDelay;
}

engine::Action CFightPlay::Do(CDisplayCreature& creature, void (CDisplayCreature::*step)())
{
    // The step is looked up through a weak reference when the action runs, which may be long after
    // the sequence was built.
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
    // These actions run on figures and missile sprites, which belong to the scene and not to this
    // player, so they can still fire after the manager has let the player go.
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
            // The glow is started only when it is hidden or idle. Bars are refreshed several times
            // per attack, and restarting it each time would throw it back to its first frame.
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
    // The tag keeps a second refresh from stacking another fade on a running one, and the
    // visibility test keeps it from starting again after the figure is hidden.
    if (figure && creature.GetCurBlood() <= 0 && figure->isVisible() && !figure->actionByTag(kFallTag))
        figure->runAction(engine::sequence({engine::fadeOut(0.5f), engine::hide()}), kFallTag);
}

void CFightPlay::Attack(CDisplayCreature* attacker, int attackCode, Victims victims, int portrait)
{
    m_attacker = attacker;
    m_portrait = portrait;
    m_victims = std::move(victims);
    // Even an attack that cannot be shown must end its packet, or the manager would wait for ever
    // for the next step.
    if (!attacker || !attacker->Figure())
        return PlayFightPaketEnd();

    // What others dealt the attacker before its turn is settled now.
    auto& hurts = attacker->Hurts();
    // The predicate also does the showing: each hurt from another creature is displayed as its
    // kind requires and then dropped. Hurts that the attacker deals itself stay queued, since
    // HurtBack takes them up later.
    const auto settled = std::ranges::remove_if(hurts, [&](const engine::Ref<SHurtPaket>& hurt) {
        if (hurt->attacker.get() == attacker)
            return false;
        if (hurt->hurtKind == HurtKind::Burn)
            attacker->DamageValueAction(*hurt);
        if (hurt->hurtKind == HurtKind::Silent || hurt->hurtKind == HurtKind::Burn)
            RefreshPropShow(*attacker);
        return true;
    });
    if (!settled.empty()) {
        hurts.erase(settled.begin(), settled.end());
        // HurtRival walks m_victims, so the attacker is taken off the list once its waiting hurts
        // have been settled.
        std::erase(m_victims, attacker);
    }

    attacker->Figure()->stopAllActions();
    const int kind = attacker->GetAttackKind();
    const bool knownKind = kind >= AttackKind::Near && kind <= AttackKind::Bolt;
    // Only normal blows and beat-backs depend on the attack kind, which chooses their sound and
    // route. A skill code passes whatever the kind is.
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
    // Any code left at this point is used as the skill, and it must be set on the creature before
    // SkillAttack runs.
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
    // The sound is chosen now but heard later, when AppendBlowEnd's first step plays m_soundId.
    m_soundId = kind == AttackKind::Near ? Sound::Blade : kind == AttackKind::Arrow ? Sound::Arrow : Sound::Bolt;
    // This is read before the sequence is built, because it decides which steps the sequence gets.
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
    // Victims can belong to the attacker's own camp, so the first entry is not necessarily an
    // enemy.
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
    // The attacker stops 100 short of the rival's home, on its own side: with the rival's home at
    // x = 680, a left attacker goes to 580. Home is used so that a rival displaced by an animation
    // doesn't shift the target.
    return rival->GetHome() + engine::Point{attacker.IsLeft() ? -kApproach : kApproach, 0};
}

void CFightPlay::AppendBlowEnd(std::vector<Action>& steps, CDisplayCreature& attacker, bool hurtBack)
{
    steps.insert(steps.end(),
                 {Later([](CFightPlay& play) { play.PlayEffectMusic(); }), engine::animate(attacker.Actions().attack2),
                  LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.RefreshPropShow(shown); }),
                  Later([](CFightPlay& play) { play.UpdateStateList(); })});
    if (hurtBack) {
        steps.push_back(engine::animate(attacker.Actions().hurt));
        steps.push_back(Later([](CFightPlay& play) { play.HurtBack(); }));
    }
}

void CFightPlay::NearAttack(CDisplayCreature& attacker, bool hurtBack)
{
    engine::Sprite& figure = *attacker.Figure();
    // While it strikes, the attacker takes its rival's place in the drawing order, so that it is
    // layered with that row.
    if (const CDisplayCreature* rival = FirstRival(attacker); rival && figure.parent())
        figure.parent()->reorderChild(&figure, rival->GetOrder());
    std::vector<Action> steps = {
        engine::moveTo(attacker.MoveTime(), NearPoint(attacker)),
        Do(attacker, &CDisplayCreature::HideProp),
        engine::animate(attacker.Actions().attack1),
        Later([](CFightPlay& play) { play.HurtRival(); }),
    };
    AppendBlowEnd(steps, attacker, hurtBack);
    // Delays are copied into the actions here, so a later Quicken changes them from the next
    // attack on.
    steps.insert(steps.end(), {engine::delay(m_shortDelay), Do(attacker, &CDisplayCreature::ReturnSitu),
                               Do(attacker, &CDisplayCreature::ShowProp), engine::delay(m_endDelay),
                               Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })});
    figure.runAction(engine::sequence(std::move(steps)));
}

// The attacker's sequence doesn't wait for the missiles. Launch gives them actions of their own,
// and each victim is hurt when its missile arrives.
void CFightPlay::FarAttack(CDisplayCreature& attacker, bool hurtBack)
{
    std::vector<Action> steps = {
        Do(attacker, &CDisplayCreature::HideProp),
        engine::animate(attacker.Actions().attack1),
        LaterWith(attacker, [](CFightPlay& play, CDisplayCreature& shown) { play.Launch(shown); }),
    };
    AppendBlowEnd(steps, attacker, hurtBack);
    steps.insert(steps.end(), {Do(attacker, &CDisplayCreature::PlayRest), Do(attacker, &CDisplayCreature::ShowProp),
                               engine::delay(m_endDelay), Later([](CFightPlay& play) { play.PlayFightPaketEnd(); })});
    attacker.Figure()->runAction(engine::sequence(std::move(steps)));
}

void CFightPlay::Launch(CDisplayCreature& attacker)
{
    engine::Animation* missile = attacker.Actions().normalEffect;
    engine::Animation* end = attacker.GetActionEffectEnd();
    // The missile outstays its hit by whatever the end effect still needs: an effect of 1.0 with a
    // wait of 0.4 leaves 0.6. A shorter or absent effect gives 0, not a negative delay.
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
    // The copied reference keeps the hurt alive after it leaves the queue. One call takes one
    // hurt, so a creature that the packet hits twice, and which is therefore listed twice, shows
    // both in order.
    const engine::Ref<SHurtPaket> hurt = victim->Hurts().front();
    victim->Hurts().erase(victim->Hurts().begin());
    // The first victim uses up the pending shake, so a skill with many victims shakes the screen
    // at most once.
    if (m_shakePending) {
        if (m_portrait == 1)
            ShakeNode(*m_host);
        m_shakePending = false;
    }
    victim->DamageValueAction(*hurt);
    RefreshPropShow(*victim);
    engine::Sprite& figure = *victim->Figure();
    // Actions are stopped by tag, not all together, so that a fade just started by RefreshPropShow
    // for a dead victim carries on.
    for (int tag : {CDisplayCreature::kRestTag, CDisplayCreature::kHurtTag, CDisplayCreature::kEffectStartTag})
        figure.stopActionByTag(tag);
    switch (hurt->hurtKind) {
    case HurtKind::Silent:
    case HurtKind::Dodge:
    case HurtKind::Heal:
    case HurtKind::Marked:
    case HurtKind::Immune:
    case HurtKind::Drain:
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
    // The local copy holds its own references, so the loop is unaffected if m_victims changes
    // meanwhile.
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
    // The manager reads the statuses from its current packet, so this has to run before NextPlay
    // moves the index on.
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
        // Each further number stands 10 higher than the last, so three of them sit at offsets 0,
        // 10 and 20 above the figure's height.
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
    // Every creature is refreshed first, so those that no animation touched also show the packet's
    // result. NextPlay comes last because it may start another attack and replace the attacker and
    // victims held here.
    m_manager->RefreshShow();
    m_manager->NextPlay();
}
