#include "core/scenes/FightScene.h"

#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "protocol/WndId.h"
#include "ui/XWindow.h"
#include "world/battle/IPKFightSink.h"
#include "world/maps/MapState.h"

#include <string>

namespace {

constexpr const char* kGateMaps = "scp/tollgatemap.xml";

struct SGateMap {
    bool loaded = false;
    bool found = false;
    int picture = 0;
};

/// The entry of the gate-map table with that id, read afresh.
SGateMap GateMapOf(int id)
{
    CXmlParser table;
    if (!table.LoadXmlFile(kGateMaps) || !table.GetRootNode())
        return {};
    const TiXmlElement* entry = table.GetNodeByProp("id", std::to_string(id));
    return {true, entry != nullptr, IntAttribute(entry, "imgid")};
}

} // namespace

engine::Ref<engine::Scene> CFightScene::BuildFightScene(int sceneTag)
{
    setTag(kTag);
    // Whatever could not be built has been reported; the battle plays on what there is.
    return BuildScene(sceneTag, {WndId::RollMsg, {WndId::Ring, SSceneWnd::kHidden}, WndId::ActionFloatMsg});
}

void CFightScene::onEnter()
{
    CSceneLayer::onEnter();
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    XDesktop* desktop = windows ? GetDesktop() : nullptr;
    XWindow* news = desktop ? windows->GetWnd(WndId::RollMsg, desktop) : nullptr;
    // Entered again before leaving, it has moved the line already.
    if (!news || m_news.get())
        return;
    m_news = news;
    m_newsHome = news->position();
    news->setPosition(kNewsPlace);
}

void CFightScene::onExit()
{
    // The next scene has the news line by now; it stands where it stood before the battle.
    if (XWindow* news = m_news.get())
        news->setPosition(m_newsHome);
    m_news = nullptr;
    CSceneLayer::onExit();
}

void CFightScene::OnRecv(Bytes record)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    XDesktop* desktop = windows ? GetDesktop() : nullptr;
    XWindow* window = desktop ? windows->GetWnd(WndId::Ring, desktop) : nullptr;
    if (auto* ring = dynamic_cast<IPKFightSink*>(window)) {
        ring->SetMapID(ChosenMapID());
        ring->OnRecv(record);
    }
}

engine::Ref<engine::Scene> CAreaFightScene::Scene()
{
    return engine::make<CAreaFightScene>()->BuildFightScene(en_NodeIdentify_AreaFightScene);
}

engine::Ref<engine::Scene> CExpeditionFightScene::Scene()
{
    return engine::make<CExpeditionFightScene>()->BuildFightScene(en_NodeIdentify_ExpedtionFightScene);
}

int CExpeditionFightScene::GetMapID()
{
    const SGateMap city = GateMapOf(g_ExpedtionData.cityId);
    return !city.loaded ? 0 : city.found ? city.picture : kMapId;
}

engine::Ref<engine::Scene> CBattleFightScene::Scene()
{
    return engine::make<CBattleFightScene>()->BuildFightScene(en_NodeIdentify_BattleFightScene);
}

int CBattleFightScene::GetMapID()
{
    return GateMapOf(g_BattleData.battleId).picture;
}

engine::Ref<engine::Scene> CArenaFightScene::Scene()
{
    return engine::make<CArenaFightScene>()->BuildFightScene(en_NodeIdentify_ArenaFightScene);
}
