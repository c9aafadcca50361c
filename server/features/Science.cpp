// The sciences: a level costs army merit and needs a building of some level, as the client's table of science
// levels says too.

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Buildings.h"
#include "server/lord/Sciences.h"

namespace server {
namespace {

struct Need {
    int building;
    int level;
};

/// The building that a science's next level needs; the same rule made the client's table.
Need NeedFor(const SScienceRecord& science, int level)
{
    switch (science.type) {
    case ScienceType::Skill:
        return {en_BuildingID_JunJiChu, level * 10};
    case ScienceType::Formation:
        return {en_BuildingID_XC, level * 2};
    default:
        return {en_BuildingID_MainCastle, level};
    }
}

void Upgrade(Session& session, int32_t id)
{
    Lord& lord = session.GetLord();
    const SScienceRecord* science = Find(lord.sciences, id);
    if (!science)
        return session.Refuse("没有这项科技"_gbk);
    if (science->level >= science->maxLevel)
        return session.Refuse("该科技已达最高等级"_gbk);
    const int next = science->level + 1;
    const Need need = NeedFor(*science, next);
    if (BuildingLevel(lord, need.building) < need.level)
        return session.Refuse(Format("建筑等级不足，需要%d级"_gbk, need.level));
    const int64_t merit = int64_t{science->meritBase} + int64_t{science->level} * science->meritPerLevel;
    if (!lord.Pay(en_Creature_PropID_ArmyMerit, merit))
        return;
    SetScienceLevel(lord, id, next);
}

} // namespace

void RegisterScience(Registry& on)
{
    on.Command(Command::UpgradeScience, Upgrade);
}

} // namespace server
