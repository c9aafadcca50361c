#pragma once

#include "protocol/Wire.h"

class IActor;
class IClientSocketMgr;
class IConfigDataCenter;
class IContainerMgr;
class IEventServer;
class IGameWorld;
class IInteractClient;
class IMapItemFactory;
class IMessageDispatch;
class IScriptUpdateMgr;
class IThing;
class IThingFactory;
class IWndMgr;

/// How a floating text is shown.
namespace FloatMsgType {
enum Type : int {
    Rising = 1,
    RollLine = 2,
    Award = 3,
};
}

/// The managers that every subsystem reaches. Each is null before the client is created and after it is released.
class IGlobalClient {
public:
    virtual IClientSocketMgr* GetClientSocketMgr() = 0;
    virtual IThingFactory* GetThingFactory() = 0;
    virtual IMessageDispatch* GetMessageDispatch() = 0;
    virtual IGameWorld* GetGameWorld() = 0;
    virtual IEventServer* GetEventServer() = 0;
    virtual IContainerMgr* GetContainerMgr() = 0;
    virtual IWndMgr* GetWndMgr() = 0;
    virtual IMapItemFactory* GetMapItemFactory() = 0;
    virtual IInteractClient* GetInteractClient() = 0;
    virtual IConfigDataCenter* GetConfigDataCenter() = 0;
    virtual IScriptUpdateMgr* GetScriptUdateMgr() = 0;

    /// Shows a GBK text; the roll line shows it `repeats` times.
    virtual void FloatMsg(int type, std::string_view text, int repeats = 0) = 0;
    /// Shows a message of the floating-message table, as a rising text only.
    virtual void FloatMsg(int type, int id) = 0;

    virtual IThing* GetThingByUID(Uid uid) = 0;
    virtual IActor* GetActorByUID(Uid uid) = 0;
    virtual IActor* GetActor(int actorId) = 0;
    virtual IActor* GetActor(std::string_view name) = 0;

protected:
    ~IGlobalClient() = default;
};
