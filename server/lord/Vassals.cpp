/*
 * Builds a lord's vassalage the first time it is asked for and returns the stored one from then
 * on.
 */
#include "server/lord/Vassals.h"

#include "core/text/Gbk.h"

namespace server {
namespace {

constexpr int kMasterTitle = 6;
constexpr int kMasterBody = 3001;
constexpr int32_t kMasterId = 9001;

SSubordinateSenceContext General(int32_t id, int32_t body, int32_t level, int32_t title, std::string_view name,
                                 int32_t silver, int32_t seconds)
{
    SSubordinateSenceContext general{};
    general.generalId = id;
    general.figureId = body;
    general.shownValue = level;
    general.titleId = title;
    general.name = name;
    general.silver = silver;
    general.secondsLeft = seconds;
    return general;
}

} // namespace

Vassalage& VassalageOf(Lord& lord, bool asVassal)
{
    Vassalage& relation = lord.State<Vassalage>();
    // The flag asVassal counts on the first call alone; later calls return the settled relation
    // whatever they pass.
    if (relation.settled)
        return relation;
    relation.settled = true;
    // A zero id is not the mark for an empty cell, so each cell gets the mark before two are
    // filled. A vassal's cells all keep it.
    for (SSubordinateSenceContext& cell : relation.cells)
        cell.generalId = kNoFailGeneral;
    if (asVassal) {
        SMasterSenceContext master{};
        master.masterId = kMasterId;
        master.name = ToGbk("萧怀远");
        master.figureId = kMasterBody;
        master.shownValue = 62;
        master.titleId = kMasterTitle;
        master.secondsLeft = 6 * 3600;
        master.secondValue = 1200;
        master.collected = 300;
        master.buyOffGold = 100;
        relation.master = master;
    } else {
        relation.cells[0] = General(9002, 3004, 55, 4, ToGbk("林婉儿"), 800, 5 * 3600);
        // Three and a half hours, 12600 seconds; the third cell stays empty.
        relation.cells[1] = General(9003, 3003, 48, 3, ToGbk("苏子瑜"), 650, 3 * 3600 + 1800);
    }
    return relation;
}

} // namespace server
