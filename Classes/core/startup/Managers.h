#pragma once

#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "core/config/ConfigDataCenter.h"
#include "core/events/EventServer.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/InteractClient.h"
#include "core/net/MessageDispatch.h"

/// What the global client owns. Built from top to bottom and destroyed from bottom to top.
struct CGlobalClient::Managers {
    CMessageDispatch messageDispatch;
    CClientSocketMgr socketMgr;
    CEventServer eventServer;
    CInteractClient interactClient;
    CConfigDataCenter configDataCenter;
    std::unique_ptr<CActivityMgr> activityMgr;
};
