/*
 * Plays the main menu over the city through taps and pushed server messages, and checks where its
 * controls stand, what they show and what is sent. Tests enter through EnterWithMenu, which holds
 * them back until the activity row is built. A tap passes through the client to the practice
 * server, and its answer, or a message given to Push, changes the menu; the helpers then read the
 * result off the live node tree. ClearSent comes before a tap whose messages are compared, so that
 * earlier traffic does not count. Help and settings are reached from the menu's corner, which is
 * on the screen while the bar is folded.
 */
#include "server/features/Menu.h"
#include "IHeroPart.h"
#include "IMailPart.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/events/Subscriptions.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/OnlineGift.h"
#include "server/Lord.h"
#include "server/lord/Tasks.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XLinkButton.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"
#include "windows/city/FAQWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SettingWnd.h"
#include "wndevents/Menu.h"
#include "world/Lord.h"
#include "world/city/CreatureMapItem.h"

using namespace ::testing;

namespace {

using Menu = CMenuWnd;

// Walks the tree depth first, a node's own text before that of its children. A hidden node ends
// the walk there, so a child that is itself visible adds nothing below a hidden parent.
void CollectTexts(const engine::Node& node, std::string& texts)
{
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const engine::TextNode*>(&node))
        texts += label->text();
    for (const auto& child : node.children())
        CollectTexts(*child, texts);
}

/// The visible texts in and below a node, run together.
std::string TextOf(const engine::Node* node)
{
    std::string texts;
    if (node)
        CollectTexts(*node, texts);
    return texts;
}

/// The picture that a button shows.
std::string PictureOf(const XButton* button)
{
    // A missing button or a button without this picture gives an empty name, so a comparison fails
    // instead of crashing.
    const engine::Sprite* up = button ? button->GetBitmapUp() : nullptr;
    return up ? up->pictureName() : std::string();
}

/// The main menu over the city, against the practice server.
class MainMenu : public CityJourney {
protected:
    // Looks the window up anew on each call, so it also finds the menu built after a change of
    // map. The menu must be open, as the pointer is dereferenced unchecked.
    static CMenuWnd& TheMenu() { return *FindWnd<CMenuWnd>(WndId::Menu); }

    // A missing node reads as a default point, so the expected coordinates decide whether the test
    // fails.
    static engine::Point PositionOf(const engine::Node* node) { return node ? node->position() : engine::Point{}; }

    /// The activity buttons from left to right, by id.
    std::vector<int> Row() const
    {
        // The x coordinate comes first in the pair, so sorting gives the order on the screen and
        // not that of the server's list.
        std::vector<std::pair<float, int>> buttons;
        for (const SActivityAnnouncement& activity : server::Activities()) {
            if (const XLinkButton* button = TheMenu().ActivityButton(activity.id))
                buttons.emplace_back(button->position().x, activity.id);
        }
        // These two ids are announced by the tests themselves and are not in the server's list. An
        // id found in both places would be counted twice.
        for (const int id : {2, 9})
            if (const XLinkButton* button = TheMenu().ActivityButton(id))
                buttons.emplace_back(button->position().x, id);
        std::ranges::sort(buttons);
        std::vector<int> ids;
        for (const auto& [x, id] : buttons)
            ids.push_back(id);
        return ids;
    }

    // The same message adds and changes: an id that the row already has gets its new values.
    void Announce(SActivityAnnouncement activity) { Push(MainId::Activity, ActivityMsg::Add, activity); }

    // Fields that are not set here stay zero through the braces.
    void SendGift(int32_t stage, int32_t secondsLeft, int32_t takeFlag)
    {
        SOnlineGiftContext gift{};
        gift.stage = stage;
        gift.secondsLeft = secondsLeft;
        gift.takeFlag = takeFlag;
        Push(MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext, gift);
    }

    Result EnterWithMenu()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // Find comes first because Row dereferences the menu, which may not be open yet. The row
        // must have a button too, since the activities can arrive after the window.
        return WaitUntil([this] { return Find({WndId::Menu, Menu::kActivities, Menu::kGift}) && !Row().empty(); });
    }

    /// The sprite that tells that the gift can be taken; an activity button may share its tag.
    static const engine::Sprite* CanTake()
    {
        // Looks at direct children and asks for the type as well as the tag, since a search by tag
        // alone could end at an activity's button.
        for (const auto& child : TheMenu().TryFind({Menu::kActivities})->children()) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
                sprite && sprite->tag() == Menu::kGiftCanTake)
                return sprite;
        }
        return nullptr;
    }
};

TEST_F(MainMenu, TheFoldButtonAndAWalkFoldTheIconBar)
{
    ASSERT_TRUE(EnterWithMenu());
    const engine::Point fold = PositionOf(Find({WndId::Menu, Menu::kFold}));
    EXPECT_EQ(fold, (engine::Point{980, 44}));
    // Row buttons line up to the left of the fold button, column buttons stack above it, last id first.
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCityWall})), (engine::Point{905, 44}));
    // Places in the row are 75 apart: 980 - 75 = 905 for the city wall, and 980 - 8 × 75 = 380 for
    // the hero.
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kHero})), (engine::Point{380, 44}));
    // Places in the column are 80 apart: 44 + 80 = 124, then 204.
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kExpedition})), (engine::Point{980, 124}));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kWorld})), (engine::Point{980, 204}));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCorner})), (engine::Point{1024, 81})) << "off the right edge";

    ClearSent();
    Tap({WndId::Menu, Menu::kFold});
    // The icons move over a stretch of time, so positions are read after the move has ended.
    Wait(0.5);
    EXPECT_THAT(Sent(), IsEmpty()) << "the map never heard of the tap";
    EXPECT_FALSE(TheMenu().IsUnfolded());
    // The city wall's button moves 235 to the right, from 905 to 1140, and the world's button 240
    // down, from 204 to -36, below the lower edge. The corner comes in by 84 in exchange, from
    // 1024 to 940.
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCityWall})), (engine::Point{1140, 44}));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kWorld})), (engine::Point{980, -36}));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCorner})), (engine::Point{940, 81}));
    EXPECT_EQ(Find({WndId::Menu, Menu::kFold})->rotation(), 180);
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kBar})), (engine::Point{0, -105}));

    Tap({WndId::Menu, Menu::kFold});
    Wait(0.5);
    EXPECT_TRUE(TheMenu().IsUnfolded());
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCityWall})), (engine::Point{905, 44}));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kWorld})), (engine::Point{980, 204}));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCorner})), (engine::Point{1024, 81}));

    // Between its controls the menu lets touches through to the street.
    for (const engine::Point free : {engine::Point{700, 560}, engine::Point{60, 122}}) {
        // If the menu swallowed the touch, the lord would not start running. He must stand again
        // before the next tap, or his running would still be that of the first one.
        TapAt(free);
        EXPECT_EQ(LordFigure()->GetState(), MapItemState::Running) << free.x;
        ASSERT_TRUE(WaitUntilLordStands());
    }
    // The walks above have folded the bar, so this tap unfolds it, and the assertion makes sure of
    // the starting state for the next part.
    Tap({WndId::Menu, Menu::kFold});
    Wait(0.5);
    ASSERT_TRUE(TheMenu().IsUnfolded());

    // A walk folds the bar, and a second walk leaves it folded.
    TapAt(ScreenPointOf({26, 15}) + engine::Point{20, -10});
    // Read without a wait: the state changes when the walk starts, ahead of the icons.
    EXPECT_FALSE(TheMenu().IsUnfolded());
    ASSERT_TRUE(WaitUntilLordStands());
    // A fold that merely toggled would open the bar again here, and the wait gives such a move the
    // time to show.
    TapAt(ScreenPointOf({30, 15}) + engine::Point{20, -10});
    Wait(0.5);
    EXPECT_FALSE(TheMenu().IsUnfolded());
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kCorner})), (engine::Point{940, 81}));

    // Asked from outside, the menu answers whether it can fold at all; a disabled fold button leaves it as it is.
    EXPECT_TRUE(TheMenu().DoIconScaleMove(true));
    // True asks for the unfolded state. The bar was folded before, so the call has really changed
    // it.
    EXPECT_TRUE(TheMenu().IsUnfolded());
    // With the button disabled the answer is false, and the wish to fold has no effect on the
    // state.
    Find<XWindow>({WndId::Menu, Menu::kFold})->SetWndTraits(WndTraits::Enabled, false);
    EXPECT_FALSE(TheMenu().DoIconScaleMove(false));
    EXPECT_TRUE(TheMenu().IsUnfolded());
}

TEST_F(MainMenu, TheActivityRowShowsTheServersActivitiesAndSendsTheirLinks)
{
    ASSERT_TRUE(EnterWithMenu());
    Look("menu");
    // In the order of their sort keys, after the online gift.
    EXPECT_THAT(Row(), ElementsAre(50, 1, 7));
    // The row starts at 35 with the gift and goes on in steps of 75, so the three activities stand
    // at 110, 185 and 260.
    EXPECT_EQ(PositionOf(TheMenu().ActivityButton(50)), (engine::Point{110, 36}));
    EXPECT_EQ(PositionOf(TheMenu().ActivityButton(7)), (engine::Point{260, 36}));
    const XLinkButton& contest = *TheMenu().ActivityButton(1);
    // The last digit of the seconds is left out, because it depends on how long the entry took.
    // Anything from 01:59:50 to 01:59:59 passes.
    EXPECT_THAT(TextOf(&contest), StartsWith("擂台争霸01:59:5")) << "name and countdown";
    EXPECT_TRUE(contest.childByTag(Menu::kActivitySparkle)->isVisible());
    EXPECT_EQ(TheMenu().ActivityButton(50)->childByTag(Menu::kActivitySparkle), nullptr);
    EXPECT_EQ(PictureOf(TheMenu().ActivityButton(50)), "windows/activities/0045.png");
    EXPECT_TRUE(TheMenu().ActivityButton(7)->IsEnabled()) << "a new button is enabled whatever its state";

    ClearSent();
    Tap(TheMenu().ActivityButton(50));
    // The link from the announcement is sent as the request itself.
    EXPECT_THAT(Requests(), ElementsAre("150?1=50"));
    EXPECT_TRUE(WaitForText("围猎大会：城外猎场已开，猎得猛虎者重赏"));

    // A changed activity takes its new link and state.
    SActivityAnnouncement changed = server::Activities()[1];
    // The entry copied is activity 50, and its id and sort key are kept, so the existing button is
    // changed instead of a second one being added.
    changed.link = "150?1=7";
    Announce(changed);
    // The announcement was for activity 50, yet it refreshes the whole row, button 7 included.
    EXPECT_FALSE(TheMenu().ActivityButton(7)->IsEnabled()) << "its state 0 counts from the first refresh on";
    ClearSent();
    Tap(TheMenu().ActivityButton(50));
    EXPECT_THAT(Requests(), ElementsAre("150?1=7"));

    // A link that a button cannot keep is refused, and so is the button that had the old one.
    SActivityAnnouncement tooLong = server::Activities()[1];
    tooLong.id = 9;
    tooLong.sortKey = 9;
    // One character over the limit is the shortest link that must be refused.
    tooLong.link = std::string(Menu::kMaxLinkLength + 1, '1');
    Announce(tooLong);
    EXPECT_THAT(Row(), ElementsAre(50, 1, 7));
    // Activity 50 already has a button. Keeping it would leave a link that the server has
    // replaced, so the button goes, and activity 1 moves up from 185 to 110.
    changed.link = tooLong.link;
    Announce(changed);
    EXPECT_THAT(Row(), ElementsAre(1, 7));
    EXPECT_EQ(PositionOf(TheMenu().ActivityButton(1)), (engine::Point{110, 36}));

    // The list outlives the menu: the next city's menu shows what it holds.
    ASSERT_TRUE(ChangeMap());
    ASSERT_TRUE(WaitUntil([this] { return !Row().empty(); }));
    // Activity 50 is still missing, so the new menu was filled from the list as it was changed and
    // not from the server's first one.
    EXPECT_THAT(Row(), ElementsAre(1, 7));
}

TEST_F(MainMenu, ActivitiesThatShareTagsWithTheRowLeaveItsControlsAlone)
{
    ASSERT_TRUE(EnterWithMenu());
    const auto* gift = Find({WndId::Menu, Menu::kActivities, Menu::kGift});
    // Both nodes are remembered by address. A control that was removed and built again would look
    // the same but fail the comparisons below.
    const engine::Sprite* canTake = CanTake();
    ASSERT_TRUE(canTake);

    for (const int id : {1, 50})
        Push(MainId::Activity, ActivityMsg::Del, int32_t{id});
    EXPECT_THAT(Row(), ElementsAre(7));
    EXPECT_EQ(Find({WndId::Menu, Menu::kActivities, Menu::kGift}), gift);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_EQ(CanTake(), canTake);
    // With two buttons gone, activity 7 moves from 260 to the first place after the gift.
    EXPECT_EQ(PositionOf(TheMenu().ActivityButton(7)), (engine::Point{110, 36}));

    SActivityAnnouncement second = server::Activities()[0];
    second.id = 2;
    // Sort key 0 puts the copy before activity 7, although it arrives later.
    second.sortKey = 0;
    Announce(second);
    EXPECT_THAT(Row(), ElementsAre(2, 7));
    EXPECT_TRUE(Find({WndId::Menu, Menu::kActivities, Menu::kGiftCountdown})) << "the gift's countdown stays";
}

TEST_F(MainMenu, TheOnlineGiftCountsDownSparklesAndMakesRoomWhenAllAreTaken)
{
    ASSERT_TRUE(EnterWithMenu());
    const TagPath countdown{WndId::Menu, Menu::kActivities, Menu::kGiftCountdown};

    SendGift(2, 90, 0);
    // 90 seconds would read 01:30; the first second is taken off on arrival, which gives 01:29.
    EXPECT_EQ(Text(countdown), "01:29") << "counted once at once";
    Wait(5);
    // 89 less five seconds is 84. One second either way is allowed, as a tick can fall just before
    // or after the end of the wait. The text is then built from the value read, so both must
    // agree.
    const int left = TheMenu().GetOnLienGiftsPaket().secondsLeft;
    EXPECT_NEAR(left, 84, 1) << "once a second";
    EXPECT_EQ(Text(countdown), "01:" + std::to_string(left - 60));
    EXPECT_FALSE(CanTake()->isVisible());

    // With no time left and this flag, the sprite takes the place of the countdown while the
    // gift's button stays.
    SendGift(2, 0, 2);
    EXPECT_TRUE(CanTake()->isVisible());
    EXPECT_FALSE(IsOpen(countdown));
    EXPECT_TRUE(IsOpen({WndId::Menu, Menu::kActivities, Menu::kGift}));

    SendGift(7, 0, 0);
    EXPECT_FALSE(IsOpen({WndId::Menu, Menu::kActivities, Menu::kGift}));
    EXPECT_FALSE(CanTake()->isVisible());
    // The gift's own place is closed up too: 110 - 75 = 35.
    EXPECT_EQ(PositionOf(TheMenu().ActivityButton(50)), (engine::Point{35, 36})) << "one place to the left";

    // Four bytes stand where a whole SOnlineGiftContext is expected. Had they been read as the
    // start of one, the stage would now be 3.
    Push(Pack(SMessageHead{MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext}, int32_t{3}));
    EXPECT_EQ(TheMenu().GetOnLienGiftsPaket().stage, 7) << "a short record is ignored";
    const int32_t shortRecord = 3;
    // The same four bytes given straight to the window are turned down with 0.
    EXPECT_EQ(TheMenu().OnEvent(MenuEvent::OnlineGift, WndArg(AsBytes(shortRecord))), 0);
}

TEST_F(MainMenu, MarksAndLinesFollowTheLord)
{
    ASSERT_TRUE(EnterWithMenu());
    int unread = 0;
    // The expected number is counted from the lord's own mails, where state 0 means unread. With
    // none unread the comparison would prove little, hence the assertion.
    for (int i = 0; i < LordPart<IMailPart>()->GetMailNum(); ++i)
        unread += LordPart<IMailPart>()->GetMailByIndex(i)->GetPropNum(MailProp::State) == 0;
    ASSERT_GT(unread, 0);
    EXPECT_EQ(Text({WndId::Menu, Menu::kDaily, Menu::kMail}), std::to_string(unread));
    EXPECT_TRUE(Shows({WndId::Menu}, "当前杀戮值:120"));
    EXPECT_TRUE(Shows({WndId::Menu}, "红名:将受到玩家的通缉追捕"));
    EXPECT_EQ(PositionOf(Find({WndId::Menu, Menu::kKillingValue})), (engine::Point{15, 140}));
    const TagPath finished{WndId::Menu, Menu::kTask, Menu::kTaskPanel, Menu::kTaskButton, Menu::kMarkTag};
    EXPECT_TRUE(Shows({WndId::Menu, Menu::kTask}, "初入洛阳"));
    // The task's figure is the lord as it stands in the city, as tall as the inside of its ring.
    const auto* icon = Find<XWindow>({WndId::Menu, Menu::kTask, Menu::kTaskPanel, Menu::kTaskIcon});
    const engine::Sprite* figure = icon ? icon->GetBackGroundBitmap() : nullptr;
    ASSERT_TRUE(figure);
    EXPECT_THAT(figure->pictureName(), AllOf(EndsWith("_rest.png"), Not(HasSubstr("fight"))));
    // World boxes include the scale of the nodes above, so the heights are compared as they appear
    // on the screen.
    EXPECT_NEAR(figure->worldBoundingBox().size.height, icon->worldBoundingBox().size.height, 1);
    EXPECT_FALSE(IsOpen(finished));
    // This step finishes the task: the mark appears and the lord's figure goes.
    server::AdvanceTask(GetLord(), 1, 1);
    Settle();
    EXPECT_TRUE(IsOpen(finished));
    EXPECT_FALSE(IsOpen({WndId::Menu, Menu::kTask, Menu::kTaskPanel, Menu::kTaskIcon}));

    GetLord().SetProp(en_Creature_PropID_KillValue, 0);
    Settle();
    EXPECT_FALSE(Shows({WndId::Menu}, "当前杀戮值:120"));
    // The field is written directly and the whole context sent, so the line has to follow this way
    // as well as a single changed property.
    GetLord().context.killValue = 55;
    GetLord().SendContext();
    Settle();
    EXPECT_TRUE(Shows({WndId::Menu}, "当前杀戮值:55")) << "a whole new context";

    // The training mark needs a free place and a hero below the main castle's level.
    const bool marked = IsOpen({WndId::Menu, Menu::kHero, Menu::kMarkTag});
    GetLord().SetProp(en_Creature_PropID_TrainQueueNum, 0);
    Settle();
    EXPECT_FALSE(IsOpen({WndId::Menu, Menu::kHero, Menu::kMarkTag}));
    // Eight places bring back the state from the start. It is compared with that state and not
    // with true, because the heroes' levels have a say in it too.
    GetLord().SetProp(en_Creature_PropID_TrainQueueNum, 8);
    Settle();
    EXPECT_EQ(IsOpen({WndId::Menu, Menu::kHero, Menu::kMarkTag}), marked);
}

TEST_F(MainMenu, HelpOpensFromTheFoldedMenuAndTurnsItsPages)
{
    ASSERT_TRUE(EnterWithMenu());
    // While the menu is unfolded its corner lies beyond the right edge, so folding must come
    // before the tap on help.
    Tap({WndId::Menu, Menu::kFold});
    Wait(0.5);
    Tap({WndId::Menu, Menu::kCorner, Menu::kHelp});
    ASSERT_TRUE(IsOpen(WndId::FAQ));
    const CFAQWnd& help = *FindWnd<CFAQWnd>(WndId::FAQ);
    EXPECT_EQ(help.SelectedTopic(), 1);
    EXPECT_TRUE(Shows({WndId::FAQ, CFAQWnd::kAnswer}, "点击城中街道的任意一处，主公便会走到那里。"));
    EXPECT_TRUE(Shows({WndId::FAQ, CFAQWnd::kQuestions}, "3.在线礼包"));

    // A tab's number picks its answer.
    const auto* tabs = Find<XTapMenu>({WndId::FAQ, CFAQWnd::kQuestions, CFAQWnd::kTabBar});
    ASSERT_TRUE(tabs);
    // A tab's tag is the number of its topic.
    Tap(tabs->childByTag(2));
    EXPECT_TRUE(Shows({WndId::FAQ, CFAQWnd::kAnswer}, "菜单收起后，右侧会出现设置与帮助两个按钮。"));

    Tap({WndId::FAQ, CFAQWnd::kNext});
    Wait(0.5);
    EXPECT_EQ(help.SelectedTopic(), 7) << "one page of six on";
    EXPECT_TRUE(Shows({WndId::FAQ, CFAQWnd::kAnswer}, "被捕后全体武将虚弱，可在衙门申诉或花费元宝赎身。"));
    // The button is off after one step, so topic 7 is on the last of two pages.
    EXPECT_FALSE(Find<XWindow>({WndId::FAQ, CFAQWnd::kNext})->IsEnabled());

    Drag(TagPath{WndId::FAQ, CFAQWnd::kStrip}, engine::Point{300, 0});
    Wait(0.5);
    EXPECT_EQ(help.SelectedTopic(), 1) << "a swipe to the right turns back";
    EXPECT_FALSE(Find<XWindow>({WndId::FAQ, CFAQWnd::kPrevious})->IsEnabled());

    Tap({WndId::FAQ, CFAQWnd::kClose});
    EXPECT_FALSE(IsOpen(WndId::FAQ));
}

TEST_F(MainMenu, SettingsAreStoredAndObeyed)
{
    ASSERT_TRUE(EnterWithMenu());
    std::vector<SMusicNotice> notices;
    // Declared after the notices that its callback writes to, so it is destroyed before them and
    // the callback cannot outlive the vector.
    Subscriptions hearing;
    hearing.OnResponse(Response::MusicOperate, en_Src_Type_ID_Music, {}, [&](const IEvent& event) {
        if (const auto notice = Decode<SMusicNotice>(event.GetContext()))
            notices.push_back(*notice);
    });
    // Finds the button on each call, as the window is closed and opened again below. The window
    // must be open.
    const auto state = [this](int control) { return Find<XButton>({WndId::Setting, control})->getButtonState(); };

    Tap({WndId::Menu, Menu::kFold});
    Wait(0.5);
    Tap({WndId::Menu, Menu::kCorner, Menu::kSettings});
    ASSERT_TRUE(IsOpen(WndId::Setting));
    Look("settings");
    EXPECT_EQ(state(CSettingWnd::kMusic), ButtonState::Down) << "on unless stored otherwise";
    EXPECT_EQ(state(CSettingWnd::kVipMark), ButtonState::Down);

    Tap({WndId::Setting, CSettingWnd::kMusic});
    Tap({WndId::Setting, CSettingWnd::kEffects});
    EXPECT_EQ(state(CSettingWnd::kMusic), ButtonState::Up);
    // The default given here is 1, so a 0 can come only from a stored value.
    EXPECT_EQ(engine::settings().getInt(CSoundUtil::kMusicSetting, 1), 0);
    EXPECT_EQ(engine::settings().getInt(CSoundUtil::kEffectSetting, 1), 0);
    EXPECT_FALSE(g_SoundUtil.PlayBGMusic("music/city.mp3", true)) << "music stays off";
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic(1), 0);
    Tap({WndId::Setting, CSettingWnd::kMusic});
    EXPECT_EQ(engine::settings().getInt(CSoundUtil::kMusicSetting, 1), 1);
    EXPECT_TRUE(g_SoundUtil.IsEnableBGMusic());
    // Three taps give three notices, in the order of the taps.
    EXPECT_THAT(notices, ElementsAre(Field(&SMusicNotice::operation, SMusicNotice::kSwitchedOff),
                                     Field(&SMusicNotice::what, SMusicNotice::kSoundEffects),
                                     Field(&SMusicNotice::operation, SMusicNotice::kSwitchedOn)));

    Tap({WndId::Setting, CSettingWnd::kHideLords});
    EXPECT_EQ(g_GlobalClient.GetIsHideActors(), 1);
    EXPECT_EQ(state(CSettingWnd::kHideLords), ButtonState::Down);

    ClearSent();
    Tap({WndId::Setting, CSettingWnd::kVipMark});
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04 88 10  02 00 00 00")));
    EXPECT_EQ(LordProp(en_Creature_PropID_ShowVipMark), 0);
    EXPECT_EQ(state(CSettingWnd::kVipMark), ButtonState::Up);
    // Changed on the server without a tap, so the button can go down only by following the
    // property.
    GetLord().SetProp(en_Creature_PropID_ShowVipMark, 1);
    Settle();
    EXPECT_EQ(state(CSettingWnd::kVipMark), ButtonState::Down) << "it follows the server";

    // Without a VIP level the mark is refused at once.
    GetLord().SetProp(en_Creature_PropID_ShowVipMark, 0);
    // The mark is put to 0 first, so the button is up before the tap and a refusal must leave it
    // up.
    GetLord().SetProp(en_Creature_PropID_VipLevel, 0);
    Settle();
    ClearSent();
    Tap({WndId::Setting, CSettingWnd::kVipMark});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(state(CSettingWnd::kVipMark), ButtonState::Up);

    // The stored switches are what a new window shows.
    Tap({WndId::Setting, CSettingWnd::kClose});
    EXPECT_FALSE(IsOpen(WndId::Setting));
    // The menu is still folded, so the corner can be tapped at once. Music was switched on again
    // above, while effects stayed off and the lords hidden.
    Tap({WndId::Menu, Menu::kCorner, Menu::kSettings});
    EXPECT_EQ(state(CSettingWnd::kMusic), ButtonState::Down);
    EXPECT_EQ(state(CSettingWnd::kEffects), ButtonState::Up);
    EXPECT_EQ(state(CSettingWnd::kHideLords), ButtonState::Down);
}

} // namespace
