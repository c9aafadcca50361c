#include "core/GlobalClient.h"

#include <gmock/gmock.h>

#include <array>

namespace {

TEST(GlobalClient, WritesClockTexts)
{
    struct Case {
        int value;
        int format;
        const char* text;
    };
    for (const Case& test : {
             Case{3'725'000, ClockFormat::HoursFromMillis, "01:02:05"},
             Case{61'000, ClockFormat::MinutesFromMillis, "01:01"},
             Case{3725, ClockFormat::HoursFromSeconds, "01:02:05"},
             Case{3725, ClockFormat::MinutesFromSeconds, "02:05"},
             Case{360'000, ClockFormat::HoursFromSeconds, "100:00:00"}, // hours are not bounded
             Case{5000, -3, "00:00:05"},                                // below 0 counts as milliseconds
             Case{5, 4, ""},
         })
        EXPECT_EQ(CGlobalClient::GetTimeFormatStr(test.value, test.format), test.text)
            << test.value << " as " << test.format;
}

TEST(GlobalClient, AnswersBitsAndQualityColours)
{
    EXPECT_TRUE(CGlobalClient::A_DataGetBit(-1, 30));
    EXPECT_FALSE(CGlobalClient::A_DataGetBit(-1, 31));
    EXPECT_FALSE(CGlobalClient::A_DataGetBit(-1, -1));
    EXPECT_FALSE(CGlobalClient::A_DataGetBit(5, 1));
    EXPECT_TRUE(CGlobalClient::A_DataGetBit(5, 2));

    const auto rgb = [](int quality) {
        const engine::Color colour = CGlobalClient::GetColorByIndex(quality);
        return std::array<int, 3>{colour.r, colour.g, colour.b};
    };
    EXPECT_EQ(rgb(1), (std::array{63, 232, 18}));
    EXPECT_EQ(rgb(4), (std::array{255, 108, 0}));
    EXPECT_EQ(rgb(7), (std::array{255, 255, 255}));
    for (const int black : {0, 6, 8, -1})
        EXPECT_EQ(rgb(black), (std::array{0, 0, 0})) << black;

    for (int i = 0; i < 100; ++i) {
        const int drawn = CGlobalClient::GenerateRandomNum(3, 5);
        EXPECT_TRUE(drawn >= 3 && drawn <= 5) << drawn;
    }
}

TEST(GlobalClient, KeepsATrainingContextOnlyOfItsExactSize)
{
    const auto stored = [] {
        std::array<uint8_t, 96> context{};
        g_GlobalClient.GetAllTrainingScene(reinterpret_cast<STrainingSceneContext*>(context.data()));
        return context;
    };
    std::array<uint8_t, 97> bytes{};
    bytes.fill(7);
    g_GlobalClient.SetTrainingSceneContext(Bytes(bytes).first(96));
    EXPECT_EQ(stored()[95], 7);

    bytes.fill(9);
    g_GlobalClient.SetTrainingSceneContext(Bytes(bytes).first(95));
    g_GlobalClient.SetTrainingSceneContext(bytes);
    EXPECT_EQ(stored()[0], 7);
    g_GlobalClient.GetAllTrainingScene(nullptr);
}

} // namespace
