#include "wndevents/Prompt.h"
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Holdings.h"
#include "tests/support/CityJourney.h"
#include "ui/XDesktop.h"
#include "ui/XMainWnd.h"
#include "ui/widgets/XRadio.h"
#include "windows/common/PromptWnd.h"
#include "world/Lord.h"

#include <functional>

using namespace ::testing;

namespace {

constexpr int kBank = 41;
enum Offer {
    kCoolDown = 2,
    kBuildQueue,
    kTrainingQueue,
    kPrisonCell,
    kArenaFight,
    kBattle,
    kOnHook,
    kBagCells,
    kKill,
    kLeave
};

const TagPath kConfirm{WndId::Prompt, CPromptWnd::kConfirm};
const TagPath kCancel{WndId::Prompt, CPromptWnd::kClose};
const TagPath kQuestion{WndId::Prompt, CPromptWnd::kText};
const TagPath kDontAsk{WndId::Prompt, CPromptWnd::kDontAsk};

/// Stands in for a feature window that the prompt answers; it keeps the events that it hears.
class Listener : public XMainWnd {
public:
    int OnEvent(unsigned event, const WndArg& arg) override
    {
        heard.push_back({static_cast<int>(event), arg.First(), arg.Second()});
        return 1;
    }
    std::vector<std::array<int, 3>> heard;
};

class Prompt : public CityJourney {
protected:
    /// Meets the keeper of the counting house, whose window lists what it sells.
    Result MeetBanker()
    {
        if (auto met = MeetNpc(server::Npc::Banker); !met)
            return met;
        return WaitUntil([this] { return IsOpen({kBank, kCoolDown}); }) << " (the counting house)";
    }

    /// Asks one of the prices; the answer takes the place of the counting house's window.
    Result AskBank(int offer)
    {
        if (auto met = MeetBanker(); !met)
            return met;
        ClearSent();
        Tap({kBank, offer});
        if (auto asked = WaitUntil([this] { return IsOpen(WndId::Prompt); }); !asked)
            return asked;
        return Result(!Find({kBank, offer})) << "the counting house stays open";
    }

    static XDesktop* Desktop() { return g_GlobalClient.GetWndMgr()->GetDesktop(nullptr); }

    /// The prompt, as a feature window opens it.
    static CPromptWnd& OpenPrompt()
    {
        return dynamic_cast<CPromptWnd&>(*g_GlobalClient.GetWndMgr()->CreateWnd(WndId::Prompt, Desktop()));
    }

    Listener& OpenListener(unsigned id)
    {
        const auto window = engine::make<Listener>();
        Desktop()->addChild(window, 0, static_cast<int>(id));
        return *window;
    }

    void SetGold(int gold)
    {
        GetLord().SetProp(en_Creature_PropID_HoldGold, gold);
        ASSERT_TRUE(WaitUntil([gold] { return LordProp(en_Creature_PropID_HoldGold) == gold; }));
    }

    static int Gold() { return LordProp(en_Creature_PropID_HoldGold); }
    static const IContainer& Bag() { return *LordPart<IPacketPart>()->GetContainer(); }
};

struct SQuote {
    int offer;
    const char* asked;
    const char* question;
    std::string paid; ///< the bytes sent on confirming, as hex; empty when only a window is told
    const char* done;
    int gold;
};

TEST_F(Prompt, EveryPriceOfTheCountingHouseIsAskedAndPaidForByTouch)
{
    ASSERT_TRUE(EnterCity());
    SetGold(1000);
    const SQuote quotes[] = {
        {kCoolDown, "14?1=1&2=1", "是否花费2元宝清除冷却时间？", "06 01 01 00  31 31 00  01  31 00 31 00",
         "冷却时间已清除", 2},
        {kBuildQueue, "14?1=6", "是否确定花费50元宝购买建筑队？", "06 01 01 00  31 33 00", "建筑队已增加", 50},
        {kTrainingQueue, "14?1=7", "是否需要花费30元宝购买训练队列？", "06 01 01 00  38 32 00", "训练队列已增加", 30},
        {kPrisonCell, "14?1=24", "是否确定花费100元宝开启此牢房？", "06 01 01 00  38 37 00", "牢房已开启", 100},
        {kArenaFight, "14?1=5", "是否需要花费10元宝购买竞技次数？", "", "", 0},
        {kBattle, "14?1=25&2=1", "是否确定花费20元宝购买战役挑战次数？", "06 01 01 00  38 39 00  01  31 00 31 00",
         "战役挑战次数已重置", 20},
        {kOnHook, "14?1=32&2=1", "是否确定花费15元宝立即完成挂机？", "06 01 01 00  31 31 30 00  01  31 00 31 00",
         "挂机已完成", 15},
        {kKill, "14?1=45", "是否确定花费10元宝清除杀戮值？", "", "", 0},
    };
    for (const SQuote& quote : quotes) {
        SCOPED_TRACE(quote.asked);
        ASSERT_TRUE(AskBank(quote.offer));
        EXPECT_THAT(Requests(), ElementsAre(quote.asked));
        EXPECT_EQ(Text(kQuestion), quote.question);
        EXPECT_EQ(Text(kConfirm), "确定");

        const int gold = Gold();
        ClearSent();
        Tap(kConfirm);
        EXPECT_FALSE(IsOpen(WndId::Prompt));
        if (quote.paid.empty()) {
            EXPECT_THAT(Sent(), IsEmpty());
            continue;
        }
        EXPECT_THAT(Sent(), ElementsAre(Hex(quote.paid)));
        EXPECT_TRUE(WaitForText(quote.done));
        EXPECT_TRUE(WaitUntil([&] { return Gold() == gold - quote.gold; })) << Gold();
    }

    // Bag cells: the command names the bag and the number of cells, and the bag grows.
    const int size = Bag().GetSize();
    ASSERT_TRUE(AskBank(kBagCells));
    EXPECT_EQ(Text(kQuestion), "是否确定花费4元宝开启2个格子？");
    ClearSent();
    Tap(kConfirm);
    EXPECT_THAT(Sent(), ElementsAre(Pack(Hex("05 04 48 10"), Bag().GetID(), Hex("02 00 00 00"))));
    EXPECT_TRUE(WaitUntil([&] { return Bag().GetSize() == size + 2; }));
}

TEST_F(Prompt, CancellingSendsNothingAndTooLittleGoldIsToldBeforeAnythingIsSent)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(MeetBanker());
    Tap({kBank, kLeave});
    EXPECT_TRUE(WaitUntil([this] { return !Find({kBank, kCoolDown}); })) << "the counting house closes";

    SetGold(50);
    ASSERT_TRUE(AskBank(kBuildQueue));
    ClearSent();
    Tap(kCancel);
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    EXPECT_THAT(Sent(), IsEmpty());

    // Gold that is just enough pays; one less floats the message and closes the prompt.
    SetGold(49);
    ASSERT_TRUE(AskBank(kBuildQueue));
    ClearSent();
    Tap(kConfirm);
    EXPECT_TRUE(WaitForText("元宝不足"));
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    EXPECT_THAT(Sent(), IsEmpty());

    SetGold(50);
    ASSERT_TRUE(AskBank(kBuildQueue));
    Tap(kConfirm);
    EXPECT_THAT(Requests(), Contains("13"));
    EXPECT_TRUE(WaitUntil([] { return Gold() == 0; }));

    // A prison cell that the lord cannot pay for is refused before it is asked.
    ASSERT_TRUE(MeetBanker());
    Tap({kBank, kPrisonCell});
    EXPECT_TRUE(WaitForText("元宝不足"));
    EXPECT_FALSE(IsOpen(WndId::Prompt));
}

TEST_F(Prompt, TheCheckBoxIsTickedByTouchAndTellsTheWindowThatAsked)
{
    ASSERT_TRUE(EnterCity());
    Listener& ghostShop = OpenListener(WndId::GhostShop);
    OpenPrompt().LuckyHammer(30, 1, 2);
    Settle();
    EXPECT_EQ(Text(kQuestion), "是否花费30元宝使用幸运之锤?");
    EXPECT_TRUE(Shows({WndId::Prompt}, "下次不再提示"));
    EXPECT_EQ(Picture(kDontAsk), "common/radio_btn.png");

    // Each touch of the box tells the window at once, with the state as the second number.
    Tap(kDontAsk);
    EXPECT_EQ(Picture(kDontAsk), "common/radiocheck_btn.png");
    Tap(kDontAsk);
    EXPECT_THAT(ghostShop.heard, ElementsAre(std::array{52, 0, int{RadioState::Selected}},
                                             std::array{52, 0, int{RadioState::NotSelected}}));

    // No gold is asked for here: the window that asked has checked it.
    SetGold(0);
    ClearSent();
    Tap(kConfirm);
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01 01 00  35 31 00  02  31 00 31 00  32 00 32 00")));
    EXPECT_THAT(ghostShop.heard.back(), (std::array{51, 0, 0}));
    EXPECT_FALSE(IsOpen(WndId::Prompt));

    // The campaign's warning: a ticked box turns it off.
    Listener& customs = OpenListener(WndId::Customs);
    OpenPrompt().OnPromptTollGateMastleCheck("武将等级不足，是否继续进攻？"_gbk);
    Settle();
    EXPECT_TRUE(Shows({WndId::Prompt}, "武将等级不足，是否继续进攻？"));
    Tap(kDontAsk);
    Tap(kConfirm);
    EXPECT_THAT(customs.heard, ElementsAre(std::array{101, 0, 0}));
    EXPECT_FALSE(g_GlobalClient.WarnsOfHeroLevel());

    // Replacing a material: the price comes as the first number, and the box's state goes back the same way.
    Listener& upgrade = OpenListener(WndId::MagicWeaponUpgrade);
    OpenPrompt().OnEvent(PromptEvent::ReplaceMaterialPrice, WndArg::Numbers(8, 4));
    Settle();
    EXPECT_EQ(Text(kQuestion), "是否确定花费8元宝替换材料？");
    Tap(kConfirm);
    EXPECT_THAT(upgrade.heard, ElementsAre(std::array{7, int{RadioState::NotSelected}, 4}));
}

/// A question that a feature window asks, and what confirming it sends.
struct SCall {
    const char* name;
    std::function<void(CPromptWnd&)> ask;
    std::string question;
    std::string sent; ///< hex
};

TEST_F(Prompt, TheQuestionsOfOtherWindowsShowAndSendWhatTheyAsk)
{
    OverlayAsset("scp/blackmarket.xml", R"(<boxes><box id="3" Gold="25" name="青铜宝箱"/><box id="4"/></boxes>)");
    ASSERT_TRUE(EnterCity());
    SetGold(1000);
    const SSellGoods goods{0x0102030405060708};
    const int32_t ownHero = GetLord().heroes.front().DbId();
    const server::Hero& other = *std::next(GetLord().heroes.begin());
    const int32_t otherHero = other.DbId();
    const std::string otherName = ToUtf8(other.context.shown.name.View());
    const SCall calls[] = {
        {"tasks", [](CPromptWnd& p) { p.BuyGrantTaskNum(5); }, "是否需要花费5元宝购买今日可接任务次数？",
         "06 01 01 00  37 30 00"},
        {"task refresh", [](CPromptWnd& p) { p.BuyRefreshGrantTaskNum(3); },
         "您当天的免费刷新次数已用完，是否需要花费3元宝刷新任务？", "06 01 01 00  36 39 00"},
        {"master", [](CPromptWnd& p) { p.RemoveFailRelation(40); }, "是否花费40元宝解除败将关系？",
         "06 01 01 00  38 36 00  01  31 00 2d 31 00"},
        {"vassal", [](CPromptWnd& p) { p.ReleaseFail(12); }, "是否确定释放败将？",
         "06 01 01 00  38 34 00  01  31 00 31 32 00"},
        {"sale", [goods](CPromptWnd& p) { p.SaleEquipment(goods); }, "是否确定出售此装备？",
         "05 04 3a 10  08 07 06 05 04 03 02 01"},
        {"black market sale", [](CPromptWnd& p) { p.SaleBlackEquipment(); }, "是否确定出售此装备？",
         "06 01 01 00  34 30 00"},
        {"black market box", [](CPromptWnd& p) { p.UnLockBlackBox(3); }, "是否花费25元宝解锁青铜宝箱？",
         "06 01 01 00  33 38 00  01  31 00 33 00"},
        {"lottery refresh", [](CPromptWnd& p) { p.RefreshReward(); }, "是否花费20元宝刷新抽奖物品？",
         "06 01 01 00  34 34 00"},
        {"lottery draw", [](CPromptWnd& p) { p.BuyDrawTimes(); }, "是否确定花费50元宝进行抽奖？",
         "06 01 01 00  34 32 00  01  31 00 31 00"},
        {"hunt", [](CPromptWnd& p) { p.BuyHuntTimes(6); }, "是否确定花费6元宝开始狩猎？", "06 01 01 00  31 31 31 00"},
        {"training", [](CPromptWnd& p) { p.StartTraining(3, 77); }, "是否确定花费5元宝开始训练24小时？",
         "05 04 41 10  4d 00 00 00  03 00 00 00"},
        {"long training", [](CPromptWnd& p) { p.StartTraining(4, 77); }, "是否确定花费20元宝开始训练48小时？",
         "05 04 41 10  4d 00 00 00  04 00 00 00"},
        {"free training", [](CPromptWnd& p) { p.StartTraining(1, 77); }, "是否确定花费0元宝开始训练0小时？",
         "05 04 41 10  4d 00 00 00  01 00 00 00"},
        {"foster", [=](CPromptWnd& p) { p.StartFoster(2, ownHero); },
         "是否确定花费2元宝对主角进行加强培养（增长属性有较大几率出现负数）？",
         Format("05 04 49 10  %02x 00 00 00  02 00 00 00", ownHero)},
        {"platinum foster", [=](CPromptWnd& p) { p.StartFoster(3, otherHero); },
         "是否确定花费20元宝对" + otherName + "进行白金培养（增长属性有较低几率出现负数）？",
         Format("05 04 49 10  %02x 00 00 00  03 00 00 00", otherHero)},
        {"best foster", [=](CPromptWnd& p) { p.StartFoster(4, otherHero); },
         "是否确定花费100元宝对" + otherName + "进行至尊培养（增长属性无负数）？",
         Format("05 04 49 10  %02x 00 00 00  04 00 00 00", otherHero)},
        {"army orders",
         [](CPromptWnd& p) {
             p.OnEvent(PromptEvent::ArmyOrdersPrice, AsBytes(SArmyOrdersPrice{9, 3}));
         },
         "是否确定花费9元宝购买3个军令？", "06 01 01 00  38 31 00  01  31 00 33 00"},
    };
    // None of these has a window in the city yet, so the server would only say that it does not know them.
    MuteServer();
    for (const SCall& call : calls) {
        SCOPED_TRACE(call.name);
        call.ask(OpenPrompt());
        Settle();
        EXPECT_EQ(Text(kQuestion), call.question);
        ClearSent();
        Tap(kConfirm);
        EXPECT_THAT(Sent(), ElementsAre(Hex(call.sent)));
        EXPECT_FALSE(IsOpen(WndId::Prompt));
    }
    EXPECT_TRUE(WaitForText("购买军令成功"));

    // A kind of fostering that does not exist, a hero that does not, or a box that the table lacks, asks nothing.
    const std::function<void(CPromptWnd&)> unasked[] = {
        [=](CPromptWnd& p) { p.StartFoster(5, ownHero); },
        [](CPromptWnd& p) { p.StartFoster(2, 999999); },
        [](CPromptWnd& p) { p.UnLockBlackBox(9); },
    };
    for (const auto& ask : unasked) {
        ask(OpenPrompt());
        Settle();
        EXPECT_FALSE(IsOpen(WndId::Prompt));
    }

    // A box without a price or a name is free and nameless; it is still checked against the gold.
    SetGold(0);
    OpenPrompt().UnLockBlackBox(4);
    Settle();
    EXPECT_EQ(Text(kQuestion), "是否花费0元宝解锁？");
    ClearSent();
    Tap(kConfirm);
    EXPECT_THAT(Requests(), ElementsAre("38?1=4"));

    // Questions that only tell the window that asked.
    ClearSent();
    Listener& bag = OpenListener(WndId::PackSack);
    Listener& chat = OpenListener(WndId::Chat);
    OpenPrompt().OnOneKeySaleEquip();
    Settle();
    EXPECT_EQ(Text(kQuestion), "是否一键出售所有绿色品质装备？");
    Tap(kConfirm);
    OpenPrompt().StopHook();
    Settle();
    EXPECT_EQ(Text(kQuestion), "关闭窗口将退出挂机，确定关闭吗？");
    Tap(kCancel);
    EXPECT_THAT(chat.heard, IsEmpty());
    OpenPrompt().StopHook();
    Settle();
    Tap(kConfirm);
    EXPECT_THAT(bag.heard, ElementsAre(std::array{998, 0, 0}));
    EXPECT_THAT(chat.heard, ElementsAre(std::array{93, 0, 0}));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Prompt, ARechargeQuestionStaysOpenAndAReusedPromptForgetsTheQuestionBefore)
{
    ASSERT_TRUE(EnterCity());
    SetGold(0);
    CPromptWnd& prompt = OpenPrompt();
    prompt.PromptBuyVip();
    Settle();
    EXPECT_EQ(Text(kQuestion), "您的VIP等级不够，请先充值VIP！");
    EXPECT_EQ(Text(kConfirm), "充值");
    Tap(kConfirm);
    EXPECT_TRUE(GetPlayer().HasLogged("sdk: pay(null)"));
    EXPECT_TRUE(IsOpen(WndId::Prompt));
    // The recharge buys gold; it is spent again so that the next price finds the purse empty.
    ASSERT_TRUE(WaitUntil([this] { return GetLord().Prop(en_Creature_PropID_HoldGold) > 0; }));
    SetGold(0);

    // The same prompt: the next question has its own caption and no box, and a backdrop that was hidden stays so.
    EXPECT_EQ(&OpenPrompt(), &prompt);
    prompt.LuckyHammer(30, 0, 1);
    prompt.OnEvent(PromptEvent::BattleTimesPrice, AsBytes(SSubjectPrice{1, 20}));
    prompt.PromptReCharge();
    prompt.OnEvent(PromptEvent::MasterId, WndArg::Numbers(31));
    prompt.BuyGrantTaskNum(5);
    Settle();
    EXPECT_EQ(Text(kConfirm), "确定");
    EXPECT_FALSE(IsOpen(kDontAsk));
    EXPECT_FALSE(Shows("下次不再提示"));
    EXPECT_FALSE(IsOpen({WndId::Prompt, CPromptWnd::kBackdrop}));
    ClearSent();
    Tap(kConfirm);
    EXPECT_TRUE(WaitForText("元宝不足")) << "its own price, not the recharge's";
    EXPECT_THAT(Sent(), IsEmpty());

    // The master id that event 79 left stays for the question that needs it.
    CPromptWnd& next = OpenPrompt();
    next.OnEvent(PromptEvent::MasterId, WndArg::Numbers(31));
    next.RemoveFailRelation(40);
    Settle();
    Tap(kConfirm);
    EXPECT_THAT(Requests(), Contains("86?1=31"));

    // A new prompt that a bad report never filled closes; a good one after a bad one still asks.
    Push(MainId::Report, ReportMsg::BuyBuildQueuePrice, uint16_t{5});
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    Push(MainId::Report, ReportMsg::ColdTime, int32_t{5});
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    Push(MainId::Report, ReportMsg::ColdTime, SCoolDownPrice{1, 7});
    EXPECT_EQ(Text(kQuestion), "是否花费7元宝清除冷却时间？");
    Push(MainId::Report, ReportMsg::ColdTime, int32_t{5});
    EXPECT_EQ(Text(kQuestion), "是否花费7元宝清除冷却时间？") << "a filled prompt ignores a bad report";
}

} // namespace
