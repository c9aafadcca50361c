/*
 * Walks through the bag window on the practice server: the tests open it from the main menu, tap
 * and swipe by tag path, and compare what it shows and sends with the goods the lord has. The
 * fixture holds the opening steps and small readers for tabs, slot states, pictures and the colour
 * of the fill text. OpenBag enters the city and then calls OpenBagFromMenu; a test that has to
 * change goods first, or that is in a city already, calls the second step alone. Where the server
 * has to answer, a wait stands between the action and its check.
 */
#include "IContainerHolder.h"
#include "core/XmlParser.h"
#include "protocol/Actions.h"
#include "server/lord/Goods.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/BagCards.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/PackSackWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Bag = CPackSackWnd;
using Card = CBagCard;

/// The veteran's bag of 40 slots and VIP bag, opened from the main menu, against the practice server.
class BagJourney : public CityJourney {
protected:
    // The bag has to be open already, since the window found is dereferenced as it is.
    static CPackSackWnd& TheBag() { return *FindWnd<CPackSackWnd>(WndId::PackSack); }
    // The packet as the client holds it. GetLord().bag is the server's own record of the goods, so
    // a sale or purchase made there is awaited here with WaitUntil.
    static IContainer& Packet() { return *LordPart<IPacketPart>()->GetContainer(); }

    // A failed entry is handed back unchanged, so the caller's ASSERT_TRUE reports that step and
    // the menu is never touched.
    Result OpenBag()
    {
        auto entered = EnterCity();
        return entered ? OpenBagFromMenu() : entered;
    }

    /// Once the welcome gift, a blue weapon, has come into the packet.
    Result OpenBagFromMenu()
    {
        // The lambda below reads gift without capturing it, which C++ allows only because the
        // initializer is a constant expression.
        const int gift = server::GoodsId::Equipment(EquipmentType::Weapon, 2);
        // Without this wait the fill count and the order of the slots could still change after a
        // test has begun to check them.
        if (auto given = WaitUntil([] { return LordPart<IPacketPart>()->GetNumByGoodsID(gift) > 0; }); !given)
            return given;
        if (auto menu = WaitUntil([this] { return IsOpen({WndId::Menu, CMenuWnd::kBag}); }); !menu)
            return menu;
        Tap({WndId::Menu, CMenuWnd::kBag});
        // Checked without a wait: the window must be up by the time the tap is done.
        return IsOpen(WndId::PackSack) ? AssertionSuccess() : AssertionFailure() << "the bag did not open";
    }

    // The box is the place on the page in view, 0 to 19, not the index in the whole bag: box 0 of
    // the second page has display index 20.
    static TagPath Box(int box) { return {WndId::PackSack, Bag::kGrid, box}; }
    static TagPath OnCard(int control) { return {WndId::PackSack, Bag::kCard, control}; }

    /// The tabs that are shown, by tag.
    std::vector<int> ShownTabs() const
    {
        std::vector<int> tabs;
        // Tab tags count from 1 but GetPage counts from 0, so tab 3 belongs to page 2, with
        // display indexes 40 to 59.
        for (int tab = 1; tab <= Bag::kVipTab; ++tab)
            if (IsOpen({WndId::PackSack, Bag::kTabs, tab}))
                tabs.push_back(tab);
        return tabs;
    }

    // Gives the states of the page in view in slot order, so that a test compares a whole page at
    // once and a stray slot cannot go unnoticed.
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (int box = 0; box < Bag::kSlotsPerPage; ++box)
            states.push_back(TheBag().StateOf(box));
        return states;
    }

    // A slot draws several pictures, such as the quality's staticimg/orange.png and the item's
    // goods/weapon4.png in box 0, so the one asked for is looked up among them.
    bool ShowsPicture(int box, std::string_view picture) const
    {
        const auto pictures = Pictures(Box(box));
        return std::ranges::find(pictures, picture) != pictures.end();
    }

    // The colour tells a full bag from one with room: black at 139/140, red at 140/140.
    engine::Color FillColour() const { return Find<XLabel>({WndId::PackSack, Bag::kFill})->GetFontColor(); }

    /// Confirms the question that the prompt asks, which must be this one.
    void Confirm(std::string_view question, Where where = Where::current())
    {
        // A failed ASSERT_TRUE returns from this helper only and the calling test runs on, so the
        // messages carry the caller's line to tell one question from another.
        ASSERT_TRUE(IsOpen(WndId::Prompt)) << where.line();
        EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), question) << where.line();
        // Emptied just before the tap, so that Sent() afterwards holds only what the confirmation
        // itself caused.
        ClearSent();
        Tap({WndId::Prompt, CPromptWnd::kConfirm});
    }

    int Silver() { return static_cast<int>(GetLord().Prop(en_Creature_PropID_HoldSilver)); }
};

// Gives a run of equal slot states. A mixed page is made by resizing it: Repeat(kShowing, 5)
// resized to 20 with kEmpty is five goods followed by fifteen empty slots.
std::vector<int> Repeat(int state, int times)
{
    return std::vector<int>(static_cast<size_t>(times), state);
}

// The steps form one walk from the first page to the VIP page and back, so each relies on the page
// that the step before it left in view.
TEST_F(BagJourney, ShowsBothBagsPageByPageInTheOrderOfTheirKeys)
{
    ASSERT_TRUE(OpenBag());
    // 25 goods in the packet of 40 slots and 2 in the VIP packet of 20.
    EXPECT_EQ(Text({WndId::PackSack, Bag::kFill}), "27/60");
    EXPECT_EQ(FillColour(), (engine::Color{0, 0, 0}));
    EXPECT_THAT(ShownTabs(), ElementsAre(1, 2, 3, Bag::kVipTab)) << "two full pages and the one that can be bought";
    EXPECT_EQ(States(), Repeat(Bag::kShowing, 20));

    // Orange equipment comes first, then purple, blue and green, then fragments and magic weapons.
    EXPECT_TRUE(ShowsPicture(0, "staticimg/orange.png"));
    EXPECT_TRUE(ShowsPicture(0, "goods/weapon4.png"));
    EXPECT_TRUE(ShowsPicture(9, "staticimg/blue.png"));
    EXPECT_TRUE(ShowsPicture(16, "goods/tally1.png"));
    EXPECT_EQ(Text(Box(17)), "3/10") << "fragments count towards the whole item";
    EXPECT_EQ(Text(Box(19)), "12/20");
    EXPECT_EQ(Text(Box(0)), "") << "an item that needs no others has no count";
    Look("bag-page-1");

    // A swipe to the left turns to the next page, which holds the magic weapons and then empty slots.
    Drag(TagPath{Box(9)}, engine::Point{-200, 0});
    EXPECT_EQ(TheBag().GetPage(), 1);
    // Page 1 times 20 slots plus box 0 gives display index 20.
    EXPECT_EQ(TheBag().IndexOf(0), 20);
    EXPECT_TRUE(ShowsPicture(1, "goods/magic8.png")) << "the best magic weapon after the last fragment";
    EXPECT_FALSE(Find({WndId::PackSack, Bag::kCard})) << "the swipe opens no card";
    // Of the packet's 25 goods the first page took 20, which leaves 5 here. The other 15 slots are
    // empty rather than locked, because 40 slots reach up to display index 39.
    std::vector<int> second = Repeat(Bag::kShowing, 5);
    second.resize(20, Bag::kEmpty);
    EXPECT_EQ(States(), second);

    Tap({WndId::PackSack, Bag::kTabs, 3});
    EXPECT_EQ(States(), Repeat(Bag::kLocked, 20)) << "display indexes 40 to 59 lie beyond the packet";
    Drag(TagPath{Box(9)}, engine::Point{-200, 0});
    EXPECT_EQ(TheBag().GetPage(), Bag::kVipPage) << "the hidden tabs are passed over";

    std::vector<int> vip = Repeat(Bag::kShowing, 2);
    vip.resize(20, Bag::kEmpty);
    EXPECT_EQ(States(), vip) << "the VIP page never shows locked slots";
    EXPECT_TRUE(ShowsPicture(0, "goods/horse4.png"));
    Look("bag-vip");

    // Tabs 4 and 5 are hidden, so the way back from the VIP page skips them too and ends on page
    // 2, the page of tab 3.
    Drag(TagPath{Box(5)}, engine::Point{200, 0});
    EXPECT_EQ(TheBag().GetPage(), 2) << "a swipe to the right turns back";
    Tap({WndId::PackSack, Bag::kClose});
    EXPECT_FALSE(IsOpen(WndId::PackSack));
}

TEST_F(BagJourney, EachKindOfItemHasItsCard)
{
    // The city is entered apart from opening the bag, because the bonus has to be on the item
    // before the bag shows it.
    ASSERT_TRUE(EnterCity());
    // An item of the bag with a bonus of its own.
    server::GoodsPlace place{&GetLord().bag, 0};
    // An empty slot is stepped over before TypeOf would read it. The loop stops only at a weapon
    // of quality 4, so the veteran's bag must hold one.
    while (!place || server::TypeOf(*place).id != server::GoodsId::Equipment(EquipmentType::Weapon, 4))
        ++place.slot;
    place->appendProps = {{server::Bonus::Crit, 3}};
    // Passes the changed item on, so that the card can list the bonus further down.
    server::RefreshGoods(GetLord(), place);
    ASSERT_TRUE(OpenBagFromMenu());

    Tap(Box(0));
    // The card's class depends on the item: CEquipmentContainer here, CFragContainer for fragments
    // and CMagicWeaponContainer for magic weapons. All of them sit under the same tag, so the
    // typed Find is what tells them apart.
    ASSERT_TRUE(Find<CEquipmentContainer>({WndId::PackSack, Bag::kCard}));
    EXPECT_EQ(Text(OnCard(Card::kName)), "破军戟");
    EXPECT_EQ(Text(OnCard(Card::kFirstRow)), "强化+0");
    EXPECT_EQ(Text(OnCard(Card::kSecondRow)), "60级");
    EXPECT_EQ(Text(OnCard(Card::kThirdRow)), "武器(猛士)");
    EXPECT_EQ(Text(OnCard(Card::kPrice)), "3200");
    EXPECT_EQ(Text(OnCard(Card::kDescription)), "举世罕见的锋刃，临阵可破敌甲。");
    EXPECT_TRUE(Shows({WndId::PackSack, Bag::kCard}, "物攻+160"));
    EXPECT_TRUE(Shows({WndId::PackSack, Bag::kCard}, "附加："));
    // This is the crit bonus of 3 that was appended to the item above, listed apart from the base
    // bonus 物攻+160.
    EXPECT_TRUE(Shows({WndId::PackSack, Bag::kCard}, "暴击+3"));
    EXPECT_EQ(Text(OnCard(Card::kSell)), "出售");
    EXPECT_EQ(Text(OnCard(Card::kUse)), "使用");
    Look("bag-equipment-card");

    // A military tally is not strengthened.
    Tap(Box(16));
    EXPECT_EQ(Text(OnCard(Card::kFirstRow)), "1级");
    EXPECT_EQ(Text(OnCard(Card::kThirdRow)), "兵符");

    // The new card takes the place of the one that is open; nothing has to close the old one
    // first.
    Tap(Box(17));
    ASSERT_TRUE(Find<CFragContainer>({WndId::PackSack, Bag::kCard}));
    EXPECT_EQ(Text(OnCard(Card::kName)), "金线蟒袍碎片");
    // The row names the 10 pieces that the whole item needs, while the slot itself reads 3/10.
    EXPECT_EQ(Text(OnCard(Card::kFirstRow)), "10");
    EXPECT_EQ(Text(OnCard(Card::kThirdRow)), "碎片");
    EXPECT_EQ(Text(OnCard(Card::kFirstBonus)), "法防+120") << "the bonuses of what it makes";
    EXPECT_EQ(Text(OnCard(Card::kPrice)), "320");
    EXPECT_TRUE(IsOpen(OnCard(Card::kSell)));
    EXPECT_FALSE(Find(OnCard(Card::kUse)));
    Look("bag-fragment-card");

    // A soul shard's table row has two bonuses.
    Tap(Box(19));
    // The tags of the bonus rows are 10 apart, so + 10 is the second bonus and + 20 would be a
    // third.
    EXPECT_EQ(Text(OnCard(Card::kFirstBonus + 10)), "命中+1");
    EXPECT_FALSE(Find(OnCard(Card::kFirstBonus + 20)));

    Drag(TagPath{Box(9)}, engine::Point{-200, 0});
    // Box 1 of the second page is display index 21, the first slot after the fragments.
    Tap(Box(1));
    ASSERT_TRUE(Find<CMagicWeaponContainer>({WndId::PackSack, Bag::kCard}));
    EXPECT_EQ(Text(OnCard(Card::kName)), "玄武神魂");
    EXPECT_EQ(Text(OnCard(Card::kFirstRow)), "5级");
    EXPECT_EQ(Text(OnCard(Card::kThirdRow)), "四魂");
    EXPECT_TRUE(IsOpen(OnCard(Card::kUse)));
    Look("bag-magic-weapon-card");

    // An empty slot opens nothing and leaves the card; a page change takes it away.
    Tap(Box(10));
    EXPECT_TRUE(Find({WndId::PackSack, Bag::kCard}));
    // The card is still open from the magic weapon, so its absence after this tap is due to the
    // change of page alone.
    Tap({WndId::PackSack, Bag::kTabs, 1});
    EXPECT_FALSE(Find({WndId::PackSack, Bag::kCard}));
}

TEST_F(BagJourney, AnItemMissingFromTheGoodsTableShowsNoDescriptionAndCannotBeSoldFromItsCard)
{
    // The overlay leaves a goods table with one bare item, so the goods tapped below find no row
    // of their own.
    OverlayAsset("scp/goods.xml", R"(<?xml version="1.0" encoding="utf-8"?><goods><item id="1"/></goods>)");
    AllowMissingAssets(); // the welcome gift floats in without its picture
    // Drops the tables that were read before, so that the next lookup reads the overlay.
    ForgetXmlTables();
    ASSERT_TRUE(OpenBag());
    const struct {
        // A tab's tag, counted from 1, and not a page index as GetPage returns it.
        int page;
        int box;
        // Equipment keeps its price without a table row. The fragment in box 17 loses the price
        // that its card has when the row exists.
        bool showsPrice;
    } cases[] = {{1, 0, true}, {1, 17, false}, {2, 1, false}};
    for (const auto& c : cases) {
        // The box is enough to name a failing case, since 0, 17 and 1 are all different.
        SCOPED_TRACE(c.box);
        Tap({WndId::PackSack, Bag::kTabs, c.page});
        Tap(Box(c.box));
        ASSERT_TRUE(Find({WndId::PackSack, Bag::kCard}));
        EXPECT_TRUE(Find(OnCard(Card::kThirdRow))) << "the rows come from the item itself";
        EXPECT_EQ(Find(OnCard(Card::kPrice)) != nullptr, c.showsPrice);
        EXPECT_FALSE(Find(OnCard(Card::kDescription)));
        EXPECT_FALSE(Find(OnCard(Card::kSell)));
        EXPECT_FALSE(Find(OnCard(Card::kUse)));
    }
    // The shortened table must not stay in memory for the tests that run after this one.
    ForgetXmlTables();
}

TEST_F(BagJourney, AnItemIsSoldForItsPriceAndGreenEquipmentAllAtOnce)
{
    ASSERT_TRUE(OpenBag());
    Tap(Box(0));
    // The uid is read now because the card disappears with the sale, and both the command and the
    // wait need it.
    const Uid sold = Find<CEquipmentContainer>({WndId::PackSack, Bag::kCard})->GetGoodsUid();
    const int silver = Silver();
    Tap(OnCard(Card::kSell));
    Confirm("是否确定出售此装备？");
    // The command is four fixed bytes followed by the uid of the item.
    EXPECT_THAT(Sent(), ElementsAre(Pack(Hex("05 04 3a 10"), sold)));
    ASSERT_TRUE(WaitUntil([&] { return !Packet().GetGoods(sold); }));
    EXPECT_EQ(Silver(), silver + 3200);
    EXPECT_EQ(Text({WndId::PackSack, Bag::kFill}), "26/60");
    EXPECT_TRUE(ShowsPicture(0, "goods/armour4.png")) << "the next item moves up";
    EXPECT_FALSE(Find({WndId::PackSack, Bag::kCard}));

    // Five green items in the packet and one in the VIP packet go; the green tally stays.
    EXPECT_TRUE(Find<XButton>({WndId::PackSack, Bag::kSellGreen})->IsEnabled());
    // Gathered before the tap, because the goods leave their slots once they are sold. The packet
    // comes before the VIP bag, as the commands are expected in that order, and quality 1 is
    // green.
    std::vector<Buffer> sales;
    for (const server::Container* bag : {&GetLord().bag, &GetLord().vipBag})
        for (const auto& goods : bag->slots)
            if (goods && server::TypeOf(*goods).quality == 1 && server::TypeOf(*goods).type != EquipmentType::Tally
                && server::TypeOf(*goods).kind == GoodsKind::Equipment)
                sales.push_back(Pack(Hex("05 04 3a 10"), goods->uid));
    ASSERT_EQ(sales.size(), 6u);
    Tap({WndId::PackSack, Bag::kSellGreen});
    Confirm("是否一键出售所有绿色品质装备？");
    EXPECT_EQ(Sent(), sales) << "one command for each, in the order of the slots";
    // The 26 goods less the six sold leave 20.
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::PackSack, Bag::kFill}) == "20/60"; }));
    EXPECT_TRUE(Find<XButton>({WndId::PackSack, Bag::kSellGreen})->IsEnabled()) << "for the green tally";
    Tap({WndId::PackSack, Bag::kSellGreen});
    Confirm("是否一键出售所有绿色品质装备？");
    EXPECT_THAT(Sent(), IsEmpty()) << "military tallies are never sold this way";

    // The button looks at all green equipment, tallies included, so it is disabled only once the
    // tally is gone as well.
    ASSERT_TRUE(server::TakeGoods(GetLord(), server::GoodsId::Equipment(EquipmentType::Tally, 1), 1));
    EXPECT_TRUE(WaitUntil([this] { return !Find<XButton>({WndId::PackSack, Bag::kSellGreen})->IsEnabled(); }));
}

TEST_F(BagJourney, ALockedSlotBuysTheSlotsUpToItAndAFullBagTurnsRed)
{
    ASSERT_TRUE(OpenBag());
    const int gold = static_cast<int>(GetLord().Prop(en_Creature_PropID_HoldGold));
    Tap({WndId::PackSack, Bag::kTabs, 3});
    ClearSent();
    Tap(Box(4));
    EXPECT_THAT(Requests(), ElementsAre("14?1=33&2=5")) << "display index 44 opens slots 40 to 44";
    Confirm("是否确定花费10元宝开启5个格子？");
    // The command carries the packet's id and then the number of slots to open, 5, with its low
    // byte first.
    EXPECT_THAT(Sent(), ElementsAre(Pack(Hex("05 04 48 10"), Packet().GetID(), Hex("05 00 00 00"))));
    ASSERT_TRUE(WaitUntil([] { return Packet().GetSize() == 45; }));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), gold - 10);
    // Slots 40 to 44 are now open but hold nothing; the other fifteen of the page stay locked.
    std::vector<int> third = Repeat(Bag::kEmpty, 5);
    third.resize(20, Bag::kLocked);
    EXPECT_EQ(States(), third);
    // The total is the packet's 45 slots plus the 20 of the VIP packet.
    EXPECT_EQ(Text({WndId::PackSack, Bag::kFill}), "27/65");
    Look("bag-locked");

    // However large the packet grows, five pages are all there are.
    server::GrowBag(GetLord(), 75);
    // 45 + 75 = 120 slots would need six pages of 20, so the last 20 have no page, though the fill
    // still counts them.
    ASSERT_TRUE(WaitUntil([] { return Packet().GetSize() == 120; }));
    EXPECT_THAT(ShownTabs(), ElementsAre(1, 2, 3, 4, 5, Bag::kVipTab));
    Tap({WndId::PackSack, Bag::kTabs, 5});
    EXPECT_EQ(States(), Repeat(Bag::kEmpty, 20));

    // Full to the last slot, the fill turns red.
    const int free = server::CountFreeSlots(GetLord());
    ASSERT_TRUE(server::GiveGoods(GetLord(), server::GoodsId::Equipment(EquipmentType::Cloak, 1), free - 1));
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::PackSack, Bag::kFill}) == "139/140"; }));
    EXPECT_EQ(FillColour(), (engine::Color{0, 0, 0}));
    ASSERT_TRUE(server::GiveGoods(GetLord(), server::GoodsId::Equipment(EquipmentType::Cloak, 1)));
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::PackSack, Bag::kFill}) == "140/140"; }));
    EXPECT_EQ(FillColour(), (engine::Color{255, 0, 0}));
}

TEST_F(BagJourney, UsingAnItemClosesTheBag)
{
    ASSERT_TRUE(OpenBag());
    Tap(Box(0));
    Tap(OnCard(Card::kUse));
    EXPECT_TRUE(WaitUntil([this] { return !IsOpen(WndId::PackSack); }));
    // The hero window has come up on its equipment page, over the menu.
    ASSERT_TRUE(IsOpen({WndId::HeroAttr, CHeroAttrWnd::kEquipmentPage}));
    // The hero window lies over the menu, so it has to go before the bag's button can be tapped
    // again.
    Tap({WndId::HeroAttr, CHeroAttrWnd::kClose});

    Tap({WndId::Menu, CMenuWnd::kBag});
    Drag(TagPath{Box(9)}, engine::Point{-200, 0});
    // The same is tried with a magic weapon, whose card is of another class than the equipment's.
    Tap(Box(1));
    Tap(OnCard(Card::kUse));
    EXPECT_TRUE(WaitUntil([this] { return !IsOpen(WndId::PackSack); }));
}

TEST_F(BagJourney, AChangeOfMapTakesTheBagAwayAndTheNextOneShowsTheNewGoods)
{
    ASSERT_TRUE(OpenBag());
    Tap(Box(0));
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(IsOpen(WndId::PackSack)) << "the bag went with the old city, before its goods did";
    // The lord is in a city already, so only the menu step is needed. Its wait for the gift now
    // also holds the bag back until the new goods have come.
    ASSERT_TRUE(OpenBagFromMenu());
    EXPECT_EQ(Text({WndId::PackSack, Bag::kFill}), "27/60");
    EXPECT_EQ(States(), Repeat(Bag::kShowing, 20));
}

} // namespace
