#include "core/net/ReportMsgDispatchSink.h"

#include "IHuntReportSink.h"
#include "SceneTag.h"
#include "WndId.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "core/net/WindowRoute.h"
#include "engine/Director.h"
#include "protocol/Prices.h"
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

CReportMsgDispatchSink g_ReportMsgDispatchSink;

namespace {

using enum SWindowRoute::Delivery;

constexpr SWindowRoute kRoutes[] = {
    {ReportMsg::ColdTime, WndId::Prompt, PromptEvent::ClearCoolDownPrice, Opening},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::MainCityUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::GunsmithUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::ShopUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::ArenaUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::MoneyFactoryUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::MarcketUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::BankUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::UpGradeBuildingPriceAndCD, WndId::HouseUp, BuildingUpgradeEvent::Condition},
    {ReportMsg::LevyInfo, WndId::CityLevyFailGover, LevyEvent::ShowLevy},
    {ReportMsg::DisscussPolitical, WndId::CityLevyFailGover, LevyEvent::Discussion},
    {ReportMsg::BuyArenaFightTimesPrice, WndId::Prompt, PromptEvent::ArenaFightPrice, Opening},
    {ReportMsg::BuyBuildQueuePrice, WndId::Prompt, PromptEvent::BuildQueuePrice, Opening},
    {ReportMsg::BuyTrainTuFeiQueue, WndId::Prompt, PromptEvent::TrainingQueuePrice, Opening},
    {ReportMsg::GrogShopInfo, WndId::WineHouse, TavernEvent::HeroList},
    {ReportMsg::HeroSynopsis, WndId::WineHouse, TavernEvent::HeroSynopsis},
    {ReportMsg::BMState, WndId::BlackMarket, BlackMarketEvent::BoxStates},
    {ReportMsg::BMGoods, WndId::BlackMarket, BlackMarketEvent::Goods},
    {ReportMsg::BMClearGoods, WndId::BlackMarket, BlackMarketEvent::ClearGoods, NoPayload},
    {ReportMsg::LuckDrawSence, WndId::ActivityLottery, LotteryEvent::State},
    {ReportMsg::LuckDrawResult, WndId::ActivityLottery, LotteryEvent::Result},
    {ReportMsg::GhostTreasuryInit, WndId::GhostShop, GhostShopEvent::Costs},
    {ReportMsg::GhostTreasuryResult, WndId::GhostShop, GhostShopEvent::Result},
    {ReportMsg::EverydaySignedSence, WndId::DayActivity, DayActivityEvent::CheckInPrizes},
    {ReportMsg::EverydaySignedResult, WndId::DayActivity, DayActivityEvent::CheckInState},
    {ReportMsg::ArenaAward, WndId::Arena, ArenaEvent::Award},
    {ReportMsg::DrawRewardTaskSence, WndId::GrantTask, GrantTaskEvent::Offer},
    {ReportMsg::BuyArmyOrder, WndId::BuyArmyOrder, ArmyOrderEvent::Price},
    {ReportMsg::Master, WndId::MainCity, MainCityEvent::Master},
    {ReportMsg::Master, WndId::Master, MasterEvent::Master},
    {ReportMsg::FailGeneral, WndId::MainCity, MainCityEvent::Vassals},
    {ReportMsg::FailGeneral, WndId::Failman, VassalEvent::Vassals},
    {ReportMsg::BuySubordinateLocNeedGold, WndId::Prompt, PromptEvent::PrisonCellPrice, Opening},
    {ReportMsg::BuyBattleTimesPrice, WndId::Prompt, PromptEvent::BattleTimesPrice, Opening},
    {ReportMsg::OnLineGiftsPaketSenceContext, WndId::Menu, MenuEvent::OnlineGift},
    {ReportMsg::OnLineGiftsPaketSenceContext, WndId::OnlineGiftBag, OnlineGiftEvent::Gift},
    {ReportMsg::OnHook, WndId::OnHook, OnHookEvent::Setup, Opening},
    {ReportMsg::StartOnHook, WndId::OnHook, OnHookEvent::Started},
    {ReportMsg::StopOnHook, WndId::Chat, ChatEvent::OnHookStopped},
    {ReportMsg::OnHookResult, WndId::OnHook, OnHookEvent::Result},
    {ReportMsg::SpeedOnHookResult, WndId::OnHook, OnHookEvent::SpeedResult},
    {ReportMsg::SpeedOnHookNeedGold, WndId::Prompt, PromptEvent::FinishOnHookPrice, Opening},
    {ReportMsg::BuyPacketGirdNeedGold, WndId::Prompt, PromptEvent::BagCellsPrice, Opening},
    {ReportMsg::BuyHuntTimesNeedGold, WndId::Hunter, HuntEvent::Cost},
    {ReportMsg::WateringList, WndId::MoneyTree, MoneyTreeEvent::FriendList},
    {ReportMsg::BeWaterList, WndId::MoneyTree, MoneyTreeEvent::WateringRecords},
    {ReportMsg::WaterFriend, WndId::MoneyTree, MoneyTreeEvent::FriendWatered},
    {ReportMsg::BatchWater, WndId::MoneyTree, MoneyTreeEvent::AllWatered},
    {ReportMsg::ShakeMoneyTreeNeedGold, WndId::MoneyTree, MoneyTreeEvent::ShakeCosts},
    {ReportMsg::ShakeMoneyTreeResult, WndId::MoneyTree, MoneyTreeEvent::ShakeResult},
    {ReportMsg::BatchShakeMoneyTreeResult, WndId::MoneyTree, MoneyTreeEvent::BatchShakeResult},
    {ReportMsg::BatchGhostTreasuryResult, WndId::GhostShop, GhostShopEvent::BatchResult},
    {ReportMsg::Liveness, WndId::Secretary, SecretaryEvent::Liveness},
    {ReportMsg::ClearKillValuePrice, WndId::Prompt, PromptEvent::ClearKillValuePrice, Opening},
    {ReportMsg::TrainingSceneContext, WndId::HeroAttr, HeroEvent::TrainingChanged, NoPayload},
};

/// The hunting scene if it is the one that runs.
engine::Node* RunningHunt()
{
    engine::Scene* scene = engine::director().runningScene();
    return scene && scene->tag() == en_NodeIdentify_HunterScene ? scene : nullptr;
}

/// A price of another hunt that the restart question may show: a whole record, and no negative gold.
bool IsRestartPrice(Bytes payload)
{
    const auto price = Decode<SSubjectPrice>(payload);
    return price && price->gold >= 0;
}

} // namespace

void CReportMsgDispatchSink::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    switch (subId) {
    case ReportMsg::TrainingSceneContext:
        g_GlobalClient.SetTrainingSceneContext(payload);
        break;
    case ReportMsg::BuyHuntTimesNeedGold:
        // During a hunt the price belongs to the game-over layer, and only once that layer is shown; the window
        // that asks outside a hunt is not on the hunting scene's desktop.
        if (engine::Node* hunt = RunningHunt()) {
            if (m_hunt && hunt->childByTag(en_HuntLayerTag_GameOver) && IsRestartPrice(payload))
                m_hunt->OnRestartPrice(payload);
            return;
        }
        break;
    case ReportMsg::HuntPrize:
        // One prize for each hunt that ends: a second report finds the layer already there.
        if (const auto prize = DecodeHead<int32_t>(payload); m_hunt && prize) {
            engine::Node* hunt = RunningHunt();
            if (hunt && !hunt->childByTag(en_HuntLayerTag_GameOver))
                m_hunt->OnPrize(*prize);
        }
        return;
    default:
        break;
    }
    RouteToWindows(kRoutes, message);
}
