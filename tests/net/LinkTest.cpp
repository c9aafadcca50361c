#include "core/GlobalClient.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/SceneSocketSink.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "tests/support/Journey.h"

#include <chrono>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

class LinkTest : public Journey {
protected:
    /// Points the client at a port on which nobody listens.
    void AimAtNobody()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        close(listener);
        m_closedPort = ntohs(address.sin_port);
        OverlayAsset("config.xml", Format("<config><ip>127.0.0.1</ip><port>%d</port></config>", m_closedPort));
    }

    int m_closedPort = 0;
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
