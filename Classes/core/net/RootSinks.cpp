/*
 * Hands incoming messages on, mostly through constant tables that name a window and an event for a
 * sub id. Area and ranking messages go straight to RouteToWindows, while composing messages are
 * first split by sub id so that each kind has its own table. Error text becomes a floating
 * message, activity changes go to the activity manager, and chat goes to a callback. The Yamen
 * sink tries its callbacks first and its table after that.
 */
#include "core/net/RootSinks.h"

#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "core/net/WindowRoute.h"
#include "protocol/WndId.h"
#include "wndevents/Activity.h"
#include "wndevents/Area.h"
#include "wndevents/Arena.h"
#include "wndevents/Campaign.h"
#include "wndevents/Forge.h"
#include "wndevents/Hunt.h"
#include "wndevents/MagicWeapon.h"
#include "wndevents/Social.h"
#include "wndevents/Yamen.h"

CRootErrorMessageDispatchSink g_RootErrorDispatchSink;
CChatMessageDispatchSink g_ChatMessageDispatchSink;
CComposeMsgDispatchSink g_ComposeMsgDispatchSink;
CAreaMsgDispatchSink g_AreaMsgDispatchSink;
CSortMsgDispatchSink g_SortMsgDispatchSink;
CActivityMsgDispatchSink g_ActivityMsgDispatchSink;
CYamenMsgDispatchSink g_YamenMsgDispatchSink;

namespace {

constexpr SWindowRoute kComposeContextRoutes[] = {
    {ComposeMsg::Context, WndId::MagicWeaponUpgrade, MagicWeaponUpgradeEvent::Context},
    {ComposeMsg::Context, WndId::Strengthen, StrengthenEvent::Context},
};

// An upgrade's result goes to MagicWeapon, not to MagicWeaponUpgrade, which gets the context; a
// change to one table does not carry over to the other.
constexpr SWindowRoute kComposeResultRoutes[] = {
    {ComposeMsg::Result, WndId::MagicWeapon, MagicWeaponEvent::UpgradeResult},
    {ComposeMsg::Result, WndId::Strengthen, StrengthenEvent::Result},
};

// A sub id may have several rows and all of them are followed: MoveInResult reaches SeeAboutArea
// first and WorldMap second, and Location is offered to three windows under the same event.
constexpr SWindowRoute kAreaRoutes[] = {
    {AreaMsg::Info, WndId::SeeAboutArea, AreaInfoEvent::Info},
    {AreaMsg::MoveInResult, WndId::SeeAboutArea, AreaInfoEvent::MoveInResult},
    {AreaMsg::MoveInResult, WndId::WorldMap, WorldMapEvent::MoveInResult},
    {AreaMsg::Entered, WndId::AreaMap, AreaMapEvent::Entered},
    {AreaMsg::Page, WndId::AreaMap, AreaMapEvent::Page},
    {AreaMsg::DevelopResult, WndId::AreaDevelop, AreaDevelopEvent::Result},
    {AreaMsg::Location, WndId::AreaLoc, AreaLocationEvent::Details},
    {AreaMsg::Location, WndId::AreaOreLoc, AreaLocationEvent::Details},
    {AreaMsg::Location, WndId::AreaOreLocHaveOccupant, AreaLocationEvent::Details},
    {AreaMsg::Restored, WndId::AreaMap, AreaMapEvent::Restored},
};

// The first four sub ids share a window and an event, and RouteToWindows passes on the payload
// without the sub id, so the event alone does not say which ranking has come.
constexpr SWindowRoute kSortRoutes[] = {
    {SortMsg::Power, WndId::RankList, RankListEvent::Ranking},
    {SortMsg::GoldSpent, WndId::RankList, RankListEvent::Ranking},
    {SortMsg::Wealth, WndId::RankList, RankListEvent::Ranking},
    {SortMsg::Reputation, WndId::RankList, RankListEvent::Ranking},
    {SortMsg::LotteryPoints, WndId::ActivityLottery, LotteryEvent::PointsRanking},
    {SortMsg::LotteryAwards, WndId::ActivityLottery, LotteryEvent::Awards},
    {SortMsg::ArenaOpponents, WndId::Arena, ArenaEvent::Opponents},
    {SortMsg::ArenaHeroes, WndId::Heroes, ArenaHeroesEvent::Ranking},
    {SortMsg::GateStars, WndId::TollGateStarSort, StarRankingEvent::Ranking},
    {SortMsg::Hunting, WndId::Hunter, HuntEvent::Ranking},
};

constexpr SWindowRoute kYamenRoutes[] = {
    {YamenMsg::Wanted, WndId::Yamen, YamenEvent::WantedPage},
    {YamenMsg::AcceptResult, WndId::Yamen, YamenEvent::WantedAccepted},
    {YamenMsg::Arrested, WndId::Yamen, YamenEvent::ArrestedList},
    {YamenMsg::Accepted, WndId::Yamen, YamenEvent::AcceptedPage},
};

} // namespace

void CRootErrorMessageDispatchSink::OnRecv(Bytes message)
{
    // The sub id is not looked at; a message without a payload shows nothing.
    if (const Bytes text = SplitMessage(message).payload; !text.empty())
        ShowFloatMsg(DecodeText(text));
}

void CChatMessageDispatchSink::OnRecv(Bytes message)
{
    // Only the main id is cut off, so the callback can still tell messages apart by sub id. Until
    // onChat is set, chat messages are dropped.
    if (onChat)
        onChat(message.subspan(sizeof(SMessageHead::mainId)));
}

void CComposeMsgDispatchSink::OnRecv(Bytes message)
{
    const uint8_t subId = SplitMessage(message).subId;
    if (subId == ComposeMsg::Context)
        OnComposeSence(message);
    else if (subId == ComposeMsg::Result)
        OnComposeResult(message);
}

void CComposeMsgDispatchSink::OnComposeSence(Bytes message)
{
    RouteToWindows(kComposeContextRoutes, message);
}

void CComposeMsgDispatchSink::OnComposeResult(Bytes message)
{
    RouteToWindows(kComposeResultRoutes, message);
}

void CAreaMsgDispatchSink::OnRecv(Bytes message)
{
    RouteToWindows(kAreaRoutes, message);
}

void CSortMsgDispatchSink::OnRecv(Bytes message)
{
    RouteToWindows(kSortRoutes, message);
}

void CActivityMsgDispatchSink::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (subId == ActivityMsg::Add)
        g_GlobalClient.GetActivityMgr()->OnRecvAdd(payload);
    else if (subId == ActivityMsg::Del)
        g_GlobalClient.GetActivityMgr()->OnRecvDel(payload);
}

void CYamenMsgDispatchSink::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    // Each callback is tested before use because calling an empty std::function throws. With its
    // callback unset, a show message falls through to the table, which has no row for it, and is
    // dropped.
    if (subId == YamenMsg::ClearArrestedShow && onClearShow)
        onClearShow();
    else if (subId == YamenMsg::ArrestedShow && onShow)
        onShow(payload);
    else
        RouteToWindows(kYamenRoutes, message);
}
