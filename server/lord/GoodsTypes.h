#pragma once

#include "protocol/Things.h"

#include <map>
#include <string>
#include <vector>

namespace server {

/// The types of an `SPropInfo`.
namespace Bonus {
enum : int {
    Hp = 1,
    Strength,
    Intellect,
    Leadership,
    Dodge,
    Hit,
    Crit,
    Tenacity,
    BeatBack,
    HurtBack,
    PhysicalAttack,
    MagicAttack,
    PunctureAttack,
    PhysicalDefence,
    MagicDefence,
    PunctureDefence,
    Max,
    Count,
};
}

/// One row of the goods table. The build compiles assets/scp/goods/ into the server, so that the server's goods
/// are the ones that the client's windows describe.
struct GoodsType {
    int id;
    std::string name; ///< GBK
    int kind;         ///< a `GoodsKind`
    int type;         ///< an `EquipmentType`, or a magic weapon's place
    int quality;
    int image;
    int needLevel;
    int needOccupation;
    int price;          ///< what selling brings, in silver
    int level;          ///< of a magic weapon or a fruit
    int nextId;         ///< what a magic weapon is upgraded to; 0 at the top
    int wholeId;        ///< what fragments make,
    int completeNumber; ///< and how many it takes
    int treeExp;        ///< what a fruit gives the money tree,
    int silver;         ///< and the lord
    std::vector<SPropInfo> props;

    bool Stacks() const { return kind == GoodsKind::Fragment || kind == GoodsKind::GoldSilverFruit; }
};

const std::map<int, GoodsType>& GoodsTypes();
const GoodsType* FindGoodsType(int goodsId);

// How the table's ids are laid out.
namespace GoodsId {
constexpr int Equipment(int type, int quality)
{
    return 1000 + 10 * type + quality;
}
/// Purple and orange only.
constexpr int Fragment(int type, int quality)
{
    return 100 + Equipment(type, quality);
}
/// Places 0 to 3, levels 1 to 5.
constexpr int MagicWeapon(int place, int level)
{
    return 1620 + 100 * place + level;
}
/// What the upgrade of a magic weapon uses up.
constexpr int SoulShard(int place)
{
    return 2001 + place;
}
/// Levels 1 to 6.
constexpr int Fruit(int level)
{
    return 3000 + level;
}
} // namespace GoodsId

} // namespace server
