/*
 * Parses the markup of a mail body into styled runs and writes typed text as such markup, checking
 * both against exact values.
 */
#include "windows/city/MailBody.h"
#include "core/text/Gbk.h"

#include <gmock/gmock.h>

namespace {

TEST(MailBody, OnlyLinesAndBreaksCountAndTheirStylesKeepWithinWhatABodyShows)
{
    // Size 99 comes down to 40 and size 3 goes up to 12, while 300 and -5 become 255 and 0. The
    // img between the lines yields no run, which is why four are left.
    const auto runs = ParseMailBody(ToGbk(R"(<context><lb t="城外" s="99" c="300,-5,7"></lb><br/><img>01</img>)"
                                          R"(<lb f="SimHei" s="3" c="10,20,30" t="x"/><lb c="red"/></context>)"));
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "城外") << "UTF-8 once parsed";
    EXPECT_EQ(runs[0].font, "Marker Felt");
    EXPECT_EQ(runs[0].size, 40);
    EXPECT_EQ(runs[0].color, (engine::Color{255, 0, 7})) << "what a colour names is brought into range";
    EXPECT_TRUE(runs[1].lineBreak);
    EXPECT_EQ(runs[2].font, "SimHei");
    EXPECT_EQ(runs[2].size, 12);
    EXPECT_EQ(runs[2].color, (engine::Color{10, 20, 30}));
    EXPECT_EQ(runs[3].size, 24) << "the default size";
    EXPECT_EQ(runs[3].color, (engine::Color{0, 0, 0})) << "a colour that is no colour";
    // The first line is complete, yet nothing of it is kept.
    EXPECT_THAT(ParseMailBody(R"(<context><lb t="shown?"/><lb t=)"), testing::IsEmpty()) << "one that does not parse";
}

TEST(MailBody, ATypedBodyTravelsEscapedInTheTextOfOneLine)
{
    // The text travels inside a quoted attribute, so a bare quote would end it early; parsing the
    // result must give back what was typed.
    const std::string markup = MailBodyMarkup(ToGbk(R"(a"<b>&)"));
    EXPECT_EQ(markup, R"(<context><lb f="SimHei" c="0,0,0" s="24" t="a&quot;&lt;b&gt;&amp;"></lb></context>)");
    const auto runs = ParseMailBody(markup);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, R"(a"<b>&)");
}

} // namespace
