/*
 * Plays one recorded battle through the battle window and checks layout, playback, speed, skipping
 * and the hand-over of the result. The fixture opens the window hidden, a test feeds it a record
 * through OnRecv, RunFor moves the clock, and the state is read back from the window's play
 * manager. Each end of a battle adds an entry to a shared list, on which PlayOut waits. Speed,
 * fight mode and expedition data are globals, so the fixture sets them before each test. Entering
 * the city has to come before opening a window or adding a probe, since both hang on the running
 * desktop.
 */
#include "world/battle/RingWnd.h"

#include "FloatMsgId.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "engine/Audio.h"
#include "protocol/Actions.h"
#include "protocol/Battle.h"
#include "tests/support/BattleRecord.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightPlay.h"
#include "world/battle/IFightResultWnd.h"
#include "world/battle/TalkFactory.h"
#include "world/maps/MapState.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// A result window that remembers what the battle window gave it.
class ResultProbe final : public XMainWnd, public IFightResultWnd {
public:
    // Keeps a copy, so the result can still be read after the battle's own data has gone.
    void SetResult(const SFightResult& given) override { result = given; }
    // Counts calls instead of setting a flag, so a result shown twice would read as 2.
    void ShowResult() override { ++shown; }

    SFightResult result;
    int shown = 0;
};

/// With the grade of the literal battle's result changed.
Buffer WithGrade(int grade)
{
    Buffer record = Hex(kShuBattle);
    // The byte is found from the end of the record: back over two 16-bit values and then over the
    // result head, to that head's first byte. Nothing before it has to be measured. One byte is
    // written, so a grade has to fit in 0 to 255.
    record[record.size() - sizeof(SFightResultHead) - 2 * sizeof(int16_t)] = static_cast<uint8_t>(grade);
    return record;
}

class RingWndTest : public testing::Test {
protected:
    RingWndTest()
    {
        // These globals outlive a test. Without the reset, a speed or gate rating chosen in one
        // test would still hold in the next.
        g_bQuicken = 0;
        g_iFightMode = FightMode::City;
        g_ExpedtionData = {};
        lord = world.AddOwnLord();
        world.EnterCity();
    }

    CRingWnd& Open()
    {
        auto* ring = dynamic_cast<CRingWnd*>(g_GlobalClient.GetWndMgr()->CreateWnd(WndId::Ring, RunningDesktop()));
        EXPECT_TRUE(ring);
        // Hidden on purpose: a window found visible later was made so by OnRecv, which is how the
        // tests tell an accepted record from a refused one.
        ring->setVisible(false);
        return *ring;
    }

    ResultProbe& Probe(unsigned id)
    {
        auto probe = engine::make<ResultProbe>();
        probe->setVisible(false);
        // The window id is given as the child's tag, and under it the battle window finds the
        // probe. Call this after the last EnterCity, because the probe joins the desktop that is
        // running at that moment.
        RunningDesktop()->addChild(probe, 0, static_cast<int>(id));
        return *probe;
    }

    /// Runs until the battle has ended that many times; false when it never does.
    bool PlayOut(size_t ends)
    {
        // Goes in steps of a second and gives up after 300, so a battle that hangs fails the test
        // instead of blocking it. The count is of all ends since the list was last cleared: after
        // one battle and one replay a caller asks for 2, not 1.
        for (int second = 0; second < 300 && ends_.size() < ends; ++second)
            world.RunFor(1);
        return ends_.size() >= ends;
    }

    /// A finger on the middle of the control.
    static void Tap(CRingWnd& ring, int control)
    {
        const XWindow* button = ring.Find(control);
        // Returns from Tap alone when the control is missing; the calling test runs on and fails
        // at its next expectation.
        ASSERT_TRUE(button);
        // The middle is computed in the button's own coordinates, while the touch handlers are
        // given world coordinates, hence the conversion.
        const engine::Point centre = button->toWorld(button->contentSize().center());
        ring.OnTouchBegan({centre, centre, centre});
        ring.OnTouchEnded({centre, centre, centre});
    }

    // Hit points by side and place, with 1 for the left camp and 2 for the right. A map makes two
    // snapshots comparable whatever order the manager lists its creatures in; two creatures of one
    // side at the same place would share an entry.
    static std::map<std::pair<int, int>, int> Hp(const CRingWnd& ring)
    {
        std::map<std::pair<int, int>, int> hp;
        const CFightPlayMgr& manager = *ring.GetPlayMgr();
        for (int i = 0; i < manager.GetLeftCampFightCreatureNum(); ++i)
            hp[{1, manager.GetLeftCampFightCreature(i)->GetLoc()}] = manager.GetLeftCampFightCreature(i)->GetCurBlood();
        for (int i = 0; i < manager.GetRightCampFightCreatureNum(); ++i)
            hp[{2, manager.GetRightCampFightCreature(i)->GetLoc()}] =
                manager.GetRightCampFightCreature(i)->GetCurBlood();
        return hp;
    }

    CityWorld world;
    IActor* lord = nullptr;
    // Refers to the list that the world fills, one entry for each end of a fight. It must stay
    // declared after the world, because members are initialised in the order of their declaration.
    std::vector<Buffer>& ends_ = world.Hear(Response::FightEnd, en_Src_Type_ID_PkFight);
};

TEST_F(RingWndTest, ARecordThatFailsToDecodeLeavesTheWindowHiddenAndNothingEnds)
{
    CRingWnd& ring = Open();
    Buffer cut = Hex(kShuBattle);
    // Cutting 30 bytes off the tail leaves the start of the record intact, so the decoder gets
    // well into it before it runs out of data. Even then no creature may have been placed.
    cut.resize(cut.size() - 30);
    ring.SetMapID(15001);
    ring.OnRecv(cut);
    world.RunFor(5);
    EXPECT_FALSE(ring.isVisible());
    EXPECT_EQ(ring.GetPlayMgr()->GetLeftCampFightCreatureNum(), 0);
    EXPECT_THAT(ends_, IsEmpty());
}

TEST_F(RingWndTest, TheBattleIsLaidOutPlayedAndItsResultHandedToTheWinWindow)
{
    CRingWnd& ring = Open();
    ResultProbe& won = Probe(WndId::FightResult);
    ring.SetMapID(15001);
    ring.OnRecv(Hex(kShuBattle));
    ASSERT_TRUE(ring.isVisible());
    EXPECT_EQ(ring.children().front()->zOrder(), -1) << "the picture lies behind everything";
    EXPECT_EQ(ring.SideName(1)->getString(), "蜀汉");
    EXPECT_EQ(ring.SideLevel(1)->getString(), "LV.10 ");
    EXPECT_EQ(ring.SideName(2)->getString(), "黄巾");
    EXPECT_EQ(ring.SideLevel(2)->getString(), "LV.9 ");
    for (const XLabel* label : {ring.SideName(1), ring.SideLevel(2)}) {
        EXPECT_EQ(label->GetFontColor(), engine::colors::kYellow);
        EXPECT_TRUE(label->isStroke());
        EXPECT_EQ(label->getStrokeColor(), engine::colors::kBlack);
    }
    ASSERT_TRUE(ring.SideHead(1)->GetContextPic() && ring.SideHead(2)->GetContextPic());
    EXPECT_TRUE(ring.SideHead(1)->GetContextPic()->isFlippedX());
    EXPECT_FALSE(ring.SideHead(2)->GetContextPic()->isFlippedX());
    // The name and level of a side stand round its centre.
    const engine::Rect level = ring.SideLevel(1)->GetHitRect();
    const engine::Rect name = ring.SideName(1)->GetHitRect();
    const engine::Point origin = ring.SideName(1)->parent()->position();
    // The level stands left of the name. The middle of the span from the level's left edge to the
    // name's right edge, moved by the position of their parent, has to fall on x 337, give or take
    // 1.
    EXPECT_NEAR(origin.x + (level.origin.x + name.origin.x + name.size.width) / 2, 337, 1);
    EXPECT_EQ(Hp(ring).size(), 6u);
    EXPECT_FLOAT_EQ(ring.GetPlayMgr()->GetLeftCampFightCreature(0)->Figure()->scaleX(), 1.3f);

    // Looks at 0.9 s and at 1.1 s, on either side of the one-second wait before play.
    world.RunFor(0.9f);
    EXPECT_FALSE(ring.GetPlayMgr()->IsPlaying()) << "play starts after a second";
    world.RunFor(0.2f);
    EXPECT_TRUE(ring.GetPlayMgr()->IsPlaying());
    ASSERT_TRUE(PlayOut(1));
    EXPECT_EQ(Hp(ring), kShuBattleFinalHp);
    // The end is announced with a single 32-bit zero as its data.
    EXPECT_EQ(ends_.front(), Pack(int32_t{0}));
    EXPECT_TRUE(won.isVisible());
    EXPECT_EQ(won.shown, 1);
    EXPECT_EQ(won.result.silver, 1200);
    EXPECT_THAT(engine::audio().lastEffect(), EndsWith("won.wav"));
}

TEST_F(RingWndTest, WithOneSideMissingTheOtherStandsUnderItsNameAndThePlayEnds)
{
    CRingWnd& ring = Open();
    Buffer record = Hex(kShuBattle);
    // The camp is the first byte after the record's head. With 3 there the side is neither 1 nor
    // 2, so its creatures are not placed and its name label is not made.
    record[sizeof(SFightRecordHead)] = 3; // the first side's camp
    ring.OnRecv(record);
    ASSERT_TRUE(ring.isVisible());
    EXPECT_FALSE(ring.SideName(1));
    EXPECT_FALSE(ring.SideHead(1)->GetContextPic());
    ASSERT_TRUE(ring.SideName(2));
    EXPECT_EQ(ring.SideName(2)->getString(), "黄巾");
    EXPECT_TRUE(ring.SideHead(2)->GetContextPic());
    ASSERT_TRUE(PlayOut(1));
    // Just side 2 is on the field, at places 4, 1 and 7. The playback gets through its attacks
    // without the other camp and still reaches its end.
    EXPECT_EQ(Hp(ring), (std::map<std::pair<int, int>, int>{{{2, 4}, 0}, {{2, 1}, 100}, {{2, 7}, 0}}));
}

TEST_F(RingWndTest, TheLiteralBattleEndsWithTheSameHitPointsSpedUpSkippedAndReplayed)
{
    // Level 1 is enough for the skip button to work; without it the tap on kJump below would be
    // refused.
    lord->SetPropNum(en_Creature_PropID_VipLevel, 1, false);
    CRingWnd& ring = Open();
    ring.OnRecv(Hex(kShuBattle));
    Tap(ring, CRingWnd::kQuicken);
    EXPECT_EQ(g_bQuicken, 1);
    ASSERT_TRUE(PlayOut(1));
    EXPECT_EQ(Hp(ring), kShuBattleFinalHp);

    Tap(ring, CRingWnd::kQuicken);
    // The repeat puts the creatures back, so the hit points differ from the final ones at once,
    // before any time has passed.
    ring.Repeat();
    EXPECT_NE(Hp(ring), kShuBattleFinalHp);
    world.RunFor(2);
    Tap(ring, CRingWnd::kJump);
    // A skip is an order and not an instant end. It is noted here, and the end arrives while the
    // clock runs on.
    EXPECT_TRUE(ring.GetPlayMgr()->IsStopOrdered());
    ASSERT_TRUE(PlayOut(2));
    EXPECT_EQ(Hp(ring), kShuBattleFinalHp);

    ring.Repeat();
    ASSERT_TRUE(PlayOut(3));
    EXPECT_EQ(Hp(ring), kShuBattleFinalHp);
}

TEST_F(RingWndTest, TheGradeChoosesTheResultWindowAndSound)
{
    for (const auto& [grade, window, sound] :
         {std::tuple{5, WndId::FightResult, "won.wav"}, std::tuple{6, WndId::PowerPromote, "lost.wav"}}) {
        SCOPED_TRACE(grade);
        world.EnterCity();
        // Without this the end of the first round would satisfy PlayOut(1) in the second round
        // before its battle was over.
        ends_.clear();
        CRingWnd& ring = Open();
        ResultProbe& shown = Probe(window);
        ring.OnRecv(WithGrade(grade));
        // End is called twice, in the wait before play and again at 1.1 s, just after play begins.
        // The battle must come to its end and hand over its result all the same.
        ring.GetPlayMgr()->End();
        world.RunFor(1.1f);
        ring.GetPlayMgr()->End();
        ASSERT_TRUE(PlayOut(1));
        EXPECT_EQ(shown.result.grade, grade);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_THAT(engine::audio().lastEffect(), EndsWith(sound));
    }
}

TEST_F(RingWndTest, HeldBackTheResultWaitsForItsEvent)
{
    CRingWnd& ring = Open();
    ResultProbe& won = Probe(WndId::FightResult);
    ring.OnRecv(Hex(kShuBattle));
    // The hold has to come before the end of the battle. It keeps back the result window, while
    // the end itself is still announced.
    EXPECT_EQ(g_GlobalClient.GetWndMgr()->OnEvent(WndId::Ring, RingEvent::Hold), 1);
    ASSERT_TRUE(PlayOut(1));
    EXPECT_EQ(won.shown, 0);
    EXPECT_FALSE(won.isVisible());
    g_GlobalClient.GetWndMgr()->OnEvent(WndId::Ring, RingEvent::ShowResult);
    EXPECT_EQ(won.shown, 1);
    EXPECT_TRUE(won.isVisible());
}

TEST_F(RingWndTest, TheSpeedChosenInOneBattleHoldsInTheNext)
{
    CRingWnd& first = Open();
    first.OnRecv(Hex(kShuBattle));
    g_GlobalClient.GetWndMgr()->OnEvent(WndId::Ring, RingEvent::Quicken);
    EXPECT_EQ(g_bQuicken, 1);
    // The quick speed divides times by 1.7, although the button's picture says x2: the delay of
    // 0.8 s at the end becomes about 0.47 s.
    EXPECT_FLOAT_EQ(first.GetPlayMgr()->Player()->EndDelay(), 0.8f / 1.7f);
    const auto picture = [](const CRingWnd& ring) {
        return ring.Find(CRingWnd::kQuicken)
            ->childByTag<engine::Sprite>(CRingWnd::kButtonPictureTag)
            ->texture()
            ->name();
    };
    EXPECT_THAT(picture(first), EndsWith("fight/x2.png"));

    // Puts up a new city with a new desktop, so the first window is not used from here on. The
    // speed survives because it lives in the global and not in the window.
    world.EnterCity();
    CRingWnd& next = Open();
    next.OnRecv(Hex(kShuBattle));
    EXPECT_EQ(g_bQuicken, 1);
    EXPECT_FLOAT_EQ(next.GetPlayMgr()->Player()->EndDelay(), 0.8f / 1.7f);
    EXPECT_THAT(picture(next), EndsWith("fight/x2.png"));
    next.OnEvent(RingEvent::Quicken, {});
    EXPECT_EQ(g_bQuicken, 0);
    EXPECT_FLOAT_EQ(next.GetPlayMgr()->Player()->EndDelay(), 0.8f);
    EXPECT_THAT(picture(next), EndsWith("fight/x1.png"));
}

TEST_F(RingWndTest, SkipNeedsAVipLevelOrAWellRatedGate)
{
    struct Case {
        int vip;
        int rating;
        bool skips;
    };
    // The rating is not a scale on which more is better: 2 allows the skip and 4 does not. A VIP
    // level of 1 allows it even with a rating of 0.
    for (const Case& c : {Case{0, 0, false}, Case{0, 4, false}, Case{0, 2, true}, Case{1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "vip " << c.vip << " rating " << c.rating);
        world.EnterCity();
        ends_.clear();
        lord->SetPropNum(en_Creature_PropID_VipLevel, c.vip, false);
        g_ExpedtionData.gateRating = c.rating;
        auto& rising = world.Watch(WndId::ActionFloatMsg);
        CRingWnd& ring = Open();
        ring.OnRecv(Hex(kShuBattle));
        // Past the one-second wait, so the button is tried on a battle in play.
        world.RunFor(1.5f);
        ASSERT_TRUE(ring.GetPlayMgr()->IsPlaying());
        Tap(ring, CRingWnd::kJump);
        EXPECT_EQ(ring.GetPlayMgr()->IsStopOrdered(), c.skips);
        // A refused skip raises one floating message; an accepted one raises none.
        EXPECT_EQ(rising.size(), c.skips ? 0u : 1u);
        // Three seconds are enough for a skipped battle to end. Half a second shows that a refused
        // skip left the battle running.
        world.RunFor(c.skips ? 3 : 0.5f);
        EXPECT_EQ(ends_.size(), c.skips ? 1u : 0u);
    }
}

TEST_F(RingWndTest, WeakHeroesAreWarnedOfOnlyBeforeLateExpeditionBattles)
{
    // Mode and city are set before the window opens, and no record is handed in: the warning is
    // asked of a window that has not yet received a battle.
    g_iFightMode = FightMode::Gate;
    g_ExpedtionData.cityId = 1049;
    EXPECT_THAT(Open().WarningText(), IsEmpty());
    world.EnterCity();
    g_ExpedtionData.cityId = 1051;
    // The lord has no heroes on the field here, so nothing is too weak.
    CRingWnd& ring = Open();
    EXPECT_THAT(ring.GetBattleHeroes(), IsEmpty());
    EXPECT_THAT(ring.WarningText(), IsEmpty());
}

TEST_F(RingWndTest, TheDialogueDrawsRowsAndPutsSentencesInBubbles)
{
    TalkFactory talks;
    ASSERT_TRUE(talks.TalkCreate());
    const auto talk = talks.GetTalk(5);
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->size(), 5u);
    for (const STalkSentence& sentence : *talk)
        EXPECT_THAT(sentence.text, testing::Not(IsEmpty()));

    CRingWnd& ring = Open();
    ring.OnRecv(Hex(kShuBattle));
    const CFightPlayMgr& manager = *ring.GetPlayMgr();
    TalkS bubbles;
    // Both sides need at least one speaker, so an empty list on either side is refused. The
    // creatures come from the manager, which has them only after OnRecv.
    EXPECT_FALSE(bubbles.SetHero({}, {manager.GetRightCampFightCreature(0)}));
    EXPECT_FALSE(bubbles.SetHero({manager.GetLeftCampFightCreature(0)}, {}));
    ASSERT_TRUE(bubbles.SetHero({manager.GetLeftCampFightCreature(0)}, {manager.GetRightCampFightCreature(0)}));
    bubbles.StartTalk(talk->front());
    ASSERT_TRUE(ring.childByTag(TalkS::kBubbleTag));
    world.RunFor(3.5f);
    EXPECT_FALSE(ring.childByTag(TalkS::kBubbleTag)) << "gone after 3.4 s";

    ring.ShowSpeechBubble();
    world.RunFor(4.9f);
    int cries = 0;
    for (const auto& child : ring.children())
        cries += child->tag() == CRingWnd::kSpeechBubbleTag;
    // One call makes a single creature cry out, and its bubble is still there after 4.9 s.
    EXPECT_EQ(cries, 1);
    world.RunFor(0.2f);
}

TEST_F(RingWndTest, ClosedOrLeftInMidAttackTheWindowLeavesNothingToCall)
{
    CRingWnd& ring = Open();
    ring.OnRecv(Hex(kShuBattle));
    world.RunFor(2.5f);
    ASSERT_TRUE(ring.GetPlayMgr()->IsPlaying());
    // The window goes away in the middle of an attack. Ten more seconds give any callback left
    // behind time to fire, and the end of the fight must not be announced.
    g_GlobalClient.GetWndMgr()->CloseWnd(WndId::Ring, RunningDesktop());
    world.RunFor(10);
    EXPECT_THAT(ends_, IsEmpty());

    CRingWnd& next = Open();
    next.OnRecv(Hex(kShuBattle));
    // Half a second is still inside the wait before play, so this time it is the pending start
    // that must be dropped with the city.
    world.RunFor(0.5f);
    world.LeaveCity();
    world.RunFor(10);
    EXPECT_THAT(ends_, IsEmpty());
}

} // namespace
