#pragma once

#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/config/ConfigDataCenter.h"
#include "core/events/EventServer.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/InteractClient.h"
#include "core/net/MessageDispatch.h"
#include "ui/WndMgr.h"
#include "world/city/MapItemFactory.h"
#include "world/things/ContainerMgr.h"
#include "world/things/GameWorld.h"
#include "world/things/ThingFactory.h"

/// What the global client owns. Built from top to bottom and destroyed from bottom to top.
struct CGlobalClient::Managers {
    CMessageDispatch messageDispatch;
    CClientSocketMgr socketMgr;
    CThingFactory thingFactory;
    CGameWorld gameWorld;
    CWndMgr wndMgr;
    CEventServer eventServer;
    CContainerMgr containerMgr;
    CMapItemFactory mapItemFactory;
    CInteractClient interactClient;
    CConfigDataCenter configDataCenter;
    /// The floating messages by id.
    CXmlParser floatMsgs;
    std::unique_ptr<CActivityMgr> activityMgr;
};
