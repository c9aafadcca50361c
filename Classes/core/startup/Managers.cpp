/*
 * Hands out the parts of the global client by pointer. Most of them live inside the one `Managers`
 * object that `Create` makes and `Release` destroys, so their getters give null outside that time.
 * Callers own nothing they get here and must not keep a pointer beyond `Release`.
 */
#include "core/startup/Managers.h"

#include "core/config/ScriptUpdateMgr.h"

// The pointer is there as soon as `Managers` is built, even before the start step that calls the
// manager's own `Create`; the getters below that take a member's address work the same way.
IClientSocketMgr* CGlobalClient::GetClientSocketMgr()
{
    return m_managers ? &m_managers->socketMgr : nullptr;
}

IThingFactory* CGlobalClient::GetThingFactory()
{
    return m_managers ? &m_managers->thingFactory : nullptr;
}

IMessageDispatch* CGlobalClient::GetMessageDispatch()
{
    return m_managers ? &m_managers->messageDispatch : nullptr;
}

IGameWorld* CGlobalClient::GetGameWorld()
{
    return m_managers ? &m_managers->gameWorld : nullptr;
}

IEventServer* CGlobalClient::GetEventServer()
{
    return m_managers ? &m_managers->eventServer : nullptr;
}

IContainerMgr* CGlobalClient::GetContainerMgr()
{
    return m_managers ? &m_managers->containerMgr : nullptr;
}

IWndMgr* CGlobalClient::GetWndMgr()
{
    return m_managers ? &m_managers->wndMgr : nullptr;
}

IMapItemFactory* CGlobalClient::GetMapItemFactory()
{
    return m_managers ? &m_managers->mapItemFactory : nullptr;
}

IInteractClient* CGlobalClient::GetInteractClient()
{
    return m_managers ? &m_managers->interactClient : nullptr;
}

IConfigDataCenter* CGlobalClient::GetConfigDataCenter()
{
    return m_managers ? &m_managers->configDataCenter : nullptr;
}

// Does not depend on `m_managers`, so it can also be called before `Create` and after `Release`.
IScriptUpdateMgr* CGlobalClient::GetScriptUdateMgr()
{
    return CScriptUpdateMgr::GetInstance();
}

// Has a second reason for null: the activity manager is held by a pointer of its own, which stays
// empty until the activity list's start step has filled it.
CActivityMgr* CGlobalClient::GetActivityMgr()
{
    return m_managers ? m_managers->activityMgr.get() : nullptr;
}

// Gives an empty text when there are no managers. The table behind it is loaded by a start step of
// `Create`, so messages can be looked up only after that.
std::string CGlobalClient::GetFloatMsgByID(int id) const
{
    return m_managers ? GbkAttribute(m_managers->floatMsgs.GetNodeByProp("id", id), "Message") : std::string();
}
