#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "engine/Director.h"
#include "protocol/Messages.h"
#include "server/lord/Fight.h"
#include "tests/support/CampaignJourney.h"
#include "ui/Windows.h"
#include "ui/scene/TransitionLayer.h"
#include "windows/hero/CustomsWnd.h"
#include "world/battle/FightPlayMgr.h"
#include "world/battle/RingWnd.h"

namespace {

constexpr int kFrames = 300;

/// The whole client on its way from the gate map into a battle and on to the battle's result.
class Campaign : public CampaignJourney {
public:
    /// Attacks the frontier city's strongest gate in the first mode and waits for the battle window.
    bool Attack()
    {
        if (!EnterExpedition() || !OpenCity(kFrontierCity))
            return false;
        Wait(1);
        Tap({WndId::Customs, CCustomsWnd::kSecondPage, 5, CCustomsWnd::kAttack});
        return WaitForScene(en_NodeIdentify_ExpedtionFightScene) && WaitUntil([this] { return IsOpen(WndId::Ring); });
    }

    bool WaitForVictory()
    {
        return WaitUntil([this] { return IsOpen(WndId::FightResult); }, 300);
    }

private:
    void TestBody() override {}
};

void BattleAndFireworks(bench::Report& report)
{
    Campaign campaign;
    if (!campaign.Attack())
        return report.Fail("the battle window did not open from the gate map");
    bench::ReportFrames(report, "the battle window", bench::MeasureFrames(kFrames));
    if (!campaign.WaitForVictory())
        return report.Fail("the battle did not end in a victory");
    bench::ReportFrames(report, "the victory with its fireworks", bench::MeasureFrames(kFrames));
}

const bench::Benchmark kBattleAndFireworks("battle: a gate's battle and its victory", BattleAndFireworks);

/// Nine against nine, every fighter with a skill on a whole side, sent to the client as the server sends a battle.
class FullField : public CampaignJourney {
public:
    /// The battle is laid out in the expedition's fight scene and its first bout has begun.
    bool Start()
    {
        if (!EnterCity())
            return false;
        server::FightSide ours = server::LordSide(GetLord());
        server::FightSide theirs = server::GateSide(server::GateId(kFrontierCity, 1, 5));
        if (ours.fighters.empty() || theirs.fighters.empty())
            return false;
        FillWithAreaSkills(ours, true);
        FillWithAreaSkills(theirs, false);
        server::FightOutcome outcome;
        const Buffer record = server::ComposeFight(ours, theirs, 1, {.silver = 100}, outcome);
        m_bouts = outcome.bouts;
        m_packets = outcome.packets;
        m_won = outcome.IsWon();

        Push(MainId::Interact, InteractMsg::LoadStart, LoadKind::EntryExpeditionFight);
        if (!WaitUntil([] {
                const CTransitionLayer* loading = CTransitionLayer::Running();
                return loading && loading->GetTargetScene();
            }))
            return false;
        Push(Pack(SMessageHead{MainId::Battle, BattleMsg::Record}, record));
        Push(MainId::Interact, InteractMsg::LoadFinish, LoadKind::EntryExpeditionFight);
        if (!WaitForScene(en_NodeIdentify_ExpedtionFightScene) || !WaitUntil([this] { return IsOpen(WndId::Ring); }))
            return false;
        return WaitUntil([] { return Ring() && Ring()->GetPlayMgr()->IsPlaying(); });
    }

    using Journey::Look;
    static CRingWnd* Ring() { return FindWnd<CRingWnd>(WndId::Ring); }
    int FieldSize() const
    {
        const CFightPlayMgr& manager = *Ring()->GetPlayMgr();
        return manager.GetLeftCampFightCreatureNum() + manager.GetRightCampFightCreatureNum();
    }

    /// Skips to the end, as the VIP lord may, and waits for the victory's fireworks.
    bool SkipToVictory()
    {
        Tap({WndId::Ring, CRingWnd::kJump});
        return WaitUntil([this] { return IsOpen(WndId::FightResult); }, 300);
    }

    int m_bouts = 0;
    int m_packets = 0;
    bool m_won = false;

private:
    /// Nine fighters, the copies standing where the side has no one, each of them ready at once with a skill that
    /// hits the whole other side. The winners cannot fall.
    static void FillWithAreaSkills(server::FightSide& side, bool winners)
    {
        constexpr int kSkills[] = {server::FightSkill::BraveArea, server::FightSkill::SchemerArea,
                                   server::FightSkill::AreaState};
        std::vector<server::Fighter> nine;
        for (int location = 0; location < kFightGridCells; ++location) {
            server::Fighter fighter = side.fighters[static_cast<size_t>(location) % side.fighters.size()];
            fighter.location = location;
            if (winners)
                fighter.hpMax = fighter.hp = 1000000;
            fighter.anger = 100;
            fighter.skill = kSkills[location % std::size(kSkills)];
            nine.push_back(fighter);
        }
        side.fighters = std::move(nine);
    }

    void TestBody() override {}
};

void FullFieldAndFireworks(bench::Report& report)
{
    FullField battle;
    if (!battle.Start())
        return report.Fail("the battle window did not start the battle");
    if (!battle.m_won)
        return report.Fail("the composed battle is not won");
    if (battle.FieldSize() != 2 * kFightGridCells)
        return report.Fail("not every creature is on the field");
    report.Note("nine against nine: bouts", battle.m_bouts, "");
    report.Note("nine against nine: attacks", battle.m_packets, "");
    bench::ReportFrames(report, "nine against nine with area skills", bench::MeasureFrames(kFrames));
    battle.Look("bench-nine-against-nine");
    if (!FullField::Ring()->GetPlayMgr()->IsPlaying())
        return report.Fail("the battle ended before the frames were measured");
    if (!battle.SkipToVictory())
        return report.Fail("the battle did not end in a victory");
    bench::ReportFrames(report, "its victory with the fireworks", bench::MeasureFrames(kFrames));
    battle.Look("bench-nine-against-nine-won");
}

const bench::Benchmark kFullFieldAndFireworks("battle: nine against nine in the battle window, and its victory",
                                              FullFieldAndFireworks);

} // namespace
