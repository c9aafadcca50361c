// The formations: heroes are set on the cells that the formation's level has opened, and one formation fights.

#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Formations.h"
#include "server/lord/Heroes.h"

namespace server {
namespace {

/// The position that takes a hero out of the formation.
constexpr int kOffTheGrid = -1;

// Returns a pointer into the formation itself, so that PlaceHero can change the cell, or null if
// the hero is not on the grid.
SNineGirdCell* CellOf(SNineGirdRecord& formation, int heroId)
{
    for (SNineGirdCell& cell : formation.cells)
        if (cell.heroId == heroId)
            return &cell;
    return nullptr;
}

void PlaceHero(Session& session, int32_t formationId, int32_t heroId, int32_t position)
{
    Lord& lord = session.GetLord();
    SNineGirdRecord* formation = Find(lord.formations, formationId);
    if (!formation)
        return session.Refuse("没有这个阵形"_gbk);
    if (!FindHero(lord, heroId))
        return session.Refuse("没有这名武将"_gbk);
    const bool ownHero = heroId == OwnHero(lord).DbId();
    SNineGirdCell* from = CellOf(*formation, heroId);
    if (position == kOffTheGrid) {
        // Taking out a hero who is not there changes nothing and needs no answer.
        if (!from)
            return;
        if (ownHero)
            return session.Refuse("主公不能离开阵形"_gbk);
        // Zero marks an empty cell.
        from->heroId = 0;
        return SendFormation(lord, *formation);
    }
    SNineGirdCell* to = FindCell(*formation, position);
    if (!to || !to->IsOpen())
        return session.Refuse("这个格子尚未开启"_gbk);
    if (to == from)
        return;
    // If hero 7 moves onto the cell of hero 9, 9 gets the old cell of 7. If the target is empty,
    // its zero is copied and the old cell becomes empty.
    if (from) {
        // Within the formation two heroes change places.
        from->heroId = to->heroId;
    } else if (to->heroId == OwnHero(lord).DbId()) {
        // A hero from outside pushes the occupant out of the formation, so the lord's own hero may
        // not be replaced this way, though it may change places.
        return session.Refuse("主公不能离开阵形"_gbk);
    }
    to->heroId = heroId;
    SendFormation(lord, *formation);
}

void ChooseBattleFormation(Session& session, int32_t formationId)
{
    Lord& lord = session.GetLord();
    // Checked before the loop, which would otherwise clear the flag of every formation and leave
    // none to fight.
    if (!Find(lord.formations, formationId))
        return session.Refuse("没有这个阵形"_gbk);
    // Every formation is written, so the one that fought before loses its flag in the same pass.
    for (auto& [id, formation] : lord.formations)
        formation.inBattle = id == formationId;
    lord.Act(Action::SetBattleFormation, int32_t{formationId});
}

} // namespace

void RegisterFormation(Registry& on)
{
    on.Command(Command::OptionFormation, PlaceHero);
    on.Command(Command::SetBattleFormation, ChooseBattleFormation);
}

} // namespace server
