/*
 * Turns the numbers of equipment, such as property types, equipment types and qualities, into
 * texts, colours and frame pictures, and puts goods into view cells. The texts come from two fixed
 * tables, one counted from 1 and the other from 0, and numbers outside them add nothing. Colour
 * and frame are chosen apart, so a quality outside the known range gets the caller's colour but
 * the green frame.
 */
#include "windows/hero/EquipmentProp.h"

#include "IContainer.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "protocol/Things.h"
#include "ui/widgets/XViewbox.h"

#include <array>

CEquipmentProp g_EquipmentProp;

namespace {

// Indexed by property type less one.
const std::array<const GbkLiteral*, 17>& PropertyNames()
{
    // Built on the first call and kept, as callers hold pointers into it. The order is the
    // numbering of the property types, so entries must not be moved.
    static const std::array<const GbkLiteral*, 17> names = {
        &"血量"_gbk,       &"武力"_gbk, &"智力"_gbk, &"统帅"_gbk,       &"闪避"_gbk, &"命中"_gbk,
        &"暴击"_gbk,       &"韧性"_gbk, &"反击"_gbk, &"反伤"_gbk,       &"物攻"_gbk, &"法攻"_gbk,
        &"穿刺攻击力"_gbk, &"物防"_gbk, &"法防"_gbk, &"穿刺防御力"_gbk, &"最大"_gbk,
    };
    return names;
}

const std::array<const GbkLiteral*, 6>& EquipmentTypeNames()
{
    // Indexed by the equipment type itself, from 0, unlike the property names.
    static const std::array<const GbkLiteral*, 6> names = {
        &"武器"_gbk, &"铠甲"_gbk, &"战马"_gbk, &"披风"_gbk, &"书籍"_gbk, &"兵符"_gbk,
    };
    return names;
}

// Type 1 is the first entry and 17 the last; 0, 18 or a negative type gives null, which callers
// must check.
const std::string* PropertyName(int type)
{
    const auto& names = PropertyNames();
    return type >= 1 && type <= static_cast<int>(names.size()) ? names[type - 1] : nullptr;
}

} // namespace

// Appends to the text, so several properties can be gathered in one string; an unknown type leaves
// it unchanged.
void CEquipmentProp::GetBaseNameStr(std::string& text, int type) const
{
    if (const std::string* name = PropertyName(type))
        text += *name;
}

void CEquipmentProp::GetBaseProStr(std::string& text, int type, int value) const
{
    // Type 2 with 15 appends "武力+15". The plus sign is fixed, so a negative value would read
    // "+-5".
    if (const std::string* name = PropertyName(type))
        text += *name + "+" + std::to_string(value);
}

void CEquipmentProp::GetLevelStr(int level, std::string& text) const
{
    text = Format("强化+%d"_gbk, level);
}

// Replaces the text, unlike the property methods, but leaves it alone for an unknown type. An
// occupation other than the two named adds no suffix.
void CEquipmentProp::GetEquipmentTypeStr(int type, int occupation, std::string& text) const
{
    const auto& names = EquipmentTypeNames();
    if (type < 0 || type >= static_cast<int>(names.size()))
        return;
    text = *names[type];
    if (occupation == Occupation::Warrior)
        text += "(猛士)"_gbk;
    else if (occupation == Occupation::Strategist)
        text += "(策士)"_gbk;
}

engine::Color CEquipmentProp::GetColorByQuality(int quality, engine::Color otherwise) const
{
    // A range test, which relies on Green being the lowest and Orange the highest of the coloured
    // qualities.
    return quality >= GoodsQuality::Green && quality <= GoodsQuality::Orange ? CGlobalClient::GetColorByIndex(quality)
                                                                             : otherwise;
}

const char* CEquipmentProp::FramePictureOf(int quality)
{
    switch (quality) {
    case GoodsQuality::Blue:
        return "staticimg/blue.png";
    case GoodsQuality::Purple:
        return "staticimg/purple.png";
    case GoodsQuality::Orange:
        return "staticimg/orange.png";
    default:
        return "staticimg/green.png";
    }
}

engine::Ref<engine::Sprite> CEquipmentProp::GetSpriteByQuality(int quality) const
{
    return g_GlobalClient.GetSprite(std::string_view(FramePictureOf(quality)));
}

std::string NeedLevelText(int level)
{
    return Format("%d级"_gbk, level);
}

// False may come after the frame is already set, when only the goods picture is lacking; the
// cell's earlier cover picture is then not replaced.
bool ShowGoodsInCell(XViewbox& cell, int quality, int imageId)
{
    const auto frame = g_EquipmentProp.GetSpriteByQuality(quality);
    if (!frame)
        return false;
    cell.SetContextPic(frame.get());
    const auto picture = g_GlobalClient.GetSprite(imageId);
    if (!picture)
        return false;
    cell.SetCoverPic(picture.get());
    return true;
}

bool ShowGoodsInCell(XViewbox& cell, const IContainerGoods& goods)
{
    return ShowGoodsInCell(cell, goods.GetPropNum(GoodsProp::Quality), goods.GetPropNum(GoodsProp::ImageID));
}
