#include "core/sdk/PlatformSdk.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/Journey.h"

#include <thread>

namespace {

using platformsdk::CPlatformSdk;
using testing::SizeIs;

/// The desktop's payment tells the server on a link of its own, and a thread waits for the answer; the SDK's
/// call-back comes on the main thread.
TEST_F(Journey, ThePaymentOfALordInTheGameIsCreditedAndAnsweredOnTheMainThread)
{
    ASSERT_TRUE(EnterCity());
    const int before = GetLord().Prop(en_Creature_PropID_RechargeValue);
    std::optional<std::thread::id> answeredOn;
    CPlatformSdk::pay(std::nullopt, [&] { answeredOn = std::this_thread::get_id(); }, {});
    ASSERT_TRUE(WaitUntil([&] { return answeredOn.has_value(); }));
    EXPECT_EQ(*answeredOn, std::this_thread::get_id());
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_RechargeValue), before + 1000);
    EXPECT_THAT(Payments(), SizeIs(1));
}

TEST_F(Journey, APaymentForAnAccountWithNoLordInTheGameFails)
{
    ASSERT_TRUE(Launch());
    bool failed = false;
    CPlatformSdk::pay(std::nullopt, OnThirdPartyPaySuccess, [&] { failed = true; });
    EXPECT_TRUE(WaitUntil([&] { return failed; }));
    EXPECT_THAT(Payments(), SizeIs(1));
    EXPECT_FALSE(GetPlayer().HasLogged("call OnThirdPartyPaySuccess"));
}

/// Settling waits for the payment's thread too, so that the answer is handled on the frame after the server's,
/// however long the thread waits for a core.
TEST_F(Journey, EachPaymentIsAnsweredWhenTheServerHasAnsweredIt)
{
    ASSERT_TRUE(EnterCity());
    int answers = 0;
    for (int payment = 1; payment <= 3; ++payment) {
        CPlatformSdk::pay(std::nullopt, [&] { ++answers; }, {});
        Settle();
        EXPECT_EQ(answers, payment);
    }
    EXPECT_THAT(Payments(), SizeIs(3));
}

TEST_F(Journey, APaymentWithNoServerToTellFails)
{
    OverlayAsset("config.xml", "<config><ip>127.0.0.1</ip><port>1</port></config>");
    ASSERT_TRUE(Launch());
    CPlatformSdk::pay(std::nullopt, OnThirdPartyPaySuccess, OnThirdPartyPayFailed);
    Step();
    EXPECT_TRUE(GetPlayer().HasLogged("sdk: the payment service cannot reach 127.0.0.1:1"));
    EXPECT_TRUE(GetPlayer().HasLogged("call OnThirdPartyPayFailed"));
}

} // namespace
