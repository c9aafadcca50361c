/*
 * Sends report messages straight to the report sink and notes what it passes on to the hunting
 * game. Whether a report is passed depends on the tag of the running scene, on a game-over layer
 * in it and on the payload. The two reports need opposite states: a price goes to a layer that is
 * there, a prize only where there is none yet.
 */
#include "IHuntReportSink.h"
#include "SceneTag.h"
#include "core/net/ReportMsgDispatchSink.h"
#include "engine/Director.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "tests/support/Hex.h"
#include "tests/support/UiStage.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the hunting game is handed.
struct HuntEar final : IHuntReportSink {
    // The payload is a view into a message that is gone once Report returns, so its bytes are
    // copied.
    void OnRestartPrice(Bytes payload) override { prices.emplace_back(payload.begin(), payload.end()); }
    void OnPrize(int32_t prize) override { prizes.push_back(prize); }

    std::vector<Buffer> prices;
    std::vector<int32_t> prizes;
};

class HuntReports : public testing::Test, public UiStage {
protected:
    HuntReports() { g_ReportMsgDispatchSink.SetHuntSink(&m_ear); }
    // The sink is global and would otherwise keep the address of a member that dies with this
    // fixture.
    ~HuntReports() override { g_ReportMsgDispatchSink.SetHuntSink(nullptr); }

    /// Runs a scene with that tag, with or without the game-over layer.
    void RunScene(int tag, bool gameOver)
    {
        ChangeScene(tag);
        // An empty node will do, as the tag is all that marks the layer.
        if (gameOver)
            engine::director().runningScene()->addChild(engine::make<engine::Node>(), 0, en_HuntLayerTag_GameOver);
    }

    static void Report(uint8_t subId, Bytes payload)
    {
        Buffer message = Pack(SMessageHead{MainId::Report, subId});
        Append(message, payload);
        g_ReportMsgDispatchSink.OnRecv(message);
    }

    HuntEar m_ear;
};

TEST_F(HuntReports, TheCostGoesToTheGameOverLayerOnlyWhileItIsShownAndOnlyAsAWholePrice)
{
    // The price takes 8 bytes, so the payloads of 7 and 9 bytes below are refused though both
    // carry the same 20, hex 14. A price of 0 passes, a negative one doesn't.
    const Buffer price = Pack(SSubjectPrice{0, 20});
    const struct {
        int scene;
        bool gameOver;
        Buffer payload;
        bool handed;
    } cases[] = {
        {en_NodeIdentify_HunterScene, true, price, true},
        {en_NodeIdentify_HunterScene, true, Pack(SSubjectPrice{0, 0}), true},
        {en_NodeIdentify_HunterScene, false, price, false},
        {en_NodeIdentify_HunterScene, true, Pack(SSubjectPrice{0, -5}), false},
        {en_NodeIdentify_HunterScene, true, Hex("00 00 00 00  14 00 00"), false},
        {en_NodeIdentify_HunterScene, true, Hex("00 00 00 00  14 00 00 00 00"), false},
        {en_NodeIdentify_GameScene, true, price, false},
    };
    for (const auto& each : cases) {
        // Emptied in place, so the registered address stays valid.
        m_ear = {};
        RunScene(each.scene, each.gameOver);
        Report(ReportMsg::BuyHuntTimesNeedGold, each.payload);
        EXPECT_EQ(m_ear.prices.size(), each.handed ? 1u : 0u)
            << each.scene << " " << each.gameOver << " " << each.payload.size();
        if (each.handed) {
            EXPECT_EQ(m_ear.prices.front(), each.payload);
        }
        EXPECT_THAT(m_ear.prizes, IsEmpty());
    }
}

TEST_F(HuntReports, ThePrizeMakesTheGameOverLayerOnceAndOnlyInTheHuntingScene)
{
    RunScene(en_NodeIdentify_HunterScene, false);
    Report(ReportMsg::HuntPrize, Hex("2c 01"));
    // 2c 01 00 00 is little-endian 0x12c, or 300. The fifth byte is ignored here, while a price
    // must match its size exactly.
    Report(ReportMsg::HuntPrize, Hex("2c 01 00 00  09"));
    EXPECT_THAT(m_ear.prizes, ElementsAre(300)) << "the first four bytes are the prize; two bytes are none";

    m_ear = {};
    RunScene(en_NodeIdentify_HunterScene, true);
    Report(ReportMsg::HuntPrize, Pack(int32_t{300}));
    RunScene(en_NodeIdentify_GameScene, false);
    Report(ReportMsg::HuntPrize, Pack(int32_t{300}));
    EXPECT_THAT(m_ear.prizes, IsEmpty());
    EXPECT_THAT(m_ear.prices, IsEmpty());
}

} // namespace
