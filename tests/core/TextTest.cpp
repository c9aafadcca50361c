/*
 * Checks the conversions between GBK and UTF-8, and the cutting, counting, replacing, formatting
 * and parsing built around them. Most cases sit on a border: half a character, a full buffer, a
 * number out of range, or bytes that are valid in both encodings.
 */
#include "core/text/Format.h"
#include "core/text/G2U.h"
#include "core/text/StringUtil.h"
#include "protocol/Wire.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, ConvertsBothWaysAtAnyLength)
{
    EXPECT_EQ("魏国"_gbk, "\xCE\xBA\xB9\xFA");
    std::string gbk;
    std::string utf8;
    for (int i = 0; i < 2000; ++i) {
        gbk += "\xCE\xBA";
        utf8 += "魏";
    }
    EXPECT_EQ(CG2U::g2u(gbk), utf8);
    EXPECT_EQ(CG2U::u2g(utf8), gbk);
}

TEST(Text, WhatCannotBeConvertedComesBackOrBecomesAQuestionMark)
{
    // One half character at the end makes g2u give back its whole input, while ToUtf8 converts the
    // rest and marks the spot.
    EXPECT_EQ(CG2U::g2u("\xCE\xBA\xCE"), "\xCE\xBA\xCE");
    EXPECT_EQ(ToUtf8("\xCE\xBA\xCE"), "魏?");
    EXPECT_EQ(ToGbk("魏😀a"), "\xCE\xBA?a");

    char out[3];
    // The character needs three bytes and three suffice, so no terminator is counted; with two the
    // call fails.
    EXPECT_EQ(CG2U::g2u("\xCE\xBA", 2, out, 3), 0);
    EXPECT_EQ(CG2U::g2u("\xCE\xBA", 2, out, 2), -1);
}

TEST(Text, GbkThatIsValidUtf8ByChanceIsStillGbk)
{
    // These GBK bytes, D0 BB twice, also form two valid Cyrillic letters in UTF-8, so validity
    // alone cannot decide.
    EXPECT_EQ(DisplayText("谢谢"_gbk), "谢谢");
    EXPECT_EQ(DisplayText("魏"_gbk), "魏");
    EXPECT_EQ(DisplayText("谢谢"), "谢谢");
}

TEST(Text, SearchesAndCutsByCharacter)
{
    EXPECT_EQ(FindGbk("\x95\x5C\\", "\\"), 2u); // the first backslash is the second byte of a character
    // Of keeps one byte of the four free, and the second character would need it. Decode below
    // fills all three.
    EXPECT_EQ(FixedText<4>::Of("魏国"_gbk).View(), "魏"_gbk);
    EXPECT_EQ(CutUtf8("魏国", 5), "魏");
    EXPECT_EQ(Decode<FixedText<3>>(TextBytes("abcdef").first(3))->View(), "abc");
}

TEST(Text, CountsOnlyWholeCharacters)
{
    // -1 means no limit. Of the nine bytes, eight hold two whole characters.
    for (const auto& [maxBytes, count] : {std::pair{-1, 3}, {9, 3}, {8, 2}, {0, 0}})
        EXPECT_EQ(StringUtil::Utf8Length("魏蜀吴", maxBytes), count) << maxBytes;
    EXPECT_EQ(StringUtil::Utf8Length(nullptr, 5), 0);
    EXPECT_EQ(StringUtil::Utf8Length(std::string_view("a\xFF\xF8ghij\0k", 9)), 3);
}

TEST(Text, ReplacedTextIsNotSearchedAgain)
{
    std::string text = "aaaa";
    // Two replacements give "aa"; searching that again would leave "a".
    EXPECT_EQ(StringUtil::replace_all_distinct(text, "aa", "a"), "aa");
}

TEST(Text, FormatsAndParsesWithinBounds)
{
    EXPECT_EQ(Format("%s%d银币%02u%%"_gbk, "魏"_gbk, -5, uint8_t{7}), "魏-5银币07%"_gbk);
    EXPECT_EQ(Format("%llu %.1f", Uid{1} << 40, 0.25f + 1), "1099511627776 1.2");
    // With too few arguments the format comes back unfilled.
    EXPECT_EQ(Format("%d %d", 1), "%d %d");
    EXPECT_EQ(ParseInt(" 12ab"), 12);
    EXPECT_EQ(ParseInt("99999999999"), INT32_MAX);
    EXPECT_FALSE(ParseWholeInt("12ab"));
    EXPECT_EQ(EscapeMarkup("<a b='&'>"), "&lt;a b=&apos;&amp;&apos;&gt;");
}

TEST(Text, ATableTextTakesItsNumberWithoutBeingAFormat)
{
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"防御提高%d点", "防御提高40点"},
        {"暴击提高%d%%", "暴击提高40%"},
        {"%d%d", "40%d"},
        {"%s与%d", "%s与40"},
        {"50%与%n", "50%与%n"},
        {"末尾%", "末尾%"},
        {"无数字", "无数字"},
    };
    // Only the first %d is filled, and %% shrinks to % after it; other marks stay as they are.
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(FillNumber(ToGbk(c.text), 40)), c.filled) << c.text;
}

} // namespace
