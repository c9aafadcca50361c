/*
 * Plays gate and campaign battles from the attack to the result window, and in some tests back to
 * the gate map. One listener collects the records that the server sends and another the grades of
 * the battles that end. A test works out the final hit points from the record on its own and
 * compares them with the field when the playing is over, so Listen has to run before the battle
 * starts. Two tests push a record over the link themselves, which gives them a fixed battle or
 * armies of their own choosing.
 */
#include "ITollGatePart.h"
#include "SceneTag.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/events/Subscriptions.h"
#include "core/net/Send.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/lord/Gates.h"
#include "server/lord/Profile.h"
#include "tests/support/BattleRecord.h"
#include "tests/support/CampaignJourney.h"
#include "tests/support/DecodedFight.h"
#include "ui/Windows.h"
#include "ui/scene/TransitionLayer.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/BattleNews.h"
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "windows/hero/PowerPromoteWnd.h"
#include "world/Lord.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightRecord.h"
#include "world/battle/RingWnd.h"
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/MapState.h"

#include <map>

using namespace ::testing;

namespace {

using Customs = CCustomsWnd;
using Hp = FightHp;

/// A battle's record can take a few minutes of game time to play.
constexpr double kBattlePatience = 600;

// The steps build on each other: OpenGates, Attack, WatchToTheEnd, GoBack. Records and grades add
// up over a whole test, so one that plays several battles has to count the ends or clear the
// records.
class Battle : public CampaignJourney {
protected:
    // The speed is a global that outlives a battle. Without the reset, a test that sped its battle
    // up would hand that speed to the next one.
    Battle() { g_bQuicken = 0; }

    /// Opens the gate map of that city, with that mode chosen.
    [[nodiscard]] Result OpenGates(int city, int mode = 1)
    {
        if (auto result = EnterExpedition(); !result)
            return result;
        // Both listeners are in place before the gates can be reached, so no record or grade is
        // missed.
        Listen();
        if (auto result = OpenCity(city); !result)
            return result;
        // Mode 1 is taken to be chosen when the map opens, so it needs no tap.
        if (mode != 1)
            Tap({WndId::Customs, Customs::kModes, mode});
        Wait(1);
        return AssertionSuccess();
    }

    /// Hears the battle records that come and the grades of the battles that end.
    void Listen()
    {
        // A second call would replace both listeners, and the records heard so far with them, but
        // would leave m_grades as it is.
        m_ear.emplace();
        m_hearing.emplace();
        m_hearing->OnResponse(Response::FightEnd, en_Src_Type_ID_PkFight, {}, [this](const IEvent& event) {
            // An event whose context does not decode as a 32-bit number adds no grade.
            if (const auto grade = Decode<int32_t>(event.GetContext()))
                m_grades.push_back(*grade);
        });
    }

    /// Attacks the gate in that slot and waits until its battle is laid out on the fight scene.
    [[nodiscard]] Result Attack(const TagPath& slotAttack)
    {
        Tap(slotAttack);
        // Records of an earlier battle would end this wait at once, so a test that attacks a
        // second time clears them first.
        if (auto result = WaitUntil([this] { return !m_ear->records.empty(); }); !result)
            return result;
        if (auto result = WaitForScene(en_NodeIdentify_ExpedtionFightScene); !result)
            return result;
        return WaitUntil([this] { return IsOpen(WndId::Ring); });
    }

    // Counts the ends since the test began, not since this call: after one battle, its first
    // replay is awaited with 2 and its second with 3.
    [[nodiscard]] Result WatchToTheEnd(size_t ends = 1)
    {
        return WaitUntil([&] { return m_grades.size() >= ends; }, kBattlePatience);
    }

    static CRingWnd& Ring() { return *FindWnd<CRingWnd>(WndId::Ring); }

    /// The life of each field creature as the screen shows it.
    static Hp FieldHp()
    {
        // Keyed by camp and cell together, because both sides number their cells alike and the
        // cell alone would let one side overwrite the other.
        Hp hp;
        const CFightPlayMgr& manager = *Ring().GetPlayMgr();
        // A place for which the manager returns no creature is left out of the map instead of
        // being entered with zero.
        for (int i = 0; i < manager.GetLeftCampFightCreatureNum(); ++i)
            if (const CDisplayCreature* creature = manager.GetLeftCampFightCreature(i))
                hp[{creature->GetCamp(), creature->GetLoc()}] = creature->GetCurBlood();
        for (int i = 0; i < manager.GetRightCampFightCreatureNum(); ++i)
            if (const CDisplayCreature* creature = manager.GetRightCampFightCreature(i))
                hp[{creature->GetCamp(), creature->GetLoc()}] = creature->GetCurBlood();
        return hp;
    }

    /// Leaves the battle by the confirm button of the result window that the battle's end opened, and waits for
    /// the gate map.
    [[nodiscard]] Result GoBack()
    {
        // A win opens the FightResult window and a loss PowerPromote, so either one ends the wait
        // and the branch below taps the button that is there.
        if (auto result = WaitUntil([this] { return IsOpen(WndId::FightResult) || IsOpen(WndId::PowerPromote); });
            !result)
            return result;
        ClearSent();
        if (IsOpen(WndId::FightResult))
            Tap({WndId::FightResult, CFightResultWnd::kConfirm});
        else
            Tap({WndId::PowerPromote, CPowerPromoteWnd::kConfirm});
        // The whole list is compared, so a second request, or none at all, fails here just as a
        // wrong one does.
        if (Requests() != std::vector<std::string>{"64?1=2"})
            return AssertionFailure() << "the confirm button sent " << testing::PrintToString(Requests());
        if (auto result = WaitForScene(en_NodeIdentify_ExpedtionScene); !result)
            return result;
        return WaitUntil([this] { return IsOpen(WndId::Customs); });
    }

    // Empty until Listen has run, so nothing may read its records before that.
    std::optional<BattleEar> m_ear;
    std::optional<Subscriptions> m_hearing;
    // One grade for each battle played to its end, replays included; WatchToTheEnd goes by its
    // size.
    std::vector<int> m_grades;
};

TEST_F(Battle, AWonGateIsPlayedOnTheFightSceneToItsResultAndTheGateMapComesBack)
{
    ASSERT_TRUE(OpenGates(kFrontierCity));
    // The label's text is UTF-8, so the lord's name is converted before the two are compared.
    const std::string lordName = ToUtf8(GetLord().Name());
    ASSERT_TRUE(Attack({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack}));
    const Hp expected = DecodeFight(m_ear->records.front()).FinalHp();
    // With nothing decoded, the comparisons of hit points below would prove nothing.
    ASSERT_FALSE(expected.empty());

    // Both sides stand on their grids under their names and heads, before the first blow.
    EXPECT_EQ(Ring().SideName(FightCamp::Left)->getString(), lordName);
    EXPECT_THAT(Ring().SideLevel(FightCamp::Left)->getString(), StartsWith("LV."));
    EXPECT_THAT(Ring().SideName(FightCamp::Right)->getString(), Not(IsEmpty()));
    EXPECT_TRUE(Ring().SideHead(FightCamp::Left)->GetContextPic());
    EXPECT_TRUE(Ring().SideHead(FightCamp::Right)->GetContextPic());
    // The final hit points have an entry for each creature that takes part, so the sizes must
    // agree before a blow has fallen.
    EXPECT_EQ(FieldHp().size(), expected.size());
    EXPECT_EQ(Ring().GetMapID(), 7324) << "the picture of the city";
    EXPECT_THAT(Pictures({WndId::Ring, CRingWnd::kQuicken}), Contains(EndsWith("fight/x1.png")));
    Wait(0.5);
    EXPECT_FALSE(Ring().GetPlayMgr()->IsPlaying()) << "the battle waits a second";
    Look("battle-start");
    // This makes 3.5 seconds in all, well past the pause of one second.
    Wait(3);
    EXPECT_TRUE(Ring().GetPlayMgr()->IsPlaying());
    Look("battle-under-way");
    // The dialog is not answered, and the battle has to play on to its end all the same.
    GetPlayer().Press(engine::Key::Back);
    Settle();
    ASSERT_FALSE(GetPlayer().Dialogs().empty());
    EXPECT_EQ(GetPlayer().Dialogs().back().title, "退出窗口") << "the back key asks whether to leave the game";

    ASSERT_TRUE(WatchToTheEnd());
    // Low grades are wins: 0 to kLastWonGrade is won, and kFirstLostGrade or above is lost.
    EXPECT_THAT(m_grades.front(), AllOf(Ge(0), Le(kLastWonGrade)));
    EXPECT_EQ(FieldHp(), expected);
    EXPECT_THAT(engine::audio().lastEffect(), EndsWith("won.wav")) << "the sound of a win";
    Wait(1);
    Look("battle-won");
    // The title of the win stands on the row of the heads, clear of the two sides' names and levels.
    const engine::Node* title = DrawingOf(Find(WndId::FightResult), "windows/fightresult/win_title.png");
    ASSERT_TRUE(title);
    // Title and labels belong to different windows, so their boxes can be compared only in world
    // coordinates.
    for (const int camp : {FightCamp::Left, FightCamp::Right}) {
        for (const XLabel* label : {Ring().SideName(camp), Ring().SideLevel(camp)})
            EXPECT_FALSE(title->worldBoundingBox().intersects(label->worldBoundingBox())) << label->getString();
    }

    ASSERT_TRUE(GoBack());
    // The map must come back on the city that was attacked and not on some default.
    EXPECT_EQ(g_ExpedtionData.cityId, kFrontierCity);
}

TEST_F(Battle, ALostGateIsPlayedToItsEndAndTheGateMapComesBack)
{
    const int city = server::ExpeditionCityId(2, 1);
    // The test needs a gate that the lord loses. If his army or this gate changes so that he wins,
    // the check of the grade below fails first.
    ASSERT_TRUE(OpenGates(city, 3));
    ASSERT_TRUE(Attack({WndId::Customs, Customs::kFirstPage, 5, Customs::kAttack}));
    const Hp expected = DecodeFight(m_ear->records.front()).FinalHp();
    EXPECT_EQ(Ring().GetMapID(), 7321);
    Wait(4);
    Look("battle-hard-gate");

    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_GE(m_grades.front(), CRingWnd::kFirstLostGrade);
    EXPECT_EQ(FieldHp(), expected);
    EXPECT_THAT(engine::audio().lastEffect(), EndsWith("lost.wav")) << "the sound of a loss";
    Look("battle-lost");
    ASSERT_TRUE(GoBack());
}

TEST_F(Battle, TheLiteralRecordEndsWithTheSameHitPointsPlayedSpedUpReplayedAndSkipped)
{
    ASSERT_TRUE(EnterCity());
    Listen();
    // The battle comes over the link as the server sends one: its loading screen, the record, the load's end.
    Push(MainId::Interact, InteractMsg::LoadStart, LoadKind::EntryExpeditionFight);
    // Running gives null while no transition is up, so the pointer is tested before its target
    // scene. The record goes out only once both are there.
    ASSERT_TRUE(WaitUntil([] {
        const CTransitionLayer* loading = CTransitionLayer::Running();
        return loading && loading->GetTargetScene();
    }));
    Push(Pack(SMessageHead{MainId::Battle, BattleMsg::Record}, Hex(kShuBattle)));
    Push(MainId::Interact, InteractMsg::LoadFinish, LoadKind::EntryExpeditionFight);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionFightScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Ring); }));
    // Times a stretch of the battle on the director's clock, so that speeds are compared in the
    // time the battle itself plays in.
    const auto played = [](auto&& watch) {
        const double start = engine::director().time();
        watch();
        return engine::director().time() - start;
    };

    // Sped up from the start.
    Tap({WndId::Ring, CRingWnd::kQuicken});
    EXPECT_EQ(g_bQuicken, 1);
    EXPECT_THAT(Pictures({WndId::Ring, CRingWnd::kQuicken}), Contains(EndsWith("fight/x2.png")));
    // A failed ASSERT inside the lambda leaves only the lambda, so the checks that follow still
    // run.
    const double quick = played([&] { ASSERT_TRUE(WatchToTheEnd(1)); });
    // Compared with literal values and not with DecodeFight, so a mistake shared by the decoder
    // and the player would still show.
    EXPECT_EQ(FieldHp(), kShuBattleFinalHp);
    ASSERT_TRUE(IsOpen(WndId::FightResult));

    // Replayed at speed 1 by the result window's replay button, which leaves the battle window in sight.
    Tap({WndId::FightResult, CFightResultWnd::kReplay});
    EXPECT_FALSE(IsOpen(WndId::FightResult));
    // No second record is pushed: the replay has to start from the one that the window was given.
    EXPECT_NE(FieldHp(), kShuBattleFinalHp) << "the field starts over";
    // The speed chosen before carries over into the replay, so this tap turns it from 1 back to 0.
    Tap({WndId::Ring, CRingWnd::kQuicken});
    EXPECT_EQ(g_bQuicken, 0);
    const double slow = played([&] { ASSERT_TRUE(WatchToTheEnd(2)); });
    EXPECT_EQ(FieldHp(), kShuBattleFinalHp);
    // If the slow run takes 100 seconds, the quick one must stay below 80.
    EXPECT_LT(quick, slow * 0.8);

    // Replayed and skipped in mid-battle: the VIP lord may.
    Tap({WndId::FightResult, CFightResultWnd::kReplay});
    // Lets the pause before the first blow run out, so that the skip comes while the battle is
    // being played.
    Wait(2);
    Tap({WndId::Ring, CRingWnd::kJump});
    // The clock starts after the tap on the jump button, so the two seconds played before it are
    // not counted.
    const double skipped = played([&] { ASSERT_TRUE(WatchToTheEnd(3)); });
    EXPECT_EQ(FieldHp(), kShuBattleFinalHp);
    EXPECT_LT(skipped, slow / 4);
    EXPECT_THAT(m_grades, ElementsAre(0, 0, 0));
    Look("battle-skipped");
}

/// Nine heroes against nine foes, each row 70 points behind the one in front of it.
TEST_F(Battle, OnAFullFieldTheNamesAndBarsOfARowLeaveTheFacesOfTheRowBehindClear)
{
    ASSERT_TRUE(EnterCity());
    // The steward's welcome gift would hide the field.
    ASSERT_TRUE(WaitForText("初到洛阳，总管奉上薄礼一份"));
    // Both texts must have gone, the greeting and the amount, before the field is in clear view.
    ASSERT_TRUE(WaitUntil([this] { return !Shows("初到洛阳，总管奉上薄礼一份") && !Shows("X2000"); }));
    Listen();
    const auto army = [](std::initializer_list<int> cast) {
        server::FightSide side;
        side.name = "军"_gbk;
        // Cells are given out from 0 in the order of the cast, so nine members fill cells 0 to 8.
        int location = 0;
        for (const int member : cast) {
            server::Fighter fighter;
            fighter.location = location++;
            fighter.name = "武将"_gbk;
            fighter.figure = server::kFigures + member;
            // A million hit points against an attack of 1 keep all the figures standing while the
            // field is measured.
            fighter.hpMax = fighter.hp = 1'000'000;
            fighter.attack = 1;
            side.fighters.push_back(fighter);
        }
        return side;
    };
    // ComposeFight needs somewhere to write its outcome; the test uses only the record it returns.
    server::FightOutcome outcome;
    const Buffer record = server::ComposeFight(army({11, 12, 13, 14, 15, 16, 17, 18, 19}),
                                               army({51, 52, 53, 54, 55, 56, 21, 23, 25}), 1, {}, outcome);
    Push(MainId::Interact, InteractMsg::LoadStart, LoadKind::EntryExpeditionFight);
    ASSERT_TRUE(WaitUntil([] {
        const CTransitionLayer* loading = CTransitionLayer::Running();
        return loading && loading->GetTargetScene();
    }));
    Push(Pack(SMessageHead{MainId::Battle, BattleMsg::Record}, record));
    Push(MainId::Interact, InteractMsg::LoadFinish, LoadKind::EntryExpeditionFight);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionFightScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Ring); }));
    Wait(0.5);
    Look("battle-full-field");

    // A figure's face lies below its hat, in the upper part of its frame: what stands over the figure behind
    // keeps to the lower part, lower than 0.4 of its height below its top.
    constexpr float kFaceDepth = 0.4f;
    const CFightPlayMgr& manager = *Ring().GetPlayMgr();
    std::vector<const CDisplayCreature*> field;
    for (int i = 0; i < manager.GetLeftCampFightCreatureNum(); ++i)
        field.push_back(manager.GetLeftCampFightCreature(i));
    for (int i = 0; i < manager.GetRightCampFightCreatureNum(); ++i)
        field.push_back(manager.GetRightCampFightCreature(i));
    ASSERT_EQ(field.size(), 18u);
    int pairs = 0;
    for (const CDisplayCreature* front : field)
        for (const CDisplayCreature* behind : field) {
            // Behind means the same side and the same column with a y one lower: a figure at (1,
            // 1) stands behind one at (1, 2).
            if (behind->GetCamp() != front->GetCamp() || behind->GetStance().x != front->GetStance().x
                || behind->GetStance().y != front->GetStance().y - 1)
                continue;
            ++pairs;
            const XLabel* name = front->NameLabel();
            // The label's own rectangle is taken through its world transform, so that its top can
            // be set against a figure that is another node. The y axis points up, which makes maxY
            // the top.
            const float nameTop = name->worldTransform().apply(name->GetHitRect()).maxY();
            const engine::Rect figure = behind->Figure()->worldBoundingBox();
            // For a figure with its top at 500 and a height of 100, the name of the one in front
            // may reach up to 460.
            EXPECT_LE(nameTop, figure.maxY() - kFaceDepth * figure.size.height)
                << "camp " << front->GetCamp() << " cell " << front->GetLoc() << " over " << behind->GetLoc();
        }
    // Three columns with two neighbouring pairs each make 6 pairs a side and 12 in all. The count
    // also shows that the comparison above has run at all.
    EXPECT_EQ(pairs, 12) << "two rows stand in front of another on each side";
}

TEST_F(Battle, LeavingTheFightSceneInMidAttackIsSafe)
{
    ASSERT_TRUE(OpenGates(kFrontierCity));
    ASSERT_TRUE(Attack({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack}));
    ASSERT_TRUE(WaitUntil([] { return Ring().GetPlayMgr()->IsPlaying(); }));
    Wait(2.5);
    // Makes sure that the battle has not ended by itself, as leaving it then would test nothing.
    ASSERT_TRUE(Ring().GetPlayMgr()->IsPlaying());
    // The server takes the lord back to the gate map while a blow is under way.
    SendRequest(Request::LeaveFight, 2);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Customs); }));
    // Gives anything left over from the abandoned battle time to fire, which the two checks below
    // would notice.
    Wait(5);
    EXPECT_THAT(m_grades, IsEmpty()) << "the battle that was left ends nowhere";
    EXPECT_FALSE(IsOpen(WndId::FightResult));

    // The next battle plays as usual.
    m_ear->records.clear();
    ASSERT_TRUE(Attack({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack}));
    Tap({WndId::Ring, CRingWnd::kQuicken});
    // The battle that was left added no grade, so waiting for one end is still right.
    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_EQ(FieldHp(), DecodeFight(m_ear->records.front()).FinalHp());
}

TEST_F(Battle, ACampaignBattleIsPlayedOnThePictureOfItsChapterToItsResult)
{
    // The steps are written out here because OpenGates would go on into a city, while this battle
    // starts from the campaign map.
    ASSERT_TRUE(EnterExpedition());
    Listen();
    const int battle = server::CampaignBattleId(server::kFirstCampaignBattle);
    // Pulls the map 350 points to the right, so that the battle's entry can be tapped.
    Drag(engine::Point{60, 520}, engine::Point{410, 520});
    Wait(1);
    Tap({WndId::ExpeditionMap, CExpeditionMapWnd::kStrip, battle});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::BattleNews); }));
    Wait(2.5);
    // The first gate of the battle has fallen already.
    Tap({WndId::BattleNews, CBattleNews::kFirstEntry + 1, CBattleNews::kAction});
    ASSERT_TRUE(WaitUntil([this] { return !m_ear->records.empty(); }));
    // Attack cannot be used for this, because it waits for the expedition's fight scene and a
    // campaign battle has one of its own.
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_BattleFightScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Ring); }));
    const Hp expected = DecodeFight(m_ear->records.front()).FinalHp();

    EXPECT_EQ(g_BattleData.battleId, battle);
    EXPECT_EQ(Ring().GetMapID(), 15002) << "the picture of the first chapter's battles";
    // The background is expected as the first child of the ring window, so a child put in front of
    // it would break this lookup.
    const auto* background = dynamic_cast<const engine::Sprite*>(Ring().children().front().get());
    ASSERT_TRUE(background && background->texture());
    EXPECT_THAT(background->texture()->name(), EndsWith("fight/map/campaign_1.jpg"));
    Wait(3);
    Look("battle-campaign");

    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_EQ(FieldHp(), expected);
    // Win or loss is left open; the test asks only that the window that opens fits the grade.
    EXPECT_TRUE(IsOpen(m_grades.front() <= kLastWonGrade ? WndId::FightResult : WndId::PowerPromote));
}

TEST_F(Battle, ALateCityWarnsOfWeakHeroesAboveTheField)
{
    ASSERT_TRUE(EnterCity());
    server::SettleGate(GetLord(), server::GateId(kFrontierCity, 1, 10), true, 1);
    const int city = server::ExpeditionCityId(3, 1);
    ASSERT_TRUE(OpenGates(city));
    g_GlobalClient.SetWarnsOfHeroLevel(false);
    ASSERT_TRUE(Attack({WndId::Customs, Customs::kFirstPage, 1, Customs::kAttack}));
    Wait(1.1);
    Look("battle-warning");
    EXPECT_EQ(Text({WndId::Ring, CRingWnd::kWarning}), "注意：您还有武将装备未穿齐哦！");

    // A hero far below the gate's level is warned of before missing pieces.
    ASSERT_FALSE(Ring().GetBattleHeroes().empty());
    // Only the last hero of the party is changed, as a single hero who is too weak is enough for
    // the warning.
    IHero* hero = FindHero(Ring().GetBattleHeroes().back());
    ASSERT_TRUE(hero);
    const ITollGate* gate = LordPart<ITollGatePart>()->GetTollGate(g_ExpedtionData.gateId);
    ASSERT_TRUE(gate);
    const int gateLevel = gate->GetPropNum(TollGateProp::Level);
    hero->SetPropNum(en_Creature_PropID_Level, gateLevel - 9, 0);
    // WarningText is asked directly, so the new level counts at once, whatever the label on the
    // screen still says.
    EXPECT_EQ(ToUtf8(Ring().WarningText()), "注意：您还有武将装备未穿齐哦！") << "nine below is not too low";
    // The limit lies at ten levels: at a gate of level 60 a hero of 51 passes and one of 50 is
    // warned of.
    hero->SetPropNum(en_Creature_PropID_Level, gateLevel - 10, 0);
    EXPECT_EQ(ToUtf8(Ring().WarningText()), "注意：您上阵的武将等级过低哦！");
}

} // namespace
