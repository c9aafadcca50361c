/*
 * Reports the lord's campaign gates to the platform SDK, as started or finished, whenever the
 * response about one gate arrives. BuildEvent must run once the event server exists.
 */
#include "world/actions/SDKEventBuildMgr.h"

#include "ITollGatePart.h"
#include "core/GlobalClient.h"
#include "core/sdk/PlatformSdk.h"
#include "protocol/Actions.h"
#include "world/Lord.h"

CSDKEventBuildMgr g_SDKEventBuildMgr;

void CTollGateWithDetail_CC::OnResponse(const IEvent& event)
{
    const auto gateId = Decode<int32_t>(event.GetContext());
    const auto* gates = LordPart<ITollGatePart>();
    const ITollGate* gate = gateId && gates ? gates->GetTollGate(*gateId) : nullptr;
    if (!gate)
        return;

    // The rating decides: 0 reports a start, 1 or more a finish.
    if (gate->GetPropNum(TollGateProp::Rating) < 1)
        platformsdk::CPlatformSdk::startLevel(std::to_string(*gateId));
    else
        platformsdk::CPlatformSdk::finishLevel(std::to_string(*gateId));
}

bool CSDKEventBuildMgr::BuildEvent()
{
    IEventServer* events = g_GlobalClient.GetEventServer();
    // The listener is a member of the global manager, so the pointer stays valid.
    return events
           && events->AddListener(&m_gateReporter, Response::OneTollGate, en_Src_Type_ID_Customs, {},
                                  "reports a gate to the SDK");
}
