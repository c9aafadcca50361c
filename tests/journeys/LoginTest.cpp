/*
 * Takes the client from its login scene through the choice of server to the city or the opening
 * story, and checks pictures, windows, stored settings and the bytes sent on the way. The fixture
 * builds this in stages: Start waits for the login window, and TapToLogIn goes on from there to
 * the choice of server. Tests that need a stored server call Start, write the setting and then
 * tap, so that it is in place before the choice opens. Others replace the platform's SDK, push a
 * longer server list, call the hidden name panels directly or launch with altered window
 * definitions.
 */
#include "protocol/Login.h"
#include "core/login/LoginWnd.h"
#include "core/login/SelectSceneWnd.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/scenes/LoginScene.h"
#include "core/scenes/OpeningDirector.h"
#include "core/sdk/PlatformAgent.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "host/Dialog.h"
#include "host/Options.h"
#include "tests/support/Journey.h"
#include "ui/scene/LoadLayer.h"
#include "ui/widgets/XButton.h"

#include <fstream>

using namespace ::testing;

namespace {

constexpr engine::Point kAnywhere{512, 320};
// Dialogs are compared whole, so a change to the title, the text or the kind fails each test that
// expects this question.
const host::Dialog kAskToLeave{"退出窗口", "是否退出游戏?", host::Dialog::Kind::AskToLeave};

using Login = CLoginWnd;
using Choice = CSelectSceneWnd;

const TagPath kSelection{WndId::SelectScene, Choice::kChange, Choice::kSelectedText};
const TagPath kList{WndId::SelectScene, Choice::kListPanel};

/// Zeros to fill a text field after its text.
std::string Zeros(int count)
{
    // Two hex digits make one byte, so Zeros(15) is a string of 30 characters for Hex to read.
    return std::string(2 * static_cast<size_t>(count), '0');
}

/// The login of the SDK's user "player": its name in a field of 21 bytes.
Buffer SdkLogin()
{
    // "player" takes 6 bytes and the 15 zeros fill the field up to 21.
    return Hex("01 07  706c61796572" + Zeros(15));
}

// Each button carries its server's id as its tag, which is why the realm can end the path.
TagPath ServerButton(server::Realm::Id realm)
{
    return {WndId::SelectScene, Choice::kListPanel, Choice::kGrid, realm};
}

class LoginJourney : public Journey {
protected:
    /// The login scene is up, and its windows have appeared.
    Result Start()
    {
        // The failed result is handed on, so the test reports the launch and not a later wait that
        // ran out.
        if (auto launched = Launch(); !launched)
            return launched;
        return WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginScene && IsOpen(WndId::Login); });
    }

    /// Taps the login scene, which logs in, and waits for the choice of server.
    Result TapToLogIn()
    {
        // Some tests have already called Start themselves, so this must also succeed on a client
        // that is up and showing the login window.
        if (auto started = Start(); !started)
            return started;
        TapAt(kAnywhere);
        return WaitUntil([this] { return IsOpen(WndId::SelectScene); }) << " (no choice of server)";
    }

    /// What the login scene draws behind its windows.
    static const engine::Node* Stage()
    {
        // The scene's layer is found by type among the running scene's children, and its first
        // child is the node that holds the pictures. In other scenes the result is null.
        for (const auto& child : engine::director().runningScene()->children()) {
            if (dynamic_cast<const CLoginScene*>(child.get()))
                return child->children().front().get();
        }
        return nullptr;
    }

    // Call this only while the login scene runs, as it goes straight through Stage(). It sees
    // direct children only, and null means that the picture is hidden or that its sprite shows
    // another frame; the animation checks rely on this.
    static const engine::Sprite* Drawn(std::string_view picture)
    {
        for (const auto& child : Stage()->children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (sprite && sprite->isVisible() && sprite->pictureName() == picture)
                return sprite;
        }
        return nullptr;
    }

    // Overlays hang directly on the running scene, so the tag alone tells which one is up, the
    // login wait or the way into a server.
    static bool HasOverlay(int tag) { return engine::director().runningScene()->childByTag(tag) != nullptr; }
};

TEST_F(LoginJourney, TheLoginSceneMovesBehindItsInvitationToTap)
{
    ASSERT_TRUE(Start());
    EXPECT_THAT(Pictures(WndId::Login), ElementsAre("windows/login/click_login.png"));
    for (const int hidden : {Login::kChoiceLogin, Login::kChoiceRegister, Login::kLoginPanel, Login::kRegisterPanel})
        EXPECT_FALSE(IsOpen({WndId::Login, hidden})) << hidden;
    for (const char* picture :
         {"windows/login/login_bg1.png", "windows/login/login_bg2.png", "windows/login/login_game_title.png"})
        EXPECT_TRUE(Drawn(picture)) << picture;

    // The node is held by reference while its position and the hint's opacity are copied, so the
    // later checks compare the same nodes with their earlier state.
    const engine::Node& cloud = *Stage()->childByTag(CLoginScene::kLeftCloud);
    // The invitation is taken as the window's last child; a control added after it would be
    // measured in its place.
    const engine::Node* hint = Find(WndId::Login)->children().back().get();
    const engine::Point cloudWas = cloud.position();
    const uint8_t hintWas = hint->opacity();
    // Gives the name of the frame on show, or an empty string when none of the four is visible,
    // which the StartsWith check then catches.
    const auto flag = [] {
        for (int frame = 1; frame <= 4; ++frame) {
            if (const auto* sprite = Drawn("flag_animate" + std::to_string(frame) + ".png"))
                return sprite->pictureName();
        }
        return std::string();
    };
    const std::string flagFrame = flag();
    ASSERT_THAT(flagFrame, StartsWith("flag_animate"));

    Wait(0.5);
    EXPECT_NE(cloud.position(), cloudWas) << "the big cloud drifts";
    EXPECT_LT(cloud.scale(), 1) << "and shrinks";
    EXPECT_NE(hint->opacity(), hintWas) << "the invitation fades in and out";
    // This needs a different frame on show after half a second. A flag that ran exactly one whole
    // round in that time would fail here although it waves.
    EXPECT_NE(flag(), flagFrame) << "the flag waves";

    // Every five seconds a blade flashes and turns.
    EXPECT_FALSE(Drawn("windows/login/weaponanimate/weapon_animate5.png"));
    // Six seconds leave room for one full period of five, wherever in it the wait begins. The
    // blade must then be gone again within two.
    ASSERT_TRUE(WaitUntil([] { return Drawn("windows/login/weaponanimate/weapon_animate5.png") != nullptr; }, 6));
    EXPECT_TRUE(WaitUntil([] { return Drawn("windows/login/weaponanimate/weapon_animate5.png") == nullptr; }, 2));
}

TEST_F(LoginJourney, ATapWaitsUnderTheOverlayUntilThePlatformHasLoggedIn)
{
    /// An SDK that takes its time.
    struct SlowSdk final : platformsdk::IPlatformAgent {
        // The call is only noted and never answered, so the login stays pending until the test
        // reports success itself.
        void Call(const char* method, std::span<const platformsdk::Argument>) override { calls.push_back(method); }
        bool Ask(const char*) override { return false; }
        void ShowTipDialog(const std::string&, const std::string&) override {}
        std::vector<std::string> calls;
    } sdk;

    ASSERT_TRUE(Start());
    platformsdk::IPlatformAgent* host = platformsdk::CPlatformSdk::GetAgent();
    platformsdk::CPlatformSdk::SetAgent(&sdk);
    TapAt(kAnywhere);
    // A full second without an answer shows that the client really holds back; checking right
    // after the tap could miss a login sent a little later.
    Wait(1);
    EXPECT_THAT(sdk.calls, ElementsAre("relogin"));
    EXPECT_TRUE(HasOverlay(CShamLoadLayer::kShamTag));
    EXPECT_THAT(Sent(), IsEmpty());

    platformsdk::CPlatformSdk::ReportLoginSuccess("player", "");
    Settle();
    platformsdk::CPlatformSdk::SetAgent(host);
    // The login must come before the request that follows it, and ElementsAre also rules out a
    // second login from the one tap.
    EXPECT_THAT(Sent(), ElementsAre(SdkLogin(), Hex("01 09")));
    EXPECT_FALSE(HasOverlay(CShamLoadLayer::kShamTag));
    EXPECT_TRUE(IsOpen(WndId::SelectScene));
}

TEST_F(LoginJourney, ATapLogsInAndTheGridShowsTheServers)
{
    ASSERT_TRUE(Start());
    // The practice list holds servers 1 to 3, so a stored 9 matches none of them and the window
    // falls back to the first.
    engine::settings().setInt(Choice::kServerSetting, 9);
    ASSERT_TRUE(TapToLogIn());
    EXPECT_THAT(Sent(), ElementsAre(SdkLogin(), Hex("01 09")));
    EXPECT_FALSE(HasOverlay(CShamLoadLayer::kShamTag)) << "the server list lifts the waiting overlay";
    EXPECT_FALSE(IsOpen(WndId::Login));
    EXPECT_FALSE(IsOpen(kList));
    EXPECT_EQ(Text(kSelection), "1 群雄逐鹿") << "the first server, as the last one entered is not in the list";

    Tap({WndId::SelectScene, Choice::kChange});
    ASSERT_TRUE(IsOpen(kList));
    // The button that opens the list is hidden while the list is up and returns once a server is
    // picked.
    EXPECT_FALSE(IsOpen({WndId::SelectScene, Choice::kChange}));
    EXPECT_THAT(Texts({WndId::SelectScene, Choice::kListPanel, Choice::kGrid}),
                ElementsAre("群雄逐鹿", "初出茅庐", "赤壁烽烟"));
    EXPECT_THAT(Pictures(ServerButton(server::Realm::Veterans)), Contains("selectscene_server_btn.png"));
    EXPECT_THAT(Pictures(ServerButton(server::Realm::Newcomers)), Contains("selectscene_new.png"));
    // A server under maintenance differs twice from the others, by its dark button and by its
    // badge.
    EXPECT_THAT(Pictures(ServerButton(server::Realm::Closed)),
                AllOf(Contains("selectscene_server_btn_black.png"), Contains("selectscene_maintain.png")));
    // Four servers a row, 195 apart, the first row 75 below the top of the view.
    EXPECT_EQ(
        InDesign(CenterOf(ServerButton(server::Realm::Newcomers)) - CenterOf(ServerButton(server::Realm::Veterans))),
        (engine::Point{195, 0}));

    // The server under maintenance takes no touch.
    Tap(ServerButton(server::Realm::Closed));
    EXPECT_TRUE(IsOpen(kList));
    // The button itself is disabled, so the tap above cannot have changed the selection or closed
    // the list.
    EXPECT_FALSE(Find<XButton>(ServerButton(server::Realm::Closed))->IsEnabled());

    // One tap both picks the server and closes the list; there is no separate step to confirm.
    Tap(ServerButton(server::Realm::Newcomers));
    EXPECT_FALSE(IsOpen(kList));
    EXPECT_TRUE(IsOpen({WndId::SelectScene, Choice::kChange}));
    EXPECT_EQ(Text(kSelection), "2 初出茅庐");

    // The list shows the choice too, and closing it keeps the choice.
    Tap({WndId::SelectScene, Choice::kChange});
    EXPECT_THAT(Pictures({WndId::SelectScene, Choice::kListPanel, Choice::kSelected}), Contains("selectscene_new.png"));
    Tap({WndId::SelectScene, Choice::kListPanel, Choice::kCloseList});
    EXPECT_FALSE(IsOpen(kList));
    EXPECT_EQ(Text(kSelection), "2 初出茅庐");
}

TEST_F(LoginJourney, TheDriverTapsAServerInTheGridByItsPathOfTags)
{
    // The buttons sit in the scroll view's container, one level below the grid's tag.
    DriverProcess& other = StartOtherPlayer("guest");
    // The other player is a process of its own that is steered and read through text. The state is
    // therefore matched by a piece of its JSON, here the tag of the choice window followed by its
    // visible flag.
    ASSERT_TRUE(other.Do("step 45") && other.Do("tap 512 320")
                && other.WaitForState(Format(R"({"tag":%d,"visible":true)", WndId::SelectScene)));
    // The newcomers' server comes first because the veterans' is already selected at the start. In
    // this order both taps must change the selection.
    for (const auto& [realm, selection] :
         {std::pair{server::Realm::Newcomers, "2 初出茅庐"}, std::pair{server::Realm::Veterans, "1 群雄逐鹿"}}) {
        ASSERT_TRUE(other.Do(Format("tap %d/%d", WndId::SelectScene, Choice::kChange)));
        EXPECT_TRUE(other.Do(Format("tap %d/%d/%d/%d", WndId::SelectScene, Choice::kListPanel, Choice::kGrid, realm)));
        EXPECT_TRUE(other.WaitForState(selection));
    }
}

TEST_F(LoginJourney, TheGridHoldsFourServersARowAndShowsTheFirstRowOfALongList)
{
    ASSERT_TRUE(TapToLogIn());
    std::vector<SGameServerRecord> list;
    for (int32_t id = 11; id <= 20; ++id) {
        SGameServerRecord& record = list.emplace_back();
        record.id = id;
        record.name = decltype(record.name)::Of("S" + std::to_string(id));
        record.state = kGameServerOpen;
        // The larger key comes first: server 11 gets 89 and server 20 gets 80, so the ten stand in
        // the order of their ids.
        record.sortKey = 100 - id;
    }
    // The push adds to the servers already known: ten new ones and three from practice make the
    // thirteen that are laid out below.
    Push(MainId::Login, LoginMsg::ServerList, list);
    // The list is the client's for as long as the program runs; the next test in this process needs its own.
    const struct Forget {
        ~Forget()
        {
            // A destructor does this so that the records also go when an ASSERT ends the test
            // early.
            for (int32_t id = 11; id <= 20; ++id)
                g_GameServerNodeMgr.RemoveNode(id);
        }
    } forget;
    Tap({WndId::SelectScene, Choice::kChange});

    // Positions are turned into design coordinates, so the distances hold whatever the size of the
    // window.
    const auto at = [this](int id) {
        return InDesign(CenterOf({WndId::SelectScene, Choice::kListPanel, Choice::kGrid, id}));
    };
    // Each step to the right adds 195, so server 14 stands 3 * 195 = 585 from server 11 in the
    // same row.
    for (const int id : {12, 13, 14})
        EXPECT_THAT(at(id) - at(11), NearPoint(engine::Point{195.0f * static_cast<float>(id - 11), 0})) << id;
    EXPECT_THAT(at(15) - at(11), NearPoint(engine::Point{0, -120})) << "the fifth starts the second row";
    // Thirteen servers need four rows, more than the view holds; it shows the first, 75 below its top.
    const engine::Rect view = Find(kList)->childByTag(Choice::kGrid)->worldBoundingBox();
    // The expected centre is 75 down from the view's top and 30 back up, which makes 45 below it.
    EXPECT_NEAR(at(11).y, InDesign({0, view.maxY()}).y - 75 + 30, 1e-3);
    // The closed server is the thirteenth, at index 12. With four to a row that is the first
    // column of row 3, counted from 0, hence three times 120 down.
    EXPECT_THAT(at(server::Realm::Closed) - at(11), NearPoint(engine::Point{0, -120 * 3}))
        << "the practice servers come last";
}

TEST_F(LoginJourney, TheReadyServerLeadsIntoTheCityAndIsRememberedForNextTime)
{
    ASSERT_TRUE(TapToLogIn());
    // Drops the messages of the login, so that what is recorded from here on belongs to the start
    // button.
    ClearSent();
    Tap({WndId::SelectScene, Choice::kStart});
    // The server's id follows the two leading bytes as a little-endian number of four bytes, here
    // 1.
    EXPECT_THAT(Sent(), Contains(Hex("01 0b  01 00 00 00")));
    EXPECT_EQ(engine::settings().getInt(Choice::kServerSetting), server::Realm::Veterans);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    EXPECT_FALSE(HasOverlay(CTransitionLayer::kTag)) << "the overlay of the way in has gone";

    // The back key asks the same in the city as on the login screens.
    GetPlayer().Press(engine::Key::Back);
    Settle();
    EXPECT_THAT(GetPlayer().Dialogs(), ElementsAre(kAskToLeave));
}

TEST_F(LoginJourney, TheNewServerTellsTheOpeningStoryFirst)
{
    ASSERT_TRUE(TapToLogIn());
    Tap({WndId::SelectScene, Choice::kChange});
    Tap(ServerButton(server::Realm::Newcomers));
    ClearSent();
    Tap({WndId::SelectScene, Choice::kStart});
    EXPECT_THAT(Sent(), Contains(Hex("01 0b  02 00 00 00")));
    // The story begins only some time after the button, so the later checks wait for it; before
    // that, a missing creation window would say nothing.
    ASSERT_TRUE(WaitUntil([] { return COpeningDirector::Current() != nullptr; })) << "the story has not begun";
    EXPECT_FALSE(IsOpen(WndId::SelectScene));
    EXPECT_FALSE(IsOpen(WndId::CreateActor)) << "lord creation waits for the end of the story";
    // Else lord creation would come up under the dark overlay, and take no touch until it gives up.
    EXPECT_TRUE(WaitUntil([] { return !HasOverlay(CTransitionLayer::kTag); }, 1)) << "the choice still waits";
}

TEST_F(LoginJourney, AServerUnderMaintenanceIsShownButNotEntered)
{
    ASSERT_TRUE(Start());
    // A stored server is preselected even when it is closed, so the refusal has to come from the
    // start button and not from the selection.
    engine::settings().setInt(Choice::kServerSetting, server::Realm::Closed);
    ASSERT_TRUE(TapToLogIn());
    EXPECT_EQ(Text(kSelection), "3 赤壁烽烟");
    Tap({WndId::SelectScene, Choice::kChange});
    EXPECT_THAT(Pictures({WndId::SelectScene, Choice::kListPanel, Choice::kSelected}),
                Contains("selectscene_maintain.png"));
    Tap({WndId::SelectScene, Choice::kListPanel, Choice::kCloseList});

    ClearSent();
    Tap({WndId::SelectScene, Choice::kStart});
    EXPECT_TRUE(Shows("服务器正在维护，请稍后再来"));
    // The client refuses by itself: the server hears nothing, and so no overlay may go up to wait
    // for an answer.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(HasOverlay(CTransitionLayer::kTag)) << "nothing waits";

    // Another server can still be chosen and entered.
    Tap({WndId::SelectScene, Choice::kChange});
    Tap(ServerButton(server::Realm::Veterans));
    Tap({WndId::SelectScene, Choice::kStart});
    EXPECT_THAT(Sent(), Contains(Hex("01 0b  01 00 00 00")));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
}

TEST_F(LoginJourney, TheHiddenNamePanelsLogInOnlyWhileTheLinkWaitsAndKeepNoPassword)
{
    ASSERT_TRUE(Start());
    auto* window = Find<CLoginWnd>(WndId::Login);
    // The panels cannot be tapped while they are hidden, so the test writes their fields through
    // the window and calls the handlers itself.
    const auto fill = [window](Login::Control panel, std::string_view name, std::string_view password) {
        window->SetText({panel, Login::kName}, name);
        window->SetText({panel, Login::kPassword}, password);
    };

    // A registration name with a byte from 0x80 to 0xBF is refused here.
    fill(Login::kRegisterPanel, "啊"_gbk, "pw");
    // In GBK the name is the two bytes B0 A1, and both lie within the refused range.
    window->OnRegister();
    Settle();
    EXPECT_TRUE(Shows("名字含有不能使用的字词"));
    EXPECT_THAT(Sent(), IsEmpty());
    // A refused name is not stored either; the setting is still empty.
    EXPECT_EQ(engine::settings().getString(Login::kNameSetting), "");

    fill(Login::kLoginPanel, "player", "pw");
    window->OnLogin();
    Settle();
    // The name fills 6 + 15 = 21 bytes and the password 2 + 15 = 17, and the same second message
    // follows as after a login through the SDK.
    EXPECT_THAT(Sent(), ElementsAre(Hex("01 03  706c61796572" + Zeros(15) + "  7077" + Zeros(15)), Hex("01 09")));
    EXPECT_EQ(engine::settings().getString(Login::kNameSetting), "player");
    // The field is emptied first, so that the name found afterwards can only have come from the
    // setting.
    window->SetText({Login::kLoginPanel, Login::kName}, "");
    window->ReadStoredName();
    EXPECT_EQ(window->GetText({Login::kLoginPanel, Login::kName}), "player");
    ASSERT_TRUE(IsOpen(WndId::SelectScene));

    // Once logged in, neither panel sends anything.
    ClearSent();
    window->OnLogin();
    fill(Login::kRegisterPanel, "zhao", "pw");
    window->OnRegister();
    Settle();
    EXPECT_THAT(Sent(), IsEmpty());
    // The second name was never sent, so it must not replace the one stored by the login that
    // worked.
    EXPECT_EQ(engine::settings().getString(Login::kNameSetting), "player");
}

TEST_F(LoginJourney, APlainRegistrationNameIsSentWithThePasswordTwiceAndStoredWithoutIt)
{
    ASSERT_TRUE(Start());
    auto* window = Find<CLoginWnd>(WndId::Login);
    window->SetText({Login::kRegisterPanel, Login::kName}, "zhao");
    window->SetText({Login::kRegisterPanel, Login::kPassword}, "pw");
    window->OnRegister();
    Settle();
    // "zhao" takes 4 bytes and 17 zeros to fill the 21 of the name. The password follows in two
    // fields of 17 bytes each.
    EXPECT_THAT(Sent(), Contains(Hex("01 01  7a68616f" + Zeros(17) + "  7077" + Zeros(15) + "  7077" + Zeros(15))));
    EXPECT_EQ(engine::settings().getString(Login::kNameSetting), "zhao");
    EXPECT_TRUE(WaitUntil([this] { return IsOpen(WndId::SelectScene); }));
}

TEST_F(LoginJourney, WithoutOneOfItsWindowsTheLoginSceneIsNotRun)
{
    std::ifstream file(host::BuiltAssetFolder() + "/scp/window.xml");
    std::string definitions{std::istreambuf_iterator<char>(file), {}};
    const size_t creation = definitions.find(R"(<mainwnd id="101")");
    ASSERT_NE(creation, std::string::npos);
    const std::string end = "</mainwnd>";
    // The cut runs from the opening tag to the end of the first closing tag after it. With the
    // window at 500 and its closing tag at 900, that is 900 + 10 - 500 = 410 characters.
    definitions.erase(creation, definitions.find(end, creation) + end.size() - creation);
    // The changed definitions must be in place before the launch, as the client would otherwise
    // start with the complete set.
    OverlayAsset("scp/window.xml", definitions);

    ASSERT_TRUE(Launch());
    Wait(1);
    EXPECT_NE(SceneTag(), en_NodeIdentify_LoginScene);
    // The log line shows that the scene was given up for this reason and is not merely late after
    // the one second.
    EXPECT_TRUE(GetPlayer().HasLogged("the login scene could not be made"));
}

TEST_F(LoginJourney, TheBackKeyAsksWhetherToLeaveAndConfirmingEndsTheGame)
{
    ASSERT_TRUE(Start());
    GetPlayer().Press(engine::Key::Back);
    Settle();
    EXPECT_THAT(GetPlayer().Dialogs(), ElementsAre(kAskToLeave));

    // The question leaves the scene usable: the tap still logs in while the first dialog has no
    // answer.
    ASSERT_TRUE(TapToLogIn());
    GetPlayer().Press(engine::Key::Back);
    Settle();
    // The record of dialogs is not emptied in between, so the second question stands beside the
    // first.
    EXPECT_THAT(GetPlayer().Dialogs(), ElementsAre(kAskToLeave, kAskToLeave)) << "the same on the choice of server";
    EXPECT_FALSE(engine::director().isEnding()) << "a question only";

    // The platform's dialog answers through the entry point that ends the game.
    exitApp();
    Step();
    EXPECT_TRUE(engine::director().isEnding());
}

} // namespace
