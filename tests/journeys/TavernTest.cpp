/*
 * Drives the tavern window through its user interface against a practice server, then checks three
 * things together: what the window shows, what the client sent, and what the lord's properties
 * became. Helper methods build tag paths to cards and detail labels from the window's present
 * state, so a path belongs to the page in front when it is built. Choosing a card asks the server
 * for a synopsis, and the answer fills the details below the cards. Tests that need exact timing
 * mute the server and hand records straight to the window. Cards, table and pages are animated, so
 * most steps wait for stillness before they look.
 */
#include "protocol/Tavern.h"
#include "IHeroPart.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XLabel.h"
#include "windows/hero/GhostShopWnd.h"
#include "windows/hero/WineHouseWnd.h"
#include "wndevents/Tavern.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CWineHouseWnd;

/// The tavern of the veteran, against the practice server. Its first tab lists 刘备, 孙权 and 黄忠 (in service), then
/// 孙尚香 (owned, resting), 典韦 and 小乔; the third tab 关羽, 赵云 and 诸葛亮 (all in service), then 曹操 and 吕布,
/// both locked.
class Tavern : public CityJourney {
protected:
    void Open()
    {
        ASSERT_TRUE(EnterCity());
        ASSERT_TRUE(MeetNpc(server::Npc::Innkeeper));
        // The window can exist before its hero list has come, so both are awaited; the indexes of
        // the cards mean nothing until then.
        ASSERT_TRUE(WaitUntil([] { return FindWnd<Wnd>(WndId::WineHouse) && !Window().Heroes(1).empty(); }));
        ASSERT_TRUE(WaitUntilStill());
    }

    static Wnd& Window() { return *FindWnd<Wnd>(WndId::WineHouse); }
    [[nodiscard]] Result WaitUntilStill()
    {
        // Two animations are independent: the slide of the pages, which the window reports itself,
        // and the actions running on the table. A tap or a position check is repeatable once both
        // have ended.
        return WaitUntil([this] { return !Window().IsMoving() && Find(Table())->runningActionCount() == 0; });
    }

    static TagPath At(std::initializer_list<int> path)
    {
        TagPath result(WndId::WineHouse);
        result.tags.insert(result.tags.end(), path);
        return result;
    }
    static TagPath Detail(int child) { return At({Wnd::kTable, Wnd::kDetails, child}); }
    /// The card at that place of the front page; cards are tagged with their index in the list of their kind.
    static TagPath Card(int place)
    {
        // The tag counts through the whole list, not the page. With three cards to a page, place 1
        // on page 1 has tag 1 * 3 + 1 = 4.
        return At({Window().FrontHolder()->tag(), Window().Page() * Wnd::kCardsPerPage + place});
    }
    static TagPath Table() { return At({Wnd::kTable}); }

    /// The names on the front page, left to right.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& child : Window().FrontHolder()->children())
            names.push_back(Text(At({Window().FrontHolder()->tag(), child->tag()})));
        return names;
    }
    /// The state stamp on a card of the front page, or empty when it is hidden.
    std::string Stamp(int place) const
    {
        const engine::Node* card = Find(Card(place));
        const auto* icon = card ? card->childByTag<engine::Sprite>(Wnd::kStateIcon) : nullptr;
        // A missing card, a missing icon and a hidden icon all give the empty string, so an empty
        // result alone does not prove that the card is there.
        return icon && icon->isVisible() ? icon->pictureName() : "";
    }
    engine::Color ColorOf(const TagPath& path) const
    {
        const auto* label = Find<XLabel>(path);
        // A label that is missing or has no true type label gives the default colour, so the
        // comparison fails instead of the test crashing.
        return label && label->GetTrueTypeLabel() ? label->GetTrueTypeLabel()->color() : engine::Color{};
    }

    /// Chooses a card and waits until its details are up.
    void Choose(int index)
    {
        // The index is a place on the front page, counted from 0, not an index into the list.
        Tap(Card(index));
        ASSERT_TRUE(
            WaitUntil([this] { return IsOpen(Detail(Wnd::kName)) && Find(Table())->runningActionCount() == 0; }));
    }
    /// A swipe across the front page by that many design points.
    void Swipe(float by)
    {
        // A negative distance drags to the left and brings in the next page, a positive one goes
        // back. OnScreen turns design points into screen points, which keeps the threshold of the
        // window testable at exact values.
        Drag(At({Window().FrontHolder()->tag()}), OnScreen({by, 0}));
        ASSERT_TRUE(WaitUntilStill());
    }
    void PickTab(int kind)
    {
        Tap(At({Wnd::kTabs, kind}));
        // The kind alone is not enough: the cards of the new tab may still be sliding in when it
        // has changed.
        ASSERT_TRUE(WaitUntil([kind] { return Window().Kind() == kind && !Window().IsMoving(); }));
    }

    std::vector<Buffer> SentCommands(uint16_t command) const
    {
        std::vector<Buffer> found;
        for (const Buffer& message : Sent())
            if (message.size() >= 4 && message[0] == MainId::Thing && message[1] == ThingMsg::Command
                && (message[2] | message[3] << 8) == command)
                found.push_back(message);
        return found;
    }
    static Buffer WithUid(std::string_view head, Uid uid)
    {
        // The uid is appended as its raw bytes, because its value is known only at run time and
        // cannot stand in the hex text.
        Buffer message = Hex(head);
        const Bytes bytes = AsBytes(uid);
        message.insert(message.end(), bytes.begin(), bytes.end());
        return message;
    }
    // The lord must already own a hero of that type, since the result is dereferenced at once. The
    // reference is to the server's own hero, not to the client's copy.
    server::Hero& ServerHero(int typeId) { return *server::FindHeroByType(GetLord(), typeId); }

    // Hands an event straight to the window, past the connection. In these tests 0 means that the
    // payload had a wrong length, and 1 that it was well formed, even when the window then dropped
    // it as not wanted.
    static int Tell(unsigned event, const Buffer& payload)
    {
        return NotifyWnd(WndId::WineHouse, event, Bytes(payload));
    }
};

SGropShopHero Offered(uint8_t kind, int32_t heroId, const char* name)
{
    // Value initialisation zeroes the fields not set here and the rest of the name, which the byte
    // comparison of the records relies on.
    SGropShopHero hero{};
    hero.kind = kind;
    hero.unlocked = 1;
    hero.heroId = heroId;
    hero.bodyPicture = 3000 + heroId;
    hero.quality = 1;
    hero.name = ToGbk(name);
    return hero;
}

// The three soul counts are the price. The name stays that of hero 15 whatever the id, so a test
// that looks at the name must set it itself.
SHeroSynopsis Synopsis(int32_t heroId, int32_t blue, int32_t purple, int32_t orange)
{
    SHeroSynopsis synopsis{};
    synopsis.heroId = heroId;
    synopsis.name = "刘备"_gbk;
    synopsis.occupation = 1;
    synopsis.quality = 1;
    synopsis.starsTimesTen = 35;
    synopsis.blueSouls = blue;
    synopsis.purpleSouls = purple;
    synopsis.orangeSouls = orange;
    return synopsis;
}

// Pins the byte layout of both records, with numbers low byte first: picture 3000 + 15 = 3015 is
// 0x0bc7 and lies as c7 0b 00 00. A field moved, resized or padded differently breaks this test
// before the window tests become hard to explain.
TEST(TavernRecords, LieAsTheServerSendsThem)
{
    // Two hex digits make a byte, so 58 zeros are 29 bytes. With the four GBK bytes of the name
    // they fill a field of 33.
    const std::string zeros29(58, '0');
    EXPECT_EQ(Pack(Offered(2, 15, "刘备")), Hex("02 01 0000 0f000000 c70b0000 01 c1f5b1b8" + zeros29));
    SHeroSynopsis synopsis = Synopsis(15, 0, 150, 0);
    synopsis.strength = 73;
    synopsis.intellect = 74;
    synopsis.leadership = 78;
    EXPECT_EQ(Pack(synopsis), Hex("0f000000 c1f5b1b8" + zeros29 + "01000000 00000000 01000000 23000000"
                                  + std::string(74, '0') + "49000000 4a000000 4e000000 00000000 96000000 00000000"));
}

TEST_F(Tavern, TheInnkeeperOpensTheFirstTabWithTheSoulsAndTheHeroesInService)
{
    Open();
    EXPECT_EQ(Window().Kind(), 1);
    EXPECT_EQ(Window().PageCount(), 2);
    EXPECT_THAT(Names(), ElementsAre("刘备", "孙权", "黄忠"));
    EXPECT_THAT(Window().Heroes(2), SizeIs(5));
    EXPECT_THAT(Window().Heroes(3), SizeIs(5));
    // The first hero is not owned and so has no stamp, while the third is in service.
    EXPECT_EQ(Stamp(0), "");
    EXPECT_EQ(Stamp(2), "winehous_employed.png");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kBlueSouls})), "300");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kPurpleSouls})), "200");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kOrangeSouls})), "100");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "6/10");
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
    Look("tavern-open");
}

TEST_F(Tavern, AHeroNotOwnedIsBoughtWithSoulsAndThenServes)
{
    Open();
    ClearSent();
    Choose(0);
    // Choosing a card sends one request, which carries the hero's type id, 15, and not the card's
    // index.
    EXPECT_THAT(Requests(), ElementsAre("35?1=15"));
    EXPECT_EQ(Text(Detail(Wnd::kName)), "刘备");
    EXPECT_EQ(ColorOf(Detail(Wnd::kName)), (engine::Color{16, 173, 255}));
    EXPECT_EQ(Text(Detail(Wnd::kOccupation)), "猛士");
    EXPECT_EQ(Text(Detail(Wnd::kCombatType)), "(辅助型)");
    EXPECT_EQ(Text(Detail(Wnd::kStrength)), "73");
    EXPECT_EQ(Text(Detail(Wnd::kIntellect)), "74");
    EXPECT_EQ(Text(Detail(Wnd::kLeadership)), "78");
    EXPECT_EQ(Text(Detail(Wnd::kSkill)), "落雷--引雷轰击，伤敌一列并可使其眩晕。");
    EXPECT_THAT(Text(Detail(Wnd::kIntroduction)), StartsWith("仁德之主"));
    // Stars travel as tenths, so 35 in the record is three and a half here.
    EXPECT_FLOAT_EQ(Find<XGrade>(Detail(Wnd::kStars))->GetGrade(), 3.5f);
    EXPECT_EQ(Text(Detail(Wnd::kNeedTitle)), "购买需求：");
    EXPECT_EQ(Text(Detail(Wnd::kNeedText)), "蓝魂100");
    EXPECT_EQ(ColorOf(Detail(Wnd::kNeedText)), (engine::Color{16, 173, 255}));
    EXPECT_EQ(Text(Detail(Wnd::kAction)), "招募");
    // The chosen card stands at height 20 without a shade, while its neighbour is shaded.
    EXPECT_EQ(Find(Card(0))->position().y, 20);
    EXPECT_TRUE(Find(Card(1))->childByTag(Wnd::kShade)->isVisible());
    EXPECT_FALSE(Find(Card(0))->childByTag(Wnd::kShade)->isVisible());
    Look("tavern-details");

    // Without the souls the server says so and the hero stays away.
    GetLord().SetProp(en_Creature_PropID_BlueGhostNum, 99);
    Tap(Detail(Wnd::kAction));
    EXPECT_TRUE(WaitForText("蓝魂不足"));
    EXPECT_EQ(Text(Detail(Wnd::kAction)), "招募");
    // Restores the 300 souls, so that the price of 100 leaves the 200 checked below.
    GetLord().SetProp(en_Creature_PropID_BlueGhostNum, 300);

    // Forgets what the refused attempt sent, so that exactly one purchase is counted.
    ClearSent();
    Tap(Detail(Wnd::kAction));
    // A hero not yet owned is bought by its type id, here 15 as 0f 00 00 00. Recalling and
    // dismissing name the hero by uid instead.
    EXPECT_THAT(SentCommands(Command::BuyHero), ElementsAre(Hex("05 04 3c10 0f000000")));
    ASSERT_TRUE(WaitUntil([this] { return Text(Detail(Wnd::kAction)) == "下野"; }));
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kBlueSouls})), "200");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "7/10");
    EXPECT_EQ(Stamp(0), "winehous_employed.png");
    EXPECT_EQ(Text(Detail(Wnd::kNeedText)), "");
    EXPECT_TRUE(Shows("刘备投奔了主公"));
}

TEST_F(Tavern, AnOwnedHeroIsRecalledAndDismissedByItsUid)
{
    Open();
    Swipe(-200);
    EXPECT_EQ(Window().Page(), 1);
    EXPECT_THAT(Names(), ElementsAre("孙尚香", "典韦", "小乔"));
    EXPECT_EQ(Stamp(0), "winehous_recruited.png");

    // The uid is read from the server's hero before the commands, so the bytes sent by the client
    // are compared with an independent source.
    const Uid uid = ServerHero(22).uid;
    Choose(0);
    EXPECT_EQ(Text(Detail(Wnd::kAction)), "召回");
    EXPECT_EQ(Text(Detail(Wnd::kNeedTitle)), "");
    Look("tavern-recall");
    ClearSent();
    Tap(Detail(Wnd::kAction));
    EXPECT_THAT(SentCommands(Command::RecruitHero), ElementsAre(WithUid("05 04 2310", uid)));
    ASSERT_TRUE(WaitUntil([this] { return Text(Detail(Wnd::kAction)) == "下野"; }));
    EXPECT_EQ(Stamp(0), "winehous_employed.png");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "7/10");

    // A hero in training stays.
    server::SetHeroProp(GetLord(), ServerHero(22), en_Creature_PropID_TrainingFlag, 1);
    // Lets the changed flag reach the client before the tap, because the client itself judges by
    // it.
    Settle();
    ClearSent();
    Tap(Detail(Wnd::kAction));
    EXPECT_TRUE(WaitForText("武将正在训练中，无法解雇"));
    // No command went out, so the refusal came from the client. The list is therefore still empty
    // for the dismissal checked next.
    EXPECT_THAT(SentCommands(Command::UnrecruitHero), IsEmpty());

    server::SetHeroProp(GetLord(), ServerHero(22), en_Creature_PropID_TrainingFlag, 0);
    Settle();
    Tap(Detail(Wnd::kAction));
    EXPECT_THAT(SentCommands(Command::UnrecruitHero), ElementsAre(WithUid("05 04 2410", uid)));
    ASSERT_TRUE(WaitUntil([this] { return Text(Detail(Wnd::kAction)) == "召回"; }));
    EXPECT_EQ(Stamp(0), "winehous_recruited.png");
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "6/10");
}

TEST_F(Tavern, ALockedHeroSaysWhatUnlocksItAndCannotBeRecruited)
{
    Open();
    PickTab(3);
    EXPECT_EQ(Window().Page(), 0);
    EXPECT_THAT(Names(), ElementsAre("关羽", "赵云", "诸葛亮"));
    Swipe(-200);
    EXPECT_THAT(Names(), ElementsAre("曹操", "吕布"));

    Choose(0);
    EXPECT_EQ(Text(Detail(Wnd::kNeedTitle)), "解锁需求：");
    EXPECT_EQ(ColorOf(Detail(Wnd::kNeedTitle)), (engine::Color{255, 0, 0}));
    EXPECT_EQ(Text(Detail(Wnd::kNeedText)), "等级达到【70级】可招募");
    EXPECT_EQ(Text(Detail(Wnd::kAction)), "招募");
    // The button keeps the caption for recruiting, so the lock shows in its state and not in its
    // text.
    EXPECT_FALSE(Find<XButton>(Detail(Wnd::kAction))->IsEnabled());
    EXPECT_EQ(Find<XButton>(Detail(Wnd::kAction))->getButtonState(), ButtonState::Disabled);
    Look("tavern-locked");

    Choose(1);
    EXPECT_EQ(Text(Detail(Wnd::kNeedText)), "通过抽奖获得");

    // Each tab remembers its page.
    PickTab(1);
    // The third tab was left on its second page, yet the first tab still shows its own first page.
    // Coming back finds page 1 again, but no longer the chosen hero's details.
    EXPECT_EQ(Window().Page(), 0);
    PickTab(3);
    EXPECT_EQ(Window().Page(), 1);
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
}

TEST_F(Tavern, PagesTurnOnlyBySwipesOfMoreThanAHundredAndWithinTheList)
{
    Open();
    // Kinds 0 and 4 have no tab and are dropped. Of the six records, four remain under kind 1: 15,
    // 17, 21 and 24, which makes index 1 hero 17 and fills two pages with three cards and one.
    const Buffer list = Pack(Offered(1, 15, "刘备"), Offered(0, 90, "无名"), Offered(1, 17, "孙权"),
                             Offered(4, 91, "无名"), Offered(1, 21, "黄忠"), Offered(1, 24, "典韦"));
    EXPECT_EQ(Tell(TavernEvent::HeroList, Buffer(list.begin(), list.end() - 1)), 0);
    EXPECT_EQ(Tell(TavernEvent::HeroList, {}), 0);
    // A list cut short by one byte and an empty one are both refused whole, so the six heroes of
    // the server's list are still there.
    EXPECT_THAT(Window().Heroes(1), SizeIs(6));

    // With its message head the list comes in as a message of the server, not as an event handed
    // to the window.
    Push(Pack(SMessageHead{MainId::Report, ReportMsg::GrogShopInfo}, list));
    ASSERT_TRUE(WaitUntilStill());
    ASSERT_THAT(Window().Heroes(1), SizeIs(4));
    EXPECT_EQ(int32_t{Window().Heroes(1)[1].heroId}, 17);
    EXPECT_EQ(Window().PageCount(), 2);

    // The threshold is exclusive: 100 points leave the page, 101 turn it. A longer swipe on the
    // last page finds no further page and changes nothing.
    Swipe(-100);
    EXPECT_EQ(Window().Page(), 0);
    Swipe(-101);
    EXPECT_EQ(Window().Page(), 1);
    EXPECT_THAT(Names(), ElementsAre("典韦"));
    Swipe(-200);
    EXPECT_EQ(Window().Page(), 1);
    Swipe(100);
    EXPECT_EQ(Window().Page(), 1);

    // Details that nobody asked for are dropped, and a list repeated in mid-slide takes over the slide.
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, Pack(Synopsis(24, 9, 0, 0))), 1);
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
    EXPECT_EQ(Tell(TavernEvent::HeroList, list), 1);
    Step(5);
    EXPECT_EQ(Tell(TavernEvent::HeroList, list), 1);
    // A swipe waits for the list's page too, so that it cannot fill the page coming in with another.
    Drag(At({Window().FrontHolder()->tag()}), OnScreen({-200, 0}));
    ASSERT_TRUE(WaitUntilStill());
    EXPECT_EQ(Window().Page(), 0);
    EXPECT_THAT(Names(), ElementsAre("刘备", "孙权", "黄忠"));
    // The holder must end exactly at its resting place; an interrupted slide that was not taken
    // over properly would leave it offset.
    EXPECT_EQ(Find(At({Window().FrontHolder()->tag()}))->position(), (engine::Point{62, 205}));
    // Moves off the first page, since otherwise the return to it by the new list could not be
    // seen.
    Swipe(-200);

    // A new list starts again at the first page and forgets the chosen hero.
    Choose(0);
    Push(Pack(SMessageHead{MainId::Report, ReportMsg::GrogShopInfo}, list));
    // Page and choice are reset as soon as the list is taken, before the slide has ended.
    EXPECT_EQ(Window().Page(), 0);
    EXPECT_FALSE(Window().SelectedIndex());
    ASSERT_TRUE(WaitUntilStill());
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
    EXPECT_THAT(Names(), ElementsAre("刘备", "孙权", "黄忠"));
}

TEST_F(Tavern, TheDetailsWaitForBothTheLoweredTableAndTheirHero)
{
    Open();
    // From here on the synopses come from the test alone, so their moment of arrival relative to
    // the table's movement is under control.
    MuteServer();
    const auto synopsis = [](int32_t blue, int32_t purple, int32_t orange) {
        return Pack(Synopsis(15, blue, purple, orange));
    };

    // Early: the details come up once the table is down.
    Tap(Card(0));
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, synopsis(5, 3, 0)), 1);
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
    Wait(0.35);
    EXPECT_TRUE(IsOpen(Detail(Wnd::kName)));
    // One price is shown although the record holds 5 blue and 3 purple souls: purple goes before
    // blue.
    EXPECT_EQ(Text(Detail(Wnd::kNeedText)), "紫魂3");
    EXPECT_EQ(ColorOf(Detail(Wnd::kNeedText)), (engine::Color{220, 78, 250}));

    // A hero chosen while the table goes down waits for its own details, not for those of the one before.
    Tap(Card(2));
    // These details belong to hero 21, who is chosen at this moment, so they are kept for the
    // lowered table. The tap on hero 17 that follows must discard them.
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, Pack(Synopsis(21, 5, 0, 0))), 1);
    Tap(Card(1));
    Wait(0.5);
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));

    // Late: at once. The details of another hero, or of a wrong length, are dropped.
    Tap(Card(1));
    Wait(0.5);
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
    // This synopsis is for hero 15 while 17 is chosen: well formed, hence 1, but not shown.
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, synopsis(0, 0, 7)), 1);
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
    // The record is 114 bytes long, so these are one byte too few and one too many.
    for (const size_t size : {113, 115}) {
        Buffer wrong = Pack(Synopsis(17, 0, 0, 7));
        wrong.resize(size);
        EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, wrong), 0) << size;
    }
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, Pack(Synopsis(17, 0, 0, 7))), 1);
    EXPECT_TRUE(IsOpen(Detail(Wnd::kName)));
    EXPECT_EQ(Text(Detail(Wnd::kNeedText)), "橙魂7");

    // During a slide the details are ignored.
    Drag(At({Window().FrontHolder()->tag()}), OnScreen({-200, 0}));
    ASSERT_TRUE(Window().IsMoving());
    // Even the details of the hero chosen last are not taken now, and none appear after the slide
    // has ended.
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, Pack(Synopsis(17, 0, 0, 7))), 1);
    ASSERT_TRUE(WaitUntilStill());
    EXPECT_FALSE(IsOpen(Detail(Wnd::kName)));
}

TEST_F(Tavern, SoulsRefreshAloneAndAChangeOfServiceAsksForTheChosenHeroAgain)
{
    Open();
    Choose(1);
    ClearSent();
    GetLord().SetProp(en_Creature_PropID_OrangeGhostNum, 42);
    ASSERT_TRUE(WaitUntil([this] { return Text(At({Wnd::kTable, Wnd::kOrangeSouls})) == "42"; }));
    // A change of souls is drawn from the lord's properties, without asking the server anything.
    EXPECT_THAT(Requests(), IsEmpty());

    server::SetHeroProp(GetLord(), ServerHero(21), en_Creature_PropID_RecruitFlag, 0);
    ASSERT_TRUE(WaitUntil([this] { return Stamp(2) == "winehous_recruited.png"; }));
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "5/10");
    Settle();
    // The request names hero 17, who is chosen, although it was hero 21 whose service changed.
    EXPECT_THAT(Requests(), Contains("35?1=17"));

    // Without room for heroes in service the tavern counts none as owned; an unknown service flag counts as none.
    GetLord().SetProp(en_Creature_PropID_RecruitNumMax, 0);
    ASSERT_TRUE(WaitUntil([this] { return Text(At({Wnd::kTable, Wnd::kInService})) == "5/0"; }));
    EXPECT_EQ(Stamp(2), "");
    GetLord().SetProp(en_Creature_PropID_RecruitNumMax, 10);
    ASSERT_TRUE(WaitUntil([this] { return Stamp(2) == "winehous_recruited.png"; }));
    // Flag 0 on an owned hero gives the resting stamp. The value 2 is neither that nor in service,
    // so the stamp disappears.
    server::SetHeroProp(GetLord(), ServerHero(21), en_Creature_PropID_RecruitFlag, 2);
    ASSERT_TRUE(WaitUntil([this] { return Stamp(2).empty(); }));
}

TEST_F(Tavern, TheRoomForHeroesInServiceCountsOnlyTheHelpers)
{
    Open();
    GetLord().SetProp(en_Creature_PropID_RecruitNumMax, 7);
    // Six of seven places are taken, which leaves room for exactly one more hero before the limit
    // is reached.
    ASSERT_TRUE(WaitUntil([this] { return Text(At({Wnd::kTable, Wnd::kInService})) == "6/7"; }));

    // The seventh helper serves; an eighth joins but rests, and a resting one cannot be called back.
    Choose(0);
    Tap(Detail(Wnd::kAction));
    ASSERT_TRUE(WaitUntil([this] { return Text(Detail(Wnd::kAction)) == "下野"; }));
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "7/7");

    Swipe(-200);
    Choose(1);
    EXPECT_EQ(Text(Detail(Wnd::kName)), "典韦");
    Tap(Detail(Wnd::kAction));
    ASSERT_TRUE(WaitUntil([this] { return Stamp(1) == "winehous_recruited.png"; }));
    // The purchase succeeded, as the stamp shows, but the count stays at seven because the new
    // hero rests.
    EXPECT_EQ(Text(At({Wnd::kTable, Wnd::kInService})), "7/7");

    Choose(0);
    ASSERT_EQ(Text(Detail(Wnd::kAction)), "召回");
    Tap(Detail(Wnd::kAction));
    EXPECT_TRUE(WaitForText("在役武将已满"));
    EXPECT_EQ(Stamp(0), "winehous_recruited.png");
}

TEST_F(Tavern, AHeroWithoutAnIntroductionShowsItsNameAndNothingOfTheHeroBefore)
{
    Open();
    const Buffer list = Pack(Offered(1, 21, "黄忠"), Offered(1, 90, "无名"));
    ASSERT_EQ(Tell(TavernEvent::HeroList, list), 1);
    ASSERT_TRUE(WaitUntilStill());
    // Fills the details with a known hero first, so that anything left over from it would show up
    // below.
    Choose(0);
    ASSERT_EQ(Text(Detail(Wnd::kAction)), "下野");

    // Muted only now, since choosing the first hero needed the server's answer.
    MuteServer();
    Tap(Card(1));
    Wait(0.35);
    SHeroSynopsis unknown = Synopsis(90, 0, 0, 0);
    unknown.name = "无名"_gbk;
    EXPECT_EQ(Tell(TavernEvent::HeroSynopsis, Pack(unknown)), 1);
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(Detail(Wnd::kName)); }));
    EXPECT_EQ(Text(Detail(Wnd::kName)), "无名");
    // The record does carry an occupation and 35 tenths of stars. They stay off the panel because
    // the client has no introduction for hero 90; the name alone is taken from the record.
    for (const int label : {Wnd::kOccupation, Wnd::kStrength, Wnd::kSkill, Wnd::kIntroduction, Wnd::kCombatType})
        EXPECT_EQ(Text(Detail(label)), "") << label;
    EXPECT_FLOAT_EQ(Find<XGrade>(Detail(Wnd::kStars))->GetGrade(), 0);
    EXPECT_FALSE(Find<XButton>(Detail(Wnd::kAction))->IsEnabled());
    EXPECT_EQ(Text(Detail(Wnd::kAction)), "招募");
}

TEST_F(Tavern, TheGhostDrawIsAskedForAndTheTavernClosesInMidSlide)
{
    Open();
    ClearSent();
    Tap(At({Wnd::kGhostShop}));
    EXPECT_THAT(Requests(), ElementsAre("49"));
    // The ghost draw shows once its prices arrive, and closing it leaves the tavern as it was.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(TagPath(WndId::GhostShop)); }));
    Look("tavern-ghost-draw");
    Tap({WndId::GhostShop, CGhostShopWnd::kClose});
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(WndId::GhostShop); }));

    // The ghost-draw button stays with the table as it goes down.
    Choose(0);
    Step();
    // The distance is compared rather than a fixed height, so the check holds wherever the table
    // stands.
    EXPECT_EQ(Find(At({Wnd::kGhostShop}))->position().y, Find(Table())->position().y + 240);

    Drag(At({Window().FrontHolder()->tag()}), OnScreen({-200, 0}));
    ASSERT_TRUE(Window().IsMoving());
    Step(10);
    Look("tavern-sliding");
    // Closes the window while its pages still move. The second of waiting afterwards gives any
    // action left behind time to run against a window that is gone.
    Tap(At({Wnd::kClose}));
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(WndId::WineHouse); }));
    Wait(1);

    // Open again, and change map while a new list slides in.
    ASSERT_TRUE(MeetNpc(server::Npc::Innkeeper));
    // Waits for the slide to begin rather than end, so that the change of map tears the window
    // down in the middle of it.
    ASSERT_TRUE(WaitUntil([] { return FindWnd<Wnd>(WndId::WineHouse) && Window().IsMoving(); }));
    ASSERT_TRUE(ChangeMap());
}

} // namespace
