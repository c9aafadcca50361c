/*
 * Covers two city windows: the dealer's black market, where boxes draw goods for silver, and the
 * window that sells army orders for gold. Each has a fixture that enters the city, waits out the
 * welcome gift and opens its window as a player would. The tests then set the requests sent and
 * the texts shown against the silver, gold and free slots of the lord on the practice server. Some
 * push records themselves or mute the server, to decide what a window hears and when.
 */
#include "protocol/BlackMarket.h"
#include "core/text/Format.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Wire.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/BlackMarket.h"
#include "windows/city/BuyArmyOrderWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/ActorAttrWnd.h"

using namespace ::testing;

namespace {

using Market = CBlackMarket;
constexpr int kMarket = WndId::BlackMarket;

// Boxes count from 1 in the tests, as in the requests, while their tags count from 0: Box(3) has
// tag 2.
TagPath Box(int box)
{
    return {kMarket, Market::kBoxes, box - 1};
}

class BlackMarket : public CityJourney {
protected:
    // Gives null while the market is closed, so only Open tests it; the tests use it freely once
    // Open has succeeded.
    static Market* Window() { return FindWnd<Market>(kMarket); }

    /// Goes to the dealer, whose market opens with the states of its boxes.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // The gift goes into the bag, so it has to be there before a test counts free slots.
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        if (auto met = MeetNpc(server::Npc::Dealer); !met)
            return met;
        // The mask stays below 0 until the states of the boxes have come, so an open window alone
        // is not enough.
        return WaitUntil([] { return Window() && Window()->BoxMask() >= 0; });
    }

    Result WaitForGoods()
    {
        // All three have to hold: goods are on offer, the draw has run out and the name is on
        // show. A test that read the texts during the draw could find them empty.
        return WaitUntil([this] {
            return Window()->GoodsOnOffer() != Market::kNoGoods && !Window()->IsAnimating()
                   && !Text({kMarket, Market::kGoodsName}).empty();
        });
    }

    /// A box's picture and its tint.
    std::pair<std::string, engine::Color> Look(int box)
    {
        // A missing box or picture gives an empty name, which fails the comparison instead of
        // crashing. This method hides the screenshot function of the same name, so the tests of
        // this fixture write Journey::Look for a picture.
        const auto* cell = Find<XViewbox>(Box(box));
        const engine::Sprite* picture = cell ? cell->GetContextPic() : nullptr;
        return {picture ? picture->frame()->name : "", picture ? picture->color() : engine::Color{}};
    }

    int Silver() { return GetLord().Prop(en_Creature_PropID_HoldSilver); }
};

constexpr engine::Color kPlain{255, 255, 255};
// White leaves a picture as it is, and this grey is the look of a box that is still locked.
constexpr engine::Color kTinted{100, 100, 100};

TEST_F(BlackMarket, TheDealerOpensTheMarketWithOnlyTheFirstBoxUnlocked)
{
    ASSERT_TRUE(Open());
    Journey::Look("blackmarket");
    // Bit 0 stands for box 1, so 0b00001 is the first box alone and 0b00101 is boxes 1 and 3.
    EXPECT_EQ(Window()->BoxMask(), 0b00001);
    EXPECT_EQ(Look(1), std::pair(std::string("windows/blackmarket/blackmarket_close1.png"), kPlain));
    EXPECT_EQ(Look(3), std::pair(std::string("windows/blackmarket/blackmarket_close3.png"), kTinted));
    EXPECT_EQ(Text({kMarket, Market::kFirstPrice}), "1000 银币");
    // The price labels have consecutive tags, so + 4 is the price of box 5.
    EXPECT_EQ(Text({kMarket, Market::kFirstPrice + 4}), "20000 银币");
    // There is nothing to keep until a box has been opened.
    EXPECT_FALSE(Find<XButton>({kMarket, Market::kKeep})->IsEnabled());
    // The lord bar stays above the market, its button within reach.
    Tap({WndId::ActorAttr, CActorAttrWnd::kBuyArmyOrders});
    EXPECT_TRUE(IsOpen(WndId::BuyArmyOrder));
}

TEST_F(BlackMarket, AnOpenedBoxDrawsGoodsThatAreKeptInTheBag)
{
    ASSERT_TRUE(Open());
    const int silver = Silver();
    ClearSent();
    Tap(Box(1));
    EXPECT_THAT(Requests(), ElementsAre("37?1=1"));
    EXPECT_TRUE(WaitForText("银币：-1000"));
    // The box looks open as soon as the silver is paid, before the draw has shown what it holds.
    EXPECT_EQ(Look(1).first, "windows/blackmarket/blackmarket_open1.png");
    ASSERT_TRUE(WaitUntil([] { return Window()->IsAnimating(); }));
    ASSERT_TRUE(WaitForGoods());
    Journey::Look("blackmarket-drawn");
    EXPECT_EQ(Silver(), silver - 1000);
    EXPECT_FALSE(Text({kMarket, Market::kSellPrice}).empty());
    EXPECT_FALSE(Text({kMarket, Market::kFirstBaseProp}).empty()) << "equipment shows its base properties";

    // Counted while the item is still on offer, since it takes a slot only when it is kept.
    const int freeCells = server::CountFreeSlots(GetLord());
    ClearSent();
    Tap({kMarket, Market::kKeep});
    EXPECT_THAT(Requests(), ElementsAre("39"));
    ASSERT_TRUE(WaitUntil([] { return Window()->GoodsOnOffer() == Market::kNoGoods; }));
    EXPECT_EQ(server::CountFreeSlots(GetLord()), freeCells - 1);
    EXPECT_EQ(Text({kMarket, Market::kGoodsName}), "");
    EXPECT_EQ(Look(1).first, "windows/blackmarket/blackmarket_close1.png");

    // The next click forgets the kept box: the states that an unlock brings leave it closed.
    Wait(2.1);
    // The wait above puts this click more than two seconds after the one on box 1; any sooner it
    // would be ignored.
    Tap(Box(3));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    ASSERT_TRUE(WaitUntil([] { return Window()->BoxMask() == 0b00101; }));
    EXPECT_EQ(Look(1), std::pair(std::string("windows/blackmarket/blackmarket_close1.png"), kPlain));
    // -1 means that no box counts as opened.
    EXPECT_EQ(Window()->OpenedBox(), -1);
}

TEST_F(BlackMarket, ANewDrawPutsWhatTheLastBoxHeldIntoTheBag)
{
    ASSERT_TRUE(Open());
    Tap(Box(1));
    ASSERT_TRUE(WaitForGoods());
    const Uid first = Window()->GoodsOnOffer();
    // Taken with the first item still on offer, so the one slot that is missing later is the slot
    // this item moves into.
    const int freeCells = server::CountFreeSlots(GetLord());
    const int silver = Silver();
    Wait(2.1);
    Tap(Box(1));
    ASSERT_TRUE(WaitForGoods());
    EXPECT_NE(Window()->GoodsOnOffer(), first);
    EXPECT_EQ(server::CountFreeSlots(GetLord()), freeCells - 1);
    EXPECT_EQ(Silver(), silver - 1000);
    // The player is not told to keep or sell the first item before drawing again.
    EXPECT_FALSE(Shows("请先收下或出售上一件物品"));
}

TEST_F(BlackMarket, BoxClicksCloserThanTwoSecondsAndClicksDuringTheDrawAreIgnored)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap(Box(1));
    // The second tap has to fall into the running draw, so its start is awaited first.
    ASSERT_TRUE(WaitUntil([] { return Window()->IsAnimating(); }));
    Tap(Box(1));
    ASSERT_TRUE(WaitForGoods());
    Tap({kMarket, Market::kSell});
    Settle();
    EXPECT_THAT(Requests(), ElementsAre("37?1=1", "40")) << "quality 1 is sold without asking";

    // 1.5 s after an accepted click nothing; 2.5 s after it a new draw.
    Wait(2.5);
    ClearSent();
    Tap(Box(1));
    ASSERT_TRUE(WaitForGoods());
    Tap({kMarket, Market::kKeep});
    Wait(2.1);
    ClearSent();
    Tap(Box(1));
    Wait(1.5 - 0.05);
    Tap(Box(1));
    // Two taps but one request: the second came about 1.5 seconds after the first, inside the two
    // seconds.
    EXPECT_THAT(Requests(), ElementsAre("37?1=1"));
}

TEST_F(BlackMarket, ALockedBoxIsUnlockedForGoldByAVipAndOthersAreToldToBecomeOne)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap(Box(3));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否花费50元宝解锁黄金宝箱？");
    // Asking is the window's own doing; the server hears of the box only after the confirmation.
    EXPECT_THAT(Sent(), IsEmpty());
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("38?1=3"));
    ASSERT_TRUE(WaitUntil([] { return Window()->BoxMask() == 0b00101; }));
    EXPECT_EQ(Look(3), std::pair(std::string("windows/blackmarket/blackmarket_close3.png"), kPlain));

    // From here on the lord is no VIP. Settle lets the change reach the window before the next
    // locked box is tapped.
    GetLord().SetVipTraits(0);
    Settle();
    Wait(2.1);
    Tap(Box(4));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "您的VIP等级不够，请先充值VIP！");
}

TEST_F(BlackMarket, AFineItemIsSoldOnlyAfterAskingAndAFullBagStopsEverything)
{
    ASSERT_TRUE(Open());
    // Box 3 holds pieces of quality 3.
    Tap(Box(3));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    ASSERT_TRUE(WaitUntil([] { return Window()->BoxMask() == 0b00101; }));
    // The click that unlocked the box counts as well, so opening it has to wait out the two
    // seconds.
    Wait(2.1);
    Tap(Box(3));
    ASSERT_TRUE(WaitForGoods());
    ClearSent();
    Tap({kMarket, Market::kSell});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定出售此装备？");
    // Quality 3 is asked about first, while a piece of quality 1 is sold at once.
    EXPECT_THAT(Sent(), IsEmpty());
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("40"));
    ASSERT_TRUE(WaitUntil([] { return Window()->GoodsOnOffer() == Market::kNoGoods; }));
    // Closed again, the unlocked box keeps its unlocked look.
    EXPECT_EQ(Look(3), std::pair(std::string("windows/blackmarket/blackmarket_close3.png"), kPlain));

    // Each piece takes a slot of its own, so the count falls to zero; if one cannot be given, the
    // ASSERT ends the loop.
    while (server::CountFreeSlots(GetLord()) > 0)
        ASSERT_TRUE(server::GiveGoods(GetLord(), server::GoodsId::Equipment(1, 1)));
    Settle();
    Wait(2.1);
    ClearSent();
    Tap(Box(1));
    EXPECT_TRUE(WaitForText("背包已满"));
    // The full bag is noticed before anything is sent, so no silver can be spent on a draw.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(BlackMarket, GoodsAlreadyOnOfferShowAtOnce)
{
    ASSERT_TRUE(Open());
    // The offer names its goods only by uid, so an item that the lord already has is borrowed for
    // it.
    const auto held = std::ranges::find_if(GetLord().bag.slots, [](const auto& slot) { return slot.has_value(); });
    ASSERT_NE(held, GetLord().bag.slots.end());
    Buffer offer = Hex("0b 0b");
    // The record is two bytes of head, the uid and four bytes more.
    Append(offer, AsBytes((*held)->uid));
    Append(offer, Hex("00000000"));
    Push(offer);
    EXPECT_FALSE(Window()->IsAnimating());
    EXPECT_EQ(Window()->GoodsOnOffer(), (*held)->uid);
    EXPECT_FALSE(Text({kMarket, Market::kGoodsName}).empty());
    EXPECT_TRUE(Find<XButton>({kMarket, Market::kSell})->IsEnabled());
    Push(Hex("0b 0c"));
    EXPECT_EQ(Window()->GoodsOnOffer(), Market::kNoGoods);
    EXPECT_EQ(Text({kMarket, Market::kGoodsName}), "");
}

TEST_F(BlackMarket, RecordsOfTheWrongLengthAreIgnored)
{
    ASSERT_TRUE(Open());
    // Five bytes follow the head where four are expected, so the mask must stay as it was.
    Push(Hex("0b 0a  1f000000 00"));
    EXPECT_EQ(Window()->BoxMask(), 0b00001);
    Push(Hex("0b 0b  0100000000000000"));
    EXPECT_EQ(Window()->GoodsOnOffer(), Market::kNoGoods);
    // The same states in the right length are taken: 1f is 11111 in binary, which unlocks all five
    // boxes.
    Push(Hex("0b 0a  1f000000"));
    EXPECT_EQ(Window()->BoxMask(), 0b11111);
    ASSERT_TRUE(ChangeMap());
    // Nothing is checked after this record. The test passes if a record for the market that comes
    // after the change of map does no harm.
    Push(Hex("0b 0c"));
    Wait(1);
}

// Army orders

using Orders = CBuyArmyOrderWnd;
constexpr int kOrders = WndId::BuyArmyOrder;

class ArmyOrders : public CityJourney {
protected:
    static Orders* Window() { return FindWnd<Orders>(kOrders); }

    /// The lord bar's button, as a player takes it.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Tap({WndId::ActorAttr, CActorAttrWnd::kBuyArmyOrders});
        return IsOpen(kOrders) ? AssertionSuccess() : AssertionFailure() << "no window";
    }

    // Changes the lord on the server and lets the change reach the window before the test goes on.
    void SetProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        Settle();
    }

    int Gold() { return GetLord().Prop(en_Creature_PropID_HoldGold); }

    /// Types a count into the emptied box.
    void Enter(std::string_view count)
    {
        // Emptied first, because typing adds to what the box already holds.
        if (auto* box = Find<XWindow>({kOrders, Orders::kCount}))
            box->SetWindowText("");
        Type({kOrders, Orders::kCount}, count);
    }
};

TEST_F(ArmyOrders, TheLargestAffordableCountFollowsTheRisingPrice)
{
    // The function needs no window, so the cases go straight to it without entering the city.
    struct Case {
        int dailyMax, bought, gold, largest;
    };
    // The 4th order costs 5 gold, the 5th 6 and so on; from the 20th on, 20 each.
    for (const Case& c :
         {Case{30, 3, 50, 6}, Case{30, 25, 40, 2}, Case{10, 10, 500, 0}, Case{30, 0, 0, 0}, Case{3, 0, 1000, 3}}) {
        // With 3 bought and 50 gold, the next six cost 5 + 6 + 7 + 8 + 9 + 10 = 45 and a seventh
        // at 11 would make 56, so the answer is 6. The day's limit can end the count before the
        // gold does: with a maximum of 3 and 1000 gold it is 3.
        EXPECT_EQ(Orders::LargestAffordable(c.dailyMax, c.bought, c.gold), c.largest)
            << c.dailyMax << " " << c.bought << " " << c.gold;
    }
}

TEST_F(ArmyOrders, ATypedCountIsQuotedAndBoughtThroughTheConfirmWindow)
{
    ASSERT_TRUE(Open());
    Look("armyorders");
    ClearSent();
    Enter("3");
    // The first three orders of the day cost 2 + 3 + 4 = 9 gold.
    ASSERT_TRUE(WaitUntil([this] { return Text({kOrders, Orders::kPrice}) == "9"; }));
    EXPECT_THAT(Requests(), Contains("14?1=21&2=3"));
    Tap({kOrders, Orders::kBuy});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kText}); }));
    Look("armyorders-confirm");
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费9元宝购买3个军令？");
    EXPECT_FALSE(IsOpen({WndId::Prompt, CPromptWnd::kBackdrop}));
    const int gold = Gold();
    const int orders = GetLord().Prop(en_Creature_PropID_ArmyOrder);
    ClearSent();
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    ASSERT_FALSE(Sent().empty());
    // Only the first record is compared, because the window's next question about the price
    // follows it.
    EXPECT_EQ(Sent().front(), Hex("06 01  0100 3831 00  01 3100 3300"));
    EXPECT_TRUE(WaitForText("购买军令成功"));
    ASSERT_TRUE(WaitUntil([&] { return Gold() == gold - 9; })) << Gold() << " of " << gold;
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ArmyOrder), orders + 3);
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_BuyArmyOrderNum), 3);
    // The next three are dearer, and the window has asked so at once.
    EXPECT_THAT(Requests(), ElementsAre("81?1=3", "14?1=21&2=3"));
    // With three bought, the next three cost 5 + 6 + 7 = 18.
    EXPECT_EQ(Text({kOrders, Orders::kPrice}), "18");
}

TEST_F(ArmyOrders, OnlyThePriceQuotedForTheCountInTheBoxIsOffered)
{
    ASSERT_TRUE(Open());
    Enter("2");
    ASSERT_TRUE(WaitUntil([this] { return Text({kOrders, Orders::kPrice}) == "5"; }));
    // From here on no quote arrives by itself, so the test decides when the window learns the
    // price of four.
    MuteServer();
    ClearSent();
    Enter("4");
    // A count typed since the last quote is asked about first.
    Tap({kOrders, Orders::kBuy});
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    EXPECT_THAT(Requests(), Contains("14?1=21&2=4"));
    // The price of 5 on show belongs to two orders, so the tap must neither buy nor offer anything
    // for four.
    EXPECT_THAT(Requests(), Not(Contains(HasSubstr("81"))));
    // The quote for four, then, is what is offered.
    Push(Hex("0b 15  04000000 0e000000"));
    // The record pushed above holds the count 4 and then the price, 2 + 3 + 4 + 5 = 14.
    EXPECT_EQ(Text({kOrders, Orders::kPrice}), "14");
    Tap({kOrders, Orders::kBuy});
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费14元宝购买4个军令？");
    Tap({WndId::Prompt, CPromptWnd::kClose});

    // Orders bought since make every order dearer: the quote is asked for again before anything is offered.
    ClearSent();
    SetProp(en_Creature_PropID_BuyArmyOrderNum, 3);
    EXPECT_THAT(Requests(), ElementsAre("14?1=21&2=4"));
    Tap({kOrders, Orders::kBuy});
    // The server is still muted, so the new quote stays out and the old price of 14 must not be
    // offered.
    EXPECT_FALSE(IsOpen(WndId::Prompt));
}

TEST_F(ArmyOrders, TheMaximumFillsInWhatTheGoldPaysFor)
{
    ASSERT_TRUE(Open());
    SetProp(en_Creature_PropID_HoldGold, 50);
    SetProp(en_Creature_PropID_BuyArmyOrderNum, 3);
    SetProp(en_Creature_PropID_CanBuyArmyOrderNumMax, 30);
    ClearSent();
    Tap({kOrders, Orders::kMaximum});
    // The same case as in the table of LargestAffordable: six orders for 45 of the 50 gold.
    EXPECT_EQ(Text({kOrders, Orders::kCount}), "6");
    EXPECT_THAT(Requests(), ElementsAre("14?1=21&2=6"));
    ASSERT_TRUE(WaitUntil([this] { return Text({kOrders, Orders::kPrice}) == "45"; }));
    EXPECT_EQ(Find<XLabel>({kOrders, Orders::kPrice})->GetFontColor(), (engine::Color{63, 232, 18}));

    // A count beyond today's limit is quoted as well, and quietly, though the window asks every second.
    Enter("31");
    // Long enough for the window to ask at least twice.
    Wait(2.2);
    // With 3 bought, orders 4 to 19 cost 5 to 20 gold, which makes 200, and orders 20 to 34 cost
    // 20 each, which makes 300.
    EXPECT_EQ(Text({kOrders, Orders::kPrice}), "500");
    EXPECT_EQ(Find<XLabel>({kOrders, Orders::kPrice})->GetFontColor(), (engine::Color{250, 0, 0}))
        << "more than the gold";
    EXPECT_FALSE(Shows("购买数量有误"));
}

TEST_F(ArmyOrders, WhatCannotBeBoughtIsSaidAndNothingIsSent)
{
    ASSERT_TRUE(Open());
    // Each case breaks another rule: 11 is over the ten a day, 2 after ten bought finds the day
    // used up, and 2 with 4 gold falls short of the price of 2 + 3 = 5.
    struct Case {
        const char* typed;
        int bought;
        int gold;
        const char* said;
    };
    // The veteran may buy ten a day.
    for (const Case& c : {Case{"abc", 0, 5000, "请输入购买数量"}, Case{"-4", 0, 5000, "请输入购买数量"},
                          Case{"11", 0, 5000, "超出了可购买的数量"}, Case{"2", 10, 5000, "今日购买军令的次数已用完"},
                          Case{"2", 0, 4, "元宝不足"}}) {
        // Both values are set for each case, because the case before leaves its own behind.
        SetProp(en_Creature_PropID_BuyArmyOrderNum, c.bought);
        SetProp(en_Creature_PropID_HoldGold, c.gold);
        Enter(c.typed);
        Wait(1.2);
        ClearSent();
        Tap({kOrders, Orders::kBuy});
        EXPECT_TRUE(WaitForText(c.said)) << c.typed;
        EXPECT_FALSE(IsOpen(WndId::Prompt)) << c.typed;
        EXPECT_THAT(Requests(), Not(Contains(HasSubstr("81")))) << c.typed;
        // Lets the message disappear, as the first two cases expect the same text and the second
        // could otherwise pass on the first one's.
        Wait(3);
    }
    // A long count stays within bounds.
    Enter("99999999999");
    // The number typed does not fit into 32 bits, so the count has to be held at the largest one
    // instead of wrapping round.
    EXPECT_EQ(Window()->TypedCount(), Orders::kLargestCount);
}

} // namespace
