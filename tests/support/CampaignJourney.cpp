/*
 * Drives the client into the expedition one tap at a time, each followed by a wait for the scene
 * or window that it should bring up. The battle listener is registered with the client's
 * dispatcher from its construction to its destruction, so the client has to be there at both
 * moments.
 */
#include "tests/support/CampaignJourney.h"

#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "protocol/Messages.h"
#include "windows/city/MenuWnd.h"
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/MapState.h"

BattleEar::BattleEar()
{
    g_GlobalClient.GetMessageDispatch()->AddMessageSink(MainId::Battle, this);
}

BattleEar::~BattleEar()
{
    g_GlobalClient.GetMessageDispatch()->DelMessageSink(MainId::Battle, this);
}

void BattleEar::OnRecv(Bytes message)
{
    // A message that is just a head is kept as an empty record; a shorter one is dropped.
    if (message.size() >= sizeof(SMessageHead))
        records.emplace_back(message.begin() + sizeof(SMessageHead), message.end());
}

CampaignJourney::CampaignJourney()
{
    g_ExpedtionData = {};
    g_ExpeditionUnlockData = {};
    g_BattleData = {};
}

Journey::Result CampaignJourney::EnterExpedition()
{
    if (auto result = EnterCity(); !result)
        return result;
    Tap({WndId::Menu, CMenuWnd::kExpedition});
    if (auto result = WaitForScene(en_NodeIdentify_ExpedtionScene); !result)
        return result;
    return WaitUntil([this] { return IsOpen(WndId::ExpeditionMap); });
}

Journey::Result CampaignJourney::OpenCity(int city)
{
    Tap({WndId::ExpeditionMap, CExpeditionMapWnd::kStrip, city});
    return WaitUntil([this] { return IsOpen(WndId::Customs); });
}
