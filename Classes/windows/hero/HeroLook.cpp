/*
 * Turns a hero's properties into the texts, colours and sprites that the hero windows show. The
 * text and colour functions keep no state: they read the hero through PropOf, or a config table,
 * and return a value or write it straight into a label. The equipment glow is a pair of calls that
 * share only a tag rule, so what AddEquipGlow puts on a window RemoveEquipGlows can find again.
 * LoadEquipGlowFrames has to run first, since the glow's animation is looked up among the loaded
 * sprite frames.
 */
#include "windows/hero/HeroLook.h"

#include "IConfigDataCenter.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "ui/XPanel.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "world/Lord.h"

namespace {

/// The rates are kept in 48ths of a per cent.
constexpr int kRateDivisor = 48;

/// A base value with what the equipment and growth add to it.
struct SGrownProp {
    int child;
    int base;
    int equipment;
    int growth;
};

// Children 9 to 11 here and 12 to 21 in kPlainProps together cover HeroPropLabel::First to Last,
// so a label added or moved must be changed in the page's layout too.
constexpr SGrownProp kGrownProps[] = {
    {9, en_Creature_PropID_Strength, en_Creature_PropID_EquipStrength_Eff, en_Creature_PropID_Strength_Grow},
    {10, en_Creature_PropID_LeaderAbility, en_Creature_PropID_EquipLeaderAbility_Eff,
     en_Creature_PropID_LeaderAbility_Grow},
    {11, en_Creature_PropID_Intellect, en_Creature_PropID_EquipIntellect_Eff, en_Creature_PropID_Intellect_Grow},
};

struct SPlainProp {
    int child;
    int id;
    bool rate; ///< Shown as a whole percentage.
};

constexpr SPlainProp kPlainProps[] = {
    {12, en_Creature_PropID_Hp_Cur, false},           {13, en_Creature_PropID_PhysicalAttack, false},
    {14, en_Creature_PropID_PhysicalDefence, false},  {15, en_Creature_PropID_MagicAttack, false},
    {16, en_Creature_PropID_MagicDefence, false},     {17, en_Creature_PropID_CritValue_Cur, true},
    {18, en_Creature_PropID_HitValue_Cur, true},      {19, en_Creature_PropID_BeatBackValue_Cur, true},
    {20, en_Creature_PropID_TenacityValue_Cur, true}, {21, en_Creature_PropID_DodgeValue_Cur, true},
};

constexpr engine::Color kLordHeroColor{255, 255, 0};
constexpr engine::Color kTrainingColor{255, 0, 0};
constexpr engine::Color kRestingColor{15, 107, 80};

struct SGlow {
    const char* sheet;
    const char* prefix;
    int tagOffset;
};
constexpr SGlow kOrangeGlow{"windows/equip_orange.plist", "equip_orange_", EquipGlow::OrangeTag};
constexpr SGlow kPurpleGlow{"windows/equip_purple.plist", "equip_purple_", EquipGlow::PurpleTag};
constexpr int kGlowFrames = 8;
constexpr float kGlowFrameSeconds = 0.1f;

} // namespace

engine::Color HeroNameColor(const IThing& hero)
{
    // Tested before the quality, so a lord's own hero is yellow even when its quality is orange.
    if (PropOf(&hero, en_Creature_PropID_IsActorHero) != 0)
        return kLordHeroColor;
    switch (PropOf(&hero, en_Creature_PropID_QualityID)) {
    case HeroQuality::Blue:
        return {16, 173, 255};
    case HeroQuality::Purple:
        return {220, 78, 250};
    case HeroQuality::Orange:
        return {255, 108, 0};
    default:
        return {255, 255, 255};
    }
}

std::string OfficialTitleText(int titleId)
{
    const IConfigDataCenter* tables = g_GlobalClient.GetConfigDataCenter();
    // A missing table centre and an unknown title both end in the same "无", so callers always get
    // a text to show.
    const SGover* rank = tables ? tables->GetGoverInfo(titleId) : nullptr;
    return rank ? ToGbk(rank->officialTitle) : std::string("无"_gbk);
}

void ShowTrainingState(XPanel& window, int control, const IThing& hero)
{
    // Only the value 1 counts as training; any other value of the flag shows as resting.
    if (PropOf(&hero, en_Creature_PropID_TrainingFlag) == 1)
        window.SetText(control, "训练中"_gbk, kTrainingColor);
    else
        window.SetText(control, "休息中"_gbk, kRestingColor);
}

std::string OccupationText(int occupation)
{
    switch (occupation) {
    case Occupation::Warrior:
        return "猛士"_gbk;
    case Occupation::Strategist:
        return "策士"_gbk;
    default:
        return "未知"_gbk;
    }
}

std::string HeroTabName(const IHero& hero)
{
    return PropOf(&hero, en_Creature_PropID_IsActorHero) == 1 ? std::string("主角"_gbk) : std::string(hero.GetName());
}

const TiXmlElement* FindSkillIntro(const CXmlParser& introduce, int skillId)
{
    // The first matching row wins. The row's kind is compared as well as its number, and a skill
    // without a row gives null, which the caller has to check.
    for (const TiXmlElement* row : ChildElements(introduce.GetRootNode()))
        if (std::string_view(row->Value()) == "skill" && IntAttribute(row, "skill") == skillId)
            return row;
    return nullptr;
}

void ShowHeroProperties(XPanel& page, const IThing& hero)
{
    for (const SGrownProp& prop : kGrownProps) {
        const int base = PropOf(&hero, prop.base);
        // Summed wide: the two are the server's, and each may be near the top of an int.
        const int64_t added = int64_t{PropOf(&hero, prop.equipment)} + PropOf(&hero, prop.growth);
        // The bonus is shown only when it is above zero: base 100 with equipment 30 and growth 12
        // reads "100(+42)", while a sum of zero or less leaves just "100".
        page.SetText(prop.child, added > 0 ? Format("%d(+%d)", base, added) : Format("%d", base));
    }
    for (const SPlainProp& prop : kPlainProps) {
        const int value = PropOf(&hero, prop.id);
        // Integer division drops the fraction: a rate of 527 gives 10 (527 / 48 = 10.98) and reads
        // "10%", and anything from 0 to 47 reads "0%".
        page.SetText(prop.child, prop.rate ? Format("%d%%", value / kRateDivisor) : Format("%d", value));
    }
}

void LoadEquipGlowFrames()
{
    for (const SGlow& glow : {kOrangeGlow, kPurpleGlow})
        engine::spriteFrames().addSheet(glow.sheet);
}

bool AddEquipGlow(engine::Node& window, const XViewBoxs& grid, const XViewbox& cell, int quality)
{
    if (quality != GoodsQuality::Orange && quality != GoodsQuality::Purple)
        return false;
    const SGlow& glow = quality == GoodsQuality::Orange ? kOrangeGlow : kPurpleGlow;
    const auto animation = engine::spriteFrames().numbered(glow.prefix, 1, kGlowFrames, kGlowFrameSeconds);
    // Checked before the sprite is made, so a failed lookup leaves the window untouched.
    if (!animation)
        return false;
    auto sprite = engine::make<engine::Sprite>();
    const engine::Size size = grid.GetGeometry().cell;
    // The glow is a child of the window and not of the grid, so the cell's place within the grid
    // is added to the grid's own, plus half a cell to reach the middle. Grid (100, 50), cell (10,
    // 20) and a cell size of 80 by 80 give (150, 110).
    sprite->setPosition(grid.position() + cell.position() + engine::Point{size.width / 2, size.height / 2});
    // One layer above the grid, so that the cells don't cover it. A cell tagged 3 gets glow tag
    // 103 or 203; cell tags must therefore differ by less than 100, or one cell's orange glow
    // would share a tag with another's purple one.
    window.addChild(sprite.get(), grid.zOrder() + 1, cell.tag() + glow.tagOffset);
    sprite->runAction(engine::repeatForever(engine::animate(animation)));
    return true;
}

void RemoveEquipGlows(engine::Node& window, const XViewbox& cell)
{
    for (const int offset : {EquipGlow::OrangeTag, EquipGlow::PurpleTag})
        while (window.childByTag(cell.tag() + offset))
            window.removeChildByTag(cell.tag() + offset);
}
