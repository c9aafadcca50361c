#include "server/lord/Areas.h"

#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "server/lord/Profile.h"

#include <algorithm>

namespace server::areas {
namespace {

/// The players whose cities stand in the areas.
struct Holder {
    const char* name;
    int level;
    int country;
    bool online;
    const char* master; ///< empty: none
};
constexpr Holder kHolders[] = {
    {"卧龙先生", 62, 2, true, ""},  {"常山赵云", 48, 2, false, ""}, {"江东小霸王", 55, 3, true, "孙伯符"},
    {"凉州铁骑", 40, 1, false, ""}, {"洛阳书生", 33, 1, true, ""},  {"虎痴许褚", 71, 1, false, "曹孟德"},
};

/// Holders' actor ids start here, far above the lords of the practice server.
constexpr int kFirstHolderId = 900000;

/// The share of a holder's silver, in percent, that a raid on its city takes, and what the raid adds to the
/// raider's kill value.
int SilverShare(int holder)
{
    return 5 + holder * 3;
}
int KillValue(int holder)
{
    return holder;
}
/// The silver that a holder's city keeps for each level of the city.
constexpr int kSilverPerLevel = 1000;

/// A hero who defends a city or an ore: its name and its number in the cast, which gives its figure and pictures.
struct Defender {
    const char* name;
    int cast;
    int attackKind;
};
constexpr Defender kDefenders[] = {
    {"关羽", 11, AttackKind::Near},   {"赵云", 13, AttackKind::Near}, {"诸葛亮", 14, AttackKind::Bolt},
    {"黄忠", 21, AttackKind::Arrow},  {"张飞", 12, AttackKind::Near}, {"马超", 25, AttackKind::Near},
    {"司马懿", 23, AttackKind::Bolt}, {"典韦", 24, AttackKind::Near}, {"孙尚香", 22, AttackKind::Arrow},
    {"周瑜", 18, AttackKind::Bolt},
};
/// A city's formation: its defenders stand on the first cells; the bottom row is still closed, one cell locked.
constexpr int kCityDefenders = 5;
constexpr int kReleasedCells = 6;
constexpr int kLockedCell = 5;

const Defender& CityDefender(int holder, int index)
{
    return kDefenders[static_cast<size_t>(holder + index) % std::size(kDefenders)];
}

/// Who guards an ore that no player holds, where they stand, how strong they are and what the ore yields a raider.
constexpr Defender kOreGuards[] = {
    {"矿山守卫", 53, AttackKind::Near}, {"矿山弓手", 54, AttackKind::Arrow}, {"矿山力士", 55, AttackKind::Near}};
constexpr int kOreGuardCells[] = {4, 1, 7};
constexpr int kOreGuardLevels[] = {20, 35, 50};
constexpr int kOreSilver[] = {800, 1500, 2500};

/// What stands on each spot of a page: -1 a free site, 0 to 5 a holder's city, else 10 plus an ore's kind.
constexpr int kLayout[2][kAreaPageLocs] = {
    {0, -1, 11, 1, -1, 2, 12, -1, 13},
    {-1, 3, -1, 11, 4, -1, 5, 13, -1},
};
/// Where the lord's city stands on the first page of its own area.
constexpr int kOwnSpot = 4;

int LocId(int page, int spot)
{
    return page * kAreaPageLocs + spot + 1;
}

/// The holder of a spot: a `kHolders` index, -1 for none, -2 for the lord itself.
int HolderAt(const Lord& lord, int area, int page, int spot)
{
    if (page == 0 && spot == kOwnSpot && area == lord.Prop(en_Creature_PropID_AreaID))
        return -2;
    const int what = kLayout[(page + area) % 2][spot];
    return what >= 0 && what < 10 ? (what + area + page) % static_cast<int>(std::size(kHolders)) : -1;
}

/// The formation a holder's city shows and fights with: its defenders on the first cells, the bottom row still
/// closed and one cell locked.
void FillFormation(SFormationGirdInfo (&cells)[kAreaPageLocs], int holder)
{
    for (int cell = 0; cell < kAreaPageLocs; ++cell) {
        SFormationGirdInfo& gird = cells[cell];
        gird.released = cell < kReleasedCells;
        gird.unlocked = cell != kLockedCell;
        if (cell < kCityDefenders)
            gird.imageId = kHeadPictures + CityDefender(holder, cell).cast;
    }
}

/// Ores past the middle of a page are held, those before it free. On the first page of the lord's own area the
/// last ore is the lord's. Answers a `kHolders` index, -1 for none, -2 for the lord itself.
int OreHolderAt(const Lord& lord, int area, int page, int spot)
{
    const int(&layout)[kAreaPageLocs] = kLayout[(page + area) % 2];
    if (layout[spot] < 10 || spot <= kAreaPageLocs / 2)
        return -1;
    if (page == 0 && area == lord.Prop(en_Creature_PropID_AreaID)
        && std::none_of(layout + spot + 1, std::end(layout), [](int what) { return what >= 10; }))
        return -2;
    return (2 * area + page + spot) % static_cast<int>(std::size(kHolders));
}

int HolderId(const Lord& lord, int holder)
{
    return holder == -2 ? lord.Prop(en_Creature_PropID_ActorID) : holder >= 0 ? kFirstHolderId + holder : 0;
}

SAreaLocInfo MakeLoc(const Lord& lord, int area, int page, int spot)
{
    SAreaLocInfo loc{};
    loc.locId = LocId(page, spot);
    const int what = kLayout[(page + area) % 2][spot];
    const int holder = HolderAt(lord, area, page, spot);
    if (holder == -2) {
        loc.kind = AreaLocKind::CitySite;
        loc.occupant = lord.Prop(en_Creature_PropID_ActorID);
        loc.name = lord.Name();
        loc.cityLevel = lord.Prop(en_Creature_PropID_Level);
    } else if (holder >= 0) {
        loc.kind = AreaLocKind::CitySite;
        loc.occupant = kFirstHolderId + holder;
        loc.name = ToGbk(kHolders[holder].name);
        loc.cityLevel = kHolders[holder].level;
        loc.seventhLevelLook = kHolders[holder].level >= 70;
    } else if (what >= 10) {
        static const char* const kOres[] = {"铜矿", "银矿", "金矿"};
        loc.kind = what - 10;
        loc.name = ToGbk(kOres[loc.kind - 1]);
        loc.occupant = HolderId(lord, OreHolderAt(lord, area, page, spot));
    } else {
        loc.kind = AreaLocKind::CitySite;
        loc.name = ToGbk("空地");
    }
    return loc;
}

Fighter MakeDefender(const Defender& who, int cell, int level)
{
    Fighter fighter;
    fighter.location = cell;
    fighter.name = ToGbk(who.name);
    fighter.attackKind = who.attackKind;
    fighter.figure = kFigures + who.cast;
    fighter.portrait = kBustPictures + who.cast;
    fighter.hpMax = fighter.hp = 30 * level + 300;
    fighter.attack = 5 * level + 100;
    fighter.anger = 50;
    fighter.skill = FightSkill::First + (who.cast + cell) % (FightSkill::Last - FightSkill::First + 1);
    return fighter;
}

/// The holder's city as its formation defends it, the same heroes that the site's details show.
FightSide CitySide(int holder)
{
    const Holder& who = kHolders[holder];
    FightSide side;
    side.name = ToGbk(who.name);
    side.level = who.level;
    side.head = kHeadPictures + CityDefender(holder, 0).cast;
    for (int cell = 0; cell < kCityDefenders; ++cell)
        side.fighters.push_back(MakeDefender(CityDefender(holder, cell), cell, who.level));
    return side;
}

FightSide OreGuardSide(int kind)
{
    const int level = kOreGuardLevels[kind - AreaLocKind::CopperOre];
    FightSide side;
    side.name = ToGbk(kOreGuards[0].name);
    side.level = level;
    side.head = kHeadPictures + kOreGuards[0].cast;
    for (size_t i = 0; i < std::size(kOreGuards); ++i)
        side.fighters.push_back(MakeDefender(kOreGuards[i], kOreGuardCells[i], level));
    return side;
}

} // namespace

bool IsArea(int area)
{
    return area >= 1 && area <= kAreas;
}

std::optional<std::vector<SAreaLocInfo>> Page(const Lord& lord, int area, int page)
{
    if (!IsArea(area) || page < 0 || page >= kPages)
        return std::nullopt;
    std::vector<SAreaLocInfo> locs;
    for (int spot = 0; spot < kAreaPageLocs; ++spot)
        locs.push_back(MakeLoc(lord, area, page, spot));
    return locs;
}

std::optional<SAreaLocInfo> Location(const Lord& lord, int area, int locId)
{
    if (!IsArea(area) || locId < 1 || locId > kPages * kAreaPageLocs)
        return std::nullopt;
    return MakeLoc(lord, area, (locId - 1) / kAreaPageLocs, (locId - 1) % kAreaPageLocs);
}

std::optional<SAreaSiteInfo> Site(const Lord& lord, int area, int locId)
{
    const auto loc = Location(lord, area, locId);
    if (!loc || loc->kind != AreaLocKind::CitySite || loc->occupant <= 0)
        return std::nullopt;
    SAreaSiteInfo site{};
    SAreaSiteOwner& owner = site.owner;
    owner.actorId = loc->occupant;
    owner.name = loc->name;
    owner.level = loc->cityLevel;
    const int holder = loc->occupant - kFirstHolderId;
    const bool own = loc->occupant == lord.Prop(en_Creature_PropID_ActorID);
    if (own) {
        owner.country = lord.Prop(en_Creature_PropID_CountryID);
        owner.online = 1;
    } else if (holder >= 0 && holder < static_cast<int>(std::size(kHolders))) {
        const Holder& who = kHolders[holder];
        owner.country = who.country;
        owner.online = who.online;
        owner.hasMaster = *who.master != '\0';
        owner.masterName = ToGbk(who.master);
        owner.silverShare = SilverShare(holder);
        owner.killValue = KillValue(holder);
    }
    owner.power = owner.level * 420;
    site.rank = own ? 1 : holder + 2;
    site.title = ToGbk(owner.level >= 50 ? "太守" : "县令");
    FillFormation(site.cells, own ? 0 : holder);
    return site;
}

namespace {

/// What an ore yields an hour, by its kind.
int32_t OrePerHour(int kind)
{
    return 200 + 300 * (kind - 1);
}

} // namespace

std::optional<SAreaOreLocDetail> FreeOre(const Lord& lord, int area, int locId)
{
    const auto loc = Location(lord, area, locId);
    if (!loc || loc->kind == AreaLocKind::CitySite || loc->occupant > 0)
        return std::nullopt;
    SAreaOreLocDetail ore{};
    ore.kind = static_cast<uint8_t>(loc->kind);
    ore.info.name = loc->name;
    ore.info.outputPerHour = OrePerHour(loc->kind);
    return ore;
}

std::optional<SAreaOreLocOccupant> HeldOre(const Lord& lord, int area, int locId)
{
    const auto loc = Location(lord, area, locId);
    if (!loc || loc->kind == AreaLocKind::CitySite || loc->occupant <= 0)
        return std::nullopt;
    SAreaOreLocOccupant ore{};
    ore.kind = static_cast<uint8_t>(loc->kind);
    ore.holderId = loc->occupant;
    const int holder = loc->occupant - kFirstHolderId;
    if (loc->occupant == lord.Prop(en_Creature_PropID_ActorID)) {
        ore.holderName = lord.Name();
        ore.figureA = lord.Prop(en_Creature_PropID_Level);
        ore.country = lord.Prop(en_Creature_PropID_CountryID);
        ore.online = 1;
        ore.secondName = ToGbk("无");
    } else if (holder >= 0 && holder < static_cast<int>(std::size(kHolders))) {
        const Holder& who = kHolders[holder];
        ore.holderName = ToGbk(who.name);
        ore.figureA = who.level;
        ore.country = who.country;
        ore.online = who.online;
        ore.figureC = holder;
        ore.secondName = ToGbk(*who.master != '\0' ? who.master : "无");
    }
    // The hold runs out some hours after it was taken.
    ore.secondsLeft = 2 * 3600 + 900 * (locId % 5) + 37;
    ore.outputPerHour = OrePerHour(loc->kind);
    ore.figureB = ore.figureA * 420;
    FillFormation(ore.cells, std::max(holder, 0));
    return ore;
}

std::optional<Raid> RaidOn(const Lord& lord, int area, int locId)
{
    const auto loc = Location(lord, area, locId);
    if (!loc || (loc->occupant > 0 && loc->occupant == lord.Prop(en_Creature_PropID_ActorID)))
        return std::nullopt;
    const int holder = loc->occupant - kFirstHolderId;
    const bool held = loc->occupant > 0 && holder >= 0 && holder < static_cast<int>(std::size(kHolders));
    if (loc->kind == AreaLocKind::CitySite) {
        if (!held)
            return std::nullopt;
        return Raid{CitySide(holder), kHolders[holder].level * kSilverPerLevel * SilverShare(holder) / 100,
                    KillValue(holder)};
    }
    if (loc->kind < AreaLocKind::CopperOre || loc->kind > AreaLocKind::GoldOre)
        return std::nullopt;
    const int silver = kOreSilver[loc->kind - AreaLocKind::CopperOre];
    // A player who holds an ore defends it with the formation of its city.
    return Raid{held ? CitySide(holder) : OreGuardSide(loc->kind), silver, 0};
}

} // namespace server::areas
