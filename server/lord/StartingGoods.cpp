/*
 * Makes a new lord's bag and seed bag, records their ids in the lord's properties and fills the
 * bag from constant tables. A newcomer gets a few goods through GiveGoods alone. A veteran also
 * gets a vip bag, and what goes there or onto the hero is first given to the empty bag and then
 * moved on from its first slot. The bag's own stock therefore comes last.
 */
#include "server/lord/Goods.h"
#include "server/lord/Heroes.h"

namespace server {
namespace {

using namespace EquipmentType;
using namespace GoodsId;
using namespace Quality;

constexpr size_t kNewcomerBagSlots = 20;
constexpr size_t kVeteranBagSlots = 40;

struct Stock {
    int goodsId;
    int number = 1;
};

constexpr Stock kNewcomerBag[] = {{Equipment(Weapon, Green)}, {Equipment(Armour, Green)}};

/// What the veteran's own hero wears.
constexpr int kVeteranWorn[] = {
    Equipment(Weapon, Blue), Equipment(Armour, Blue), Equipment(Horse, Blue), Equipment(Book, Blue), MagicWeapon(0, 2),
};

constexpr int kVeteranVipBag[] = {Equipment(Horse, Orange), Equipment(Cloak, Green)};

constexpr Stock kVeteranBag[] = {
    {Equipment(Weapon, Green), 2},
    {Equipment(Weapon, Purple)},
    {Equipment(Weapon, Orange)},
    {Equipment(Armour, Green)},
    {Equipment(Armour, Purple)},
    {Equipment(Armour, Orange)},
    {Equipment(Horse, Green)},
    {Equipment(Horse, Purple)},
    {Equipment(Cloak, Blue)},
    {Equipment(Cloak, Purple)},
    {Equipment(Book, Green)},
    {Equipment(Book, Purple)},
    {Equipment(Book, Orange)},
    {Equipment(Tally, Green)},
    {Equipment(Tally, Purple)},
    {Fragment(Cloak, Orange), 3},
    {Fragment(Tally, Orange), 10},
    {MagicWeapon(0, 1)},
    {MagicWeapon(1, 1)},
    {MagicWeapon(2, 3)},
    {MagicWeapon(3, 5)},
    {SoulShard(0), 12},
    {SoulShard(1), 12},
    {Fruit(1), 3},
    {Fruit(3), 1},
};

/// Hands the goods over through the bag, which must be empty.
GoodsPlace PassThroughBag(Lord& lord, int goodsId)
{
    GiveGoods(lord, goodsId);
    // With the bag empty, the new goods lie in its first slot; goods left there earlier would be
    // taken for them.
    return {&lord.bag, 0};
}

void StockVeteran(Lord& lord)
{
    Hero& hero = OwnHero(lord);
    for (const int goodsId : kVeteranWorn) {
        const GoodsPlace place = PassThroughBag(lord, goodsId);
        // The kind is read while the goods still lie in the place, and serves twice: for the
        // extras and for the target. The four blue pieces go to the equipment, MagicWeapon(0, 2)
        // to the magic weapons.
        const bool isEquipment = TypeOf(*place).kind == GoodsKind::Equipment;
        if (isEquipment) {
            place->strengthening = 5;
            place->appendProps = {{Bonus::Crit, 3}};
        }
        MoveGoods(lord, place, isEquipment ? hero.equipment : hero.magicWeapons);
    }
    for (const int goodsId : kVeteranVipBag)
        MoveGoods(lord, PassThroughBag(lord, goodsId), lord.vipBag);
    for (const Stock& stock : kVeteranBag)
        GiveGoods(lord, stock.goodsId, stock.number);
}

} // namespace

void StartGoods(Lord& lord)
{
    const bool veteran = lord.identity.veteran;
    lord.bag = lord.NewContainer(Container::Kind::Bag, veteran ? kVeteranBagSlots : kNewcomerBagSlots);
    lord.seedBag = lord.NewContainer(Container::Kind::SeedBag, kSeedBagSlots);
    lord.SetProp(en_Creature_PropID_PacketContainerID, static_cast<int>(lord.bag.id));
    lord.SetProp(en_Creature_PropID_PacketSize, static_cast<int>(lord.bag.slots.size()));
    lord.SetProp(en_Creature_PropID_SeedPacketContainerID, static_cast<int>(lord.seedBag.id));

    if (veteran) {
        // StockVeteran moves goods into the vip bag, so the bag has to exist by then.
        GiveVipBag(lord);
        StockVeteran(lord);
    } else {
        for (const Stock& stock : kNewcomerBag)
            GiveGoods(lord, stock.goodsId, stock.number);
    }
}

void GiveVipBag(Lord& lord)
{
    // An id of 0 means that no vip bag was made yet; a second call leaves the present bag and its
    // goods as they are.
    if (lord.vipBag.id != 0)
        return;
    lord.vipBag = lord.NewContainer(Container::Kind::Bag, kVipBagSlots);
    lord.SetProp(en_Creature_PropID_VipPacketContainerID, static_cast<int>(lord.vipBag.id));
}

} // namespace server
