#pragma once

#include "IEventServer.h"

/// Tells the platform SDK that a campaign gate has been reached, or beaten.
class CTollGateWithDetail_CC final : public IEventResponseListener {
public:
    void OnResponse(const IEvent& event) override;
};

/// Holds the listeners that report the game's events to the platform SDK.
class CSDKEventBuildMgr {
public:
    bool BuildEvent();

private:
    CTollGateWithDetail_CC m_gateReporter;
};

extern CSDKEventBuildMgr g_SDKEventBuildMgr;
