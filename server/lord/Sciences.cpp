/*
 * Keeps the sciences a lord knows, including one for each of its formations, and sends them to the
 * client. StartSciences copies formations into the science list, so lord.formations must be filled
 * before it runs. Afterwards SetScienceLevel keeps a formation and its science at the same level.
 */
#include "server/lord/Sciences.h"

#include "core/text/Gbk.h"
#include "server/lord/Formations.h"

namespace server {
namespace {

constexpr int kFirstIcon = 5101;
constexpr int kIcons = 12;

struct Science {
    int id;
    const char* name;
    int type;
    int effectPerLevel;
    int firstSkill;
    int maxLevel;
    int newcomerLevel; ///< 0: not known
    int veteranLevel;
};

// A newcomer knows only 101 and 102 of these, a veteran all six.
constexpr Science kSciences[] = {
    {101, "利刃", ScienceType::Attribute, 10, 0, 60, 1, 20}, {102, "坚甲", ScienceType::Attribute, 8, 0, 60, 1, 18},
    {103, "奇谋", ScienceType::Attribute, 10, 0, 60, 0, 15}, {104, "明心", ScienceType::Attribute, 8, 0, 60, 0, 12},
    {105, "练兵", ScienceType::Attribute, 50, 0, 30, 0, 30}, {601, "战法精要", ScienceType::Skill, 0, 1, 6, 0, 3},
};

constexpr int kFormationMaxLevel = 20;
/// The client divides the effect of the last four formations by 48.
constexpr int kFormationEffects[] = {2, 2, 2, 2, 96, 96, 96, 96};

// Stores the record and returns the stored one, so that callers can add the effect and the skill.
// The icon depends on how many sciences are known before this one: the first gets 5101, the
// twelfth 5112, and the thirteenth 5101 again.
SScienceRecord& Learn(Lord& lord, int id, std::string_view name, int type, int level, int maxLevel)
{
    SScienceRecord science{};
    science.id = id;
    science.name = name;
    science.type = type;
    science.icon = kFirstIcon + static_cast<int>(lord.sciences.size()) % kIcons;
    science.level = level;
    science.maxLevel = maxLevel;
    science.meritBase = 100;
    science.meritPerLevel = 50;
    return lord.sciences[id] = science;
}

} // namespace

void SetScienceLevel(Lord& lord, int id, int level)
{
    // A science that the lord doesn't know is left alone and nothing is sent.
    SScienceRecord* science = Find(lord.sciences, id);
    if (!science)
        return;
    science->level = level;
    if (science->type == ScienceType::Formation)
        SetFormationLevel(lord, id, level);
    // The science window redraws at the record, scripts wait for the upgrade.
    lord.Act(Action::UpgradeScience, SScienceUpgraded{id, level});
    lord.Act(Action::ScienceInfo, *science);
}

void StartSciences(Lord& lord)
{
    for (const Science& row : kSciences) {
        const int level = lord.identity.veteran ? row.veteranLevel : row.newcomerLevel;
        if (level == 0)
            continue;
        SScienceRecord& science = Learn(lord, row.id, ToGbk(row.name), row.type, level, row.maxLevel);
        science.effectPerLevel = row.effectPerLevel;
        science.firstSkill = row.firstSkill;
    }
    // The effect is picked by distance from the first formation, so ids must lie within the eight
    // entries. The fifth gets 96, which the client's division by 48 turns into 2.
    for (const auto& [id, formation] : lord.formations)
        Learn(lord, id, formation.name.View(), ScienceType::Formation, formation.level, kFormationMaxLevel)
            .effectPerLevel = kFormationEffects[id - kFirstFormation];
}

void SendSciences(Lord& lord)
{
    lord.Act(Action::ScienceInfo, Records(lord.sciences));
}

} // namespace server
