/*
 * Keeps the lord's battle formations: which grid positions each type uses, which of them its level
 * makes usable, and who stands there. SetFormationLevel is the way in for a new formation as well
 * as for a changed level, and sends the result to the client. StartFormations builds the opening
 * set through it and needs the lord's heroes to exist already, because a new formation is made
 * with the own hero in its first place.
 */
#include "server/lord/Formations.h"

#include "core/text/Gbk.h"
#include "server/lord/Heroes.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kPlaces = 5;

struct FormationType {
    const char* name;
    int freePlaces;     ///< open at any level
    int grids[kPlaces]; ///< in the order in which they open
};

constexpr FormationType kFormationTypes[] = {
    {"鱼鳞阵", 2, {4, 1, 3, 5, 7}}, {"长蛇阵", 1, {4, 0, 8, 1, 7}}, {"锋矢阵", 2, {4, 1, 7, 6, 8}},
    {"偃月阵", 1, {4, 0, 2, 3, 5}}, {"锥形阵", 1, {1, 3, 5, 6, 8}}, {"八卦阵", 1, {4, 0, 2, 6, 8}},
    {"七星阵", 1, {4, 0, 3, 5, 8}}, {"雁行阵", 1, {7, 3, 5, 0, 2}},
};

// By place, not by grid: a type with two free places has three usable at level 5, and all five at
// level 10.
constexpr int kLevelForPlace[kPlaces] = {1, 2, 5, 7, 10};

constexpr int kVeteranBattleLevel = 10;
constexpr int kVeteranFighters = 4;

SNineGirdRecord MakeFormation(Lord& lord, int id, const FormationType& type)
{
    SNineGirdRecord formation{};
    formation.name = ToGbk(type.name);
    formation.id = id;
    // The first formation a lord gets becomes the one in battle; later ones find the map filled.
    formation.inBattle = lord.formations.empty();
    for (int cell = 0; cell < kNineGirdCells; ++cell)
        formation.cells[cell].gridId = kNineGirdCellOrder[cell];
    FindCell(formation, type.grids[0])->heroId = OwnHero(lord).DbId();
    return formation;
}

} // namespace

SNineGirdRecord& BattleFormation(Lord& lord)
{
    for (auto& [id, formation] : lord.formations)
        if (formation.inBattle)
            return formation;
    // With none marked, the first one serves. The lord must have at least one formation, or there
    // is nothing to refer to.
    return lord.formations.begin()->second;
}

SNineGirdCell* FindCell(SNineGirdRecord& formation, int gridId)
{
    for (SNineGirdCell& cell : formation.cells)
        if (cell.gridId == gridId)
            return &cell;
    return nullptr;
}

void SetFormationLevel(Lord& lord, int id, int level)
{
    if (id < kFirstFormation || id - kFirstFormation >= std::ssize(kFormationTypes))
        return;
    const FormationType& type = kFormationTypes[id - kFirstFormation];
    // The argument is made even when the id exists, but try_emplace then drops it, so the heroes
    // already placed survive a change of level. It is also made before the insertion, which is why
    // MakeFormation can still see an empty map.
    SNineGirdRecord& formation = lord.formations.try_emplace(id, MakeFormation(lord, id, type)).first->second;
    formation.level = level;
    for (int place = 0; place < kPlaces; ++place) {
        SNineGirdCell& cell = *FindCell(formation, type.grids[place]);
        cell.opened = true;
        cell.usable = place < type.freePlaces || level >= kLevelForPlace[place];
    }
    SendFormation(lord, formation);
}

void SendFormation(Lord& lord, const SNineGirdRecord& formation)
{
    lord.Act(Action::NineGird, formation);
}

void StartFormations(Lord& lord)
{
    if (!lord.identity.veteran)
        return SetFormationLevel(lord, kFirstFormation, 1);

    // Levels run from 10 for the first formation down to 3 for the eighth.
    for (int i = 0; i < std::ssize(kFormationTypes); ++i)
        SetFormationLevel(lord, kFirstFormation + i, kVeteranBattleLevel - i);
    auto hero = lord.heroes.begin();
    // Fills grids 4, 1, 3 and 5 in the order of the hero list, fewer if the heroes run out. This
    // happens after SetFormationLevel has sent the formation and is not announced here.
    for (int place = 0; place < kVeteranFighters && hero != lord.heroes.end(); ++place, ++hero)
        FindCell(BattleFormation(lord), kFormationTypes[0].grids[place])->heroId = hero->DbId();
}

void SendFormations(Lord& lord)
{
    lord.Act(Action::NineGird, Records(lord.formations));
}

} // namespace server
