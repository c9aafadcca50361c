/*
 * Routes the server's report messages to the windows that show them. OnRecv looks the sub id up in
 * m_handlers and calls the matching method, which forwards the payload, mostly undecoded, under an
 * event number of the target window. Tell reaches windows that are already open, while OpenAndTell
 * creates the window if needed. The hunt reports are the exception: they are decoded here and go
 * to m_hunt while the hunting scene runs. The training context is stored in the global client
 * before its window is told.
 */
#include "core/net/ReportMsgDispatchSink.h"

#include "IHuntReportSink.h"
#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "engine/Director.h"
#include "protocol/Prices.h"
#include "protocol/WndId.h"
#include "wndevents/Activity.h"
#include "wndevents/Arena.h"
#include "wndevents/Campaign.h"
#include "wndevents/Chat.h"
#include "wndevents/City.h"
#include "wndevents/Hero.h"
#include "wndevents/Hunt.h"
#include "wndevents/Menu.h"
#include "wndevents/Prompt.h"
#include "wndevents/Task.h"
#include "wndevents/Tavern.h"

#include <algorithm>

CReportMsgDispatchSink g_ReportMsgDispatchSink;

namespace {

/// To that window on the desktop of every live scene; a window that is open nowhere misses it.
void Tell(unsigned window, unsigned event, Bytes payload)
{
    // The payload is neither decoded nor measured here, so checking its size is left to whoever
    // handles the event.
    g_GlobalClient.GetWndMgr()->OnEvent(window, event, WndArg(payload));
}

/// The window is opened on the running scene first, or found there open, and that one window hears it.
void OpenAndTell(unsigned window, unsigned event, Bytes payload)
{
    g_GlobalClient.GetWndMgr()->CreateWndWithEvent(window, event, payload);
}

/// The hunting scene if it is the one that runs.
engine::Node* RunningHunt()
{
    // The scene is recognised by its tag alone. No running scene counts as no hunt.
    engine::Scene* scene = engine::director().runningScene();
    return scene && scene->tag() == en_NodeIdentify_HunterScene ? scene : nullptr;
}

/// A price of another hunt that the restart question may show: a whole record, and no negative gold.
bool IsRestartPrice(Bytes payload)
{
    // A gold of 0 passes and -1 does not; a payload that cannot be decoded as the record is
    // refused before gold is read.
    const auto price = Decode<SSubjectPrice>(payload);
    return price && price->gold >= 0;
}

} // namespace

using Sink = CReportMsgDispatchSink;
// A new report needs a row here as well as its method, since a sub id without a row is dropped
// silently. The search stops at the first match, so a second row for the same sub id would never
// be reached.
const Sink::SReportHandler Sink::m_handlers[] = {
    {ReportMsg::ColdTime, &Sink::OnRecvColdTime},
    {ReportMsg::UpGradeBuildingPriceAndCD, &Sink::OnUpGradeBuildingPriceAndCD},
    {ReportMsg::LevyInfo, &Sink::OnRecvLevyInfo},
    {ReportMsg::DisscussPolitical, &Sink::OnRecvDisscussPolitical},
    {ReportMsg::BuyArenaFightTimesPrice, &Sink::OnRecvBuyArenaFightTimesPrice},
    {ReportMsg::BuyBuildQueuePrice, &Sink::OnRecvBuyBuildQueuePrice},
    {ReportMsg::BuyTrainTuFeiQueue, &Sink::OnRecvBuyTrainTuFeiQueue},
    {ReportMsg::GrogShopInfo, &Sink::OnRecvGrogShopInfo},
    {ReportMsg::HeroSynopsis, &Sink::OnRecvHeroSynopsis},
    {ReportMsg::BMState, &Sink::OnRecvBMState},
    {ReportMsg::BMGoods, &Sink::OnRecvBMGoods},
    {ReportMsg::BMClearGoods, &Sink::OnRecvBMClearGoods},
    {ReportMsg::LuckDrawSence, &Sink::OnRecvLuckDrawSence},
    {ReportMsg::LuckDrawResult, &Sink::OnRecvLuckDrawResult},
    {ReportMsg::GhostTreasuryInit, &Sink::OnRecvGhostTreasuryInit},
    {ReportMsg::GhostTreasuryResult, &Sink::OnRecvGhostTreasuryResult},
    {ReportMsg::EverydaySignedSence, &Sink::OnRecvEverydaySignedSence},
    {ReportMsg::EverydaySignedResult, &Sink::OnRecvEverydaySignedResult},
    {ReportMsg::ArenaAward, &Sink::OnRecvArenaAward},
    {ReportMsg::DrawRewardTaskSence, &Sink::OnRecvDrawRewardTaskSence},
    {ReportMsg::BuyArmyOrder, &Sink::OnRecvBuyArmyOrder},
    {ReportMsg::Master, &Sink::OnRecvMaster},
    {ReportMsg::FailGeneral, &Sink::OnRecvFailGeneral},
    {ReportMsg::BuySubordinateLocNeedGold, &Sink::OnRecvBuySubordinateLocNeedGold},
    {ReportMsg::BuyBattleTimesPrice, &Sink::OnRecvBuyBattleTimesPrice},
    {ReportMsg::OnLineGiftsPaketSenceContext, &Sink::OnRecvOnLineGiftsPaketSenceContext},
    {ReportMsg::OnHook, &Sink::OnRecvOnHook},
    {ReportMsg::StartOnHook, &Sink::OnRecvStartOnHook},
    {ReportMsg::StopOnHook, &Sink::OnRecvStopOnHook},
    {ReportMsg::OnHookResult, &Sink::OnRecvOnHookResult},
    {ReportMsg::SpeedOnHookResult, &Sink::OnRecvSpeedOnHookResult},
    {ReportMsg::SpeedOnHookNeedGold, &Sink::OnRecvSpeedOnHookNeedGold},
    {ReportMsg::BuyPacketGirdNeedGold, &Sink::OnRecvBuyPacketGirdNeedGold},
    {ReportMsg::BuyHuntTimesNeedGold, &Sink::OnRecvBuyHuntTimesNeedGold},
    {ReportMsg::HuntPrize, &Sink::OnRecvHuntPrize},
    {ReportMsg::WateringList, &Sink::OnRecvWateringList},
    {ReportMsg::BeWaterList, &Sink::OnRecvBeWaterList},
    {ReportMsg::WaterFriend, &Sink::OnRecvWaterFriend},
    {ReportMsg::BatchWater, &Sink::OnRecvBatchWater},
    {ReportMsg::ShakeMoneyTreeNeedGold, &Sink::OnRecvShakeMoneyTreeNeedGold},
    {ReportMsg::ShakeMoneyTreeResult, &Sink::OnRecvShakeMoneyTreeResult},
    {ReportMsg::BatchShakeMoneyTreeResult, &Sink::OnRecvBatchShakeMoneyTreeResult},
    {ReportMsg::BatchGhostTreasuryResult, &Sink::OnRecvBatchGhostTreasuryResult},
    {ReportMsg::Liveness, &Sink::OnRecvLiveness},
    {ReportMsg::ClearKillValuePrice, &Sink::OnRecvClearKillValuePrice},
    {ReportMsg::TrainingSceneContext, &Sink::OnRecvTrainingSceneContext},
};

void CReportMsgDispatchSink::OnRecv(Bytes message)
{
    // The main id is not tested, so this sink relies on being bound only to the main id these sub
    // ids belong to. A message without a whole head arrives here as sub id 0 with an empty
    // payload.
    const auto [mainId, subId, payload] = SplitMessage(message);
    const auto row = std::ranges::find(m_handlers, subId, &SReportHandler::subId);
    // The handler is a pointer to a member function, hence the call through this.
    if (row != std::end(m_handlers))
        (this->*row->handler)(payload);
}

// Prices the user has to confirm go through OpenAndTell, because the prompt is usually not open
// yet when the answer arrives. They share the one Prompt window, and the event number alone tells
// it which question to put.
void CReportMsgDispatchSink::OnRecvColdTime(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::ClearCoolDownPrice, payload);
}

// The report is not examined for the building it concerns. All eight windows are offered the same
// payload, and those that are closed miss it.
void CReportMsgDispatchSink::OnUpGradeBuildingPriceAndCD(Bytes payload)
{
    // Every building's upgrade window that is open, in the order of their ids.
    for (const unsigned window : {WndId::MainCityUp, WndId::GunsmithUp, WndId::ShopUp, WndId::ArenaUp,
                                  WndId::MoneyFactoryUp, WndId::MarcketUp, WndId::BankUp, WndId::HouseUp})
        Tell(window, BuildingUpgradeEvent::Condition, payload);
}

// This report and the next share one window and differ only in the event. Neither opens it, so an
// answer that comes after the user has closed the window is lost.
void CReportMsgDispatchSink::OnRecvLevyInfo(Bytes payload)
{
    Tell(WndId::CityLevyFailGover, LevyEvent::ShowLevy, payload);
}

void CReportMsgDispatchSink::OnRecvDisscussPolitical(Bytes payload)
{
    Tell(WndId::CityLevyFailGover, LevyEvent::Discussion, payload);
}

void CReportMsgDispatchSink::OnRecvBuyArenaFightTimesPrice(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::ArenaFightPrice, payload);
}

void CReportMsgDispatchSink::OnRecvBuyBuildQueuePrice(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::BuildQueuePrice, payload);
}

// Like the build queue price, this opens the prompt, but under its own event, so the two purchases
// cannot be mixed up.
void CReportMsgDispatchSink::OnRecvBuyTrainTuFeiQueue(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::TrainingQueuePrice, payload);
}

// The hero list and the synopsis update the WineHouse window in place; a late answer does not
// bring a closed window back.
void CReportMsgDispatchSink::OnRecvGrogShopInfo(Bytes payload)
{
    Tell(WndId::WineHouse, TavernEvent::HeroList, payload);
}

void CReportMsgDispatchSink::OnRecvHeroSynopsis(Bytes payload)
{
    Tell(WndId::WineHouse, TavernEvent::HeroSynopsis, payload);
}

void CReportMsgDispatchSink::OnRecvBMState(Bytes payload)
{
    Tell(WndId::BlackMarket, BlackMarketEvent::BoxStates, payload);
}

void CReportMsgDispatchSink::OnRecvBMGoods(Bytes payload)
{
    Tell(WndId::BlackMarket, BlackMarketEvent::Goods, payload);
}

// The message itself is the whole order: its payload is ignored and the event goes out without an
// argument.
void CReportMsgDispatchSink::OnRecvBMClearGoods(Bytes)
{
    g_GlobalClient.GetWndMgr()->OnEvent(WndId::BlackMarket, BlackMarketEvent::ClearGoods);
}

void CReportMsgDispatchSink::OnRecvLuckDrawSence(Bytes payload)
{
    Tell(WndId::ActivityLottery, LotteryEvent::State, payload);
}

// Sent under another event than the state, so that the window can tell a draw from a plain
// refresh.
void CReportMsgDispatchSink::OnRecvLuckDrawResult(Bytes payload)
{
    Tell(WndId::ActivityLottery, LotteryEvent::Result, payload);
}

void CReportMsgDispatchSink::OnRecvGhostTreasuryInit(Bytes payload)
{
    Tell(WndId::GhostShop, GhostShopEvent::Costs, payload);
}

// A single result; the batch result further down goes to the same window under its own event.
void CReportMsgDispatchSink::OnRecvGhostTreasuryResult(Bytes payload)
{
    Tell(WndId::GhostShop, GhostShopEvent::Result, payload);
}

void CReportMsgDispatchSink::OnRecvEverydaySignedSence(Bytes payload)
{
    Tell(WndId::DayActivity, DayActivityEvent::CheckInPrizes, payload);
}

// The prizes and the check-in state come as separate reports, so the window has to cope with
// hearing either one alone.
void CReportMsgDispatchSink::OnRecvEverydaySignedResult(Bytes payload)
{
    Tell(WndId::DayActivity, DayActivityEvent::CheckInState, payload);
}

void CReportMsgDispatchSink::OnRecvArenaAward(Bytes payload)
{
    Tell(WndId::Arena, ArenaEvent::Award, payload);
}

void CReportMsgDispatchSink::OnRecvDrawRewardTaskSence(Bytes payload)
{
    Tell(WndId::GrantTask, GrantTaskEvent::Offer, payload);
}

// Unlike the prices for the prompt, this one has a window of its own, which must already be open
// to hear it.
void CReportMsgDispatchSink::OnRecvBuyArmyOrder(Bytes payload)
{
    Tell(WndId::BuyArmyOrder, ArmyOrderEvent::Price, payload);
}

// Two windows show the same fact. Each is told separately, so it does not matter if only one of
// them is open.
void CReportMsgDispatchSink::OnRecvMaster(Bytes payload)
{
    Tell(WndId::MainCity, MainCityEvent::Master, payload);
    Tell(WndId::Master, MasterEvent::Master, payload);
}

// Follows the pattern of OnRecvMaster: the main city and the detailed window both get the full
// payload.
void CReportMsgDispatchSink::OnRecvFailGeneral(Bytes payload)
{
    Tell(WndId::MainCity, MainCityEvent::Vassals, payload);
    Tell(WndId::Failman, VassalEvent::Vassals, payload);
}

// Goes to the prompt and not to the Failman window, so it is heard even when that window is
// closed.
void CReportMsgDispatchSink::OnRecvBuySubordinateLocNeedGold(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::PrisonCellPrice, payload);
}

void CReportMsgDispatchSink::OnRecvBuyBattleTimesPrice(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::BattleTimesPrice, payload);
}

// The menu and the gift window must agree on the gift, so both are fed from one report.
void CReportMsgDispatchSink::OnRecvOnLineGiftsPaketSenceContext(Bytes payload)
{
    Tell(WndId::Menu, MenuEvent::OnlineGift, payload);
    Tell(WndId::OnlineGiftBag, OnlineGiftEvent::Gift, payload);
}

// The only one of the OnHook reports that opens the OnHook window. The start and result reports
// below use Tell and so assume that the window is already there.
void CReportMsgDispatchSink::OnRecvOnHook(Bytes payload)
{
    OpenAndTell(WndId::OnHook, OnHookEvent::Setup, payload);
}

void CReportMsgDispatchSink::OnRecvStartOnHook(Bytes payload)
{
    Tell(WndId::OnHook, OnHookEvent::Started, payload);
}

// Goes to the chat window instead of the OnHook window, so the stop is noticed even when the
// latter is closed.
void CReportMsgDispatchSink::OnRecvStopOnHook(Bytes payload)
{
    Tell(WndId::Chat, ChatEvent::OnHookStopped, payload);
}

void CReportMsgDispatchSink::OnRecvOnHookResult(Bytes payload)
{
    Tell(WndId::OnHook, OnHookEvent::Result, payload);
}

void CReportMsgDispatchSink::OnRecvSpeedOnHookResult(Bytes payload)
{
    Tell(WndId::OnHook, OnHookEvent::SpeedResult, payload);
}

// The price opens the prompt, while the result of the speed-up goes to the OnHook window.
void CReportMsgDispatchSink::OnRecvSpeedOnHookNeedGold(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::FinishOnHookPrice, payload);
}

void CReportMsgDispatchSink::OnRecvBuyPacketGirdNeedGold(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::BagCellsPrice, payload);
}

void CReportMsgDispatchSink::OnRecvBuyHuntTimesNeedGold(Bytes payload)
{
    // During a hunt the price belongs to the game-over layer, and only once that layer is shown; the window
    // that asks outside a hunt is not on the hunting scene's desktop.
    if (engine::Node* hunt = RunningHunt()) {
        // The tests run from cheap to costly: someone must listen, the layer must exist, and the
        // price must decode with gold of at least 0. If one fails, the price is dropped.
        if (m_hunt && hunt->childByTag(en_HuntLayerTag_GameOver) && IsRestartPrice(payload))
            m_hunt->OnRestartPrice(payload);
        // Returns even when the price was dropped, so that a running hunt never passes it on to
        // the Hunter window.
        return;
    }
    // Outside a hunt the payload goes on without the check of IsRestartPrice, a negative gold
    // included.
    Tell(WndId::Hunter, HuntEvent::Cost, payload);
}

void CReportMsgDispatchSink::OnRecvHuntPrize(Bytes payload)
{
    // One prize for each hunt that ends: a second report finds the layer already there.
    const auto prize = DecodeHead<int32_t>(payload);
    // Looked up at the moment the report arrives, so a prize that comes after the user has left
    // the hunting scene is ignored.
    engine::Node* hunt = RunningHunt();
    // The prize is read from the first four bytes: a payload of 3 bytes gives none, and of 8 bytes
    // the last four are ignored. A prize of 0 still counts, since the test is for presence and not
    // for value.
    if (m_hunt && prize && hunt && !hunt->childByTag(en_HuntLayerTag_GameOver))
        m_hunt->OnPrize(*prize);
}

// The MoneyTree reports from here to the batch shake all go to one window and are told apart by
// event. None of them opens it.
void CReportMsgDispatchSink::OnRecvWateringList(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::FriendList, payload);
}

void CReportMsgDispatchSink::OnRecvBeWaterList(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::WateringRecords, payload);
}

// One friend watered; the batch report below has its own event because it stands for all of them.
void CReportMsgDispatchSink::OnRecvWaterFriend(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::FriendWatered, payload);
}

void CReportMsgDispatchSink::OnRecvBatchWater(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::AllWatered, payload);
}

// These costs go to the tree's own window and not to the prompt, so they are lost when it is
// closed.
void CReportMsgDispatchSink::OnRecvShakeMoneyTreeNeedGold(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::ShakeCosts, payload);
}

void CReportMsgDispatchSink::OnRecvShakeMoneyTreeResult(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::ShakeResult, payload);
}

// Kept apart from the single shake because the window gets only raw bytes and needs the event to
// know how to read them.
void CReportMsgDispatchSink::OnRecvBatchShakeMoneyTreeResult(Bytes payload)
{
    Tell(WndId::MoneyTree, MoneyTreeEvent::BatchShakeResult, payload);
}

// Shares the GhostShop window with the costs and the single result.
void CReportMsgDispatchSink::OnRecvBatchGhostTreasuryResult(Bytes payload)
{
    Tell(WndId::GhostShop, GhostShopEvent::BatchResult, payload);
}

// Only an open Secretary window hears this, and nothing is kept here for one that opens later.
void CReportMsgDispatchSink::OnRecvLiveness(Bytes payload)
{
    Tell(WndId::Secretary, SecretaryEvent::Liveness, payload);
}

// Opens the prompt if need be, like the other prices that wait for a confirmation.
void CReportMsgDispatchSink::OnRecvClearKillValuePrice(Bytes payload)
{
    OpenAndTell(WndId::Prompt, PromptEvent::ClearKillValuePrice, payload);
}

void CReportMsgDispatchSink::OnRecvTrainingSceneContext(Bytes payload)
{
    // The window hears of it even when the context was refused for its size.
    g_GlobalClient.SetTrainingSceneContext(payload);
    // Must follow the store above: the event carries no data, so a window that reacts to it has to
    // find the new context already in the global client.
    g_GlobalClient.GetWndMgr()->OnEvent(WndId::HeroAttr, HeroEvent::TrainingChanged);
}
