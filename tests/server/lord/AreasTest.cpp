/*
 * Checks what a raid on a location of an area meets and yields. The test finds a location of each
 * kind by searching the area's pages, asks areas::RaidOn about it, and compares the answer with
 * what the site or ore window shows. The raider's properties must be set before the search, since
 * the predicates tell its own, free and foreign locations apart by occupant.
 */
#include "server/lord/Areas.h"

#include "protocol/Properties.h"
#include "server/lord/Profile.h"
#include "tests/support/DecodedFight.h"

#include <gmock/gmock.h>

namespace {

using namespace server;

constexpr int kArea = 3;

/// The first location of the area that `wanted` picks.
int FindLoc(const Lord& lord, const std::function<bool(const SAreaLocInfo&)>& wanted)
{
    for (int page = 0; page < areas::kPages; ++page) {
        const auto locs = areas::Page(lord, kArea, page);
        for (const SAreaLocInfo& loc : *locs)
            if (wanted(loc))
                return loc.locId;
    }
    return -1;
}

TEST(AreaRaids, AHeldCityIsDefendedByTheFormationItsSiteShowsAndAnOreByItsGuards)
{
    Lord lord({.id = 1, .name = "raider"});
    lord.SetProp(en_Creature_PropID_AreaID, kArea);
    // The raider is actor 7, so an occupant of 7 is the raider, one above 7 another player, and
    // one of 0 or less nobody.
    lord.SetProp(en_Creature_PropID_ActorID, 7);

    const int own = FindLoc(lord, [](const SAreaLocInfo& loc) { return loc.occupant == 7; });
    const int free =
        FindLoc(lord, [](const SAreaLocInfo& loc) { return loc.kind == AreaLocKind::CitySite && loc.occupant <= 0; });
    const int held = FindLoc(lord, [](const SAreaLocInfo& loc) { return loc.occupant > 7; });
    const int ore = FindLoc(lord, [](const SAreaLocInfo& loc) {
        return loc.kind >= AreaLocKind::CopperOre && loc.kind <= AreaLocKind::GoldOre && loc.occupant <= 0;
    });
    const int heldOre = FindLoc(lord, [](const SAreaLocInfo& loc) {
        return loc.kind >= AreaLocKind::CopperOre && loc.kind <= AreaLocKind::GoldOre && loc.occupant > 7;
    });
    // None of these can be raided: the raider's own place, an empty city site, and the two numbers
    // just outside the range from 1 to kPages * kAreaPageLocs.
    for (const int locId : {own, free, 0, areas::kPages * kAreaPageLocs + 1})
        EXPECT_FALSE(areas::RaidOn(lord, kArea, locId)) << locId;
    EXPECT_FALSE(areas::RaidOn(lord, 0, held));

    const auto city = areas::RaidOn(lord, kArea, held);
    const auto site = areas::Site(lord, kArea, held);
    ASSERT_TRUE(city && site);
    EXPECT_EQ(city->defenders.name, site->owner.name.View());
    // Copies: the site is packed.
    const int level = site->owner.level;
    const int share = site->owner.silverShare;
    const int killValue = site->owner.killValue;
    EXPECT_EQ(city->defenders.level, level);
    // The loot follows level and share: level 30 with a share of 20 gives 30 * 1000 * 20 / 100 =
    // 6000.
    EXPECT_EQ(city->silver, level * 1000 * share / 100);
    EXPECT_EQ(city->killValue, killValue);
    std::vector<int> shown;
    // Each filled cell becomes one number, cell first: cell 4 with the picture kHeadPictures + 12
    // gives 400012. Fighters are coded alike with kFigures as their base, so the lists agree only
    // if places, figures and order all match.
    for (int cell = 0; cell < kAreaPageLocs; ++cell)
        if (site->cells[cell].imageId > 0)
            shown.push_back(cell * 100000 + site->cells[cell].imageId - kHeadPictures);
    std::vector<int> fighting;
    for (const Fighter& fighter : city->defenders.fighters)
        fighting.push_back(fighter.location * 100000 + fighter.figure - kFigures);
    EXPECT_EQ(fighting, shown);

    const auto guarded = areas::RaidOn(lord, kArea, ore);
    ASSERT_TRUE(guarded);
    EXPECT_EQ(guarded->defenders.fighters.size(), 3u);
    EXPECT_EQ(guarded->killValue, 0);

    // A player's ore is defended by the formation of its city, which its window shows.
    const auto raided = areas::RaidOn(lord, kArea, heldOre);
    const auto shownOre = areas::HeldOre(lord, kArea, heldOre);
    ASSERT_TRUE(raided && shownOre);
    std::vector<int> oreCells;
    for (int cell = 0; cell < kAreaPageLocs; ++cell)
        if (shownOre->cells[cell].imageId > 0)
            oreCells.push_back(cell * 100000 + shownOre->cells[cell].imageId - kHeadPictures);
    std::vector<int> oreFighters;
    for (const Fighter& fighter : raided->defenders.fighters)
        oreFighters.push_back(fighter.location * 100000 + fighter.figure - kFigures);
    EXPECT_EQ(oreFighters, oreCells);

    // Both battles are written down as records that the client reads.
    for (const FightSide& side : {city->defenders, guarded->defenders}) {
        FightOutcome outcome;
        const Buffer record = ComposeFight(city->defenders, side, 5, {.silver = 1}, outcome);
        EXPECT_TRUE(DecodeFight(record).accepted);
    }
}

} // namespace
