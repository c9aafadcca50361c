#pragma once

#include "protocol/Things.h"
#include "ui/scene/SceneLayer.h"
#include "world/city/CityBackdrop.h"
#include "world/city/CityProps.h"

#include <optional>
#include <string_view>

class IMapItem;

namespace engine {
class TileMap;
}

/// The city: a tiled street on which the lord walks where the player touches, under a camera that follows it.
class CGameScene : public CSceneLayer {
public:
    static constexpr int kMapTag = 1;

    CGameScene();
    ~CGameScene() override;

    /// The scene with that map, which becomes the current one, and the camera on the start tile. Null when the map
    /// cannot be read.
    static engine::Ref<engine::Scene> Scene(std::string_view mapFile, tagPOINTS start);
    /// The layer alone, without a map.
    static engine::Ref<CGameScene> create();
    /// The layer of the running scene; null outside the city.
    static CGameScene* Running();

    /// Puts the first names of the arrested list on the cages.
    void ShowArrestedShowList();
    void ClearArrestedShowList();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

private:
    static engine::Ref<engine::TileMap> CreateTileMap(std::string_view mapFile);
    void TakeMap(engine::TileMap& map, tagPOINTS start);
    void LetGoOfMap();

    void OnMoveMap();
    void ScrollTo(float mapX);

    /// Where a touch at that point of the screen would lead the lord.
    std::optional<tagPOINTS> GetTileMapPoint(engine::Point touch) const;
    void RequestWalk(tagPOINTS target);
    void ReleasePressedItem();

    engine::Ref<engine::TileMap> m_map;
    CCityProps m_props;
    CCityBackdrop m_backdrop;
    engine::WeakRef<IMapItem> m_pressedItem;
};

/// The camera of the newest city has yet to find the lord, which it otherwise follows only while it runs.
inline bool g_bFirstIn = false;
