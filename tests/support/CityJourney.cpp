/*
 * Moves the lord about the city map and taps figures on it, partly by orders on the server's side
 * and partly by the client's own requests. Meeting an NPC out of view goes through a jump close to
 * it, one walked step and a wait for the lord to stand, and then a tap where the figure is by that
 * time. Figures are looked up anew on each call and not kept, since a change of map frees them.
 */
#include "tests/support/CityJourney.h"

#include "engine/Director.h"
#include "engine/TileMap.h"
#include "server/Lord.h"
#include "server/features/City.h"
#include "server/features/Entry.h"
#include "world/Lord.h"
#include "world/city/CreatureMapItem.h"
#include "world/city/MapTiles.h"

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

AssertionResult CityJourney::MeetNpc(server::Npc::Id npc)
{
    const Uid uid = server::NpcUid(npc);
    if (!FigureOf(uid))
        return AssertionFailure() << "NPC " << npc << " is not on the map";

    // Worked out afresh for each use, because the figure's place on the screen shifts when the
    // camera follows the lord.
    const auto centre = [uid] {
        const CCreatureMapItem* figure = FigureOf(uid);
        return figure->toWorld({figure->contentSize().width / 2, figure->contentSize().height / 2});
    };
    if (!engine::Rect{{}, engine::director().visibleSize()}.contains(centre())) {
        const tagPOINTS post = FindThing<ITaskNpc>(uid)->GetLoc();
        // For an NPC on (10, 8) the goal is (8, 10), so the server puts the lord on (7, 10) and he
        // walks one tile.
        if (auto arrived = GoTo({static_cast<int16_t>(post.x - 2), static_cast<int16_t>(post.y + 2)}); !arrived)
            return arrived;
    }
    TapAt(centre());
    return AssertionSuccess();
}

AssertionResult CityJourney::WaitForWelcomeGift()
{
    constexpr const char* kGift = "初到洛阳，总管奉上薄礼一份";
    if (auto welcomed = WaitForText(kGift); !welcomed)
        return welcomed;
    // The four have to be gone in the same check; one that is still showing keeps the wait going.
    if (auto gone =
            WaitUntil([this] { return !Shows(kGift) && !Shows("X2000") && !Shows("X50") && !Shows("青铜长戈"); });
        !gone)
        return gone << " (the welcome gift)";
    return AssertionSuccess();
}

AssertionResult CityJourney::GoTo(tagPOINTS tile)
{
    const SActorMoveContext_CS lastStep{{static_cast<int16_t>(tile.x - 1), tile.y}, tile};
    GetLord().Act(Action::ChangeLocation, lastStep.start);
    // The client has to take in the jump first, or the step would start from the lord's old place.
    Settle();
    Lord()->OnMessage(ClientAction::MoveRequest, AsBytes(lastStep));
    return WaitUntilLordStands();
}

AssertionResult CityJourney::WaitUntilLordStands()
{
    // No figure counts as not standing yet, so this also waits for the lord to appear.
    return WaitUntil([] { return LordFigure() && LordFigure()->GetState() == MapItemState::Standing; });
}

void CityJourney::OrderChangeOfMap()
{
    server::LoadIntoMap(GetSession());
    server::ShowCity(GetSession());
}

AssertionResult CityJourney::ChangeMap()
{
    OrderChangeOfMap();
    // The city's scene can still be running when the order goes out, and waiting for that alone
    // would then succeed at once on the old city.
    if (auto loading = WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginLoadScene; }); !loading)
        return loading;
    return WaitForScene(en_NodeIdentify_GameScene);
}

CCreatureMapItem* CityJourney::FigureOf(Uid thing)
{
    const auto* creature = FindThing<ICreature>(thing);
    return creature ? dynamic_cast<CCreatureMapItem*>(creature->GetMapItem()) : nullptr;
}

CCreatureMapItem* CityJourney::LordFigure()
{
    return Lord() ? FigureOf(Lord()->GetUID()) : nullptr;
}

engine::Point CityJourney::ScreenPointOf(tagPOINTS tile)
{
    return CurrentMap()->toWorld(ToPoint(TileToPixel(*CurrentMap(), tile).value()));
}
