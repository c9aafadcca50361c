#pragma once

#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "core/config/ConfigDataCenter.h"
#include "core/events/EventServer.h"

/// What the global client owns. Built from top to bottom and destroyed from bottom to top.
struct CGlobalClient::Managers {
    CEventServer eventServer;
    CConfigDataCenter configDataCenter;
    std::unique_ptr<CActivityMgr> activityMgr;
};
