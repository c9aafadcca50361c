#include "IClientSocket.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "engine/Director.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"

#include <algorithm>

using namespace ::testing;

namespace {

using Play = CHunterWorldLayer;

/// The moments of a hunt at which it is broken off.
enum class Moment { kPlaying, kPaused, kOver };

std::string NameOf(const TestParamInfo<Moment>& info)
{
    switch (info.param) {
    case Moment::kPlaying:
        return "WhilePlaying";
    case Moment::kPaused:
        return "WhilePaused";
    case Moment::kOver:
        return "AfterTheScore";
    }
    return "";
}

/// A hunt granted by the server and broken off, at one of its moments, by what the player or the link does.
class HuntInterruptions : public CityJourney, public WithParamInterface<Moment> {
protected:
    static Play* Field() { return CHunterWorldScene::RunningPlayLayer(); }
    static engine::Node* Item(int tag) { return Field()->childByTag(Play::kMenu)->childByTag(tag); }

    /// Read from the server's lord, which outlives a link that has gone.
    int Merit() const { return m_lord->Prop(en_Creature_PropID_ArmyMerit); }

    /// The scores that the client has sent since the hunt began.
    std::vector<std::string> Scores() const
    {
        std::vector<std::string> scores;
        std::ranges::copy_if(Requests(), std::back_inserter(scores),
                             [](const std::string& request) { return request.starts_with("112?"); });
        return scores;
    }

    /// In the city, asks for a hunt, and plays it to the moment.
    Result ReachMoment()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        m_lord = &GetLord();
        m_merit = Merit();
        return StartHunt();
    }

    Result StartHunt()
    {
        SendRequest(Request::StartHunt);
        if (auto loaded = WaitForScene(en_NodeIdentify_HunterScene); !loaded)
            return loaded;
        ClearSent();
        switch (GetParam()) {
        case Moment::kPlaying:
            Wait(1);
            break;
        case Moment::kPaused:
            Tap(Item(Play::kPauseItem));
            if (!Field()->IsPaused())
                return AssertionFailure() << "the pause item did not pause";
            break;
        case Moment::kOver:
            if (auto over = PlayToTheEnd(); !over)
                return over;
            break;
        }
        return AssertionSuccess();
    }

    /// Resumes the hunt if it is paused and waits until an animal reaches the hunter.
    Result PlayToTheEnd()
    {
        if (Field()->IsPaused())
            Tap(Item(Play::kResumeItem));
        if (auto over = WaitUntil([] { return Field() && Field()->IsOver(); }, 120); !over)
            return over;
        Settle();
        m_points = Field()->GetPoints();
        return AssertionSuccess();
    }

    /// The merit that the hunt has brought, if its score was taken.
    int Gained() const { return Merit() - m_merit; }

    server::Lord* m_lord = nullptr;
    int m_merit = 0;
    int m_points = -1;
};

TEST_P(HuntInterruptions, ALostLinkSendsNoScoreAndTheServerTakesNoneForTheHunt)
{
    ASSERT_TRUE(ReachMoment());
    const bool scored = GetParam() == Moment::kOver;
    AllowAssertBox();
    GetSession().Close();
    ASSERT_TRUE(WaitUntil([] {
        const IClientSocket* link = g_GlobalClient.GetSceneNetLink();
        return !link || !link->IsConnected();
    }));
    EXPECT_THAT(GetPlayer().Dialogs(), Contains(::testing::Field(&host::Dialog::title, "网络断开")));
    // The hunt goes on where it stood; its end, if it comes, finds no link to send on.
    if (GetParam() == Moment::kPlaying) {
        ASSERT_TRUE(PlayToTheEnd());
        Look("hunt-over-without-link");
    }
    Wait(2);
    SendRequest(Request::ReportHuntScore, 5000);
    Settle();
    EXPECT_THAT(Scores(), SizeIs(scored ? 1 : 0));
    EXPECT_EQ(Gained(), scored ? m_points / 10 : 0);
}

TEST_P(HuntInterruptions, TheBackKeyAndTheBackgroundPauseTheHuntAndItsEndSendsOneScore)
{
    ASSERT_TRUE(ReachMoment());
    const bool over = GetParam() == Moment::kOver;
    GetPlayer().Press(engine::Key::Back);
    Settle();
    EXPECT_TRUE(Field()->IsPaused() || over);
    EXPECT_THAT(GetPlayer().Dialogs(), Not(IsEmpty())) << "the back key asks whether to quit";
    GetPlayer().EnterBackground();
    GetPlayer().EnterForeground();
    Wait(1);
    ASSERT_TRUE(Field());
    EXPECT_TRUE(Field()->IsPaused() || over);
    EXPECT_THAT(Scores(), SizeIs(over ? 1 : 0)) << "neither pauses the hunt's end";

    ASSERT_TRUE(PlayToTheEnd());
    GetPlayer().EnterBackground();
    GetPlayer().EnterForeground();
    GetPlayer().Press(engine::Key::Back);
    Wait(1);
    EXPECT_THAT(Scores(), ElementsAre("112?1=" + std::to_string(m_points)));
    EXPECT_EQ(Gained(), m_points / 10);
    EXPECT_TRUE(Shows("军功+" + std::to_string(m_points / 10)));
}

TEST_P(HuntInterruptions, AnotherSceneOrderedByTheServerEndsTheHuntAndTheNextTakesItsOwnScore)
{
    ASSERT_TRUE(ReachMoment());
    const bool scored = GetParam() == Moment::kOver;
    const int first = scored ? m_points / 10 : 0;
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(Field());
    EXPECT_THAT(Scores(), SizeIs(scored ? 1 : 0));
    SendRequest(Request::ReportHuntScore, 5000);
    Settle();
    EXPECT_EQ(Gained(), first) << "the broken hunt takes no score after it";

    // The next hunt starts afresh, with nothing of the last one left on its field.
    ClearSent();
    ASSERT_TRUE(StartHunt());
    ASSERT_TRUE(Field());
    EXPECT_FALSE(Field()->IsOver() && GetParam() != Moment::kOver);
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_THAT(Scores(), ElementsAre("112?1=" + std::to_string(m_points)));
    EXPECT_EQ(Gained(), first + m_points / 10);
}

INSTANTIATE_TEST_SUITE_P(AtEachMoment, HuntInterruptions, Values(Moment::kPlaying, Moment::kPaused, Moment::kOver),
                         NameOf);

} // namespace
