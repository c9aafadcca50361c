/*
 * Plays the hero window through its pages for properties, equipment, training, fostering and
 * dismissal. The base fixture opens it from the menu, and its tests tap, compare the exact command
 * bytes, then wait for the server's answer to show in the window or in the client's copy of the
 * hero. The derived fixture adds ways to set properties on the server and to push single messages,
 * for limits and odd input that ordinary play does not reach. The byte helpers build the expected
 * messages field by field.
 */
#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "ISkillPart.h"
#include "core/text/Format.h"
#include "protocol/Actions.h"
#include "protocol/Training.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/HeroLook.h"
#include "wndevents/Hero.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CHeroAttrWnd;
using Card = CEquipmentPropToolTipWnd;

/// The hero window, opened from the menu's hero button.
class HeroAttr : public CityJourney {
protected:
    // A failed assertion here keeps the test body from running, so the tests may take the open
    // window for granted.
    void SetUp() override
    {
        ASSERT_TRUE(EnterCity());
        // The steward's welcome gift, a blue weapon, comes into the packet first, so that its pages stay put.
        const int gift = server::GoodsId::Equipment(EquipmentType::Weapon, server::Quality::Blue);
        ASSERT_TRUE(WaitUntil([] { return LordPart<IPacketPart>()->GetNumByGoodsID(gift) > 0; }));
        Settle();
        Tap({WndId::Menu, CMenuWnd::kHero});
        ASSERT_TRUE(IsOpen(WndId::HeroAttr));
    }

    // Dereferences without a check, so the window must exist. Being hidden is enough, since
    // closing it does not destroy it.
    Wnd& Window() { return *FindWnd<Wnd>(WndId::HeroAttr); }
    // Builds the path at run time by putting the window's own tag in front: `At({Wnd::kName})`
    // leads from the window to its name label. The tags set by the constructor are replaced as a
    // whole.
    static TagPath At(std::initializer_list<int> path)
    {
        std::vector<int> tags{WndId::HeroAttr};
        tags.insert(tags.end(), path);
        TagPath result(WndId::HeroAttr);
        result.tags = tags;
        return result;
    }
    // Training modes count from 1, in the tags as well as in the commands.
    static TagPath Mode(int mode, int child) { return At({Wnd::kTrainingPage, Wnd::kModes, mode, child}); }

    // The lord must own a hero of this type, as the result is dereferenced at once.
    server::Hero& ServerHero(int typeId) { return *server::FindHeroByType(GetLord(), typeId); }
    // The database id is the key that joins the server's hero to the client's copy of it.
    const IHero* ClientHero(int typeId) { return FindHero(ServerHero(typeId).DbId()); }

    /// The list item that shows that hero.
    int ItemOf(int typeId)
    {
        auto* heroes = LordPart<IHeroPart>();
        for (int i = 0, item = 1; heroes && i < heroes->GetRecruitHeroNum(RecruitKind::All); ++i, ++item)
            if (heroes->GetRecruitHeroByIndex(i, RecruitKind::All)->GetHeroDBID() == ServerHero(typeId).DbId())
                return item;
        return 0;
    }

    void ChooseHero(int typeId) { Tap(At({Wnd::kHeroList, ItemOf(typeId)})); }

    // Null when the thing lacks that part or the part is missing its holder interface, so the
    // caller checks before use.
    static IContainer* ContainerOf(const IThing* thing, unsigned partId)
    {
        const auto* holder = PartOf<IContainerHolder>(thing, partId);
        return holder ? holder->GetContainer() : nullptr;
    }

    /// The messages sent since the last `ClearSent` that carry this command.
    std::vector<Buffer> SentCommands(uint16_t command) const
    {
        // A command starts with the bytes 5 and 4, then its number with the low byte first: "05 04
        // 37 10" carries 0x1037. The length is tested first, so that shorter messages are passed
        // over and not read past their end.
        std::vector<Buffer> found;
        for (const Buffer& message : Sent())
            if (message.size() >= 4 && message[0] == 5 && message[1] == 4 && (message[2] | message[3] << 8) == command)
                found.push_back(message);
        return found;
    }
};

// Writes the low byte first: 0x0102 becomes 02 01 and six zero bytes.
Buffer Bytes8(uint64_t value)
{
    Buffer bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

// Goes through the unsigned type so that a negative value keeps its bit pattern: -1 becomes four
// bytes of ff.
Buffer Bytes4(int32_t value)
{
    Buffer bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return bytes;
}

Buffer Join(std::initializer_list<Buffer> parts)
{
    Buffer joined;
    for (const Buffer& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

TEST_F(HeroAttr, ListsTheHeroesInServiceAndShowsTheChosenOnesProperties)
{
    // The lord's own hero comes first and is the one selected when the window opens, which the
    // equipment test below relies on.
    EXPECT_EQ(Text(At({Wnd::kHeroList, 1})), "主角");
    EXPECT_EQ(Text(At({Wnd::kName})), ToUtf8(GetLord().Name()));
    EXPECT_EQ(Find<XLabel>(At({Wnd::kName}))->GetFontColor(), (engine::Color{255, 255, 0}));
    EXPECT_FALSE(IsOpen(At({Wnd::kPageTabs, Wnd::kDismissTab}))) << "the lord's own hero is not dismissed";
    EXPECT_TRUE(IsOpen(At({Wnd::kVip})));
    // Six veterans serve with the lord's own hero; the seventh rests.
    EXPECT_TRUE(IsOpen(At({Wnd::kHeroList, 7})));
    EXPECT_FALSE(IsOpen(At({Wnd::kHeroList, 8})));

    ChooseHero(11);
    EXPECT_EQ(Text(At({Wnd::kName})), "关羽");
    EXPECT_EQ(Text(At({Wnd::kLevel})), "55");
    EXPECT_EQ(Text(At({Wnd::kOccupation})), "猛士");
    EXPECT_EQ(Text(At({Wnd::kTrainingState})), "休息中");
    EXPECT_TRUE(IsOpen(At({Wnd::kPageTabs, Wnd::kDismissTab})));
    const IHero* guanyu = ClientHero(11);
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, 9})), Format("%d", PropOf(guanyu, en_Creature_PropID_Strength)));
    // The percentage is the raw value divided by 48 in whole numbers, as the window does it; the
    // rules test checks the rounding.
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, 17})),
              Format("%d%%", PropOf(guanyu, en_Creature_PropID_CritValue_Cur) / 48));
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, Wnd::kSkillName})), "横扫千军");
    // Another lord's hero shows its one skill and cannot change it.
    EXPECT_TRUE(IsOpen(At({Wnd::kPropertyPage, Wnd::kSkills, 0})));
    EXPECT_FALSE(IsOpen(At({Wnd::kPropertyPage, Wnd::kSkills, 1})));

    // The close button only hides the window, and the menu shows it again as it was.
    Tap(At({Wnd::kClose}));
    EXPECT_FALSE(IsOpen(WndId::HeroAttr));
    // Still found though no longer open, which is why the chosen hero is shown again below and not
    // the first of the list.
    ASSERT_TRUE(FindWnd<Wnd>(WndId::HeroAttr));
    Tap({WndId::Menu, CMenuWnd::kHero});
    EXPECT_EQ(Text(At({Wnd::kName})), "关羽");
}

TEST_F(HeroAttr, TheLordsHeroChangesItsActiveSkill)
{
    const server::Hero& own = server::OwnHero(GetLord());
    // The second skill held must exist, or there would be nothing to change to.
    const int second = own.skills.held[1];
    ASSERT_GT(second, 0);
    ClearSent();
    Tap(At({Wnd::kPropertyPage, Wnd::kSkills, 1}));
    const auto sent = SentCommands(Command::SetActiveSkill);
    ASSERT_THAT(sent, SizeIs(1));
    // This command names the hero by the eight-byte uid, whereas training and fostering use the
    // four-byte database id.
    EXPECT_EQ(sent[0], Join({Hex("05 04 3710"), Bytes8(own.uid), Bytes4(second)}));
    // Waits for the client's skill part and not for the server's, because the checks after it
    // concern what the window shows and sends.
    ASSERT_TRUE(WaitUntil([&] {
        const auto* skills = PartOf<ISkillPart>(FindHero(own.DbId()));
        return skills && skills->GetUsingSkillID() == second;
    }));
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, Wnd::kSkillName})), "烈火燎原");

    // Touching the skill in use sends nothing.
    ClearSent();
    Tap(At({Wnd::kPropertyPage, Wnd::kSkills, 1}));
    EXPECT_THAT(SentCommands(Command::SetActiveSkill), IsEmpty());
}

TEST_F(HeroAttr, TheBagsEquipmentPagesAndGoesOnAndOffThroughTheCard)
{
    Tap(At({Wnd::kPageTabs, Wnd::kEquipmentTab}));
    EXPECT_TRUE(IsOpen(At({Wnd::kEquipmentPage})));
    EXPECT_EQ(Text(At({Wnd::kEquipmentPage, Wnd::kPageNumber})), "1/2");
    EXPECT_FALSE(Find<XButton>(At({Wnd::kEquipmentPage, Wnd::kPrevious}))->IsEnabled());
    Tap(At({Wnd::kEquipmentPage, Wnd::kNext}));
    EXPECT_EQ(Text(At({Wnd::kEquipmentPage, Wnd::kPageNumber})), "2/2");
    EXPECT_FALSE(Find<XButton>(At({Wnd::kEquipmentPage, Wnd::kNext}))->IsEnabled());
    // Back to the first page, so that cell 0 below is the first item of the bag.
    Tap(At({Wnd::kEquipmentPage, Wnd::kPrevious}));
    EXPECT_EQ(Window().GetEquipmentPage(), 1);

    // The first cell's item goes onto the lord's own hero.
    IContainer* worn = ContainerOf(FindHero(server::OwnHero(GetLord()).DbId()), PartId::Equipment);
    ASSERT_TRUE(worn);
    // The number worn need not grow: an item already in that place may be exchanged for the new
    // one, hence the check for at least as many.
    const int wornBefore = worn->GetGoodsNumber();
    Tap(At({Wnd::kEquipmentPage, Wnd::kBagGrid, 0}));
    ASSERT_TRUE(IsOpen(WndId::EquipmentPropToolTip));
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, Card::kActionButton}), "装备");
    // The uid is kept because it follows the item from the bag to the hero and back, while its
    // cell changes.
    const Uid item = FindWnd<Card>(WndId::EquipmentPropToolTip)->Context().goodsUid;
    Tap({WndId::EquipmentPropToolTip, Card::kActionButton});
    ASSERT_TRUE(WaitUntil([&] { return worn->GetGoods(item) != nullptr; }));
    // The item's own location gives the cell to look at, so the test need not know which kind of
    // equipment the bag holds first.
    const int place = worn->GetGoods(item)->GetLocation();
    EXPECT_GE(worn->GetGoodsNumber(), wornBefore);
    EXPECT_THAT(Pictures(At({Wnd::kWorn, place})), Contains(StartsWith("goods/")));
    // An orange item glows round its cell.
    ASSERT_EQ(worn->GetGoods(item)->GetPropNum(GoodsProp::Quality), 4);
    // The glow is a child of the window, not of the cell, under the cell's tag plus an offset.
    // Emptying the cell would therefore not remove it, so the end of the test checks that it has
    // gone too.
    const int glowTag = Find(At({Wnd::kWorn, place}))->tag() + EquipGlow::OrangeTag;
    EXPECT_TRUE(Window().childByTag(glowTag));

    // The worn cell opens the card that takes it off again.
    Tap(At({Wnd::kWorn, place}));
    ASSERT_TRUE(IsOpen(WndId::EquipmentPropToolTip));
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, Card::kActionButton}), "卸下");
    Tap({WndId::EquipmentPropToolTip, Card::kActionButton});
    ASSERT_TRUE(WaitUntil([&] { return worn->GetGoods(item) == nullptr; }));
    EXPECT_FALSE(Window().childByTag(glowTag));
}

TEST_F(HeroAttr, AHeroTrainsCountsDownAndStops)
{
    ChooseHero(11);
    Tap(At({Wnd::kPageTabs, Wnd::kTrainingTab}));
    EXPECT_EQ(Text(At({Wnd::kTrainingPage, Wnd::kQueues})), "0/3");
    // 8 hours of 600-second steps at 30 each.
    EXPECT_EQ(Text(Mode(1, Wnd::kModeExp)), "1440");
    EXPECT_EQ(Text(Mode(1, Wnd::kModeButton)), "训练");

    const int heroId = ServerHero(11).DbId();
    // Taken before the start, which costs 4000 silver in this mode.
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap(Mode(1, Wnd::kModeButton));
    ASSERT_THAT(SentCommands(Command::StartTraining),
                ElementsAre(Join({Hex("05 04 4110"), Bytes4(heroId), Hex("01000000")})));
    ASSERT_TRUE(WaitUntil([&] { return Window().GetTrainingState() == Wnd::kTraining; }));
    // After starting, the window also asks to be told of the training. The check allows other
    // messages of that command beside this one.
    EXPECT_THAT(SentCommands(Command::WatchTraining), Contains(Join({Hex("05 04 3810"), Bytes4(heroId)})));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), silver - 4000);
    EXPECT_EQ(Text(Mode(1, Wnd::kModeButton)), "终止");
    EXPECT_EQ(Text(At({Wnd::kTrainingState})), "训练中");
    EXPECT_EQ(Text(At({Wnd::kTrainingPage, Wnd::kQueues})), "1/3");
    // One training at a time for a hero: the button of the running mode turns into the stop
    // button, and the other modes are locked.
    EXPECT_FALSE(Find<XButton>(Mode(2, Wnd::kModeButton))->IsEnabled());
    Wait(2);
    // Two seconds after the start about 07:59:58 is left. The last digit is left open, so that a
    // few seconds spent waiting do not matter.
    EXPECT_THAT(Text(Mode(1, Wnd::kModeTime)), StartsWith("07:59:5"));
    EXPECT_EQ(Text(Mode(1, Wnd::kModeExpCaption)), "剩余经验：");

    // The dismissal refuses a hero in training.
    Tap(At({Wnd::kPageTabs, Wnd::kDismissTab}));
    ClearSent();
    // The window refuses by itself, with a text and without a command.
    Tap(At({Wnd::kDismissPage, Wnd::kDismiss}));
    EXPECT_TRUE(WaitForText("武将正在训练中，无法解雇"));
    EXPECT_THAT(SentCommands(Command::UnrecruitHero), IsEmpty());

    // The stop button lies on the training page, so that page must be shown again first.
    Tap(At({Wnd::kPageTabs, Wnd::kTrainingTab}));
    ClearSent();
    Tap(Mode(1, Wnd::kModeButton));
    EXPECT_THAT(SentCommands(Command::StopTraining), ElementsAre(Join({Hex("05 04 4210"), Bytes4(heroId)})));
    ASSERT_TRUE(WaitUntil([&] { return Window().GetTrainingState() == Wnd::kResting; }));
    EXPECT_EQ(Text(Mode(1, Wnd::kModeButton)), "训练");
    EXPECT_EQ(Text(At({Wnd::kTrainingState})), "休息中");
    EXPECT_EQ(Text(At({Wnd::kTrainingPage, Wnd::kQueues})), "0/3");
}

TEST_F(HeroAttr, AFosterResultIsKeptOrDiscarded)
{
    ChooseHero(12);
    Tap(At({Wnd::kPageTabs, Wnd::kFosterTab}));
    EXPECT_TRUE(IsOpen(At({Wnd::kFosterPage})));
    const int heroId = ServerHero(12).DbId();

    // Without a kind nothing is sent.
    ClearSent();
    Tap(At({Wnd::kFosterPage, Wnd::kFoster}));
    EXPECT_TRUE(WaitForText("请先选择培养方式"));
    EXPECT_THAT(SentCommands(Command::Culture), IsEmpty());

    const int merit = GetLord().Prop(en_Creature_PropID_ArmyMerit);
    // The cells count from 0, while the command below carries 1 for the first kind.
    Tap(At({Wnd::kFosterPage, Wnd::kKinds, 0}));
    EXPECT_EQ(Window().GetFosterKind(), FosterKind::Ordinary);
    ClearSent();
    Tap(At({Wnd::kFosterPage, Wnd::kFoster}));
    EXPECT_THAT(SentCommands(Command::Culture),
                ElementsAre(Join({Hex("05 04 4910"), Bytes4(heroId), Hex("01000000")})));
    // The keep and foster buttons take turns: as long as a result waits for an answer, no new one
    // can be asked for.
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kKeep})); }));
    EXPECT_FALSE(IsOpen(At({Wnd::kFosterPage, Wnd::kFoster})));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ArmyMerit), merit - 500);
    EXPECT_THAT(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})), MatchesRegex("[-+][0-9]+"));

    // Kept: the additions grow by what was shown.
    const int before = PropOf(ClientHero(12), en_Creature_PropID_Strength_Grow);
    const int change = std::stoi(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})));
    Tap(At({Wnd::kFosterPage, Wnd::kKeep}));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kFoster})); }));
    // An addition does not fall below zero: 2 with a change of -5 gives 0, in the property as well
    // as in the label.
    EXPECT_EQ(PropOf(ClientHero(12), en_Creature_PropID_Strength_Grow), std::max(before + change, 0));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstAttribute})),
              Format("%d(+%d)", PropOf(ClientHero(12), en_Creature_PropID_Strength), std::max(before + change, 0)));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})), "");

    // Discarded: nothing grows.
    Tap(At({Wnd::kFosterPage, Wnd::kFoster}));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kDiscard})); }));
    // Read while the second result is pending, to show that a result alone changes nothing.
    const int kept = PropOf(ClientHero(12), en_Creature_PropID_Strength_Grow);
    ClearSent();
    Tap(At({Wnd::kFosterPage, Wnd::kDiscard}));
    EXPECT_THAT(SentCommands(Command::CultureGiveUpResult), ElementsAre(Join({Hex("05 04 4c10"), Bytes4(heroId)})));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kFoster})); }));
    EXPECT_EQ(PropOf(ClientHero(12), en_Creature_PropID_Strength_Grow), kept);
}

TEST_F(HeroAttr, ADismissedHeroLeavesTheList)
{
    ChooseHero(13);
    Tap(At({Wnd::kPageTabs, Wnd::kDismissTab}));
    EXPECT_TRUE(IsOpen(At({Wnd::kDismissPage})));
    // Copied before the dismissal, for the comparison with the command, which carries the uid in
    // eight bytes.
    const Uid uid = ServerHero(13).uid;
    ClearSent();
    Tap(At({Wnd::kDismissPage, Wnd::kDismiss}));
    EXPECT_THAT(SentCommands(Command::UnrecruitHero), ElementsAre(Join({Hex("05 04 2410"), Bytes8(uid)})));
    // Seven heroes were listed, so the seventh item goes when one leaves.
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(At({Wnd::kHeroList, 7})); }));
    EXPECT_EQ(ItemOf(13), 0);
    // Slots count from 0, so the selection has gone back to the lord's own hero, whose name is
    // then shown.
    EXPECT_EQ(Window().GetSelectedSlot(), 0);
    EXPECT_EQ(Text(At({Wnd::kName})), ToUtf8(GetLord().Name()));
}

// Names the thing that the action is for, with the other fields zero. Training messages go to the
// hero, foster results to the lord.
SThingActionHead Head(Uid thing, uint16_t action)
{
    SThingActionHead head{};
    head.uid = thing;
    head.action = action;
    return head;
}

/// The rules of the pages, with the lord's means and the server's messages set by hand.
class HeroAttrRules : public HeroAttr {
protected:
    // Sets the value on the server and waits until the client has it, because the window decides
    // by the client's copy. The function returns void, as the asserting macro demands.
    void SetLordProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        ASSERT_TRUE(WaitUntil([&] { return LordProp(id) == value; }));
    }

    // Like `SetLordProp`, but for one hero: a return means that the client has seen the new value.
    void SetHeroProp(int typeId, int id, int value)
    {
        server::SetHeroProp(GetLord(), ServerHero(typeId), id, value);
        ASSERT_TRUE(WaitUntil([&] { return PropOf(ClientHero(typeId), id) == value; }));
    }

    void OpenTrainingOf(int typeId)
    {
        ChooseHero(typeId);
        Tap(At({Wnd::kPageTabs, Wnd::kTrainingTab}));
    }

    void PushTraining(int typeId, SHeroTrainingInfo info)
    {
        Push(MainId::Thing, ThingMsg::Action, Head(ServerHero(typeId).uid, ::Action::HeroTrainingInfo), info);
    }

    // Packs the given records one after another behind the head. With several records, or a stray
    // number at the end, the tests form lists and payloads of a wrong size.
    template <class... Records>
    void PushFoster(Records... records)
    {
        Push(MainId::Thing, ThingMsg::Action, Head(GetLord().uid, ::Action::CultureResult), records...);
    }

    // Looks for a part of the text, so that prices and names in the question need not be repeated.
    bool PromptAsks(std::string_view question) const
    {
        return IsOpen(WndId::Prompt) && Text({WndId::Prompt, CPromptWnd::kText}).find(question) != std::string::npos;
    }
};

TEST_F(HeroAttrRules, PercentagesAreWholeFortyEighths)
{
    ChooseHero(11);
    // 95 / 48 is 1.98 and shows as 1%, so the result is cut off and not rounded. With 47 not even
    // one whole part is reached.
    SetHeroProp(11, en_Creature_PropID_CritValue_Cur, 95);
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, 17})), "1%");
    SetHeroProp(11, en_Creature_PropID_CritValue_Cur, 47);
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, 17})), "0%");
}

TEST_F(HeroAttrRules, TrainingChecksTheQueuesBeforeTheCostAndTheCostBeforeSending)
{
    OpenTrainingOf(11);
    struct Case {
        int mode;
        int silver;
        int gold;
        const char* refusal; ///< null: the command or the prompt goes out
    };
    // The cases lie on both sides of a price: mode 2 fails with 9999 silver and starts with 10000,
    // mode 3 fails with 4 gold and asks with 5. Mode 4 is still refused with 19.
    const Case cases[] = {
        {2, 9999, 100, "银币不足"}, {2, 10000, 100, nullptr}, {3, 0, 4, "元宝不足"},
        {3, 0, 5, nullptr},         {4, 0, 19, "元宝不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", silver " << c.silver << ", gold " << c.gold);
        // Both amounts are set anew for each case, since a training that was started has spent
        // some.
        SetLordProp(en_Creature_PropID_HoldSilver, c.silver);
        SetLordProp(en_Creature_PropID_HoldGold, c.gold);
        ClearSent();
        Tap(Mode(c.mode, Wnd::kModeButton));
        if (c.refusal) {
            EXPECT_TRUE(WaitForText(c.refusal));
            EXPECT_THAT(SentCommands(Command::StartTraining), IsEmpty());
        } else if (c.mode <= 2) {
            EXPECT_THAT(SentCommands(Command::StartTraining),
                        ElementsAre(Join({Hex("05 04 4110"), Bytes4(ServerHero(11).DbId()), Bytes4(c.mode)})));
            ASSERT_TRUE(WaitUntil([&] { return Window().GetTrainingState() == Wnd::kTraining; }));
            // Stops the training again, so that the next case finds the hero resting and the queue
            // free.
            Tap(Mode(c.mode, Wnd::kModeButton));
            ASSERT_TRUE(WaitUntil([&] { return Window().GetTrainingState() == Wnd::kResting; }));
        } else {
            // Modes paid in gold ask first. Closing the question spends nothing and clears the way
            // for the next tap.
            EXPECT_TRUE(PromptAsks("元宝开始训练"));
            Tap({WndId::Prompt, CPromptWnd::kClose});
        }
    }

    // With every queue busy the refusal comes before any cost.
    SetLordProp(en_Creature_PropID_TrainQueueNum, 1);
    SetHeroProp(12, en_Creature_PropID_TrainingFlag, 1);
    SetLordProp(en_Creature_PropID_HoldSilver, 0);
    Tap(Mode(1, Wnd::kModeButton));
    EXPECT_TRUE(WaitForText("训练位已满"));
    EXPECT_FALSE(Shows("银币不足"));
}

TEST_F(HeroAttrRules, AQueueIsBoughtUpToSevenAndAskedOfVipAtTheMaximum)
{
    OpenTrainingOf(11);
    // All six queues allowed are owned, so another one is a matter of VIP rank and not of gold.
    SetLordProp(en_Creature_PropID_TrainQueueNumMax, 6);
    SetLordProp(en_Creature_PropID_TrainQueueNum, 6);
    Tap(At({Wnd::kTrainingPage, Wnd::kBuyQueue}));
    EXPECT_TRUE(PromptAsks("VIP等级不够"));
    Tap({WndId::Prompt, CPromptWnd::kClose});

    SetLordProp(en_Creature_PropID_TrainQueueNumMax, 7);
    ClearSent();
    Tap(At({Wnd::kTrainingPage, Wnd::kBuyQueue}));
    // The request goes out with the tap. The queue itself is added after the question has been
    // confirmed.
    EXPECT_THAT(Requests(), Contains("14?1=7"));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(WndId::Prompt); }));
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    ASSERT_TRUE(WaitUntil([&] { return LordProp(en_Creature_PropID_TrainQueueNum) == 7; }));
    EXPECT_EQ(Text(At({Wnd::kTrainingPage, Wnd::kQueues})), "0/7");

    // Seven is the most, whatever the maximum says; the window that shows the page hides the button.
    NotifyWnd(WndId::HeroAttr, HeroEvent::BuyTrainingQueue);
    EXPECT_TRUE(WaitForText("训练位已满"));
    EXPECT_FALSE(IsOpen(At({Wnd::kTrainingPage, Wnd::kBuyQueue})));
}

TEST_F(HeroAttrRules, TheCountdownShowsTheTimeLeftAndStopsAtTheLastSecond)
{
    OpenTrainingOf(11);
    const int heroId = ServerHero(11).DbId();
    // Three seconds are left in mode 2. The first is counted off as the countdown starts, so the
    // label begins at 00:00:02, shows 00:00:01 a second later and stays there.
    PushTraining(11, SHeroTrainingInfo{heroId, 2, 3, 0, 50, 600, {}});
    EXPECT_EQ(Window().GetTrainingState(), Wnd::kTraining);
    EXPECT_EQ(Text(Mode(2, Wnd::kModeTime)), "00:00:02");
    EXPECT_EQ(Text(Mode(2, Wnd::kModeButton)), "终止");
    Wait(1);
    EXPECT_EQ(Text(Mode(2, Wnd::kModeTime)), "00:00:01");
    Wait(3);
    EXPECT_EQ(Text(Mode(2, Wnd::kModeTime)), "00:00:01");

    // Started with one second, it stops at once and leaves the label as it was.
    PushTraining(11, SHeroTrainingInfo{heroId, 1, 1, 0, 30, 600, {}});
    EXPECT_EQ(Text(Mode(1, Wnd::kModeTime)), "");

    // A mode out of range, a short record and one for another hero change nothing.
    const int mode = Window().GetTrainingMode();
    PushTraining(11, SHeroTrainingInfo{heroId, 9, 100, 0, 30, 600, {}});
    PushTraining(12, SHeroTrainingInfo{ServerHero(12).DbId(), 3, 100, 0, 30, 600, {}});
    Push(MainId::Thing, ThingMsg::Action, Head(ServerHero(11).uid, ::Action::HeroTrainingInfo), heroId);
    EXPECT_EQ(Window().GetTrainingMode(), mode);
}

TEST_F(HeroAttrRules, ALevelChangeOnTheTrainingPageCelebratesWithoutRedrawing)
{
    OpenTrainingOf(11);
    // The helper returns once the client has level 56, so the 55 still shown means that the label
    // was left alone, not that the change is late.
    SetHeroProp(11, en_Creature_PropID_Level, 56);
    EXPECT_EQ(Text(At({Wnd::kLevel})), "55");
    Tap(At({Wnd::kPageTabs, Wnd::kPropertyTab}));
    // On the property page the same kind of change is drawn at once.
    SetHeroProp(11, en_Creature_PropID_Level, 57);
    EXPECT_EQ(Text(At({Wnd::kLevel})), "57");
}

TEST_F(HeroAttrRules, FosterResultsForOtherHeroesOrOutOfRangeAreIgnored)
{
    ChooseHero(12);
    Tap(At({Wnd::kPageTabs, Wnd::kFosterTab}));
    const int heroId = ServerHero(12).DbId();

    // A pending result of a kind that the lord may not choose still shows, on its own cell.
    GetLord().SetVipTraits(0);
    ASSERT_TRUE(WaitUntil([] { return !LordHasVipTraits(TrainingVip::WhiteGoldFoster); }));
    PushFoster(SCultrueResult{heroId, FosterKind::WhiteGold, {4, -1, 2}});
    EXPECT_EQ(Window().GetFosterKind(), FosterKind::WhiteGold);
    EXPECT_TRUE(IsOpen(At({Wnd::kFosterPage, Wnd::kKeep})));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstChange + 1})), "-1");
    // The three changes fill labels that follow each other from `kFirstChange`: 4 reads "+4", and
    // -1 reads "-1" in red.
    EXPECT_EQ(Find<XLabel>(At({Wnd::kFosterPage, Wnd::kFirstChange + 1}))->GetFontColor(), (engine::Color{255, 0, 0}));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})), "+4");

    const SCultrueResult nothing{heroId, FosterKind::None, {}};
    // In turn: another hero's record, no record at all, kind 7, and a whole record with four bytes
    // too many. Had one of them been taken, the kind or the keep button checked below would have
    // changed.
    PushFoster(SCultrueResult{heroId + 1, FosterKind::None, {}});
    Push(MainId::Thing, ThingMsg::Action, Head(GetLord().uid, ::Action::CultureResult));
    PushFoster(SCultrueResult{heroId, 7, {}});
    PushFoster(nothing, int32_t{0});
    EXPECT_EQ(Window().GetFosterKind(), FosterKind::WhiteGold);
    EXPECT_TRUE(IsOpen(At({Wnd::kFosterPage, Wnd::kKeep})));

    // Of a list, the first record counts.
    PushFoster(nothing, SCultrueResult{heroId, FosterKind::Supreme, {1, 1, 1}});
    EXPECT_FALSE(IsOpen(At({Wnd::kFosterPage, Wnd::kKeep})));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})), "");

    // A locked kind asks for VIP instead of being chosen.
    Tap(At({Wnd::kFosterPage, Wnd::kKinds, 3}));
    EXPECT_EQ(Window().GetFosterKind(), FosterKind::None);
    EXPECT_TRUE(PromptAsks("VIP等级不够"));
}

TEST_F(HeroAttrRules, ABagCellOpensWhatItShowsAndThePageFollowsAShrinkingList)
{
    Tap(At({Wnd::kPageTabs, Wnd::kEquipmentTab}));
    Tap(At({Wnd::kEquipmentPage, Wnd::kNext}));
    ASSERT_EQ(Window().GetEquipmentPage(), 2);
    Tap(At({Wnd::kEquipmentPage, Wnd::kBagGrid, 5}));
    EXPECT_FALSE(IsOpen(WndId::EquipmentPropToolTip)) << "an empty cell opens nothing";

    // The server takes away what the second page shows.
    ASSERT_GT(Window().GetEquipmentCount(), size_t{16});
    // The last item of the second page sits in cell count - 17: with 18 items that is cell 1, then
    // cell 0. Going backwards keeps the cells still to come in their places while items disappear.
    for (int cell = static_cast<int>(Window().GetEquipmentCount()) - 17; cell >= 0; --cell) {
        Tap(At({Wnd::kEquipmentPage, Wnd::kBagGrid, cell}));
        ASSERT_TRUE(IsOpen(WndId::EquipmentPropToolTip));
        const Uid shown = FindWnd<Card>(WndId::EquipmentPropToolTip)->Context().goodsUid;
        TapAt({120, 560});
        server::RemoveGoods(GetLord(), server::FindGoods(GetLord(), shown));
        // The list joins the ordinary and the VIP packet, so the item counts as gone when neither
        // holds it.
        ASSERT_TRUE(WaitUntil([&] {
            return !ContainerOf(Lord(), PartId::Packet)->GetGoods(shown)
                   && !ContainerOf(Lord(), PartId::VipPacket)->GetGoods(shown);
        }));
    }
    Settle();
    // The second page is empty now and the window has stepped back to the first. With one page
    // left, the page number is hidden and there is nowhere to go on to.
    EXPECT_EQ(Window().GetEquipmentPage(), 1);
    EXPECT_EQ(Window().GetEquipmentPageCount(), 1);
    EXPECT_FALSE(IsOpen(At({Wnd::kEquipmentPage, Wnd::kPageNumber})));
    EXPECT_FALSE(Find<XButton>(At({Wnd::kEquipmentPage, Wnd::kNext}))->IsEnabled());
}

TEST_F(HeroAttrRules, AChangeOfMapWhileTrainingCountsDownLeavesNothingBehind)
{
    OpenTrainingOf(11);
    // The countdown must still be running when the map changes, and 100 seconds are ample for
    // that.
    PushTraining(11, SHeroTrainingInfo{ServerHero(11).DbId(), 1, 100, 0, 30, 600, {}});
    ASSERT_EQ(Window().GetTrainingState(), Wnd::kTraining);
    ASSERT_TRUE(ChangeMap());
    // Gives a timer left over from the old window time to fire. Opening the window and choosing a
    // hero afterwards shows that it works as before.
    Wait(2);
    Tap({WndId::Menu, CMenuWnd::kHero});
    ASSERT_TRUE(IsOpen(WndId::HeroAttr));
    EXPECT_EQ(Text(At({Wnd::kHeroList, 1})), "主角");
    ChooseHero(11);
    EXPECT_EQ(Text(At({Wnd::kName})), "关羽");
}

TEST_F(HeroAttrRules, OfNineHeroesInServiceTheFirstEightAreListed)
{
    // Two more heroes join the seven in service, which makes nine. Giving a hero does not put him
    // in service; the flag does that.
    for (const int typeId : {15, 16}) {
        server::GiveHero(GetLord(), typeId);
        SetHeroProp(typeId, en_Creature_PropID_RecruitFlag, 1);
    }
    ASSERT_TRUE(WaitUntil([] { return LordPart<IHeroPart>()->GetRecruitHeroNum(RecruitKind::All) == 9; }));
    EXPECT_TRUE(IsOpen(At({Wnd::kHeroList, 8})));
    EXPECT_EQ(Text(At({Wnd::kHeroList, 8})), "刘备");
    // The ninth hero is in service as far as the client's data go, but he has no item in the list.
    EXPECT_EQ(ItemOf(16), 9);
    EXPECT_THAT(Texts(At({Wnd::kHeroList})), Not(Contains("曹操")));
}

TEST_F(HeroAttrRules, GoingToAnItemPagesOnUntilItIsShownMarked)
{
    Tap(At({Wnd::kPageTabs, Wnd::kEquipmentTab}));
    Tap(At({Wnd::kEquipmentPage, Wnd::kNext}));
    Tap(At({Wnd::kEquipmentPage, Wnd::kBagGrid, 1}));
    ASSERT_TRUE(IsOpen(WndId::EquipmentPropToolTip));
    // Cell 1 of the second page holds the item to be found again. Its uid is kept, as the event
    // names the item and not the cell.
    const Uid last = FindWnd<Card>(WndId::EquipmentPropToolTip)->Context().goodsUid;
    TapAt({120, 560});
    Tap(At({Wnd::kPageTabs, Wnd::kPropertyTab}));
    Tap(At({Wnd::kClose}));

    // As the bag's card does it: from the first page on, with the window shown again.
    Tap({WndId::Menu, CMenuWnd::kHero});
    Tap(At({Wnd::kPageTabs, Wnd::kEquipmentTab}));
    // Starts from the first page, so that the event itself has to turn to the second.
    Tap(At({Wnd::kEquipmentPage, Wnd::kPrevious}));
    NotifyWnd(WndId::HeroAttr, HeroEvent::GotoEquipment, WndArg::OfObject(last));
    EXPECT_EQ(Window().GetEquipmentPage(), 2);
    const auto* cell = Find<XViewbox>(At({Wnd::kEquipmentPage, Wnd::kBagGrid, 1}));
    ASSERT_TRUE(cell);
    // The mark is checked twice, in the state of the cell and in the picture drawn for it.
    EXPECT_TRUE(cell->IsSelected());
    EXPECT_THAT(Pictures(At({Wnd::kEquipmentPage, Wnd::kBagGrid, 1})), Contains("common/box_checked_68.png"));
}

TEST_F(HeroAttrRules, EachStepOfTrainingEarnsItsExperience)
{
    OpenTrainingOf(11);
    const int exp = PropOf(ClientHero(11), en_Creature_PropID_Exp);
    Tap(Mode(1, Wnd::kModeButton));
    ASSERT_TRUE(WaitUntil([&] { return Window().GetTrainingState() == Wnd::kTraining; }));
    // A step of the first mode is ten minutes.
    Wait(601);
    EXPECT_EQ(PropOf(ClientHero(11), en_Creature_PropID_Exp), exp + 30);
    EXPECT_EQ(Find<XProgressbar>(At({Wnd::kExp}))->GetCurValue(), static_cast<float>(exp + 30));
    // The experience still to come falls by what was earned: 1440 - 30 = 1410.
    EXPECT_EQ(Text(Mode(1, Wnd::kModeExp)), "1410");
}

} // namespace
