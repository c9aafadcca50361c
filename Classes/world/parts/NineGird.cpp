/*
 * Places heroes on a grid whose cells carry their own numbers, and reads and writes the grid's
 * properties. The constructor numbers the cells; CellAt then finds them by gridId, not by place in
 * the array. Placing, moving, removing and finding heroes go through OpenCellAt or OpenCellOf, so
 * a cell that fails IsOpen counts as missing.
 */
#include "world/parts/NineGird.h"

#include "protocol/PropertyTables.h"
#include "world/parts/Lookup.h"

// The unnamed parameter merely picks the overload for this record type. Name and Spare5 have no
// row, so GetPropStr and GetPropNum read them directly.
static const PropertyField* FindProperty(const SNineGirdRecord&, int id)
{
    using enum PropertyField::Access;
    static constexpr PropertyField kFields[] = {
        {NineGirdProp::Id, offsetof(SNineGirdRecord, id), Write},
        {NineGirdProp::Level, offsetof(SNineGirdRecord, level), Write},
        {NineGirdProp::Spare3, offsetof(SNineGirdRecord, prop3), Write},
        {NineGirdProp::InBattle, offsetof(SNineGirdRecord, inBattle), Write},
    };
    return property_tables::Find(id, kFields);
}

namespace {

constexpr int kNoHero = 0;

// Serves const and non-const records alike, and the result is const to match. A number off the
// grid gives null even if a cell carries it.
template <class Record>
auto* CellAt(Record& record, int gridId)
{
    const bool onGrid = gridId >= 0 && gridId < kNineGirdCells;
    return Nth(record.cells, 0, [=](const SNineGirdCell& cell) { return onGrid && cell.gridId == gridId; });
}

template <class Record>
auto* OpenCellAt(Record& record, int gridId)
{
    auto* cell = CellAt(record, gridId);
    return cell && cell->IsOpen() ? cell : nullptr;
}

template <class Record>
auto* OpenCellOf(Record& record, int heroId)
{
    return Nth(record.cells, 0, [=](const SNineGirdCell& cell) { return cell.IsOpen() && cell.heroId == heroId; });
}

} // namespace

CNineGird::CNineGird()
{
    // Later look-ups compare against these numbers, so they must be set before a hero is placed.
    for (int cell = 0; cell < kNineGirdCells; ++cell)
        m_record.cells[cell].gridId = kNineGirdCellOrder[cell];
}

int CNineGird::GetPropNum(int id) const
{
    return id == NineGirdProp::Spare5 ? int{m_record.prop5} : ReadProperty(m_record, id).value_or(-1);
}

void CNineGird::SetPropNum(int id, int value)
{
    WriteProperty(m_record, id, value);
}

std::string_view CNineGird::GetPropStr(int id) const
{
    return id == NineGirdProp::Name ? m_record.name.Text() : std::string_view();
}

int CNineGird::GetGirdState(int gridId) const
{
    const SNineGirdCell* cell = CellAt(m_record, gridId);
    if (!cell)
        return GirdState::None;
    // Tested before usable, so a cell that is neither opened nor usable reads as Closed, not
    // Locked.
    if (!cell->opened)
        return GirdState::Closed;
    return cell->usable ? GirdState::Open : GirdState::Locked;
}

bool CNineGird::AddHero(int gridId, int heroId)
{
    SNineGirdCell* cell = OpenCellAt(m_record, gridId);
    // Replaces the hero that stood there, if any.
    if (cell)
        cell->heroId = heroId;
    return cell != nullptr;
}

bool CNineGird::MoveHero(int heroId, int gridId)
{
    SNineGirdCell* source = OpenCellOf(m_record, heroId);
    SNineGirdCell* target = OpenCellAt(m_record, gridId);
    if (!source || !target || source->gridId == gridId)
        return false;
    // Swaps the two. With hero 7 on cell 2 and hero 9 on cell 5, MoveHero(7, 5) leaves 9 on 2 and
    // 7 on 5; an empty target leaves the source empty. The source is written first, while the
    // target still holds its old hero.
    source->heroId = target->heroId;
    target->heroId = heroId;
    return true;
}

bool CNineGird::RemovHero(int heroId)
{
    SNineGirdCell* cell = OpenCellOf(m_record, heroId);
    if (cell)
        cell->heroId = kNoHero;
    return cell != nullptr;
}

bool CNineGird::IsInNineGird(int heroId) const
{
    return OpenCellOf(m_record, heroId) != nullptr;
}

int CNineGird::GetHeroPos(int heroId) const
{
    const SNineGirdCell* cell = OpenCellOf(m_record, heroId);
    return cell ? int{cell->gridId} : -1;
}

int CNineGird::GetHeroByPos(int gridId) const
{
    const SNineGirdCell* cell = OpenCellAt(m_record, gridId);
    return cell ? int{cell->heroId} : kNoHero;
}

// Turns a place in the array into the number that the other methods expect; -1 past either end.
int CNineGird::GetGirdIdByTag(int cellIndex) const
{
    const SNineGirdCell* cell = Nth(m_record.cells, cellIndex);
    return cell ? int{cell->gridId} : -1;
}
