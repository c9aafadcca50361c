#include "FloatMsgId.h"
#include "core/text/Gbk.h"
#include "protocol/Areas.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/AreaDevelopWnd.h"
#include "windows/city/AreaOreLocHaveOccupantWnd.h"
#include "windows/city/AreaOreLocWnd.h"
#include "wndevents/Area.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Develop = CAreaDevelopWnd;
using FreeOre = CAreaOreLocWnd;
using HeldOre = CAreaOreLocHaveOccupantWnd;

SAreaOreLocOccupant HeldBy(int32_t holder)
{
    SAreaOreLocOccupant ore{};
    ore.kind = OreKind::Silver;
    ore.holderId = holder;
    ore.holderName.Assign(ToGbk("曹仁"));
    ore.figureA = 42;
    ore.country = 1;
    ore.secondsLeft = 3600;
    ore.outputPerHour = 800;
    ore.online = 1;
    ore.secondName.Assign(ToGbk("虎豹骑"));
    for (SFormationGirdInfo& cell : ore.cells)
        cell = {1, 1, 0, {}};
    ore.cells[6].imageId = 1001; // shown by view box 0
    ore.cells[0].unlocked = 0;   // view box 2
    ore.cells[8].released = 0;   // view box 6
    return ore;
}

class AreaWindows : public CityJourney {
protected:
    /// Opens a location window hidden and tells it its place, as the area map does.
    template <class T>
    T* OpenLocation(unsigned id, int area, int location)
    {
        auto* window = OpenWnd<T>(id);
        if (window) {
            window->setVisible(false);
            window->OnEvent(AreaLocationEvent::SetLocation, WndArg::Numbers(area, location));
        }
        return window;
    }
};

TEST_F(AreaWindows, AHeldOreShowsItsHolderAndFormationAndPillagesIt)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    ASSERT_TRUE(OpenLocation<HeldOre>(WndId::AreaOreLocHaveOccupant, 3, 5));
    Push(MainId::Area, AreaMsg::Location, HeldBy(77));
    ASSERT_TRUE(IsOpen(WndId::AreaOreLocHaveOccupant));
    const int wnd = WndId::AreaOreLocHaveOccupant;
    EXPECT_EQ(Text({wnd, HeldOre::kKind}), "银矿");
    EXPECT_EQ(Text({wnd, HeldOre::kHolder}), "曹仁");
    EXPECT_EQ(Text({wnd, HeldOre::kCountry}), "魏");
    EXPECT_EQ(Text({wnd, HeldOre::kOutput}), "800/小时");
    EXPECT_EQ(Text({wnd, HeldOre::kOnline}), "在线");
    EXPECT_EQ(Text({wnd, HeldOre::kSecondName}), "虎豹骑");
    EXPECT_TRUE(IsOpen({wnd, HeldOre::kPillage}));
    EXPECT_TRUE(IsOpen({wnd, HeldOre::kGrid, 0, HeldOre::kHeroTag}));
    EXPECT_FALSE(IsOpen({wnd, HeldOre::kGrid, 1, HeldOre::kHeroTag}));
    EXPECT_EQ(Picture({wnd, HeldOre::kGrid, 6}), "windows/formation/formation_banrelease_bg.png");
    Look("areaoccupant");

    ClearSent();
    Tap({wnd, HeldOre::kPillage});
    EXPECT_THAT(Requests(), Contains("52?1=3&2=5"));
}

TEST_F(AreaWindows, AnOreHeldByTheLordItselfOffersNoPillageAndOneWithoutAHolderClosesTheWindow)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenLocation<HeldOre>(WndId::AreaOreLocHaveOccupant, 3, 5));
    Push(MainId::Area, AreaMsg::Location, HeldBy(LordProp(en_Creature_PropID_ActorID)));
    ASSERT_TRUE(IsOpen(WndId::AreaOreLocHaveOccupant));
    EXPECT_FALSE(IsOpen({WndId::AreaOreLocHaveOccupant, HeldOre::kPillage}));

    Push(MainId::Area, AreaMsg::Location, HeldBy(0));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLocHaveOccupant));
    ASSERT_TRUE(OpenLocation<HeldOre>(WndId::AreaOreLocHaveOccupant, 3, 5));
    Push(MainId::Area, AreaMsg::Location, Hex("02 4d000000"));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLocHaveOccupant));
}

TEST_F(AreaWindows, AFreeOreShowsOneOrePictureAtATimeAndAWrongLengthClosesIt)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    ASSERT_TRUE(OpenLocation<FreeOre>(WndId::AreaOreLoc, 2, 9));
    SAreaOreLocDetail ore{OreKind::Gold, {}};
    ore.info.name.Assign(ToGbk("金石岭"));
    ore.info.outputPerHour = 300;
    Push(MainId::Area, AreaMsg::Location, ore);
    ore.kind = OreKind::Copper;
    Push(MainId::Area, AreaMsg::Location, ore);
    ASSERT_TRUE(IsOpen(WndId::AreaOreLoc));
    EXPECT_THAT(Pictures({WndId::AreaOreLoc, FreeOre::kPicture}), ElementsAre("windows/areamap/area_copperore.png"));
    EXPECT_EQ(Text({WndId::AreaOreLoc, FreeOre::kName}), "金石岭");
    EXPECT_EQ(Text({WndId::AreaOreLoc, FreeOre::kOutput}), "300/小时");
    Look("areaoreloc");

    ClearSent();
    Tap({WndId::AreaOreLoc, FreeOre::kPillage});
    EXPECT_THAT(Requests(), Contains("52?1=2&2=9"));
    Push(MainId::Area, AreaMsg::Location, Hex("01"));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLoc));
}

TEST_F(AreaWindows, DevelopingPutsInTheLargestSumAndSendsOnlyAPositiveAmount)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    auto* develop = OpenWnd<Develop>(WndId::AreaDevelop);
    ASSERT_TRUE(develop);
    develop->OnEvent(AreaDevelopEvent::SetArea, WndArg::Numbers(6));
    GetLord().SetProp(en_Creature_PropID_HoldSilver, 50000);
    GetLord().SetProp(en_Creature_PropID_Level, 3);
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_Level) == 3; }));
    Tap({WndId::AreaDevelop, Develop::kMaximum});
    EXPECT_EQ(Text({WndId::AreaDevelop, Develop::kAmount}), "30000");
    Look("areadevelop");

    ClearSent();
    GetLord().SetProp(en_Creature_PropID_AreaID, 6);
    Tap({WndId::AreaDevelop, Develop::kConfirm});
    EXPECT_THAT(Sent(), Contains(Hex("0f 12 06000000 30750000")));
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_HoldSilver) == 20000; }));
    EXPECT_TRUE(Shows("投资成功"));
    EXPECT_TRUE(IsOpen(WndId::AreaDevelop));
    ClearSent();
    MuteServer();
    CloseWnd(WndId::AreaDevelop);
    Settle();
    develop = OpenWnd<Develop>(WndId::AreaDevelop);
    ASSERT_TRUE(develop);
    develop->OnEvent(AreaDevelopEvent::SetArea, WndArg::Numbers(6));
    Type({WndId::AreaDevelop, Develop::kAmount}, "-5");
    ASSERT_EQ(Text({WndId::AreaDevelop, Develop::kAmount}), "-5");
    Tap({WndId::AreaDevelop, Develop::kConfirm});
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST(AreaDevelopWnd, TheLargestSumAndTheAmountAndTheResultReadAsTheWindowShowsThem)
{
    EXPECT_EQ(CAreaDevelopWnd::MaximumAmount(50000, 3), 30000);
    EXPECT_EQ(CAreaDevelopWnd::MaximumAmount(20000, 3), 20000);
    const struct {
        const char* typed;
        std::optional<uint32_t> sent;
    } amounts[] = {{"30000", 30000},     {"12abc", 12},      {"abc", std::nullopt},        {"0", std::nullopt},
                   {"-5", std::nullopt}, {"", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& amount : amounts)
        EXPECT_EQ(CAreaDevelopWnd::AmountToSend(amount.typed), amount.sent) << amount.typed;
    EXPECT_EQ(CAreaDevelopWnd::ResultFloatMsg(Hex("06000000")), FloatMsgId::DevelopDone);
    EXPECT_EQ(CAreaDevelopWnd::ResultFloatMsg(Hex("06000000 02000000")), FloatMsgId::DevelopOverLimit);
    EXPECT_EQ(CAreaDevelopWnd::ResultFloatMsg(Hex("06000000 07000000 00000000")), FloatMsgId::DevelopFailed);
}

} // namespace
