/*
 * Makes windows by id in a city with a lord and checks that the right class stands behind each id,
 * that making one is refused when something it needs is absent, and that certain events get the
 * expected answers. The class check pairs a fixed list of ids with a type test per row, while the
 * refusal check walks the whole window table and calls its make functions directly. The fixture
 * supplies the world, the parsed definitions and the global gate data. Each pass lets a little
 * time run before the next window is made.
 */
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/startup/WindowTable.h"
#include "hunting/HunterWnd.h"
#include "protocol/WndId.h"
#include "tests/support/CityWorld.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/builder/WndSysHelper.h"
#include "windows/city/ActivityLotteryWnd.h"
#include "windows/city/AddFriendWnd.h"
#include "windows/city/AreaDevelopWnd.h"
#include "windows/city/AreaOreLocHaveOccupantWnd.h"
#include "windows/city/AreaOreLocWnd.h"
#include "windows/city/BlackMarket.h"
#include "windows/city/BuildingUpWnd.h"
#include "windows/city/BuyArmyOrderWnd.h"
#include "windows/city/ChatExpWnd.h"
#include "windows/city/ChatFriendWnd.h"
#include "windows/city/ChatPrivateWnd.h"
#include "windows/city/ChatSendChannelNameWnd.h"
#include "windows/city/ChatSetWnd.h"
#include "windows/city/ChatSmallWnd.h"
#include "windows/city/ChatWnd.h"
#include "windows/city/CityLevyFailGoverWnd.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/DeleteFriendWnd.h"
#include "windows/city/EmailWnd.h"
#include "windows/city/FAQWnd.h"
#include "windows/city/FailmanWnd.h"
#include "windows/city/FriendsWnd.h"
#include "windows/city/GoalTaskWnd.h"
#include "windows/city/GrantTaskWnd.h"
#include "windows/city/InputNameWnd.h"
#include "windows/city/MainCityWnd.h"
#include "windows/city/MasterWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/MoneyTreeWnd.h"
#include "windows/city/OnHookWnd.h"
#include "windows/city/OnlineGiftBagWnd.h"
#include "windows/city/RankListWnd.h"
#include "windows/city/SecretaryWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "windows/city/SettingWnd.h"
#include "windows/city/VipWnd.h"
#include "windows/city/YamenWnd.h"
#include "windows/hero/ActorAttrWnd.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "windows/hero/AttackLookEquipmentWnd.h"
#include "windows/hero/BattleNews.h"
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "windows/hero/FormationWnd.h"
#include "windows/hero/GhostShopWnd.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/HeroesWnd.h"
#include "windows/hero/MagicWeaponEquipWnd.h"
#include "windows/hero/MagicWeaponUpgradeWnd.h"
#include "windows/hero/MagicWeaponWnd.h"
#include "windows/hero/OtherActorAttrWnd.h"
#include "windows/hero/PackSackWnd.h"
#include "windows/hero/PowerPromoteWnd.h"
#include "windows/hero/ScienceWnd.h"
#include "windows/hero/StateBattleWnd.h"
#include "windows/hero/StrengthenWnd.h"
#include "windows/hero/TollGateStarSortWnd.h"
#include "windows/hero/WineHouseWnd.h"
#include "world/maps/MapState.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

/// A feature window that other subsystems make by its id alone, and the class they expect behind it.
struct SServiceWindow {
    // A bare number, so a changed WndId constant does not move the expectation along with it.
    unsigned id;
    // Shown in the trace of a failing row; nothing compares it with the class itself.
    const char* name;
    bool (*isOfClass)(const XWindow*);
};

// Makes one row. The lambda captures nothing, so it converts to a plain function pointer and rows
// for different classes share one type. dynamic_cast needs T to be complete, so the header of a
// newly listed window must be included above. It accepts a class derived from T as well, and
// answers false for a null window.
template <class T>
SServiceWindow Expect(unsigned id, const char* name)
{
    return {id, name, [](const XWindow* window) { return dynamic_cast<const T*>(window) != nullptr; }};
}

// The ids as the server, the scripts and the other windows know them.
const SServiceWindow kServiceWindows[] = {
    // Hero, equipment and combat
    Expect<CHeroAttrWnd>(103, "CHeroAttrWnd"),
    Expect<CPackSackWnd>(108, "CPackSackWnd"),
    Expect<CScienceWnd>(109, "CScienceWnd"),
    Expect<CFormationWnd>(110, "CFormationWnd"),
    Expect<CStrengthenWnd>(111, "CStrengthenWnd"),
    Expect<COtherActorAttrWnd>(116, "COtherActorAttrWnd"),
    Expect<CActorAttrWnd>(125, "CActorAttrWnd"),
    Expect<CAttackLookEquipmentWnd>(129, "CAttackLookEquipmentWnd"),
    Expect<CWineHouseWnd>(227, "CWineHouseWnd"),
    Expect<CGhostShopWnd>(228, "CGhostShopWnd"),
    Expect<CEquipmentPropToolTipWnd>(233, "CEquipmentPropToolTipWnd"),
    Expect<CFightResultWnd>(301, "CFightResultWnd"),
    Expect<CCustomsWnd>(303, "CCustomsWnd"),
    Expect<CArenaWnd>(305, "CArenaWnd"),
    Expect<CHeroesWnd>(306, "CHeroesWnd"),
    Expect<CBattleNews>(308, "CBattleNews"),
    Expect<StateBattleWnd>(309, "StateBattleWnd"),
    Expect<CPowerPromoteWnd>(310, "CPowerPromoteWnd"),
    Expect<CMagicWeaponWnd>(313, "CMagicWeaponWnd"),
    Expect<CMagicWeaponUpgradeWnd>(314, "CMagicWeaponUpgradeWnd"),
    Expect<CMagicWeaponEquipWnd>(316, "CMagicWeaponEquipWnd"),
    Expect<CTollGateStarSortWnd>(320, "CTollGateStarSortWnd"),
    Expect<CArenaAwardWnd>(321, "CArenaAwardWnd"),
    // City, economy, social and activity
    Expect<CSettingWnd>(97, "CSettingWnd"),
    Expect<CMenuWnd>(102, "CMenuWnd"),
    Expect<CRankListWnd>(107, "CRankListWnd"),
    Expect<CSeeAboutAreaWnd>(112, "CSeeAboutAreaWnd"),
    Expect<CAreaDevelopWnd>(114, "CAreaDevelopWnd"),
    Expect<CDeleteFriendWnd>(115, "CDeleteFriendWnd"),
    Expect<CDayActivityWnd>(117, "CDayActivityWnd"),
    Expect<CGoalTaskWnd>(119, "CGoalTaskWnd"),
    Expect<CGrantTaskWnd>(120, "CGrantTaskWnd"),
    Expect<CVipWnd>(121, "CVipWnd"),
    Expect<CBuyArmyOrderWnd>(124, "CBuyArmyOrderWnd"),
    Expect<COnlineGiftBagWnd>(126, "COnlineGiftBagWnd"),
    Expect<CAreaOreLocWnd>(128, "CAreaOreLocWnd"),
    Expect<CMoneyTreeWnd>(130, "CMoneyTreeWnd"),
    Expect<CFailmanWnd>(132, "CFailmanWnd"),
    Expect<CFAQWnd>(134, "CFAQWnd"),
    Expect<CMasterWnd>(135, "CMasterWnd"),
    Expect<CChatWnd>(201, "CChatWnd"),
    Expect<CChatSetWnd>(202, "CChatSetWnd"),
    Expect<CInputNameWnd>(203, "CInputNameWnd"),
    Expect<CChatSendChannelNameWnd>(204, "CChatSendChannelNameWnd"),
    Expect<CChatExpWnd>(205, "CChatExpWnd"),
    Expect<CChatSmallWnd>(206, "CChatSmallWnd"),
    Expect<CFriendsWnd>(207, "CFriendsWnd"),
    Expect<CAddFriendWnd>(208, "CAddFriendWnd"),
    Expect<CChatFriendWnd>(209, "CChatFriendWnd"),
    Expect<CEmailWnd>(210, "CEmailWnd"),
    Expect<CMainCityWnd>(214, "CMainCityWnd"),
    Expect<CMainCityUpWnd>(218, "CMainCityUpWnd"),
    Expect<CGunsmithUpWnd>(219, "CGunsmithUpWnd"),
    Expect<CShopUpWnd>(220, "CShopUpWnd"),
    Expect<CArenaUpWnd>(221, "CArenaUpWnd"),
    Expect<CMoneyFactoryUpWnd>(222, "CMoneyFactoryUpWnd"),
    Expect<CMarcketUpWnd>(223, "CMarcketUpWnd"),
    Expect<CBankUpWnd>(224, "CBankUpWnd"),
    Expect<CHouseUpWnd>(225, "CHouseUpWnd"),
    Expect<CChatPrivateWnd>(230, "CChatPrivateWnd"),
    Expect<CCityLevyFailGoverWnd>(235, "CCityLevyFailGoverWnd"),
    Expect<CSecretaryWnd>(236, "CSecretaryWnd"),
    Expect<CYamenWnd>(238, "CYamenWnd"),
    Expect<CAreaOreLocHaveOccupantWnd>(239, "CAreaOreLocHaveOccupantWnd"),
    Expect<COnHookWnd>(311, "COnHookWnd"),
    Expect<CBlackMarket>(312, "CBlackMarket"),
    Expect<CActivityLotteryWnd>(318, "CActivityLotteryWnd"),
    // The hunting game
    Expect<CHunterWnd>(237, "CHunterWnd"),
};

/// The windows whose definitions hold no control: they make what they show themselves.
const std::set<unsigned> kWithoutControls = {WndId::Animation, WndId::ActionFloatMsg};

/// A client with the player's lord and its parts in a bare city, and the window definitions at hand.
class WindowClasses : public testing::Test {
protected:
    WindowClasses()
    {
        // This global outlives a single test, so it is cleared before the lord is added and the
        // gate is set.
        g_ExpedtionData = {};
        world.AddOwnLord();
        // The gate map needs a city to show.
        g_ExpedtionData.cityId = 1001;
        g_ExpedtionData.gateMode = 1;
        // ASSERT_TRUE cannot be used in a constructor, so a failed load is only recorded and the
        // test body still runs.
        EXPECT_TRUE(definitions.LoadXmlFile("scp/window.xml"));
    }

    // This body runs before the members are destroyed, so the world is torn down with the global
    // data already empty.
    ~WindowClasses() override { g_ExpedtionData = {}; }

    // Looks the id up as text, since attributes are strings: 103 is sought as "103". The element
    // belongs to the parsed document, so use it only while the fixture lives.
    const TiXmlElement* Definition(unsigned id) const { return definitions.GetNodeByProp("id", std::to_string(id)); }

    CityWorld world;
    CXmlParser definitions;
};

TEST_F(WindowClasses, EachServiceWindowIsMadeByItsIdAsItsClass)
{
    const std::vector<SWindowClass> table = WindowTable();
    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    for (const SServiceWindow& expected : kServiceWindows) {
        SCOPED_TRACE(std::to_string(expected.id) + " " + expected.name);
        // An id without a row is reported and the pass goes on. A window that is not made ends the
        // whole test instead, because the checks after it read the pointer.
        EXPECT_TRUE(std::ranges::any_of(table, [&](const SWindowClass& row) { return row.id == expected.id; }));
        const XWindow* window = windows.CreateWnd(expected.id, RunningDesktop());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->tag(), static_cast<int>(expected.id));
        EXPECT_TRUE(expected.isOfClass(window)) << "another class answers the id";
        // Closed and given 0.05 s, so that the next id is tried on a desktop this window has left.
        windows.CloseWnd(expected.id, RunningDesktop());
        world.RunFor(0.05f);
    }
}

TEST_F(WindowClasses, CreateAnswersFalseWithoutABuilderADefinitionADesktopOrItsControls)
{
    // Takes each row of the table, not just the service windows, and bypasses the window manager,
    // so the answer is that of make itself.
    for (const SWindowClass& row : WindowTable()) {
        SCOPED_TRACE("window " + std::to_string(row.id));
        const TiXmlElement* definition = Definition(row.id);
        // Fatal, because the copy below reads this element, and the call with a null definition
        // would prove little if there were no definition to leave out.
        ASSERT_TRUE(definition);
        // Each of the three calls leaves out one argument and passes the other two, so a failure
        // points to the check for that argument.
        EXPECT_FALSE(row.make(nullptr, RunningDesktop(), definition)) << "without a builder";
        EXPECT_FALSE(row.make(&g_WndSysHelper, RunningDesktop(), nullptr)) << "without its definition";
        EXPECT_FALSE(row.make(&g_WndSysHelper, nullptr, definition)) << "without a desktop";
        // The same window with none of its controls.
        TiXmlElement bare(definition->Value());
        // Copies the attributes but no child elements, so the controls are the only thing this
        // definition lacks.
        for (const TiXmlAttribute* key = definition->FirstAttribute(); key; key = key->Next())
            bare.SetAttribute(key->Name(), key->Value());
        // For the exempt ids an element without children is already the complete definition, so no
        // refusal is expected.
        if (!kWithoutControls.contains(row.id)) {
            EXPECT_FALSE(row.make(&g_WndSysHelper, RunningDesktop(), &bare)) << "without its controls";
        }
        // Runs while bare is still in scope and the trace is active, so trouble left over from a
        // refused make is reported under this window's id.
        world.RunFor(0.05f);
    }
}

TEST_F(WindowClasses, TheEventsThatOtherWindowsSendAreAnsweredAsTheyExpect)
{
    // The events as the prompt window and the chat label send them, by their numbers.
    const struct {
        unsigned window;
        unsigned event;
        WndArg arg;
        // What OnEvent must return: 0 for the private chat event without a name, 1 for the other
        // rows.
        int answer;
        // True when the event must also remove the window; false asks nothing about it.
        bool closes;
    } cases[] = {
        {WndId::Customs, 101, {}, 1, false},  // attack the chosen gate
        {WndId::BattleNews, 1, {}, 1, false}, // hold the battle entries
        {WndId::GhostShop, 51, {}, 1, false}, // a paid draw is under way
        {WndId::GhostShop, 52, WndArg::Numbers(0, 1), 1, false},
        {WndId::Failman, 78, {}, 1, true},
        {WndId::Master, 78, {}, 1, true},
        {WndId::ChatPrivate, 40, {}, 0, false}, // no name given
        {WndId::ChatPrivate, 40, WndArg::OfText("lord2", 12), 1, false},
    };
    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    for (const auto& c : cases) {
        SCOPED_TRACE("window " + std::to_string(c.window) + " event " + std::to_string(c.event));
        // Each case gets a newly made window, so no row relies on the one before: event 52 goes to
        // a ghost shop window that has not received event 51.
        XWindow* window = windows.CreateWnd(c.window, RunningDesktop());
        ASSERT_TRUE(window);
        // The answer is taken before time moves on. The window may be gone after the run below, so
        // from there on it is sought by its id and the pointer is not used again.
        EXPECT_EQ(window->OnEvent(c.event, c.arg), c.answer);
        world.RunFor(0.05f);
        if (c.closes) {
            EXPECT_FALSE(windows.GetWnd(c.window, RunningDesktop())) << "it closes";
        }
        // Also called for windows that have closed themselves, when nothing is left under the id.
        windows.CloseWnd(c.window, RunningDesktop());
        world.RunFor(0.05f);
    }
    // Takes what was sent during the cases and drops it; this test judges the answers and the
    // closing alone.
    world.TakeSent();
}

} // namespace
