/*
 * Sets up an on-hook run from the gate map and follows it to its end in the chat window, checking
 * both the texts shown and the exact requests sent. The setup asks about a gate with request 95,
 * starts the run with 96 and stops it with 97, and the server's answers fill in its maximum.
 * ClearSent empties the record just before the tap under test, since the matchers demand the full
 * list of requests.
 */
#include "SceneTag.h"
#include "protocol/Messages.h"
#include "server/lord/Gates.h"
#include "tests/support/CampaignJourney.h"
#include "ui/Windows.h"
#include "windows/city/OnHookWnd.h"
#include "windows/hero/CustomsWnd.h"
#include "world/maps/MapState.h"

using namespace ::testing;

namespace {

using Customs = CCustomsWnd;
using OnHook = COnHookWnd;

/// The chat window's on-hook panel.
constexpr int kChatOnHook = 24;
enum ChatOnHook { kTimeLeft = 1, kFightsLeft = 2, kStatus = 3 };

class OnHookRun : public CampaignJourney {
protected:
    static constexpr int kCity = server::ExpeditionCityId(2, 1);
    /// Beaten with the best rating, so that it may be put on hook.
    static constexpr int kGate = server::GateId(kCity, 1, 8);

    /// Opens the on-hook setup of that gate from the gate map.
    [[nodiscard]] Result OpenSetup()
    {
        if (auto result = EnterExpedition(); !result)
            return result;
        if (auto result = OpenCity(kCity); !result)
            return result;
        Wait(1);
        // The path must lead to the picture of kGate: choosing another gate means changing the
        // page and slot here too, or the request checked below carries a different id.
        Tap({WndId::Customs, Customs::kSecondPage, 3, Customs::kGatePicture});
        Wait(1);
        ClearSent();
        Tap({WndId::Customs, Customs::kActions, Customs::kOnHook});
        // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot stand in a
        // function that returns a Result.
        EXPECT_THAT(Requests(), ElementsAre("95?1=" + std::to_string(kGate)));
        return WaitUntil([this] { return IsOpen(WndId::OnHook); });
    }
};

TEST_F(OnHookRun, AChosenNumberOfFightsRunsInTheChatWindowUntilTheServerEndsIt)
{
    ASSERT_TRUE(OpenSetup());
    // OpenSetup has waited for the window, so the pointer is not null here. The reference must not
    // be used after the run starts, for the setup closes then.
    const OnHook& setup = *FindWnd<OnHook>(WndId::OnHook);
    EXPECT_EQ(setup.GetGateId(), kGate);
    EXPECT_EQ(setup.GetMaxFights(), 10);
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kEcho}), "") << "the maximum waits for its button";

    ClearSent();
    Tap({WndId::OnHook, OnHook::kSetup, OnHook::kStart});
    EXPECT_THAT(Requests(), IsEmpty()) << "no fight chosen, no run";

    Tap({WndId::OnHook, OnHook::kSetup, OnHook::kMaximum});
    EXPECT_THAT(Requests(), ElementsAre("95?1=" + std::to_string(kGate)));
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kFights}), "10");
    EXPECT_TRUE(IsOpen({WndId::OnHook, OnHook::kSetup, OnHook::kChosenMark}));
    Look("onhook-setup");

    // Two fights: the field is emptied and typed anew.
    Find<XWindow>({WndId::OnHook, OnHook::kSetup, OnHook::kFights})->SetWindowText("");
    Type({WndId::OnHook, OnHook::kSetup, OnHook::kFights}, "2");
    Wait(0.2);
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kEcho}), "2");
    ClearSent();
    Tap({WndId::OnHook, OnHook::kSetup, OnHook::kStart});
    // Key 1 carries the gate and key 2 the number of fights, here the typed 2 and not the maximum
    // of 10.
    EXPECT_THAT(Requests(), ElementsAre("96?1=" + std::to_string(kGate) + "&2=2"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Chat) && !FindWnd(WndId::OnHook); }));
    EXPECT_EQ(g_ExpedtionData.gateId, kGate);
    EXPECT_TRUE(IsOpen({WndId::Chat, kChatOnHook}));
    EXPECT_EQ(Text({WndId::Chat, kChatOnHook, kFightsLeft}), "2");
    Wait(0.5);
    Look("onhook-running");

    const int64_t silver = GetLord().Prop(en_Creature_PropID_HoldSilver);
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::Chat, kChatOnHook, kStatus}) == "挂机结束"; }));
    EXPECT_GT(GetLord().Prop(en_Creature_PropID_HoldSilver), silver);
    Look("onhook-ended");
}

TEST_F(OnHookRun, ClosingTheSetupTellsTheServerToStop)
{
    ASSERT_TRUE(OpenSetup());
    ClearSent();
    Tap({WndId::OnHook, OnHook::kClose});
    EXPECT_THAT(Requests(), ElementsAre("97?1=" + std::to_string(kGate)));
    EXPECT_FALSE(FindWnd(WndId::OnHook));
}

TEST_F(OnHookRun, TheSetupShowsWhatTheServerToldAndAShortAnswerKeepsTheRest)
{
    ASSERT_TRUE(EnterExpedition());
    // Opened before the server has said anything: the maximum is not known yet.
    ASSERT_TRUE(OpenWnd(WndId::OnHook));
    ClearSent();
    Tap({WndId::OnHook, OnHook::kSetup, OnHook::kMaximum});
    // No gate has been named yet, so its id goes out as -1, and the unknown maximum lands in the
    // field as -1 too.
    EXPECT_THAT(Requests(), ElementsAre("95?1=-1"));
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kFights}), "-1");
    // Gives the echo time to follow the field; checked at once, an empty text would prove nothing.
    Wait(0.2);
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kEcho}), "") << "no run of fewer than one fight";
    EXPECT_FALSE(IsOpen({WndId::OnHook, OnHook::kSetup, OnHook::kChosenMark}));

    Push(MainId::Report, ReportMsg::OnHook, int32_t{kGate}, int32_t{6}, int32_t{4});
    Settle();
    const OnHook& setup = *FindWnd<OnHook>(WndId::OnHook);
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kFights}), "6") << "the maximum button was used";
    // This answer stops after the gate and the maximum: the field goes from 6 to 3 while the 4
    // seconds per fight stay.
    Push(MainId::Report, ReportMsg::OnHook, int32_t{kGate}, int32_t{3});
    Settle();
    EXPECT_EQ(setup.GetMaxFights(), 3);
    EXPECT_EQ(setup.GetSecondsPerFight(), 4) << "kept from the answer before";
    EXPECT_EQ(Text({WndId::OnHook, OnHook::kSetup, OnHook::kFights}), "3");

    // The reopened window has no memory of the gate that the two answers named, so closing it
    // sends -1 and not kGate.
    CloseWnd(WndId::OnHook);
    ASSERT_TRUE(OpenWnd(WndId::OnHook));
    ClearSent();
    Tap({WndId::OnHook, OnHook::kClose});
    EXPECT_THAT(Requests(), ElementsAre("97?1=-1")) << "closed before the server named the gate";
}

} // namespace
