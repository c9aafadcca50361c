/*
 * Runs the city scene: it builds the scene around a tile map, scrolls the map with the lord and
 * turns touches into walks or into visits to map items. The map is shared through g_GlobalClient,
 * where the item visitor finds it, so it is registered when taken and withdrawn on exit. Each
 * update moves the camera and then sorts the items by depth. A touch passes through
 * GetTileMapPoint first, which also establishes that there are a map and a lord.
 */
#include "world/city/GameScene.h"

#include "IFoldingMenu.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/TileMap.h"
#include "protocol/Actions.h"
#include "protocol/WndId.h"
#include "ui/XDesktop.h"
#include "ui/common/LocalPromptMsg.h"
#include "world/Lord.h"
#include "world/city/ArrestedShowMgr.h"
#include "world/city/CityCamera.h"
#include "world/city/CreatureMapItem.h"
#include "world/city/DepthOrder.h"
#include "world/city/MapItemVisitor.h"
#include "world/city/MapTiles.h"
#include "world/city/WalkMask.h"
#include "world/maps/MapState.h"

namespace {

constexpr std::string_view kTileSetFolder = "map";
constexpr std::string_view kMaskLayer = "layer2";

} // namespace

CGameScene::CGameScene()
{
    g_ExpedtionData.cityId = 0;
    g_BattleData.battleId = 0;
    g_iFightMode = FightMode::City;
    // Lets the first update that finds the lord's figure move the camera to it, even if the lord
    // is standing still.
    g_bFirstIn = true;
    // Each visit of the city draws its clouds and words anew, and a run stays repeatable.
    CGlobalClient::SeedRandomFromClock();
    scheduleUpdate();
}

CGameScene::~CGameScene()
{
    // Covers a layer that is destroyed without onExit. After an onExit this does nothing harmful,
    // since the registered node is then no longer this map.
    LetGoOfMap();
}

engine::Ref<engine::Scene> CGameScene::Scene(std::string_view mapFile, tagPOINTS start)
{
    // The map is read before the layer is made, because the layer's constructor resets the global
    // city, battle and fight state. A map that cannot be read thus leaves that state alone.
    const auto map = CreateTileMap(mapFile);
    if (!Verify(map))
        return nullptr;

    const auto layer = create();
    const auto scene =
        layer->BuildScene(en_NodeIdentify_GameScene, {WndId::RollMsg, WndId::ActorAttr, WndId::Menu, WndId::ChatSmall,
                                                      WndId::ActionFloatMsg, WndId::Animation});
    layer->setTag(en_NodeIdentify_Map);
    layer->setTouchPriority(TouchPriority::CityMap);
    layer->setTouchEnabled(true);
    layer->TakeMap(*map, start);
    layer->ShowArrestedShowList();
    return scene;
}

engine::Ref<CGameScene> CGameScene::create()
{
    return engine::make<CGameScene>();
}

CGameScene* CGameScene::Running()
{
    // The tag is tested first because other scenes may use the same child tag for something else.
    if (RunningSceneTag() != en_NodeIdentify_GameScene)
        return nullptr;
    return engine::director().runningScene()->childByTag<CGameScene>(en_NodeIdentify_Map);
}

void CGameScene::ShowArrestedShowList()
{
    for (int cage = 0; cage < CCityProps::kCages; ++cage) {
        // Cages beyond the end of the list get an empty name, which also wipes a name left from an
        // earlier, longer list.
        const SArrestedShowContext* prisoner = g_ArrestedShowMgr.GetContextByIndex(cage);
        m_props.SetPrisoner(cage, prisoner ? prisoner->name.Text() : "");
    }
}

void CGameScene::ClearArrestedShowList()
{
    for (int cage = 0; cage < CCityProps::kCages; ++cage)
        m_props.SetPrisoner(cage, "");
}

bool CGameScene::onTouchBegan(const engine::Touch& touch)
{
    // A touch that leads to no walkable tile is refused altogether, even if an item lies under it.
    const auto target = GetTileMapPoint(touch.location);
    if (!target)
        return false;

    // Only one item is remembered as pressed, so the earlier one must get its release before it is
    // replaced.
    ReleasePressedItem();
    if (IMapItem* item = CMapItemVisitor().GetMapItem(touch.location)) {
        item->Command(MapItemCommand::Clicked, 1);
        m_pressedItem = item;
    } else {
        RequestWalk(*target);
    }
    return true;
}

void CGameScene::onTouchMoved(const engine::Touch& touch)
{
    // Sliding off the pressed item, onto bare ground or another item, ends its pressed look;
    // coming back does not restore it.
    if (GetTileMapPoint(touch.location) && CMapItemVisitor().GetMapItem(touch.location) != m_pressedItem.get())
        ReleasePressedItem();
}

void CGameScene::onTouchEnded(const engine::Touch& touch)
{
    ReleasePressedItem();
    if (!GetTileMapPoint(touch.location))
        return;

    // The same visitor must do the search and the visit, since GetMapItem stores in it the thing
    // that the visit then uses.
    CMapItemVisitor visitor;
    const IMapItem* item = visitor.GetMapItem(touch.location);
    if (IMapThing* thing = item ? item->GetData() : nullptr)
        thing->Accept(visitor);
}

void CGameScene::update(float)
{
    if (!m_map)
        return;
    // The camera is placed before the sort, and both need the map, which a layer made by create()
    // alone does not have.
    OnMoveMap();
    SortMapItems(*m_map);
}

void CGameScene::onEnter()
{
    CSceneLayer::onEnter();
    // One set of tips at a time, however often the city is entered.
    removeChildByTag(CLocalPromptMsg::kTag);
    const auto tips = engine::make<CLocalPromptMsg>();
    addChild(tips);
    tips->RandomPromptSysMSGScheduler();
}

void CGameScene::onExit()
{
    LetGoOfMap();
    CSceneLayer::onExit();
}

engine::Ref<engine::TileMap> CGameScene::CreateTileMap(std::string_view mapFile)
{
    const auto text = engine::assets().read(mapFile);
    auto map = Verify(text.has_value()) ? engine::TileMap::parse(*text, kTileSetFolder, mapFile) : nullptr;
    if (!map)
        return nullptr;

    if (engine::TileLayer* mask = map->layer(kMaskLayer))
        mask->setVisible(false);
    // Iterates over a copy because reorderChild may rearrange the list it walks through. All tile
    // layers end up at z order 0 in their present sequence, below figures with a higher one, such
    // as the default of 2.
    for (const auto& layer : std::vector(map->children()))
        map->reorderChild(layer, 0);
    map->setScale(CityMapScale(map->contentSize(), engine::director().visibleSize()));
    return map;
}

void CGameScene::TakeMap(engine::TileMap& map, tagPOINTS start)
{
    m_map = &map;
    m_props.Build(map);
    m_backdrop.Build(*this, map.scale());
    addChild(&map, 0, kMapTag);
    // From here on CurrentMap and the item visitor work on this map.
    g_GlobalClient.SetMapNode(&map);

    // The start is the server's word: one off the map leaves the view at the map's left end.
    if (const auto pixel = TileToPixel(map, start))
        ScrollTo(CityMapX(pixel->x, map.contentSize().width, map.scale(), engine::director().visibleSize().width));
    else
        Log("CGameScene::TakeMap the start %d,%d is off the map", start.x, start.y);
}

/// A later city may have been built while this one was still held.
void CGameScene::LetGoOfMap()
{
    if (g_GlobalClient.GetMapNode() == m_map.get())
        g_GlobalClient.SetMapNode(nullptr);
}

void CGameScene::OnMoveMap()
{
    const auto* figure = Lord() ? dynamic_cast<const CCreatureMapItem*>(Lord()->GetMapItem()) : nullptr;
    // A standing lord leaves the camera where it is, except the first time. The flag is cleared
    // only after a figure was found, so a lord who appears late is still brought into view.
    if (!figure || (figure->GetState() != MapItemState::Running && !g_bFirstIn))
        return;
    g_bFirstIn = false;

    const float screenWidth = engine::director().visibleSize().width;
    const float mapWidth = m_map->contentSize().width;
    if (screenWidth < mapWidth)
        ScrollTo(CityMapX(figure->position().x, mapWidth, m_map->scale(), screenWidth));
}

void CGameScene::ScrollTo(float mapX)
{
    m_map->setPosition({mapX, 0});
    // The backdrop must be told of every scroll, which is why all camera moves go through this
    // method.
    m_backdrop.Follow(mapX);
}

std::optional<tagPOINTS> CGameScene::GetTileMapPoint(engine::Point touch) const
{
    if (!m_map || !Lord())
        return std::nullopt;
    // toLocal takes the map's scroll and scale out of the touch, so the tile is looked up in the
    // map's own pixels.
    const auto tile = PixelToTile(*m_map, m_map->toLocal(touch));
    const engine::TileLayer* mask = m_map->layer(kMaskLayer);
    return tile && mask ? FindWalkableTile(*mask, *tile, Lord()->GetLoc()) : std::nullopt;
}

void CGameScene::RequestWalk(tagPOINTS target)
{
    // Lord() is used unchecked here: the caller has a target only if GetTileMapPoint found a lord.
    const SActorMoveContext_CS walk{Lord()->GetLoc(), target};
    // A touch that resolves to the lord's own tile sends no request and leaves the menu as it is.
    if (walk.start == walk.target)
        return;
    Lord()->OnMessage(ClientAction::MoveRequest, AsBytes(walk));

    const XDesktop* desktop = GetDesktop();
    if (auto* menu = desktop ? desktop->childByTag<IFoldingMenu>(WndId::Menu) : nullptr)
        menu->DoIconScaleMove(false);
}

void CGameScene::ReleasePressedItem()
{
    // The reference is weak, so an item removed while pressed reads as null and is simply
    // forgotten.
    if (IMapItem* item = m_pressedItem.get())
        item->Command(MapItemCommand::Clicked, 0);
    m_pressedItem = {};
}
