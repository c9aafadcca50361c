#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "ISkillPart.h"
#include "core/text/Format.h"
#include "protocol/Actions.h"
#include "protocol/Training.h"
#include "server/Lord.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/city/MenuWnd.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/HeroAttrWnd.h"
#include "world/Lord.h"

#include <cstdlib>

using namespace ::testing;

namespace {

using Wnd = CHeroAttrWnd;
using Card = CEquipmentPropToolTipWnd;

/// The hero window, opened from the menu's hero button.
class HeroAttr : public CityJourney {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterCity());
        Tap({WndId::Menu, CMenuWnd::kHero});
        ASSERT_TRUE(IsOpen(WndId::HeroAttr));
    }

    Wnd& Window() { return *FindWnd<Wnd>(WndId::HeroAttr); }
    static TagPath At(std::initializer_list<int> path)
    {
        std::vector<int> tags{WndId::HeroAttr};
        tags.insert(tags.end(), path);
        TagPath result(WndId::HeroAttr);
        result.tags = tags;
        return result;
    }
    static TagPath Mode(int mode, int child) { return At({Wnd::kTrainingPage, Wnd::kModes, mode, child}); }

    server::Hero& ServerHero(int typeId) { return *server::FindHeroByType(GetLord(), typeId); }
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

    static IContainer* ContainerOf(const IThing* thing, unsigned partId)
    {
        const auto* holder = PartOf<IContainerHolder>(thing, partId);
        return holder ? holder->GetContainer() : nullptr;
    }

    /// The messages sent since the last `ClearSent` that carry this command.
    std::vector<Buffer> SentCommands(uint16_t command) const
    {
        std::vector<Buffer> found;
        for (const Buffer& message : Sent())
            if (message.size() >= 4 && message[0] == 5 && message[1] == 4 && (message[2] | message[3] << 8) == command)
                found.push_back(message);
        return found;
    }

    /// For a look at the screen while working on it: MARROWIND_SHOTS=DIR.
    void Look(const std::string& name)
    {
        if (const char* folder = std::getenv("MARROWIND_SHOTS")) {
            Wait(4); // the greetings of the city fade first
            Shot(std::string(folder) + "/" + name + ".png");
        }
    }
};

Buffer Bytes8(uint64_t value)
{
    Buffer bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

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
    Look("hero-properties");
    EXPECT_EQ(Text(At({Wnd::kHeroList, 1})), "主角");
    EXPECT_EQ(Text(At({Wnd::kName})), ToUtf8(GetLord().Name()));
    EXPECT_EQ(Find<XLabel>(At({Wnd::kName}))->GetFontColor(), (engine::Color{255, 255, 0}));
    EXPECT_FALSE(IsOpen(At({Wnd::kPageTabs, Wnd::kDismissTab}))) << "the lord's own hero is not dismissed";
    EXPECT_TRUE(IsOpen(At({Wnd::kVip})));
    // Six veterans serve with the lord's own hero; the seventh rests.
    EXPECT_TRUE(IsOpen(At({Wnd::kHeroList, 7})));
    EXPECT_FALSE(IsOpen(At({Wnd::kHeroList, 8})));

    ChooseHero(11);
    Look("hero-guanyu");
    EXPECT_EQ(Text(At({Wnd::kName})), "关羽");
    EXPECT_EQ(Text(At({Wnd::kLevel})), "55");
    EXPECT_EQ(Text(At({Wnd::kOccupation})), "猛士");
    EXPECT_EQ(Text(At({Wnd::kTrainingState})), "休息中");
    EXPECT_TRUE(IsOpen(At({Wnd::kPageTabs, Wnd::kDismissTab})));
    const IHero* guanyu = ClientHero(11);
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, 9})), Format("%d", PropOf(guanyu, en_Creature_PropID_Strength)));
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, 17})),
              Format("%d%%", PropOf(guanyu, en_Creature_PropID_CritValue_Cur) / 48));
    EXPECT_EQ(Text(At({Wnd::kPropertyPage, Wnd::kSkillName})), "横扫千军");
    // Another lord's hero shows its one skill and cannot change it.
    EXPECT_TRUE(IsOpen(At({Wnd::kPropertyPage, Wnd::kSkills, 0})));
    EXPECT_FALSE(IsOpen(At({Wnd::kPropertyPage, Wnd::kSkills, 1})));

    // The close button only hides the window, and the menu shows it again as it was.
    Tap(At({Wnd::kClose}));
    EXPECT_FALSE(IsOpen(WndId::HeroAttr));
    ASSERT_TRUE(FindWnd<Wnd>(WndId::HeroAttr));
    Tap({WndId::Menu, CMenuWnd::kHero});
    EXPECT_EQ(Text(At({Wnd::kName})), "关羽");
}

TEST_F(HeroAttr, TheLordsHeroChangesItsActiveSkill)
{
    const server::Hero& own = server::OwnHero(GetLord());
    const int second = own.skills.held[1];
    ASSERT_GT(second, 0);
    ClearSent();
    Tap(At({Wnd::kPropertyPage, Wnd::kSkills, 1}));
    const auto sent = SentCommands(Command::SetActiveSkill);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0], Join({Hex("05 04 3710"), Bytes8(own.uid), Bytes4(second)}));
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
    Look("hero-equipment");
    EXPECT_TRUE(IsOpen(At({Wnd::kEquipmentPage})));
    EXPECT_EQ(Text(At({Wnd::kEquipmentPage, Wnd::kPageNumber})), "1/2");
    EXPECT_FALSE(Find<XButton>(At({Wnd::kEquipmentPage, Wnd::kPrevious}))->IsEnabled());
    Tap(At({Wnd::kEquipmentPage, Wnd::kNext}));
    EXPECT_EQ(Text(At({Wnd::kEquipmentPage, Wnd::kPageNumber})), "2/2");
    EXPECT_FALSE(Find<XButton>(At({Wnd::kEquipmentPage, Wnd::kNext}))->IsEnabled());
    Tap(At({Wnd::kEquipmentPage, Wnd::kPrevious}));
    EXPECT_EQ(Window().GetEquipmentPage(), 1);

    // The first cell's item goes onto the lord's own hero.
    IContainer* worn = ContainerOf(FindHero(server::OwnHero(GetLord()).DbId()), PartId::Equipment);
    ASSERT_TRUE(worn);
    const int wornBefore = worn->GetGoodsNumber();
    Tap(At({Wnd::kEquipmentPage, Wnd::kBagGrid, 0}));
    ASSERT_TRUE(IsOpen(WndId::EquipmentPropToolTip));
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, Card::kActionButton}), "装备");
    const Uid item = FindWnd<Card>(WndId::EquipmentPropToolTip)->Context().goodsUid;
    Tap({WndId::EquipmentPropToolTip, Card::kActionButton});
    ASSERT_TRUE(WaitUntil([&] { return worn->GetGoods(item) != nullptr; }));
    const int place = worn->GetGoods(item)->GetLocation();
    EXPECT_GE(worn->GetGoodsNumber(), wornBefore);
    EXPECT_THAT(Pictures(At({Wnd::kWorn, place})), Contains(StartsWith("goods/")));

    // The worn cell opens the card that takes it off again.
    Tap(At({Wnd::kWorn, place}));
    ASSERT_TRUE(IsOpen(WndId::EquipmentPropToolTip));
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, Card::kActionButton}), "卸下");
    Tap({WndId::EquipmentPropToolTip, Card::kActionButton});
    ASSERT_TRUE(WaitUntil([&] { return worn->GetGoods(item) == nullptr; }));
    Look("hero-unloaded");
}

TEST_F(HeroAttr, AHeroTrainsCountsDownAndStops)
{
    ChooseHero(11);
    Tap(At({Wnd::kPageTabs, Wnd::kTrainingTab}));
    Look("hero-training");
    EXPECT_EQ(Text(At({Wnd::kTrainingPage, Wnd::kQueues})), "0/3");
    // 8 hours of 600-second steps at 30 each.
    EXPECT_EQ(Text(Mode(1, Wnd::kModeExp)), "1440");
    EXPECT_EQ(Text(Mode(1, Wnd::kModeButton)), "训练");

    const int heroId = ServerHero(11).DbId();
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap(Mode(1, Wnd::kModeButton));
    ASSERT_THAT(SentCommands(Command::StartTraining),
                ElementsAre(Join({Hex("05 04 4110"), Bytes4(heroId), Hex("01000000")})));
    ASSERT_TRUE(WaitUntil([&] { return Window().GetTrainingState() == Wnd::kTraining; }));
    EXPECT_THAT(SentCommands(Command::WatchTraining), Contains(Join({Hex("05 04 3810"), Bytes4(heroId)})));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), silver - 4000);
    EXPECT_EQ(Text(Mode(1, Wnd::kModeButton)), "终止");
    EXPECT_EQ(Text(At({Wnd::kTrainingState})), "训练中");
    EXPECT_EQ(Text(At({Wnd::kTrainingPage, Wnd::kQueues})), "1/3");
    EXPECT_FALSE(Find<XButton>(Mode(2, Wnd::kModeButton))->IsEnabled());
    Wait(2);
    Look("hero-training-running");
    EXPECT_THAT(Text(Mode(1, Wnd::kModeTime)), StartsWith("07:59:5"));
    EXPECT_EQ(Text(Mode(1, Wnd::kModeExpCaption)), "剩余经验：");

    // The dismissal refuses a hero in training.
    Tap(At({Wnd::kPageTabs, Wnd::kDismissTab}));
    ClearSent();
    Tap(At({Wnd::kDismissPage, 1}));
    EXPECT_TRUE(WaitForText("武将正在训练中，无法解雇"));
    EXPECT_THAT(SentCommands(Command::UnrecruitHero), IsEmpty());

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
    Tap(At({Wnd::kFosterPage, Wnd::kKinds, 0}));
    EXPECT_EQ(Window().GetFosterKind(), FosterKind::Ordinary);
    ClearSent();
    Tap(At({Wnd::kFosterPage, Wnd::kFoster}));
    EXPECT_THAT(SentCommands(Command::Culture),
                ElementsAre(Join({Hex("05 04 4910"), Bytes4(heroId), Hex("01000000")})));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kKeep})); }));
    Look("hero-foster-result");
    EXPECT_FALSE(IsOpen(At({Wnd::kFosterPage, Wnd::kFoster})));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ArmyMerit), merit - 500);
    EXPECT_THAT(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})), MatchesRegex("[-+][0-9]+"));

    // Kept: the additions grow by what was shown.
    const int before = PropOf(ClientHero(12), en_Creature_PropID_Strength_Grow);
    const int change = std::stoi(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})));
    Tap(At({Wnd::kFosterPage, Wnd::kKeep}));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kFoster})); }));
    EXPECT_EQ(PropOf(ClientHero(12), en_Creature_PropID_Strength_Grow), std::max(before + change, 0));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstAttribute})),
              Format("%d(+%d)", PropOf(ClientHero(12), en_Creature_PropID_Strength), std::max(before + change, 0)));
    EXPECT_EQ(Text(At({Wnd::kFosterPage, Wnd::kFirstChange})), "");

    // Discarded: nothing grows.
    Tap(At({Wnd::kFosterPage, Wnd::kFoster}));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(At({Wnd::kFosterPage, Wnd::kDiscard})); }));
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
    Look("hero-dismiss");
    const Uid uid = ServerHero(13).uid;
    ClearSent();
    Tap(At({Wnd::kDismissPage, 1}));
    EXPECT_THAT(SentCommands(Command::UnrecruitHero), ElementsAre(Join({Hex("05 04 2410"), Bytes8(uid)})));
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(At({Wnd::kHeroList, 7})); }));
    EXPECT_EQ(ItemOf(13), 0);
    EXPECT_EQ(Window().GetSelectedSlot(), 0);
    EXPECT_EQ(Text(At({Wnd::kName})), ToUtf8(GetLord().Name()));
}

} // namespace
