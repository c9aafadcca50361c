#include "IInteractClient.h"
#include "core/GlobalClient.h"
#include "core/login/ThirdPartyLogin.h"
#include "core/net/LoginSocketSink.h"
#include "core/sdk/PlatformSdk.h"
#include "tests/support/Journey.h"
#include "ui/XDesktop.h"

#include <thread>

namespace {

using platformsdk::CPlatformSdk;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The messages of one main and sub id that the client has sent.
std::vector<Buffer> SentAs(const std::vector<Buffer>& sent, uint8_t mainId, uint8_t subId)
{
    std::vector<Buffer> found;
    std::ranges::copy_if(sent, std::back_inserter(found), [&](const Buffer& message) {
        return message.size() >= 2 && message[0] == mainId && message[1] == subId;
    });
    return found;
}

TEST_F(Journey, TheSdkUserIsLoggedInOnlyWhileTheLoginLinkWaitsForAnAccount)
{
    m_options.user = "a-user-name-of-25-bytes!!";
    ASSERT_TRUE(Launch());
    ASSERT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Waiting);

    // The host's SDK answers at once, but the answer is taken on the next frame. The name is cut to its field,
    // with the zero after it: the server knows the account by these very bytes.
    CPlatformSdk::relogin(OnThirdPartyLoginSuccess, OnThirdPartyLoginFailed);
    EXPECT_THAT(SentAs(Sent(), MainId::Login, LoginMsg::LoginBySdk), IsEmpty());
    Settle();
    EXPECT_THAT(SentAs(Sent(), MainId::Login, LoginMsg::LoginBySdk),
                ElementsAre(Hex("0107 612d757365722d6e616d652d6f662d32352d6279 00")));
    ASSERT_EQ(g_LoginSocketSink.GetConnectStateID(), LoginLinkState::Accepted);

    // Once accepted, a further result, here from a thread of the SDK's own, sends nothing and says why.
    ClearSent();
    std::thread([] { CPlatformSdk::ReportLoginSuccess("player", ""); }).join();
    Settle();
    EXPECT_THAT(SentAs(Sent(), MainId::Login, LoginMsg::LoginBySdk), IsEmpty());
    EXPECT_TRUE(GetPlayer().HasLogged("g_LoginSocketSink.GetConnectStateID() = 3"));
}

TEST_F(Journey, AnSdkLoginBeforeTheLoginLinkStandsSendsNothing)
{
    OverlayAsset("config.xml", "<config><ip>127.0.0.1</ip><port>1</port></config>");
    ASSERT_TRUE(Launch());
    CPlatformSdk::relogin(OnThirdPartyLoginSuccess, OnThirdPartyLoginFailed);
    Step();
    EXPECT_TRUE(GetPlayer().HasLogged("g_LoginSocketSink.GetConnectStateID() = 0"));
    // A null user from the SDK reaches the sender as no user at all, not as an empty name.
    CPlatformSdk::ReportLoginSuccess(std::nullopt, "");
    Step();
    EXPECT_TRUE(GetPlayer().HasLogged("pUserName == NULL"));
}

TEST_F(Journey, InteractRequestsTravelAsTheirPathAndNumberedValues)
{
    ASSERT_TRUE(Launch());
    IInteractClient& client = *g_GlobalClient.GetInteractClient();
    EXPECT_FALSE(client.RequestUrl("14?1=5", {})) << "there is no scene link yet";

    ASSERT_TRUE(LogIn());
    ClearSent();
    client.RequestUrl("14?1=5&2=6");
    client.RequestUrl("14");
    client.RequestUrl("14?1=5#3=7&4=8");
    client.RequestUrl("14?1=5&flag");
    client.RequestUrl("");
    const SInteractPair typed[] = {{"3", "a&b#c=d"}};
    EXPECT_TRUE(client.RequestUrl("51?1=2", typed));
    Settle();
    EXPECT_THAT(SentAs(Sent(), MainId::Interact, InteractMsg::Request),
                ElementsAre(Hex("0601 0100 313400 02 3100 3500 3200 3600"), Hex("0601 0100 313400"),
                            Hex("0601 0100 313400 01 3100 3500 23 02 3300 3700 3400 3800"),
                            Hex("0601 0100 353100 02 3100 3200 3300 61266223633d6400")));
    EXPECT_THAT(Requests(), Not(Contains("14?1=5&flag")));
}

/// 6/1 from the server: a window described in GBK.
Buffer WindowFromServer(std::string_view description)
{
    Buffer message = Hex("0601");
    const std::string gbk = ToGbk(description);
    message.insert(message.end(), gbk.begin(), gbk.end());
    return message;
}

TEST_F(Journey, AWindowThatTheServerDescribesReplacesTheOneWithItsId)
{
    constexpr int kSent = 150;
    ASSERT_TRUE(EnterCity());
    Push(WindowFromServer("<b id='150' r='300,200,400,200'><h id='2' c='第一回' r='20,20,0,0'/></b>"));
    EXPECT_EQ(Text(kSent), "第一回");
    Push(WindowFromServer("<b id='150' r='300,200,400,200'><h id='2' c='第二回' r='20,20,0,0'/></b>"));
    Push(WindowFromServer("<b id='150'><h id="));
    Push(WindowFromServer(""));
    const auto& windows = g_GlobalClient.GetDeskTop()->children();
    EXPECT_EQ(std::ranges::count_if(windows, [](const engine::Node* node) { return node->tag() == kSent; }), 1);
    EXPECT_EQ(Text(kSent), "第二回");
}

} // namespace
