#include "windows/hero/FightResultWays.h"

#include "core/net/Send.h"
#include "protocol/Request.h"
#include "ui/XWindow.h"
#include "world/battle/IFightReplay.h"
#include "world/maps/MapState.h"

namespace FightResultWays {
namespace {

/// The values of "64?1=…".
constexpr int kBackToArea = 1;
constexpr int kBackToExpedition = 2;

} // namespace

void SendBack()
{
    switch (g_iFightMode) {
    case FightMode::Area:
        return SendRequest(Request::LeaveFight, kBackToArea);
    case FightMode::Gate:
    case FightMode::Campaign:
        return SendRequest(Request::LeaveFight, kBackToExpedition);
    case FightMode::Arena:
        return SendRequest(Request::BackToArena);
    default:
        return SendRequest(Request::BackToCity);
    }
}

bool AttackAgain()
{
    if (g_iFightMode != FightMode::Gate)
        return false;
    SendRequest(Request::AttackGate, g_ExpedtionData.gateId);
    return true;
}

bool Replay(XWindow* battleWindow)
{
    auto* battle = dynamic_cast<IFightReplay*>(battleWindow);
    if (!battle)
        return false;
    battle->Repeat();
    return true;
}

} // namespace FightResultWays
