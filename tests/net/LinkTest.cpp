#include "IMessageDispatch.h"
#include "core/GlobalClient.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/SceneSocketSink.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "protocol/Prices.h"
#include "tests/support/Journey.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/RefusingPort.h"

#include <chrono>
#include <list>
#include <optional>
#include <thread>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

/// How many sockets the client has made so far.
uint32_t SocketsMade()
{
    IClientSocket* probe = g_GlobalClient.GetClientSocketMgr()->CreateClientSocket();
    const uint32_t made = probe->GetSocketID() - 1;
    probe->Release();
    return made;
}

std::vector<int32_t> ServerIds()
{
    std::vector<int32_t> ids;
    for (int i = 0; i < g_GameServerNodeMgr.GetNodeNum(); ++i)
        ids.push_back(g_GameServerNodeMgr.GetNodeByIndex(i)->GetID());
    return ids;
}

bool QuitsWithinASecond()
{
    const auto start = std::chrono::steady_clock::now();
    g_GlobalClient.Release();
    return std::chrono::steady_clock::now() - start < std::chrono::seconds(1);
}

Buffer Slice(const Buffer& bytes, size_t at, size_t count = SIZE_MAX)
{
    const Bytes part = Bytes(bytes).subspan(at, std::min(count, bytes.size() - at));
    return {part.begin(), part.end()};
}

/// Hears the test's messages of every main id, after the client's own sinks.
struct MainIdRecorder final : IMessageRootDispatchSink {
    void OnRecv(Bytes message) override
    {
        if (message[1] == kSubId)
            heard.push_back(message[0]);
    }

    static constexpr uint8_t kSubId = 0xFF;

    std::vector<int> heard;
};

class LinkTest : public Journey {
protected:
    /// A link to the practice server that the test speaks on by hand, byte for byte.
    struct RawLink {
        IClientSocket* socket = nullptr;
        RecordingSink sink;
    };

    RawLink& Dial()
    {
        RawLink& link = m_rawLinks.emplace_back();
        link.socket = m_rawSockets.CreateClientSocket();
        link.socket->SetSocketSink(&link.sink);
        link.socket->Connect("127.0.0.1", GetServer().GetPort());
        SettleRaw();
        return link;
    }

    /// What the server answers to the message.
    std::vector<Buffer> Say(RawLink& link, Bytes message)
    {
        const size_t before = link.sink.messages.size();
        EXPECT_TRUE(link.socket->Send(message));
        SettleRaw();
        return {link.sink.messages.begin() + static_cast<ptrdiff_t>(before), link.sink.messages.end()};
    }

    void SettleRaw()
    {
        for (int round = 0; round < 3; ++round) {
            while (!m_rawSockets.IsIdle())
                std::this_thread::yield();
            while (m_rawSockets.GetQueueLength() > 0)
                m_rawSockets.Pump();
            Settle();
        }
    }

    /// Points the client at a port on which nobody listens.
    void AimAtNobody()
    {
        m_refusing.emplace();
        m_closedPort = m_refusing->Port();
        OverlayAsset("config.xml", Format("<config><ip>127.0.0.1</ip><port>%d</port></config>", m_closedPort));
    }

    std::optional<RefusingPort> m_refusing;
    int m_closedPort = 0;

private:
    std::list<RawLink> m_rawLinks;
    CClientSocketMgr m_rawSockets;
};

TEST_F(LinkTest, LogsInByNameGetsTheServersAndEntersOne)
{
    ASSERT_TRUE(Launch());
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Waiting);

    SendToLogin(LoginMsg::LoginByName, SLoginByName{AccountName::Of("player"), AccountPassword::Of("secret")});
    Settle();
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Accepted);
    EXPECT_GT(g_GlobalClient.GetLoginUserID(), 0);
    EXPECT_THAT(Sent(), Contains(Hex("0109")));
    // The highest sort key comes first: the ready lord's server, the new one, the closed one.
    EXPECT_THAT(ServerIds(), ElementsAre(server::Realm::Veterans, server::Realm::Newcomers, server::Realm::Closed));
    EXPECT_FALSE(GetPlayer().HasLogged("secret")) << "a password is never logged";

    ClearSent();
    SendToLogin(LoginMsg::EnterServer, SEnterServer{server::Realm::Veterans});
    ASSERT_TRUE(WaitUntil([] { return g_SceneSocketSink.GetConnectStateID() == SceneLinkState::InGame; }));
    const auto introduction = std::ranges::find_if(Sent(), [](const Buffer& message) {
        return message.size() >= 2 && message[0] == MainId::Login && message[1] == LoginMsg::Introduce;
    });
    ASSERT_NE(introduction, Sent().end());
    EXPECT_EQ(introduction->size(), 18u);
    EXPECT_EQ(Decode<int32_t>(Bytes(*introduction).subspan(2, 4)), g_GlobalClient.GetLoginUserID());

    // The login link stays open during play and still answers.
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Accepted);
    g_GameServerNodeMgr.RemoveNode(server::Realm::Closed);
    EXPECT_TRUE(SendToLogin(LoginMsg::AskServerList));
    Settle();
    EXPECT_EQ(g_GameServerNodeMgr.GetNodeNum(), 3);

    // A second connect order while in the game is not obeyed.
    const uint32_t made = SocketsMade();
    SendToLogin(LoginMsg::EnterServer, SEnterServer{server::Realm::Newcomers});
    Settle();
    EXPECT_EQ(SocketsMade(), made + 1) << "only the probe";
    EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::InGame);
}

TEST_F(LinkTest, TheSdkUserWithoutALordIsAskedToCreateOne)
{
    ASSERT_TRUE(LogIn(server::Realm::Newcomers));
    EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::CreatingLord);
    EXPECT_THAT(Sent(), Contains(Pack(Hex("0107"), AccountName::Of("player"))));
}

TEST_F(LinkTest, ARefusedLoginChangesNothing)
{
    ASSERT_TRUE(Launch());
    SendToLogin(LoginMsg::Register, SRegister{AccountName::Of(""), AccountPassword::Of("a"), AccountPassword::Of("a")});
    Settle();
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Waiting);

    // A result of the wrong length is not taken either.
    Push(Hex("0104 05000000 00"));
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Waiting);
    Push(Hex("0104 05000000"));
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Accepted);
    EXPECT_EQ(g_GlobalClient.GetLoginUserID(), 5);
}

TEST_F(LinkTest, ThePracticeServerSpeaksBothLoginProtocolsByteForByte)
{
    ASSERT_TRUE(Launch());
    RawLink& login = Dial();
    // Register by name: name, password and the password again, in fields of 21, 17 and 17 bytes.
    const Buffer registration = Hex("0101 7a68616f0000000000000000000000000000000000 "
                                    "7365637265740000000000000000000000 7365637265740000000000000000000000");
    ASSERT_EQ(registration.size(), 57u);
    const auto registered = Say(login, registration);
    ASSERT_EQ(registered.size(), 1u);
    ASSERT_EQ(registered[0].size(), 6u);
    EXPECT_EQ(Slice(registered[0], 0, 2), Hex("0105"));
    const Buffer userId(registered[0].begin() + 2, registered[0].end());
    EXPECT_GT(Decode<int32_t>(userId).value_or(0), 0);

    // Log in by name: the same user id.
    const Buffer byName = Hex("0103 7a68616f0000000000000000000000000000000000 7365637265740000000000000000000000");
    EXPECT_THAT(Say(login, byName), ElementsAre(Pack(Hex("0104"), userId)));

    // The server list: three records of 100 bytes, the first in full.
    const auto list = Say(login, Hex("0109"));
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].size(), 302u);
    const auto port = static_cast<int32_t>(GetServer().GetPort());
    const Buffer firstRecord = Pack(Hex("01000000 " // id
                                        "c8bad0dbd6f0c2b9 00000000000000000000000000000000000000000000000000000000 "
                                        "00000000 " // address kind
                                        "3132372e302e302e31 0000000000000000000000000000000000000000000000"),
                                    port,
                                    Hex("02000000 00000000 00000000 00000000 02000000")); // open, not new, sort key 2
    ASSERT_EQ(firstRecord.size(), 100u);
    EXPECT_EQ(Slice(list[0], 2, 100), firstRecord);
    EXPECT_EQ(Slice(list[0], 102, 4), Hex("02000000"));
    EXPECT_EQ(Slice(list[0], 202, 4), Hex("03000000"));

    // The order to connect: user id, server id and three keys.
    const auto order = Say(login, Hex("010b 02000000"));
    ASSERT_EQ(order.size(), 1u);
    ASSERT_EQ(order[0].size(), 22u);
    EXPECT_EQ(Slice(order[0], 0, 10), Pack(Hex("010c"), userId, Hex("02000000")));
    const Buffer keys(order[0].begin() + 10, order[0].end());

    // On the scene server: no lord here yet, so one is made. The choice of server's overlay is lifted first.
    RawLink& scene = Dial();
    EXPECT_THAT(Say(scene, Pack(Hex("013c"), userId, keys)), ElementsAre(Hex("0603 1000 0000"), Hex("013e")));
    const auto made = Say(scene, Hex("013f d5d4d4c60000000000000000000000000000000000 "
                                     "01000000 01000000 01000000 02000000"));
    const auto ready = std::ranges::find_if(made, [](const Buffer& message) {
        return message.size() >= 2 && message[0] == MainId::Login && message[1] == LoginMsg::LordReady;
    });
    ASSERT_NE(ready, made.end());
    ASSERT_EQ(ready->size(), 31u);
    EXPECT_EQ(Slice(*ready, 10), Hex("d5d4d4c60000000000000000000000000000000000"));

    // A second introduction with the same keys is refused: a ticket is good once.
    RawLink& again = Dial();
    Say(again, Pack(Hex("013c"), userId, keys));
    EXPECT_TRUE(again.socket->IsClosed() || again.sink.history.find('C') != std::string::npos);
}

TEST_F(LinkTest, RoutesEveryMainIdButTheLoginsToItsSinksInTheGame)
{
    ASSERT_TRUE(LogIn());
    IMessageDispatch* dispatch = g_GlobalClient.GetMessageDispatch();
    MainIdRecorder recorder;
    std::vector<int> expected;
    for (uint16_t mainId = 0; mainId < 64; ++mainId) {
        ASSERT_TRUE(dispatch->AddMessageSink(mainId, &recorder));
        if (mainId != MainId::Login)
            expected.push_back(mainId);
    }
    // The client's own sinks hear these first; a sub id that nobody knows and one byte of payload hurt none of them.
    for (uint16_t mainId = 0; mainId < 64; ++mainId)
        Push(Pack(SMessageHead{static_cast<uint8_t>(mainId), MainIdRecorder::kSubId}, uint8_t{0}));
    for (uint16_t mainId = 0; mainId < 64; ++mainId)
        dispatch->DelMessageSink(mainId, &recorder);
    EXPECT_EQ(recorder.heard, expected);
    EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::InGame);

    // The client's own sinks: an error text floats up; a price report opens the prompt that asks it.
    Push(Pack(Hex("0800"), TextBytes(ToGbk("城门已关")), '\0'));
    EXPECT_TRUE(WaitForText("城门已关"));
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    Push(MainId::Report, ReportMsg::ColdTime, SCoolDownPrice{1, 20});
    EXPECT_TRUE(IsOpen(WndId::Prompt));
}

TEST_F(LinkTest, TakesTheServerListAndTheConnectOrderOnlyAsTheyAreMeant)
{
    ASSERT_TRUE(Launch());
    SendToLogin(LoginMsg::LoginBySdk, SLoginBySdk{AccountName::Of("player")});
    Settle();
    ASSERT_EQ(g_GameServerNodeMgr.GetNodeNum(), 3);
    const int32_t userId = g_GlobalClient.GetLoginUserID();
    const auto record = [](int32_t id, int32_t sortKey, int32_t port = 4000) {
        SGameServerRecord server{};
        server.id = id;
        server.name = "s";
        server.address = "127.0.0.1";
        server.port = port;
        server.state = kGameServerOpen;
        server.sortKey = sortKey;
        return server;
    };

    // A list whose length is no multiple of a record changes nothing.
    Push(Pack(Hex("010a"), record(9, 9), Buffer(150)));
    EXPECT_THAT(ServerIds(), ElementsAre(server::Realm::Veterans, server::Realm::Newcomers, server::Realm::Closed));
    // A later record of an id replaces the earlier one; the list is sorted by its key, highest first.
    Push(Pack(Hex("010a"), record(3, 5), record(1, 9), record(3, 7)));
    EXPECT_THAT(ServerIds(), ElementsAre(1, 3, 2));
    EXPECT_EQ(g_GameServerNodeMgr.GetNode(3)->GetPropNum(GameServerProp::SortKey), 7);

    // Texts that fill their fields are read within them, a name as if its field's last byte ended it.
    Buffer full = Pack(record(7, 0, 70000));
    std::fill(full.begin() + 4, full.begin() + 40, 'n');
    std::fill(full.begin() + 44, full.begin() + 76, '1');
    Push(Pack(Hex("010a"), full, record(8, 0, 0)));
    EXPECT_EQ(g_GameServerNodeMgr.GetNode(7)->GetName(), std::string(35, 'n'));

    // No connect order is obeyed for a port outside 1 to 65535, for another user or for a server not in the list.
    const uint32_t made = SocketsMade();
    const SSceneKeys keys{1, 2, 3};
    for (const SConnectOrder& order : {SConnectOrder{userId, 7, keys}, SConnectOrder{userId, 8, keys},
                                       SConnectOrder{userId + 1, 1, keys}, SConnectOrder{userId, 99, keys}})
        Push(MainId::Login, LoginMsg::ConnectOrder, order);
    EXPECT_EQ(SocketsMade(), made + 1) << "only the probe";
    EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::None);

    // Turning the accepted state anew asks for the list again.
    ClearSent();
    EXPECT_TRUE(g_LoginSocketSink.TurnConnectState(kTurnToAccepted, AsBytes(userId)));
    Settle();
    EXPECT_THAT(Sent(), ElementsAre(Hex("0109")));
}

TEST_F(LinkTest, ALostLinkAsksWhetherToQuitAndIsNotReopened)
{
    ASSERT_TRUE(LogIn());
    const uint32_t made = SocketsMade();
    GetSession().Close();
    Settle();
    EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::None);
    const auto lost = [this](std::string_view text) {
        return std::ranges::count_if(GetPlayer().Dialogs(), [text](const host::Dialog& box) {
            return box.title == "网络断开" && box.text == text;
        });
    };
    EXPECT_EQ(lost("是否退出游戏?"), 1);
    EXPECT_EQ(lost("请退出游戏"), 1);
    Wait(3);
    EXPECT_EQ(SocketsMade(), made + 1) << "only the probe";
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Accepted);
    EXPECT_TRUE(QuitsWithinASecond());
}

TEST_F(LinkTest, RetriesThreeTimesASecondApartThenSaysWhereItCouldNotConnect)
{
    AimAtNobody();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(SocketsMade(), 1u) << "the first try";
    const auto boxes = [this] {
        return std::ranges::count_if(GetPlayer().Dialogs(),
                                     [](const host::Dialog& box) { return box.title == "连接失败"; });
    };
    Wait(2.9);
    EXPECT_EQ(boxes(), 0);
    Wait(0.3);
    const std::string expected = "无法连接登录服务器 127.0.0.1:" + std::to_string(m_closedPort);
    EXPECT_THAT(GetPlayer().Dialogs(), Contains(Field(&host::Dialog::text, expected)));

    // Four tries in all, and no more later.
    const uint32_t made = SocketsMade();
    Wait(5);
    EXPECT_EQ(SocketsMade(), made + 1);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(g_LoginSocketSink.GetConnectStateID(), 0);

    // The login link has spent its tries: a later connect that fails is not tried again.
    g_LoginSocketSink.Connect("127.0.0.1", m_closedPort);
    Wait(5);
    EXPECT_EQ(SocketsMade(), made + 3) << "the two probes and the one try";
}

TEST_F(LinkTest, TheSceneLinkRetriesAndEachNewOrderRetriesAgain)
{
    ASSERT_TRUE(Launch());
    SendToLogin(LoginMsg::LoginBySdk, SLoginBySdk{AccountName::Of("player")});
    Settle();
    SGameServerRecord away{};
    away.id = 9;
    away.address = "127.0.0.1";
    const RefusingPort nobody;
    away.port = nobody.Port();
    Push(Pack(Hex("010a"), away));
    const SConnectOrder order{g_GlobalClient.GetLoginUserID(), away.id, {1, 2, 3}};

    for (int round = 0; round < 2; ++round) {
        const uint32_t made = SocketsMade();
        Push(MainId::Login, LoginMsg::ConnectOrder, order);
        Wait(5);
        EXPECT_EQ(SocketsMade(), made + 5) << "four tries and the probe, round " << round;
        EXPECT_EQ(g_SceneSocketSink.GetConnectStateID(), SceneLinkState::None);
    }
    Push(MainId::Login, LoginMsg::ConnectOrder, order);
    Wait(0.5);
    EXPECT_TRUE(QuitsWithinASecond()) << "while the scene link waits to try again";
}

TEST_F(LinkTest, QuitsWithinASecondWhileConnecting)
{
    AimAtNobody();
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(QuitsWithinASecond());
}

TEST_F(LinkTest, QuitsWithinASecondWhileWaitingForTheAccount)
{
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(QuitsWithinASecond());
}

TEST_F(LinkTest, QuitsWithinASecondWhileTheSceneServerIsSilent)
{
    ASSERT_TRUE(LogIn(server::Realm::Newcomers));
    MuteServer();
    SendToScene(MainId::Login, LoginMsg::CreateLord, SCreateLord{LordName::Of("x"), 1, 1, 1, 1});
    EXPECT_TRUE(QuitsWithinASecond());
}

TEST_F(LinkTest, QuitsWithinASecondInTheGame)
{
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(QuitsWithinASecond());
}

} // namespace
