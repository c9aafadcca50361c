#include "core/net/Send.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/GhostDraw.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/GhostShopWnd.h"
#include "windows/hero/WineHouseWnd.h"
#include "wndevents/Tavern.h"

#include <algorithm>
#include <ranges>

using namespace ::testing;

namespace {

using Wnd = CGhostShopWnd;
constexpr int kWnd = WndId::GhostShop;

const TagPath kBlue{kWnd, Wnd::kBluePanel, Wnd::kKindButton};
const TagPath kPurple{kWnd, Wnd::kPurplePanel, Wnd::kKindButton};
const TagPath kBlueCount{kWnd, Wnd::kBluePanel, Wnd::kCount};
const TagPath kHammer{kWnd, Wnd::kLuckHammer};
const TagPath kSwitch{kWnd, Wnd::kSwitch};
const TagPath kBigJarButton{kWnd, Wnd::kBigJarHolder, Wnd::kBigJar, Wnd::kJarButton};

TagPath JarPart(int jar, int part)
{
    return {kWnd, Wnd::kJarRow, jar, part};
}

/// The prices of a blue single jar at the practice server.
constexpr int kBlueSilver = 100;
constexpr int kBlueGold = 20;
constexpr int kBigJarFactor = 10;

/// "50?1=0&2=1" and the others as the interact client packs them.
Buffer DrawRequest(char request, char bigJar, char kind)
{
    return {0x06,
            0x01,
            0x01,
            0x00,
            '5',
            static_cast<uint8_t>(request),
            0x00,
            0x02,
            '1',
            0x00,
            static_cast<uint8_t>(bigJar),
            0x00,
            '2',
            0x00,
            static_cast<uint8_t>(kind),
            0x00};
}

/// Stands in for the window and keeps the payloads of the events that it hears.
class Recorder : public XMainWnd {
public:
    int OnEvent(unsigned event, const WndArg& arg) override
    {
        heard.emplace_back(event, Buffer(arg.Payload().begin(), arg.Payload().end()));
        return 1;
    }
    std::vector<std::pair<unsigned, Buffer>> heard;
};

class GhostDraw : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Goes to the innkeeper and takes the tavern's button to the ghost draw, as a player does.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto met = MeetNpc(server::Npc::Innkeeper); !met)
            return met;
        return Reopen();
    }

    /// Takes the tavern's button again, once the tavern stands still; the ghost draw is built hidden and shows itself
    /// when its prices arrive.
    Result Reopen()
    {
        if (auto still = WaitUntil([this] {
                const auto* tavern = FindWnd<CWineHouseWnd>(WndId::WineHouse);
                return tavern && !tavern->Heroes(1).empty() && !tavern->IsMoving()
                       && Find({WndId::WineHouse, CWineHouseWnd::kTable})->runningActionCount() == 0;
            });
            !still)
            return still << " (the tavern)";
        ClearSent();
        Tap({WndId::WineHouse, CWineHouseWnd::kGhostShop});
        return WaitUntil([this] { return IsOpen(kWnd); });
    }

    /// Where the window stands among the windows of the desktop, from the back; -1 when it is not there.
    static int Place(int windowId)
    {
        const auto& windows = RunningDesktop()->children();
        const auto found = std::ranges::find(windows, windowId, [](const auto& window) { return window->tag(); });
        return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
    }

    /// Picks the kind and waits for the jars to stand still.
    Result Choose(const TagPath& kind)
    {
        Tap(kind);
        return WaitUntil([this] { return !Window()->IsBusy() && Row()->position() == engine::Point{31, 360}; });
    }

    Result OpenAndChooseBlue()
    {
        if (auto opened = Open(); !opened)
            return opened;
        return Choose(kBlue);
    }

    Result WaitUntilIdle()
    {
        return WaitUntil([] { return !Window()->IsBusy(); });
    }

    /// Flips the switch and waits for the jars to have moved.
    Result Switch()
    {
        Tap(kSwitch);
        return WaitUntilIdle();
    }

    engine::Node* Row() const { return Find({kWnd, Wnd::kJarRow}); }

    std::string Amount(int jar) const
    {
        const auto* label = Find<engine::BitmapLabel>(JarPart(jar, Wnd::kAmount));
        return label ? label->text() : "?";
    }

    /// The jar that shows its broken picture while its amount stays hidden: the one that was struck.
    std::vector<int> StruckJars() const
    {
        std::vector<int> struck;
        for (int jar = 0; jar < kGhostJars; ++jar)
            if (IsOpen(JarPart(jar, Wnd::kBrokenJar)) && !IsOpen(JarPart(jar, Wnd::kAmount)))
                struck.push_back(jar);
        return struck;
    }

    Result WaitForOpenJars()
    {
        return WaitUntil([this] {
            return std::ranges::count_if(std::views::iota(0, kGhostJars),
                                         [this](int jar) { return IsOpen(JarPart(jar, Wnd::kAmount)); })
                   == kGhostJars - 1;
        });
    }

    bool JarsClosed() const
    {
        return std::ranges::all_of(std::views::iota(0, kGhostJars), [this](int jar) {
            return IsOpen(JarPart(jar, Wnd::kJarButton)) && !IsOpen(JarPart(jar, Wnd::kBrokenJar))
                   && !IsOpen(JarPart(jar, Wnd::kAmount)) && !IsOpen(JarPart(jar, Wnd::kSoul));
        });
    }

    int Silver() { return GetLord().Prop(en_Creature_PropID_HoldSilver); }
    int Gold() { return GetLord().Prop(en_Creature_PropID_HoldGold); }

    void SetProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        Settle();
    }

    /// A single-jar result as the server sends it: report 16, then the record's 23 bytes.
    static Buffer SingleResult(uint8_t kind, uint8_t won)
    {
        Buffer bytes = Hex("0b 10  00");
        bytes.push_back(kind);
        bytes.push_back(won);
        Append(bytes, Hex("0a000000 14000000 1e000000 3c000000 64000000"));
        return bytes;
    }

    static Buffer Shortened(Buffer bytes)
    {
        bytes.pop_back();
        return bytes;
    }
};

TEST_F(GhostDraw, TheTavernsRequestShowsTheCountsAndTheChosenKindGivesThePrices)
{
    ASSERT_TRUE(Open());
    EXPECT_THAT(Requests(), ElementsAre("49"));
    EXPECT_EQ(Text(kBlueCount), "300");
    EXPECT_EQ(Text({kWnd, Wnd::kPurplePanel, Wnd::kCount}), "200");
    EXPECT_EQ(Row()->position(), (engine::Point{1200, 360})) << "the jars wait off the screen";
    EXPECT_EQ(Text({kWnd, Wnd::kSilverPrice}), "0") << "no kind, no price";
    EXPECT_EQ(Text({kWnd, Wnd::kGoldPrice}), "0");

    // Nothing may be drawn or switched before a kind is chosen.
    ClearSent();
    Tap(kHammer);
    EXPECT_TRUE(WaitForText("请先选择将魂种类"));
    Tap(kSwitch);
    EXPECT_FALSE(Window()->IsBigJar());
    EXPECT_THAT(Sent(), IsEmpty());

    ASSERT_TRUE(Choose(kPurple));
    EXPECT_EQ(Window()->SelectedKind(), SoulKind::Purple);
    EXPECT_EQ(Text({kWnd, Wnd::kSilverPrice}), "150");
    EXPECT_EQ(Text({kWnd, Wnd::kGoldPrice}), "30");
    EXPECT_EQ(Find({kWnd, Wnd::kPurplePanel})->position().y, -74) << "the chosen kind sinks in";
    EXPECT_EQ(Find({kWnd, Wnd::kBluePanel})->position().y, 0);

    // The big jar multiplies both prices; the small jars run into it as it grows.
    ASSERT_TRUE(Switch());
    EXPECT_EQ(Text({kWnd, Wnd::kSilverPrice}), "1500");
    EXPECT_EQ(Text({kWnd, Wnd::kGoldPrice}), "300");
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kBigJarHolder}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kJarRow}));
    EXPECT_FLOAT_EQ(Find<XButton>(kBigJarButton)->GetBitmapUp()->scale(), 1.0f);
    EXPECT_EQ(Picture(kSwitch), "ghostshop_switch_on.png");

    ASSERT_TRUE(Switch());
    EXPECT_EQ(Text({kWnd, Wnd::kSilverPrice}), "150");
    EXPECT_EQ(Text({kWnd, Wnd::kGoldPrice}), "30");
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kJarRow}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kBigJarHolder}));
    EXPECT_FLOAT_EQ(Find<XButton>(kBigJarButton)->GetBitmapUp()->scale(), 2.0f / 3);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(GhostDraw, ThePracticeServerAnswersEachRequestWithItsReport)
{
    ASSERT_TRUE(EnterCity());
    const auto recorder = engine::make<Recorder>();
    RunningDesktop()->addChild(recorder, 0, kWnd);
    SendRequest(Request::AskGhostDraw);
    SendRequest(Request::StrikeJar, 0, SoulKind::Blue);
    SendRequest(Request::StrikeJarWithHammer, 1, SoulKind::Purple);
    ASSERT_TRUE(WaitUntil([&] { return recorder->heard.size() == 3; }));
    EXPECT_THAT(recorder->heard,
                ElementsAre(Pair(GhostShopEvent::Costs, Hex("64000000 96000000 14000000 1e000000 0a000000")),
                            Pair(GhostShopEvent::Result, Hex("00 01 00  0a000000 14000000 1e000000 3c000000 64000000")),
                            Pair(GhostShopEvent::BatchResult, Hex("02 02  2c010000"))));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_PurpleGhostNum), 200 + 300);
}

TEST_F(GhostDraw, AStruckJarHoldsTheAmountWonAndTheSoulsCountUpOneByOne)
{
    ASSERT_TRUE(OpenAndChooseBlue());
    const int silver = Silver();
    ClearSent();
    Tap(JarPart(2, Wnd::kJarButton));
    EXPECT_THAT(Sent(), ElementsAre(DrawRequest('0', '0', '1')));

    // The practice server's first plain draw wins the first amount; it changes places with the struck jar's.
    ASSERT_TRUE(WaitForOpenJars());
    Look("ghostdraw-struck");
    EXPECT_THAT(StruckJars(), ElementsAre(2));
    EXPECT_EQ(Amount(2), "x10");
    EXPECT_EQ((std::vector{Amount(0), Amount(1), Amount(3), Amount(4)}),
              (std::vector<std::string>{"x30", "x20", "x60", "x100"}));
    EXPECT_EQ(Silver(), silver - kBlueSilver);
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_BlueGhostNum), 310);

    // One soul every 0.05 s.
    ASSERT_TRUE(WaitUntil([this] { return Text(kBlueCount) == "301"; }));
    Wait(0.2);
    EXPECT_THAT(std::stoi(Text(kBlueCount)), AllOf(Ge(304), Le(306)));
    ASSERT_TRUE(WaitUntil([this] { return Text(kBlueCount) == "310"; }));

    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(JarsClosed());
    EXPECT_EQ(Window()->StruckJar(), -1);
    Wait(1);
    EXPECT_EQ(Text(kBlueCount), "310");
}

TEST_F(GhostDraw, TheLuckHammerAsksForGoldUntilToldNotToAndBreaksARandomJar)
{
    ASSERT_TRUE(OpenAndChooseBlue());
    const int gold = Gold();
    ClearSent();
    Tap(kHammer);
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    Look("ghostdraw-hammer");
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否花费20元宝使用幸运之锤?");
    EXPECT_THAT(Sent(), IsEmpty());
    Tap({WndId::Prompt, CPromptWnd::kDontAsk});
    EXPECT_FALSE(Window()->AsksBeforeHammer());
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Sent(), ElementsAre(DrawRequest('1', '0', '1')));

    // The hammer wins one of the two greater amounts; the jar it breaks is left to chance.
    ASSERT_TRUE(WaitForOpenJars());
    EXPECT_EQ(Gold(), gold - kBlueGold);
    const std::vector<int> struck = StruckJars();
    ASSERT_THAT(struck, SizeIs(1));
    EXPECT_EQ(Amount(struck[0]), "x60");
    std::vector<std::string> others;
    for (int jar = 0; jar < kGhostJars; ++jar)
        if (jar != struck[0])
            others.push_back(Amount(jar));
    EXPECT_THAT(others, UnorderedElementsAre("x10", "x20", "x30", "x100"));
    ASSERT_TRUE(WaitUntilIdle());

    // With the box ticked the next blow goes out at once.
    ClearSent();
    Tap(kHammer);
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    EXPECT_THAT(Sent(), ElementsAre(DrawRequest('1', '0', '1')));
    EXPECT_TRUE(Window()->IsBusy());
    ASSERT_TRUE(WaitForOpenJars());
    EXPECT_EQ(Amount(StruckJars().at(0)), "x100");
    ASSERT_TRUE(WaitUntilIdle());
}

TEST_F(GhostDraw, TheBigJarDrawsABatchAndTheHammerSpinsFasterForAWhile)
{
    ASSERT_TRUE(OpenAndChooseBlue());
    ASSERT_TRUE(Switch());
    const int silver = Silver();
    ClearSent();
    Tap(kBigJarButton);
    EXPECT_THAT(Sent(), ElementsAre(DrawRequest('0', '1', '1')));
    EXPECT_EQ(Window()->StruckJar(), Wnd::kBigJar);
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kWnd, Wnd::kBigJarHolder, Wnd::kBigJar, Wnd::kBrokenJar}); }));
    Look("ghostdraw-bigjar");
    EXPECT_TRUE(Shows({kWnd}, "x100")) << "ten jars of the first amount";
    EXPECT_EQ(Silver(), silver - kBlueSilver * kBigJarFactor);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(IsOpen(kBigJarButton));
    EXPECT_EQ(Window()->StruckJar(), -1);

    // A luck-hammer batch speeds the hammer's soul up by 5, which wears off by a quarter every 0.3 s.
    Window()->OnEvent(GhostShopEvent::AskAgain, WndArg::Numbers(0, 2));
    const int gold = Gold();
    ClearSent();
    Tap(kHammer);
    EXPECT_THAT(Sent(), ElementsAre(DrawRequest('1', '1', '1')));
    ASSERT_TRUE(WaitUntil([] { return Window()->HammerSpeed() > 5.5f; }));
    EXPECT_EQ(Gold(), gold - kBlueGold * kBigJarFactor);
    ASSERT_TRUE(WaitUntil([this] {
        return IsOpen({kWnd, Wnd::kBigJarHolder, Wnd::kBigJar, Wnd::kBrokenJar});
    })) << "the lightning breaks the jar";
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_TRUE(WaitUntil([] { return Window()->HammerSpeed() == 1.0f; }));
    // 300 + 100 + 600, counted one by one.
    ASSERT_TRUE(WaitUntil([this] { return Text(kBlueCount) == "1000"; }, 60));

    // Back on single jars the hammer picks its own jar: the big jar's is forgotten.
    ASSERT_TRUE(Switch());
    Tap(kHammer);
    ASSERT_TRUE(WaitForOpenJars());
    EXPECT_THAT(StruckJars(), SizeIs(1));
}

TEST_F(GhostDraw, WhatTheLordLacksIsSaidBeforeAnythingIsSent)
{
    ASSERT_TRUE(OpenAndChooseBlue());
    ClearSent();
    SetProp(en_Creature_PropID_HoldSilver, kBlueSilver - 1);
    Tap(JarPart(0, Wnd::kJarButton));
    EXPECT_TRUE(WaitForText("银币不足"));
    Tap(kHammer);
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    EXPECT_FALSE(Window()->IsBusy());
    SetProp(en_Creature_PropID_HoldSilver, 100000);

    SetProp(en_Creature_PropID_HoldGold, kBlueGold - 1);
    Tap(kHammer);
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "您的元宝不足,是否立即去充值?");
    Tap({WndId::Prompt, CPromptWnd::kClose});

    GetLord().SetVipTraits(0);
    Settle();
    Tap(kHammer);
    EXPECT_TRUE(WaitForText("VIP等级不足，无法使用幸运之锤"));
    ASSERT_TRUE(Switch());
    Tap(kBigJarButton);
    EXPECT_TRUE(WaitForText("VIP等级不足，无法砸大坛"));
    EXPECT_FALSE(Window()->IsBusy());
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(GhostDraw, FaultyRepeatedOrUnaskedResultsShowNothingAndFreeTheJars)
{
    ASSERT_TRUE(OpenAndChooseBlue());
    MuteServer();

    // Costs of another length change nothing.
    Push(Hex("0b 0f  64000000 96000000 14000000 1e000000"));
    EXPECT_EQ(Text({kWnd, Wnd::kSilverPrice}), "100");

    // A result that nobody asked for.
    Push(SingleResult(SoulKind::Blue, 1));
    Wait(3);
    EXPECT_TRUE(JarsClosed());
    EXPECT_EQ(Text(kBlueCount), "300");

    const struct {
        Buffer reply;
        const char* what;
    } faults[] = {
        {SingleResult(SoulKind::Blue, 5), "a won index past the jars"},
        {SingleResult(3, 1), "a kind of soul that there is not"},
        {Shortened(SingleResult(SoulKind::Blue, 1)), "a result a byte short"},
        {Hex("0b 2b  01 01 64000000"), "a big-jar result on single jars"},
    };
    for (const auto& fault : faults) {
        Tap(JarPart(1, Wnd::kJarButton));
        ASSERT_TRUE(Window()->IsBusy()) << fault.what;
        Push(fault.reply);
        EXPECT_FALSE(Window()->IsBusy()) << fault.what;
        EXPECT_TRUE(JarsClosed()) << fault.what;
    }

    // The server answers for the other kind.
    Tap(JarPart(1, Wnd::kJarButton));
    Push(SingleResult(SoulKind::Purple, 1));
    EXPECT_TRUE(WaitForText("将魂种类不符，请重试"));
    EXPECT_FALSE(Window()->IsBusy());

    // A sound result, sent twice, counts once.
    Tap(JarPart(1, Wnd::kJarButton));
    Push(SingleResult(SoulKind::Blue, 1));
    Push(SingleResult(SoulKind::Blue, 1));
    ASSERT_TRUE(WaitForOpenJars());
    EXPECT_THAT(StruckJars(), ElementsAre(1));
    EXPECT_EQ(Amount(1), "x20");
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_TRUE(WaitUntil([this] { return Text(kBlueCount) == "320"; }));
    Wait(2);
    EXPECT_EQ(Text(kBlueCount), "320");

    // On the big jar: a batch a byte short or long, one of a kind of soul that there is not, and a single-jar result.
    ASSERT_TRUE(Switch());
    for (const Buffer& reply : {Hex("0b 2b  01 01 640000"), Hex("0b 2b  01 01 64000000 00"),
                                Hex("0b 2b  01 03 64000000"), SingleResult(SoulKind::Blue, 1)}) {
        Tap(kBigJarButton);
        ASSERT_TRUE(Window()->IsBusy());
        Push(reply);
        EXPECT_FALSE(Window()->IsBusy());
        EXPECT_TRUE(IsOpen(kBigJarButton));
    }
    Tap(kBigJarButton);
    Push(Hex("0b 2b  01 01 32000000"));
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_TRUE(WaitUntil([this] { return Text(kBlueCount) == "370"; }));
}

TEST_F(GhostDraw, ClosingOrChangingMapInMidDrawDoesNoHarm)
{
    ASSERT_TRUE(OpenAndChooseBlue());
    const int silver = Silver();
    Tap(JarPart(3, Wnd::kJarButton));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(JarPart(3, Wnd::kBrokenJar)); }));
    // The tavern's button brought the lord bar in front of the tavern; closing puts the tavern back in front, at
    // the height that it has always had.
    const int tavernHeight = Find(WndId::WineHouse)->zOrder();
    ASSERT_GT(Place(WndId::ActorAttr), Place(WndId::WineHouse));
    Tap({kWnd, Wnd::kClose});
    EXPECT_FALSE(Find(kWnd));
    EXPECT_GT(Place(WndId::WineHouse), Place(WndId::ActorAttr));
    EXPECT_EQ(Find(WndId::WineHouse)->zOrder(), tavernHeight);
    Wait(4);
    EXPECT_EQ(Silver(), silver - kBlueSilver);

    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(Choose(kBlue));
    ASSERT_TRUE(Switch());
    Tap(kBigJarButton);
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kWnd, Wnd::kBigJarHolder, Wnd::kBigJar, Wnd::kBrokenJar}); }));
    ASSERT_TRUE(ChangeMap());
    Wait(4);
    EXPECT_EQ(Silver(), silver - kBlueSilver - kBlueSilver * kBigJarFactor);
}

} // namespace
