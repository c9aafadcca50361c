/*
 * Checks the texts, colours and frame pictures that g_EquipmentProp gives for property, equipment
 * and quality numbers, with unknown numbers beside known ones. The writers fill a GBK string of
 * the caller, so results pass through ToUtf8 before they meet the literals. GetBaseNameStr appends
 * to that string, while GetEquipmentTypeStr and GetLevelStr replace what it held.
 */
#include "windows/hero/EquipmentProp.h"
#include "core/text/Gbk.h"

#include <gtest/gtest.h>

namespace {

std::string BaseProperty(int type, int value)
{
    std::string text;
    g_EquipmentProp.GetBaseProStr(text, type, value);
    return ToUtf8(text);
}

TEST(EquipmentProp, WritesAPropertyAsNamePlusValueAndNothingForAnUnknownType)
{
    // The plus sign is fixed text, so -3 reads "+-3", and a value of 0 is still written. Types 0
    // and 18 leave the string empty.
    const struct {
        int type;
        int value;
        const char* text;
    } cases[] = {
        {0, 5, ""},        {18, 5, ""},         {1, 120, "血量+120"},    {13, 7, "穿刺攻击力+7"},
        {17, 5, "最大+5"}, {11, -3, "物攻+-3"}, {16, 0, "穿刺防御力+0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseProperty(c.type, c.value), c.text) << c.type;

    std::string text = "附加："_gbk;
    g_EquipmentProp.GetBaseNameStr(text, 8);
    g_EquipmentProp.GetBaseNameStr(text, 99);
    EXPECT_EQ(ToUtf8(text), "附加：韧性");
}

TEST(EquipmentProp, WritesTheTypeLineInPlaceOfTheTextAndLeavesItForAnUnknownType)
{
    std::string text = "old"_gbk;
    g_EquipmentProp.GetEquipmentTypeStr(2, 2, text);
    EXPECT_EQ(ToUtf8(text), "战马(策士)");
    g_EquipmentProp.GetEquipmentTypeStr(0, 1, text);
    EXPECT_EQ(ToUtf8(text), "武器(猛士)");
    g_EquipmentProp.GetEquipmentTypeStr(5, 3, text);
    EXPECT_EQ(ToUtf8(text), "兵符");
    // Neither 6 nor -1 is a known type, so the text written for type 5 has to survive both calls.
    g_EquipmentProp.GetEquipmentTypeStr(6, 1, text);
    g_EquipmentProp.GetEquipmentTypeStr(-1, 1, text);
    EXPECT_EQ(ToUtf8(text), "兵符");

    g_EquipmentProp.GetLevelStr(12, text);
    EXPECT_EQ(ToUtf8(text), "强化+12");
}

TEST(EquipmentProp, GivesEachQualityItsColourAndFrameAndAnUnknownOneBlackOnGreen)
{
    const struct {
        int quality;
        engine::Color colour;
        const char* frame;
    } cases[] = {
        {1, {63, 232, 18}, "staticimg/green.png"},  {2, {1, 133, 255}, "staticimg/blue.png"},
        {3, {126, 1, 254}, "staticimg/purple.png"}, {4, {255, 108, 0}, "staticimg/orange.png"},
        {5, {0, 0, 0}, "staticimg/green.png"},      {-1, {0, 0, 0}, "staticimg/green.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g_EquipmentProp.GetColorByQuality(c.quality), c.colour) << c.quality;
        EXPECT_STREQ(CEquipmentProp::FramePictureOf(c.quality), c.frame) << c.quality;
    }
}

} // namespace
