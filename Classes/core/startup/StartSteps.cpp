#include "core/SoundUtil.h"
#include "core/XmlParser.h"
#include "core/config/GameParameter.h"
#include "core/startup/Managers.h"
#include "engine/Director.h"

#include <cstdlib>

CGlobalClient g_GlobalClient;

CGlobalClient::CGlobalClient() = default;

CGlobalClient::~CGlobalClient()
{
    Release();
}

bool CGlobalClient::Create()
{
    srand48(engine::director().seed());
    m_managers = std::make_unique<Managers>();
    Managers& managers = *m_managers;

    if (!managers.configDataCenter.Create())
        return false;
    if (!managers.eventServer.Create())
        return false;
    if (!__BindMessageDispatch())
        return false;
    if (!__BindEvent())
        return false;
    if (!XmlTable(kFloatMsgTable).GetRootNode())
        return false;
    g_GameParameter.LoadParameter();
    managers.activityMgr = CActivityMgr::Create();
    g_SoundUtil.Create();
    return true;
}

void CGlobalClient::Release()
{
    // From here on the managers are out of reach, also for their own destructors.
    m_managers.reset();
}

bool CGlobalClient::__BindMessageDispatch()
{
    return true;
}

bool CGlobalClient::__BindEvent()
{
    return true;
}
