/*
 * Puts each window of the client through two upsets: a table row leads by touch from the login
 * screen or the lord's city to the window, then the map changes or the server session closes
 * beneath it. The steps that reach a window build on one another, so a deep window is reached
 * through the ones before it, and a failed step is returned at once, which ends the run at the
 * first thing that did not show. After the upset a game window must end in a city whose menu and
 * link work. A login window must go on into the city or, with its link gone, keep its scene. A
 * separate check holds the rows against the client's own window table.
 */
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/login/CreateActorWnd.h"
#include "core/login/SelectSceneWnd.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/Send.h"
#include "core/scenes/OpeningDirector.h"
#include "core/startup/WindowTable.h"
#include "core/text/Format.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Gates.h"
#include "server/lord/Vassals.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XContainer.h"
#include "windows/city/BuildingUpWnd.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/FriendsWnd.h"
#include "windows/city/MainCityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "windows/hero/ActorAttrWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/MagicWeaponWnd.h"
#include "windows/hero/WineHouseWnd.h"
#include "world/battle/RingWnd.h"
#include "world/maps/AreaMapWnd.h"
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/WorldMapWnd.h"

#include <gmock/gmock.h>

#include <set>

using namespace ::testing;

namespace {

/// The steward's window, as the practice server sends it, and its errands.
constexpr int kStewardWnd = 60;
// The values are the tags of the buttons inside window 60: kWarErrand is tapped as the path 60/11.
// They have to match what the practice server sends.
enum StewardErrand { kChatSetErrand = 10, kWarErrand = 11, kDevelopErrand = 12 };

/// Controls of the chat windows that have no names in their classes.
enum ChatControl { kSend = 8, kInputPanel = 10, kInput = 10, kExpressions = 26, kChannels = 28 };
// These two belong to different windows: kPrivateChoice is tapped in ChatSendChannelName, kLook in
// ChatPrivate.
enum PopUpControl { kPrivateChoice = 6, kLook = 3 };
// Tapped by the lord's own client and, through a text command, by the guest's.
enum StripControl { kOpenChat = 4 };

// On the login screen a tap here leads to the choice of realm.
constexpr engine::Point kAnywhere{512, 320};
// Takes turns with kAnywhere while the story is tapped through, so no two taps running land on the
// same spot.
constexpr engine::Point kElsewhere{300, 200};
// An upper bound, not a count the story needs: the tapping stops as soon as the window for making
// a lord is open.
constexpr int kTapsThroughTheStory = 60;

/// The dialog of a lost link, which asks whether to leave the game.
const host::Dialog kLostLink{"网络断开", "是否退出游戏?", host::Dialog::Kind::AskToLeave};

/// The area that the world map opens, and what stands on the first page of its map.
constexpr int kArea = 3;
/// An area that the lord moves its city into.
constexpr int kOtherArea = 4;
// The city whose gates are opened when a caller of ReachCustoms names none, and the one ReachRing
// fights in.
constexpr int kFrontierCity = server::ExpeditionCityId(2, 4);
// Tags of the sites on a page of the area map. They hold for kArea only, so another area there
// needs other values here.
enum AreaSpot { kHeldCity = 1, kFreeOre = 3, kHeldOre = 7 };

/// Where a window lives, which decides how a change of map and a new link are brought about.
enum class Home { Login, Game };

// For a window of the login screens, ChangeOfMap means going on into the game, as there is no city
// yet whose map could change.
enum class Upset { ChangeOfMap, DroppedLink };

// GoogleTest finds this overload by the type of its argument and uses it wherever it prints the
// parameter, so a failure shows words and not a bare number.
void PrintTo(Upset upset, std::ostream* out)
{
    *out << (upset == Upset::ChangeOfMap ? "a change of map" : "a dropped link");
}

// Way holds a pointer to a member of this class, and the class takes Way as its test parameter, so
// one of the two has to be declared ahead.
class EveryWindow;

// One row of the table. It is an aggregate filled by position, so the order of its fields is fixed
// by the WAY macro and by the one row written out by hand.
struct Way {
    // Prints the row as its name; without it GoogleTest would fall back to dumping the bytes of
    // the struct.
    friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

    // The window that has to be there once the way has been walked.
    unsigned id;
    // Becomes part of the test's name as well, so it may hold only letters, digits and
    // underscores.
    const char* name;
    ::testing::AssertionResult (EveryWindow::*reach)();
    // Game unless said otherwise, so only the rows of the login screens name it.
    Home home = Home::Game;
};

/// Each window in turn, reached by touch from the login screen or the lord's city, then the map changes or the link
/// drops under it.
class EveryWindow : public CityJourney, public WithParamInterface<std::tuple<Way, Upset>> {
public:
    // Static because the suite is instantiated from this list before any fixture object exists.
    static const std::vector<Way>& Ways();

    // The login screens

    Result ReachLogin()
    {
        if (auto launched = Launch(); !launched)
            return launched;
        // Both are asked for, since the scene's tag alone does not tell that its window has
        // opened.
        return WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginScene && IsOpen(WndId::Login); });
    }

    Result ReachSelectScene()
    {
        if (auto login = ReachLogin(); !login)
            return login;
        TapAt(kAnywhere);
        return Shown(WndId::SelectScene);
    }

    Result ReachCreateActor()
    {
        if (auto select = ReachSelectScene(); !select)
            return select;
        Tap({WndId::SelectScene, CSelectSceneWnd::kChange});
        // The cells of the grid are tagged with realm ids. This realm leads through the story to
        // the making of a lord, where the veterans' realm would not serve.
        Tap({WndId::SelectScene, CSelectSceneWnd::kListPanel, CSelectSceneWnd::kGrid, server::Realm::Newcomers});
        Tap({WndId::SelectScene, CSelectSceneWnd::kStart});
        // The story's taps begin only after this window has gone; earlier ones would land on it
        // instead.
        if (auto story = WaitUntil([this] { return !IsOpen(WndId::SelectScene); }); !story)
            return story << " (the story)";
        // Taps 0, 2, 4 go to kAnywhere and taps 1, 3, 5 to kElsewhere. Running out of taps is no
        // failure yet: the wait below still gives the window its time.
        for (int tap = 0; tap < kTapsThroughTheStory && !IsOpen(WndId::CreateActor); ++tap)
            TapAt(tap % 2 ? kElsewhere : kAnywhere);
        if (auto shown = Shown(WndId::CreateActor); !shown)
            return shown;
        // The cover darkens the screen and lifts again before the window takes touches.
        return WaitUntil([] { return COpeningDirector::Current() == nullptr; }) << " (the story stays)";
    }

    // The city and its menu

    Result ReachCity()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        // The rolling message must have gone and the menu's hero button must be there, so the ways
        // that start here begin with a city ready for touches.
        return WaitUntil([this] { return !IsOpen(WndId::RollMsg) && IsOpen({WndId::Menu, CMenuWnd::kHero}); });
    }

    // Starts from EnterCity and not from ReachCity, which returns only after this very window has
    // closed.
    Result ReachRollMsg()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        return Shown(WndId::RollMsg);
    }

    Result ReachActionFloatMsg()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // Waits for the text the window carries, so an open window that does not show it yet is
        // not enough.
        return WaitUntil([this] { return Shows(WndId::ActionFloatMsg, "X2000"); });
    }

    // This window and the menu come with the city, so no tap is needed, only the wait.
    Result ReachActorAttr() { return Then(&EveryWindow::ReachCity, WndId::ActorAttr); }
    Result ReachMenu() { return Then(&EveryWindow::ReachCity, WndId::Menu); }

    // The button is a whole path starting with its window, so it need not lie in the menu:
    // ReachBuyArmyOrder passes one in the ActorAttr window.
    Result FromMenu(const TagPath& button, unsigned id)
    {
        if (auto city = ReachCity(); !city)
            return city;
        Tap(button);
        return Shown(id);
    }

    // For the buttons that are tapped only after the menu's fold. The half second between the two
    // taps lets the corner come out; corner is the button's tag within it.
    Result FromFoldedMenu(int corner, unsigned id)
    {
        if (auto city = ReachCity(); !city)
            return city;
        Tap({WndId::Menu, CMenuWnd::kFold});
        Wait(0.5);
        Tap({WndId::Menu, CMenuWnd::kCorner, corner});
        return Shown(id);
    }

    Result ReachSetting() { return FromFoldedMenu(CMenuWnd::kSettings, WndId::Setting); }
    Result ReachFAQ() { return FromFoldedMenu(CMenuWnd::kHelp, WndId::FAQ); }
    Result ReachHeroAttr() { return FromMenu({WndId::Menu, CMenuWnd::kHero}, WndId::HeroAttr); }
    Result ReachPackSack() { return FromMenu({WndId::Menu, CMenuWnd::kBag}, WndId::PackSack); }
    Result ReachFormation() { return FromMenu({WndId::Menu, CMenuWnd::kFormation}, WndId::Formation); }
    Result ReachStrengthen() { return FromMenu({WndId::Menu, CMenuWnd::kStrengthen}, WndId::Strengthen); }
    Result ReachScience() { return FromMenu({WndId::Menu, CMenuWnd::kScience}, WndId::Science); }
    Result ReachFriends() { return FromMenu({WndId::Menu, CMenuWnd::kFriends}, WndId::Friends); }
    Result ReachWorldMap() { return FromMenu({WndId::Menu, CMenuWnd::kWorld}, WndId::WorldMap); }
    Result ReachRankList() { return FromMenu({WndId::Menu, CMenuWnd::kRankings}, WndId::RankList); }
    Result ReachMainCity() { return FromMenu({WndId::Menu, CMenuWnd::kCityWall}, WndId::MainCity); }
    Result ReachVip() { return FromMenu({WndId::Menu, CMenuWnd::kVip}, WndId::Vip); }
    Result ReachDayActivity()
    {
        return FromMenu({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kDailyActivity}, WndId::DayActivity);
    }
    Result ReachEmail() { return FromMenu({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kMail}, WndId::Email); }
    Result ReachSecretary()
    {
        return FromMenu({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kSecretary}, WndId::Secretary);
    }
    Result ReachGoalTask()
    {
        return FromMenu({WndId::Menu, CMenuWnd::kTask, CMenuWnd::kTaskPanel, CMenuWnd::kTaskButton}, WndId::GoalTask);
    }
    Result ReachOnlineGiftBag()
    {
        return FromMenu({WndId::Menu, CMenuWnd::kActivities, CMenuWnd::kGift}, WndId::OnlineGiftBag);
    }
    Result ReachBuyArmyOrder()
    {
        return FromMenu({WndId::ActorAttr, CActorAttrWnd::kBuyArmyOrders}, WndId::BuyArmyOrder);
    }

    /// A move into another area plays its animation.
    Result ReachAnimation()
    {
        // kOtherArea is used here because this way really moves the city, while the ways that only
        // look at an area use kArea.
        if (auto about = ReachSeeAboutArea(kOtherArea); !about)
            return about;
        Tap({WndId::SeeAboutArea, CSeeAboutAreaWnd::kMoveIn});
        // The window can be open before its first picture is in place, so an empty one does not
        // count as reached.
        return WaitUntil([this] { return IsOpen(WndId::Animation) && !Pictures(WndId::Animation).empty(); });
    }

    // The hero window and what it leads to

    Result ReachEquipmentPropToolTip()
    {
        if (auto hero = ReachHeroAttr(); !hero)
            return hero;
        // The tab comes first, as the bag's grid belongs to the equipment page; the tap after it
        // takes the bag's first cell.
        Tap({WndId::HeroAttr, CHeroAttrWnd::kPageTabs, CHeroAttrWnd::kEquipmentTab});
        Tap({WndId::HeroAttr, CHeroAttrWnd::kEquipmentPage, CHeroAttrWnd::kBagGrid, 0});
        return Shown(WndId::EquipmentPropToolTip);
    }

    Result ReachMagicWeapon()
    {
        if (auto hero = ReachHeroAttr(); !hero)
            return hero;
        Tap({WndId::HeroAttr, CHeroAttrWnd::kMagicWeapons});
        return Shown(WndId::MagicWeapon);
    }

    // Builds the path to a weapon's box. Pages are tagged from 1, while boxes keep counting across
    // pages: with n boxes to a page, box n is the first on page 2 and its tag is still n, not 0.
    static TagPath WeaponBox(int index)
    {
        return {WndId::MagicWeapon, CMagicWeaponWnd::kBoxArea, index / CMagicWeaponWnd::kBoxesPerPage + 1,
                CMagicWeaponWnd::kGrid, index};
    }

    Result ReachMagicWeaponUpgrade()
    {
        if (auto weapons = ReachMagicWeapon(); !weapons)
            return weapons;
        // The box is tapped before the mode button. This way takes the second box and
        // ReachMagicWeaponEquip the first.
        Tap(WeaponBox(1));
        Tap({WndId::MagicWeapon, CMagicWeaponWnd::kUpgradeMode});
        return Shown(WndId::MagicWeaponUpgrade);
    }

    Result ReachMagicWeaponEquip()
    {
        if (auto weapons = ReachMagicWeapon(); !weapons)
            return weapons;
        Tap(WeaponBox(0));
        Tap({WndId::MagicWeapon, CMagicWeaponWnd::kAction});
        return Shown(WndId::MagicWeaponEquip);
    }

    // The daily activities

    Result FromDayActivity(int tab, int panel, unsigned id)
    {
        // Each activity has a tab and a panel with tags of their own, but the button inside
        // carries the same tag in each panel, so the path has to name the panel. The tab is tapped
        // first to bring that panel up.
        if (auto daily = ReachDayActivity(); !daily)
            return daily;
        Tap({WndId::DayActivity, tab});
        Tap({WndId::DayActivity, panel, CDayActivityWnd::kActivityButton});
        return Shown(id);
    }

    Result ReachHunter()
    {
        return FromDayActivity(CDayActivityWnd::kHuntingTab, CDayActivityWnd::kHuntingPanel, WndId::Hunter);
    }
    Result ReachActivityLottery()
    {
        return FromDayActivity(CDayActivityWnd::kLotteryTab, CDayActivityWnd::kLotteryPanel, WndId::ActivityLottery);
    }

    // Friends

    Result ReachAddFriend()
    {
        if (auto friends = ReachFriends(); !friends)
            return friends;
        Tap({WndId::Friends, CFriendsWnd::kAdd});
        return Shown(WndId::AddFriend);
    }

    Result ReachDeleteFriend()
    {
        if (auto friends = ReachFriends(); !friends)
            return friends;
        // The window opens before its rows are sure to be there, so the second row, the one tapped
        // next, is waited for.
        if (auto rows = WaitUntil([this] { return IsOpen({WndId::Friends, CFriendsWnd::kFirstRow + 1}); }); !rows)
            return rows;
        // One tap picks the friend and the delete button then asks about it. A second tap on the
        // row would be the gesture that ReachChatFriend uses.
        Tap({WndId::Friends, CFriendsWnd::kFirstRow + 1});
        Tap({WndId::Friends, CFriendsWnd::kDelete});
        return Shown(WndId::DeleteFriend);
    }

    Result ReachChatFriend()
    {
        if (auto friends = ReachFriends(); !friends)
            return friends;
        if (auto rows = WaitUntil([this] { return IsOpen({WndId::Friends, CFriendsWnd::kFirstRow + 1}); }); !rows)
            return rows;
        Tap({WndId::Friends, CFriendsWnd::kFirstRow + 1});
        // The second tap on the same row is what opens the chat with that friend.
        Tap({WndId::Friends, CFriendsWnd::kFirstRow + 1});
        return Shown(WndId::ChatFriend);
    }

    // The chat

    Result ReachChatSmall()
    {
        if (auto city = ReachCity(); !city)
            return city;
        // A step of the lord slides the strip in.
        TapAt({300, 150});
        // The step has to end before the strip is judged.
        if (auto stands = WaitUntilLordStands(); !stands)
            return stands;
        // The strip counts as open while it is still sliding; a height of 0 means that it has
        // arrived and that a tap on its button will hit.
        return WaitUntil([this] { return IsOpen(WndId::ChatSmall) && Find(WndId::ChatSmall)->position().y == 0; });
    }

    Result ReachChat()
    {
        if (auto strip = ReachChatSmall(); !strip)
            return strip;
        Tap({WndId::ChatSmall, kOpenChat});
        return Shown(WndId::Chat);
    }

    Result ReachChatExp()
    {
        if (auto chat = ReachChat(); !chat)
            return chat;
        Tap({WndId::Chat, kExpressions});
        return Shown(WndId::ChatExp);
    }

    Result ReachChatSendChannelName()
    {
        if (auto chat = ReachChat(); !chat)
            return chat;
        Tap({WndId::Chat, kChannels});
        return Shown(WndId::ChatSendChannelName);
    }

    // Three windows deep: the strip opens the chat, the chat its list of channels, and the private
    // choice there asks for a name.
    Result ReachInputName()
    {
        if (auto channels = ReachChatSendChannelName(); !channels)
            return channels;
        Tap({WndId::ChatSendChannelName, kPrivateChoice});
        return Shown(WndId::InputName);
    }

    /// A guest says a line on the world channel, and the lord taps its name in the chat.
    Result ReachChatPrivate()
    {
        if (auto city = ReachCity(); !city)
            return city;
        // The guest is a second client in a process of its own on the same server. It is steered
        // by text commands, in which the tags of a path are joined by slashes.
        DriverProcess& other = StartOtherPlayer("guest");
        if (!other.EnterCity())
            return AssertionFailure() << "the guest did not come in";
        // The lord's own strip must be up before the guest speaks, as the line is looked for
        // there.
        if (auto strip = WaitUntil([this] { return IsOpen(WndId::ChatSmall); }); !strip)
            return strip;
        // The && chain keeps the order and stops at the first command that fails: open the chat,
        // touch the input field, type, send. The input path is the window followed by 10/10, since
        // panel and field share that number.
        const bool said = other.Do(Format("tap %d/%d", WndId::ChatSmall, kOpenChat))
                          && other.Do(Format("tap %d/%d/%d", WndId::Chat, kInputPanel, kInput))
                          && other.Do("type 诸位安好") && other.Do(Format("tap %d/%d", WndId::Chat, kSend));
        if (!said)
            return AssertionFailure() << "the guest could not speak";
        // The line has to arrive before the chat is opened, or there would be no name to tap.
        if (auto heard = WaitUntil([this] { return Shows(WndId::ChatSmall, "诸位安好"); }); !heard)
            return heard;
        Tap({WndId::ChatSmall, kOpenChat});
        // The guest came in last, so it is the last of the server's lords. A further player
        // started after it would break this.
        TapText(ToUtf8(GetServer().GetLords().back()->Name()));
        return Shown(WndId::ChatPrivate);
    }

    Result ReachOtherActorAttr()
    {
        if (auto name = ReachChatPrivate(); !name)
            return name;
        Tap({WndId::ChatPrivate, kLook});
        return Shown(WndId::OtherActorAttr);
    }

    // The main city

    Result FromMainCity(const TagPath& button, unsigned id)
    {
        // Waits for the button as well as for the window, since the window may be open before all
        // that stands in it. The ways to the buildings, the cells and the master go through here.
        if (auto city = ReachMainCity(); !city)
            return city;
        if (auto ready = WaitUntil([&] { return IsOpen(button); }); !ready)
            return ready;
        Tap(button);
        return Shown(id);
    }

    // The ids of the buildings serve as the tags of their controls in the city window, so no table
    // between the two is needed.
    Result ReachMainCityUp() { return FromMainCity({WndId::MainCity, en_BuildingID_MainCastle}, WndId::MainCityUp); }
    Result ReachGunsmithUp() { return FromMainCity({WndId::MainCity, en_BuildingID_JunJiChu}, WndId::GunsmithUp); }
    Result ReachShopUp() { return FromMainCity({WndId::MainCity, en_BuildingID_Shop}, WndId::ShopUp); }
    Result ReachArenaUp() { return FromMainCity({WndId::MainCity, en_BuildingID_XC}, WndId::ArenaUp); }
    Result ReachMoneyFactoryUp()
    {
        return FromMainCity({WndId::MainCity, en_BuildingID_MoneyFactory}, WndId::MoneyFactoryUp);
    }
    Result ReachMarcketUp() { return FromMainCity({WndId::MainCity, en_BuildingID_Mark}, WndId::MarcketUp); }
    Result ReachBankUp() { return FromMainCity({WndId::MainCity, en_BuildingID_Treasury}, WndId::BankUp); }
    Result ReachHouseUp() { return FromMainCity({WndId::MainCity, en_BuildingID_FolkHouse1}, WndId::HouseUp); }
    Result ReachMoneyTree() { return FromMainCity({WndId::MainCity, CMainCityWnd::kMoneyTree}, WndId::MoneyTree); }
    Result ReachFailman() { return FromMainCity({WndId::MainCity, CMainCityWnd::kFirstCell}, WndId::Failman); }
    /// The veteran has two cells of three open; the third asks the price of opening it.
    Result ReachPrompt() { return FromMainCity({WndId::MainCity, CMainCityWnd::kFirstCell + 2}, WndId::Prompt); }
    /// The lord serves a master, as every lord does on a practice server started with --vassal.
    Result ReachMaster()
    {
        if (auto launched = EnterCity(); !launched)
            return launched;
        // The bond is written straight into the server's lord, so the lord must be in already, and
        // it has to be done before the city window is opened. FromMainCity then runs EnterCity
        // once more, which must therefore do no harm when the lord is already in.
        server::VassalageOf(GetLord(), true);
        return FromMainCity({WndId::MainCity, CMainCityWnd::kMaster}, WndId::Master);
    }

    Result ReachCityLevyFailGover()
    {
        if (auto castle = ReachMainCityUp(); !castle)
            return castle;
        Tap({WndId::MainCityUp, CMainCityUpWnd::kLevy});
        return Shown(WndId::CityLevyFailGover);
    }

    // The people of the street

    Result FromNpc(server::Npc::Id npc, unsigned id)
    {
        // No button opens these windows: meeting the person is enough, and the window follows from
        // that.
        if (auto city = ReachCity(); !city)
            return city;
        if (auto met = MeetNpc(npc); !met)
            return met;
        return Shown(id);
    }

    /// The tavern once its heroes have come and its table stands still.
    Result ReachWineHouse()
    {
        if (auto tavern = FromNpc(server::Npc::Innkeeper, WndId::WineHouse); !tavern)
            return tavern;
        // The window is looked up afresh on each check and may be null at first. Heroes present,
        // window at rest and table without a running action must all hold in the same check,
        // because ReachGhostShop taps a control here right afterwards and could miss one that
        // moves.
        return WaitUntil([this] {
            const auto* tavern = FindWnd<CWineHouseWnd>(WndId::WineHouse);
            return tavern && !tavern->Heroes(1).empty() && !tavern->IsMoving()
                   && Find({WndId::WineHouse, CWineHouseWnd::kTable})->runningActionCount() == 0;
        });
    }
    Result ReachYamen() { return FromNpc(server::Npc::YamenOfficer, WndId::Yamen); }
    Result ReachBlackMarket() { return FromNpc(server::Npc::Dealer, WndId::BlackMarket); }
    Result ReachArena() { return FromNpc(server::Npc::ArenaMaster, WndId::Arena); }
    Result ReachGrantTask()
    {
        if (auto city = ReachCity(); !city)
            return city;
        // The first visit is the errand of the lord's first task; the elder hands out grant tasks from the second.
        if (auto met = MeetNpc(server::Npc::TaskElder); !met)
            return met;
        // The elder's thanks show that the first visit has been dealt with. Going back before that
        // could meet the same errand again.
        if (auto thanked = WaitForText("乡老：主公亲自来问民间疾苦，百姓有盼头了！"); !thanked)
            return thanked;
        if (auto met = MeetNpc(server::Npc::TaskElder); !met)
            return met;
        return Shown(WndId::GrantTask);
    }

    Result ReachGhostShop()
    {
        if (auto tavern = ReachWineHouse(); !tavern)
            return tavern;
        Tap({WndId::WineHouse, CWineHouseWnd::kGhostShop});
        return Shown(WndId::GhostShop);
    }

    Result FromArena(int button, unsigned id)
    {
        if (auto arena = ReachArena(); !arena)
            return arena;
        // The first opponent's row shows that the arena's list has come; the buttons are touched
        // only then.
        if (auto listed = WaitUntil([this] { return IsOpen({WndId::Arena, CArenaWnd::kFirstOpponent}); }); !listed)
            return listed;
        Tap({WndId::Arena, button});
        return Shown(id);
    }

    Result ReachHeroes() { return FromArena(CArenaWnd::kHeroes, WndId::Heroes); }
    Result ReachArenaAward() { return FromArena(CArenaWnd::kAward, WndId::ArenaAward); }

    // Takes the errand's tag within the steward's window. Two waits are needed, one for the
    // steward's window and one for the window that the errand opens.
    Result FromSteward(int errand, unsigned id)
    {
        if (auto city = ReachCity(); !city)
            return city;
        if (auto met = MeetNpc(server::Npc::Steward); !met)
            return met;
        if (auto shown = Shown(kStewardWnd); !shown)
            return shown;
        Tap({kStewardWnd, errand});
        return Shown(id);
    }

    Result ReachChatSet() { return FromSteward(kChatSetErrand, WndId::ChatSet); }
    Result ReachStateBattle() { return FromSteward(kWarErrand, WndId::StateBattle); }
    Result ReachAreaDevelop() { return FromSteward(kDevelopErrand, WndId::AreaDevelop); }

    // The world and the area

    /// The world map's city of that area is tapped.
    Result ReachSeeAboutArea(int area)
    {
        if (auto world = ReachWorldMap(); !world)
            return world;
        // The cities on the world map are tagged with the ids of their areas, so area 3 is the
        // path WorldMap/kMap/3.
        if (auto city = WaitUntil([&] { return IsOpen({WndId::WorldMap, CWorldMapWnd::kMap, area}); }); !city)
            return city;
        Tap({WndId::WorldMap, CWorldMapWnd::kMap, area});
        return Shown(WndId::SeeAboutArea);
    }

    // The table needs a method without parameters. Taking the address of the overloaded name picks
    // this one by the type of Way::reach.
    Result ReachSeeAboutArea() { return ReachSeeAboutArea(kArea); }

    Result ReachAreaMap()
    {
        if (auto about = ReachSeeAboutArea(); !about)
            return about;
        Tap({WndId::SeeAboutArea, CSeeAboutAreaWnd::kLookAt});
        if (auto entered = WaitForScene(en_NodeIdentify_AreaScene); !entered)
            return entered;
        // Waits for the right area, a current page and a map at rest. FromAreaMap relies on the
        // page being there, and a tap on a moving map could hit another site.
        return WaitUntil([] {
            const auto* map = FindWnd<CAreaMapWnd>(WndId::AreaMap);
            return map && map->isVisible() && map->GetAreaId() == kArea && map->CurrentPage() && !map->IsMoving();
        });
    }

    Result FromAreaMap(int spot, unsigned id)
    {
        if (auto map = ReachAreaMap(); !map)
            return map;
        // Read without a null check: ReachAreaMap succeeds only once the map and its current page
        // exist. The page's tag is asked for instead of being assumed.
        const int page = FindWnd<CAreaMapWnd>(WndId::AreaMap)->CurrentPage()->tag();
        if (auto site = WaitUntil([&] { return IsOpen({WndId::AreaMap, page, spot}); }); !site)
            return site;
        Tap({WndId::AreaMap, page, spot});
        return Shown(id);
    }

    Result ReachAreaLoc() { return FromAreaMap(kHeldCity, WndId::AreaLoc); }
    Result ReachAreaOreLoc() { return FromAreaMap(kFreeOre, WndId::AreaOreLoc); }
    Result ReachAreaOreLocHaveOccupant() { return FromAreaMap(kHeldOre, WndId::AreaOreLocHaveOccupant); }

    // The expedition and its battles

    Result ReachExpeditionMap()
    {
        if (auto city = ReachCity(); !city)
            return city;
        Tap({WndId::Menu, CMenuWnd::kExpedition});
        // The expedition is a scene of its own, so the scene has to change before its window is
        // looked for.
        if (auto scene = WaitForScene(en_NodeIdentify_ExpedtionScene); !scene)
            return scene;
        return Shown(WndId::ExpeditionMap);
    }

    // A default argument does not change the method's type, which still takes an int, so the table
    // cannot point to this one.
    Result ReachCustoms(int city = kFrontierCity)
    {
        if (auto map = ReachExpeditionMap(); !map)
            return map;
        Tap({WndId::ExpeditionMap, CExpeditionMapWnd::kStrip, city});
        if (auto gates = Shown(WndId::Customs); !gates)
            return gates;
        // The gates slide in.
        Wait(1);
        return AssertionSuccess();
    }

    // Gives the table a method without parameters that opens the gates of kFrontierCity.
    Result ReachTheCustoms() { return ReachCustoms(); }

    Result ReachTollGateStarSort()
    {
        if (auto map = ReachExpeditionMap(); !map)
            return map;
        Tap({WndId::ExpeditionMap, CExpeditionMapWnd::kStarRanking});
        return Shown(WndId::TollGateStarSort);
    }

    Result ReachBattleNews()
    {
        if (auto map = ReachExpeditionMap(); !map)
            return map;
        // Pulls the strip 350 points to the right, from x 60 to x 410 at the same height, to bring
        // the campaign battle's cell under the touch. The wait lets the strip come to rest before
        // the tap.
        Drag(engine::Point{60, 520}, engine::Point{410, 520});
        Wait(1);
        Tap({WndId::ExpeditionMap, CExpeditionMapWnd::kStrip, server::CampaignBattleId(server::kFirstCampaignBattle)});
        return Shown(WndId::BattleNews);
    }

    Result ReachAttackLookEquipment()
    {
        if (auto gates = ReachCustoms(); !gates)
            return gates;
        Tap({WndId::Customs, CCustomsWnd::kDetailHolder, CCustomsWnd::kDetail, CCustomsWnd::kDropBox});
        return Shown(WndId::AttackLookEquipment);
    }

    Result ReachOnHook()
    {
        if (auto gates = ReachCustoms(server::ExpeditionCityId(2, 1)); !gates)
            return gates;
        // A tap on the gate's picture picks it; the second's wait lets the window follow before
        // its actions are used. The gate is the third on the second page of city (2, 1).
        Tap({WndId::Customs, CCustomsWnd::kSecondPage, 3, CCustomsWnd::kGatePicture});
        Wait(1);
        Tap({WndId::Customs, CCustomsWnd::kActions, CCustomsWnd::kOnHook});
        return Shown(WndId::OnHook);
    }

    /// Attacks a gate and waits for the battle window on the fight scene.
    Result Fight(int city, int mode, const TagPath& attack)
    {
        if (auto gates = ReachCustoms(city); !gates)
            return gates;
        // Mode 1 is taken to be the one the window opens with, so it is not tapped. Another mode,
        // such as the 3 that ReachPowerPromote passes, is chosen first and given a second to lay
        // out its gates.
        if (mode != 1) {
            Tap({WndId::Customs, CCustomsWnd::kModes, mode});
            Wait(1);
        }
        // The caller gives the whole path, since page and gate differ from fight to fight. It has
        // to lie in the mode chosen above.
        Tap(attack);
        if (auto scene = WaitForScene(en_NodeIdentify_ExpedtionFightScene); !scene)
            return scene;
        return Shown(WndId::Ring);
    }

    Result ReachRing()
    {
        return Fight(kFrontierCity, 1, {WndId::Customs, CCustomsWnd::kSecondPage, 5, CCustomsWnd::kAttack});
    }

    /// The VIP lord may skip to a battle's end.
    Result SkipToTheEnd(unsigned id)
    {
        // The battle gets two seconds to begin before its jump button is tapped.
        Wait(2);
        Tap({WndId::Ring, CRingWnd::kJump});
        // Has a limit of its own, 600, in place of the default one, as the closing window comes
        // only when the battle is over.
        return WaitUntil([&] { return IsOpen(static_cast<int>(id)); }, 600);
    }

    Result ReachFightResult()
    {
        if (auto ring = ReachRing(); !ring)
            return ring;
        return SkipToTheEnd(WndId::FightResult);
    }

    Result ReachPowerPromote()
    {
        // The closing window is not chosen here but follows from the fight: this city, mode and
        // gate must end in PowerPromote, where the fight of ReachRing ends in FightResult.
        if (auto ring = Fight(server::ExpeditionCityId(2, 1), 3,
                              {WndId::Customs, CCustomsWnd::kFirstPage, 5, CCustomsWnd::kAttack});
            !ring)
            return ring;
        return SkipToTheEnd(WndId::PowerPromote);
    }

protected:
    // Adds the window's id to the result, so a failure deep in a chain of steps tells which window
    // was missing.
    Result Shown(unsigned id)
    {
        return WaitUntil([&] { return IsOpen(static_cast<int>(id)); }) << " (window " << id << ")";
    }

    // Walks another way first and then only waits, for windows that appear without a further tap.
    Result Then(Result (EveryWindow::*first)(), unsigned id)
    {
        if (auto done = (this->*first)(); !done)
            return done;
        return Shown(id);
    }

    /// The city has come, its menu answers a touch, and the server answers what the touch asks.
    Result CityWorks(bool hasFriends = true)
    {
        // The caller must have seen the city's scene go first; otherwise the old city would
        // satisfy this at once.
        if (auto city = WaitForScene(en_NodeIdentify_GameScene); !city)
            return city;
        // The lord's figure is asked for too, so a menu over an empty city does not pass.
        if (auto menu = WaitUntil([this] { return IsOpen({WndId::Menu, CMenuWnd::kBag}) && LordFigure(); }); !menu)
            return menu << " (the menu)";
        // The friends window asks the server for its list and shows the first name, if the lord has friends.
        Tap({WndId::Menu, CMenuWnd::kFriends});
        // An open window proves only that the client reacted; a name in the first row proves that
        // the link carried a question and its answer. Without friends there is no name to wait
        // for, and the open window has to do.
        return WaitUntil([this, hasFriends] {
                   return IsOpen(WndId::Friends)
                          && (!hasFriends
                              || !Text({WndId::Friends, CFriendsWnd::kFirstRow, CFriendsWnd::kName}).empty());
               })
               << " (the friends' list)";
    }

    // False both when there is no scene link at all and when there is one that is not connected.
    bool LinkIsUp() const
    {
        const IClientSocket* link = g_GlobalClient.GetSceneNetLink();
        return link && link->IsConnected();
    }
};

// WAY(Login, Home::Login) becomes Way{WndId::Login, "Login", &EveryWindow::ReachLogin,
// Home::Login}. One word yields id, name and method, so the three must be spelled alike.
// __VA_OPT__ adds the last comma only when a home is given; WAY(Menu) leaves the field to its
// default.
#define WAY(name, ...)                                                                                                 \
    Way                                                                                                                \
    {                                                                                                                  \
        WndId::name, #name, &EveryWindow::Reach##name __VA_OPT__(, ) __VA_ARGS__                                       \
    }

const std::vector<Way>& EveryWindow::Ways()
{
    // Built on the first call and kept, so the reference handed out stays valid. The Customs row
    // is written out because its method is called ReachTheCustoms, a name the macro cannot form.
    static const std::vector<Way> ways = {
        WAY(Setting),
        WAY(RollMsg),
        WAY(Login, Home::Login),
        WAY(CreateActor, Home::Login),
        WAY(Menu),
        WAY(HeroAttr),
        WAY(WorldMap),
        WAY(AreaMap),
        WAY(AreaLoc),
        WAY(RankList),
        WAY(PackSack),
        WAY(Science),
        WAY(Formation),
        WAY(Strengthen),
        WAY(SeeAboutArea),
        WAY(Prompt),
        WAY(AreaDevelop),
        WAY(DeleteFriend),
        WAY(OtherActorAttr),
        WAY(DayActivity),
        WAY(GoalTask),
        WAY(GrantTask),
        WAY(Vip),
        WAY(BuyArmyOrder),
        WAY(ActorAttr),
        WAY(OnlineGiftBag),
        WAY(AreaOreLoc),
        WAY(AttackLookEquipment),
        WAY(MoneyTree),
        WAY(SelectScene, Home::Login),
        WAY(Failman),
        WAY(Animation),
        WAY(FAQ),
        WAY(Master),
        WAY(Chat),
        WAY(ChatSet),
        WAY(InputName),
        WAY(ChatSendChannelName),
        WAY(ChatExp),
        WAY(ChatSmall),
        WAY(Friends),
        WAY(AddFriend),
        WAY(ChatFriend),
        WAY(Email),
        WAY(MainCity),
        WAY(MainCityUp),
        WAY(GunsmithUp),
        WAY(ShopUp),
        WAY(ArenaUp),
        WAY(MoneyFactoryUp),
        WAY(MarcketUp),
        WAY(BankUp),
        WAY(HouseUp),
        WAY(WineHouse),
        WAY(GhostShop),
        WAY(ChatPrivate),
        WAY(EquipmentPropToolTip),
        WAY(CityLevyFailGover),
        WAY(Secretary),
        WAY(Hunter),
        WAY(Yamen),
        WAY(AreaOreLocHaveOccupant),
        WAY(Ring),
        WAY(FightResult),
        WAY(ExpeditionMap),
        Way{WndId::Customs, "Customs", &EveryWindow::ReachTheCustoms},
        WAY(Arena),
        WAY(Heroes),
        WAY(BattleNews),
        WAY(StateBattle),
        WAY(PowerPromote),
        WAY(OnHook),
        WAY(BlackMarket),
        WAY(MagicWeapon),
        WAY(MagicWeaponUpgrade),
        WAY(MagicWeaponEquip),
        WAY(ActivityLottery),
        WAY(TollGateStarSort),
        WAY(ArenaAward),
        WAY(ActionFloatMsg),
    };
    return ways;
}

#undef WAY

// Needs no client: it compares two sets of ids. A new window in the client's table fails here
// until it has a row above.
TEST(EveryWindowTable, HasAWayToEachWindowOfTheTable)
{
    std::set<unsigned> ways;
    // insert reports false in second when the id is already there, which catches a row copied
    // without changing its window.
    for (const Way& way : EveryWindow::Ways())
        EXPECT_TRUE(ways.insert(way.id).second) << way.name << " twice";
    std::set<unsigned> windows;
    for (const SWindowClass& row : WindowTable())
        windows.insert(row.id);
    // Equality works both ways: it fails on a window without a way and on a way whose window has
    // left the table.
    EXPECT_EQ(ways, windows);
    // The fixed number notices a window that was taken out of both lists together; it has to be
    // changed along with them.
    EXPECT_EQ(windows.size(), 80u);
}

// Runs once for each window and upset. The three branches, login screens, change of map and
// dropped link, each end the test on their own.
TEST_P(EveryWindow, IsReachedByTouchAndOutlivesTheUpset)
{
    const auto& [way, upset] = GetParam();
    ASSERT_TRUE((this->*way.reach)()) << way.name;
    // Each way ends where its window shows; one that carries a passing message may have hidden itself since.
    ASSERT_TRUE(IsOpen(static_cast<int>(way.id)) || FindWnd(way.id)) << way.name;
    // The look is taken in only one of the two runs, so each window is looked at once.
    if (upset == Upset::ChangeOfMap) {
        // Past the window's way in, as a player would look at it.
        Wait(1);
        // The id is padded to three digits, so 7 is written as 007 and the names sort in the order
        // of the ids.
        Look(Format("every-window-%03u-%s", way.id, way.name));
    }

    // All windows of the login screens are dealt with in this block and return from it; what
    // follows may count on a city and a scene link.
    if (way.home == Home::Login) {
        if (upset == Upset::ChangeOfMap) {
            // The way on: into the city, or, where the lord is being made, its making.
            const bool newLord = IsOpen(WndId::CreateActor);
            // Taken down before the tap, since the window is gone by the time the answer is needed
            // again below.
            if (newLord) {
                Tap({WndId::CreateActor, CCreateActorWnd::kCreate});
            } else {
                // From the login window the choice of realm is still one tap away; from
                // SelectScene it is already open and that tap must be left out.
                if (IsOpen(WndId::Login))
                    TapAt(kAnywhere);
                ASSERT_TRUE(Shown(WndId::SelectScene));
                Tap({WndId::SelectScene, CSelectSceneWnd::kStart});
            }
            // A lord made a moment ago has no friends, so the check must not wait for a name.
            EXPECT_TRUE(CityWorks(!newLord));
            return;
        }
        // The link that drops is the newest: the login link, or the scene link that is making the lord.
        GetSession().Close();
        // Any one of the three will do, because which link was up depends on the screen: the login
        // link's state has fallen to 0, there is no scene link, or there is one that is not
        // connected.
        ASSERT_TRUE(WaitUntil([] {
            return g_LoginSocketSink.GetConnectStateID() == 0 || !g_GlobalClient.GetSceneNetLink()
                   || !g_GlobalClient.GetSceneNetLink()->IsConnected();
        }));
        // Gives the client time to put up its dialog, which is looked for once and not waited for.
        Wait(2);
        EXPECT_THAT(GetPlayer().Dialogs(), Contains(kLostLink));
        // The link is not dialled again; the screen's own button finds no link to send on and the client goes on.
        const int scene = SceneTag();
        if (IsOpen(WndId::CreateActor))
            Tap({WndId::CreateActor, CCreateActorWnd::kCreate});
        else if (IsOpen(WndId::SelectScene))
            Tap({WndId::SelectScene, CSelectSceneWnd::kStart});
        else
            TapAt(kAnywhere);
        Wait(2);
        // The same scene after the tap shows that the client did not go on without a link.
        EXPECT_EQ(SceneTag(), scene);
        return;
    }

    if (upset == Upset::ChangeOfMap) {
        OrderChangeOfMap();
        // The loading scene has to be seen first. Without this wait CityWorks could pass on the
        // old city before the change had begun.
        ASSERT_TRUE(WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginLoadScene; }));
        EXPECT_TRUE(CityWorks()) << way.name;
        return;
    }

    GetSession().Close();
    // The old link must be seen to fall, or the later wait for a new one would be met by it at
    // once.
    ASSERT_TRUE(WaitUntil([this] { return !LinkIsUp(); }));
    Wait(2);
    EXPECT_THAT(GetPlayer().Dialogs(), Contains(kLostLink));
    // The lost-link dialog leaves the client as it was; entering the server again brings the city back.
    ASSERT_TRUE(SendToLogin(LoginMsg::EnterServer, SEnterServer{server::Realm::Veterans}));
    // The dropped link was closed on the server's side, so a link that is up again can only be the
    // one this login has brought.
    ASSERT_TRUE(WaitUntil([this] { return LinkIsUp(); })) << "no new link";
    ASSERT_TRUE(WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginLoadScene; }));
    EXPECT_TRUE(CityWorks()) << way.name;
}

// Makes names such as Login_DroppedLink. GoogleTest wants them unique and without spaces, so the
// wording of PrintTo would not do here.
std::string NameOf(const TestParamInfo<std::tuple<Way, Upset>>& info)
{
    const auto& [way, upset] = info.param;
    return std::string(way.name) + (upset == Upset::ChangeOfMap ? "_ChangeOfMap" : "_DroppedLink");
}

// Combines each row with both upsets: 80 windows make 160 tests.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow,
                         Combine(ValuesIn(EveryWindow::Ways()), Values(Upset::ChangeOfMap, Upset::DroppedLink)),
                         NameOf);

} // namespace
