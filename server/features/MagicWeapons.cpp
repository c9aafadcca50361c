// The upgrade of magic weapons, one level at a time: silver, and soul shards of the weapon's own kind. Gold pays for
// the shards that are missing, at a fixed price each.

#include "core/text/Gbk.h"
#include "protocol/Compose.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Goods.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kSilverPerLevel = 1000;
constexpr int kShardsPerLevel = 3;
constexpr int kGoldPerShard = 10;

/// What the next level of a weapon costs.
struct Price {
    int silver = 0;
    int shard = 0;
    int needed = 0;
    int held = 0;
    int gold = 0; ///< for the missing shards; 0 when none are missing
};

bool IsMagicWeapon(GoodsPlace place)
{
    return place && TypeOf(*place).kind == GoodsKind::MagicWeapon;
}

Price PriceOf(Lord& lord, const GoodsType& type)
{
    Price price;
    price.silver = kSilverPerLevel * type.level;
    price.shard = GoodsId::SoulShard(type.type);
    price.needed = kShardsPerLevel * type.level;
    price.held = CountGoods(lord, price.shard);
    price.gold = std::max(0, price.needed - price.held) * kGoldPerShard;
    return price;
}

void SendContext(Session& session, GoodsPlace place)
{
    const GoodsType& type = TypeOf(*place);
    SMagicWeaponUpgradeLvContext_SC context{};
    context.weaponUid = place->uid;
    // A weapon at its top level has no next level to pay for.
    if (type.nextId != 0) {
        const Price price = PriceOf(session.GetLord(), type);
        context.silverCost = price.silver;
        context.nextGoodsId = type.nextId;
        context.materialGoodsId = price.shard;
        context.materialNeeded = price.needed;
        context.materialHeld = price.held;
        context.goldCost = price.gold;
    }
    session.Send(MainId::Compose, ComposeMsg::Context, uint8_t{ComposeKind::MagicWeapon}, context);
}

/// Why the weapon cannot be upgraded now, or `MagicWeaponCode::Done`.
uint16_t Check(Lord& lord, GoodsPlace place)
{
    const GoodsType& type = TypeOf(*place);
    if (type.nextId == 0 || !FindGoodsType(type.nextId))
        return MagicWeaponCode::AtTopLevel;
    const Price price = PriceOf(lord, type);
    if (lord.Prop(en_Creature_PropID_HoldSilver) < price.silver)
        return MagicWeaponCode::NotEnoughSilver;
    if (lord.Prop(en_Creature_PropID_HoldGold) < price.gold)
        return MagicWeaponCode::NotEnoughGold;
    return MagicWeaponCode::Done;
}

void Upgrade(Session& session, GoodsPlace place)
{
    Lord& lord = session.GetLord();
    SMagicWeaponUpgradeResult result{ComposeKind::MagicWeapon, Check(lord, place), place->uid};
    if (result.code == MagicWeaponCode::Done) {
        const GoodsType& type = TypeOf(*place);
        const Price price = PriceOf(lord, type);
        lord.AddProp(en_Creature_PropID_HoldSilver, -price.silver);
        lord.AddProp(en_Creature_PropID_HoldGold, -price.gold);
        if (const int shards = std::min(price.held, price.needed); shards > 0)
            TakeGoods(lord, price.shard, shards);
        place->id = type.nextId;
        RefreshGoods(lord, place);
    }
    session.Send(MainId::Compose, ComposeMsg::Result, result);
}

/// The weapon that the request names, or a refusal.
GoodsPlace WeaponOf(Session& session, SMagicWeaponRequest request)
{
    const GoodsPlace place = FindGoods(session.GetLord(), request.weaponUid);
    if (!IsMagicWeapon(place)) {
        session.Refuse("该物品不是法器"_gbk);
        return {};
    }
    return place;
}

} // namespace

void RegisterMagicWeapons(Registry& on)
{
    on.Message(MainId::Compose, ComposeMsg::AskContext, ComposeKind::MagicWeapon,
               [](Session& session, SMagicWeaponRequest request) {
                   if (const GoodsPlace place = WeaponOf(session, request))
                       SendContext(session, place);
               });
    on.Message(MainId::Compose, ComposeMsg::Perform, ComposeKind::MagicWeapon,
               [](Session& session, SMagicWeaponRequest request) {
                   if (const GoodsPlace place = WeaponOf(session, request))
                       Upgrade(session, place);
               });
}

} // namespace server
