#include "server/lord/Vassals.h"

#include "core/text/Gbk.h"

namespace server {
namespace {

constexpr int kMasterTitle = 6;
constexpr int kMasterBody = 3001;
constexpr int32_t kMasterId = 9001;

SFailGeneralContext General(int32_t id, int32_t body, int32_t level, int32_t title, std::string_view name,
                            int32_t silver, int32_t seconds)
{
    SFailGeneralContext general{};
    general.generalId = id;
    general.bodyPicture = body;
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
    if (relation.settled)
        return relation;
    relation.settled = true;
    for (SFailGeneralContext& cell : relation.cells)
        cell.generalId = kNoFailGeneral;
    if (asVassal) {
        SMasterContext master{};
        master.masterId = kMasterId;
        master.name = ToGbk("萧怀远");
        master.bodyPicture = kMasterBody;
        master.shownValue = 62;
        master.titleId = kMasterTitle;
        master.secondsLeft = 6 * 3600;
        master.secondValue = 1200;
        master.collected = 300;
        master.buyOffGold = 100;
        relation.master = master;
    } else {
        relation.cells[0] = General(9002, 3004, 55, 4, ToGbk("林婉儿"), 800, 5 * 3600);
        relation.cells[1] = General(9003, 3003, 48, 3, ToGbk("苏子瑜"), 650, 3 * 3600 + 1800);
    }
    return relation;
}

} // namespace server
