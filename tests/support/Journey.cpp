#include "tests/support/Journey.h"

#include <cstdlib>

#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/Message.h"
#include "core/net/SceneSocketSink.h"
#include "core/net/Send.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Format.h"
#include "engine/Director.h"
#include "host/DesktopAgent.h"
#include "server/Connection.h"
#include "tests/fuzz/Input.h"
#include "windows/city/ChatParser.h"
#include "world/maps/MapState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {

constexpr std::chrono::seconds kThreadPatience{10};
constexpr double kDoubleClickSeconds = 0.3;
constexpr int kDragMoves = 8;

CClientSocketMgr* Sockets()
{
    return static_cast<CClientSocketMgr*>(g_GlobalClient.GetClientSocketMgr());
}

/// The threads of the client's links, and those of the payments under way, which the platform's service answers on.
bool AreThreadsIdle()
{
    const auto* agent = dynamic_cast<const host::DesktopAgent*>(platformsdk::CPlatformSdk::GetAgent());
    return (!Sockets() || Sockets()->IsIdle()) && (!agent || agent->IsIdle());
}

/// Whether the server's bytes are all on their way to the client. When the client's queue is full its threads stop
/// reading, and the rest waits in the kernel for the game's frames to make room.
bool HasServerSentAll(const server::Server& server)
{
    return (Sockets() && Sockets()->IsQueueFull())
           || std::ranges::none_of(server.GetSessions(), [](const auto& session) {
                  return session->GetConnection().GetUnsentInKernel() > 0;
              });
}

/// Whether the server has read all that reached it. The server reads a chunk at a time, and what the client wrote
/// can wait in the client's kernel for room at the server.
bool HasServerHeardAll(const server::Server& server)
{
    return !(Sockets() && Sockets()->HasUnsent())
           && std::ranges::none_of(server.GetSessions(),
                                   [](const auto& session) { return session->GetConnection().HasUnread(); });
}

bool IsServerSending(const server::Server& server)
{
    return std::ranges::any_of(server.GetSessions(),
                               [](const auto& session) { return session->GetConnection().HasUnsent(); });
}

/// Waits in real time, which the game does not see, for the threads to queue what has arrived and for the kernel to
/// hand on what the server sent: on loopback a burst can stay there for a fifth of a second while the client's
/// kernel waits to announce the room that the reads have made.
void WaitForSocketThreads(const server::Server& server)
{
    const auto deadline = std::chrono::steady_clock::now() + kThreadPatience;
    while (!AreThreadsIdle() || !HasServerSentAll(server)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "the link and payment threads are still busy after " << kThreadPatience.count() << " s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

constexpr size_t kSeedRun = 12;

void WriteSeed(const char* folder, std::string_view kind, Bytes input)
{
    const size_t hash = std::hash<std::string_view>{}({reinterpret_cast<const char*>(input.data()), input.size()});
    std::ofstream(Format("%s/%s-%016llx", folder, kind, static_cast<unsigned long long>(hash)), std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

/// Keeps each message that the server sends as an input for the fuzzer, in the folder that MARROWIND_FUZZ_SEEDS
/// names, under a name made of its ids and a hash of its bytes. Every half run it also keeps the last run of
/// the scene link's messages together, for what one message prepares for the next: a load order before its
/// battle record, a window before its data.
void KeepAsSeed(Bytes message)
{
    static const char* const folder = std::getenv("MARROWIND_FUZZ_SEEDS");
    if (!folder)
        return;
    const Buffer input = fuzz::InputOf(message);
    const auto [mainId, subId, payload] = SplitMessage(message);
    WriteSeed(folder, Format("%02d-%03d", mainId, subId), input);

    static std::deque<Buffer> run;
    static size_t sceneMessages = 0;
    if (fuzz::LinkOf(message) != fuzz::Settings::Link::Scene)
        return;
    run.emplace_back(input.begin() + 1, input.end());
    if (run.size() > kSeedRun)
        run.pop_front();
    if (++sceneMessages % (kSeedRun / 2) == 0) {
        Buffer frames{uint8_t{0}};
        for (const Buffer& framed : run)
            Append(frames, framed);
        WriteSeed(folder, "run", frames);
    }
}

} // namespace

Journey::Journey() : m_startTime(engine::director().time()), m_server(MakeServerOptions())
{
    EXPECT_TRUE(m_server.Listen(0));
    // MARROWIND_SIZE=1280x720 plays every journey on a screen of that size.
    if (const char* size = std::getenv("MARROWIND_SIZE")) {
        const auto screen = host::ParseSize(size);
        EXPECT_TRUE(screen) << "MARROWIND_SIZE=" << size;
        m_options.size = screen.value_or(m_options.size);
    }
    // The client keeps the hidden-lords switch across launches in one process; a journey starts as a fresh one.
    g_GlobalClient.SetIsHideActors(-1);
    g_GlobalClient.SetWarnsOfHeroLevel(true);
    // So does the chat store, with its lines and its counts of them.
    g_ChatParser.Clear();
    // And the game servers of every list it was sent: one from another run would stand before the practice server's.
    g_GameServerNodeMgr = CGameServerNodeMgr{};
    // And the campaign's place: the fight mode, the chosen city, mode and gate, the unlock and the battle.
    g_iFightMode = FightMode::City;
    g_AreaDate = {};
    g_ExpedtionData = {};
    g_ExpeditionUnlockData = {};
    g_BattleData = {};
    // And the tables that windows keep once read, which a journey's own overlay of a table must replace.
    ForgetXmlTables();
    OverlayAsset("config.xml", Format("<config><ip>127.0.0.1</ip><port>%d</port></config>", m_server.GetPort()));
}

void Journey::TearDown()
{
    if (!m_player)
        return;
    for (const host::Dialog& dialog : m_player->Dialogs()) {
        if (dialog.title == "Assert error" && !m_assertBoxAllowed)
            ADD_FAILURE() << "an assertion box was shown: " << dialog.text;
    }
    for (const char* complaint : {"asset missing", "Missing or corrupt"}) {
        if (m_player->HasLogged(complaint) && !m_missingAssetsAllowed)
            ADD_FAILURE() << "the log says \"" << complaint << '"';
    }
}

AssertionResult Journey::Launch()
{
    if (m_player)
        return AssertionSuccess();
    host::Options options = m_options;
    options.assetFolders.insert(options.assetFolders.begin(), m_overlay.Folder());
    if (!m_player.emplace(options).Launch())
        return AssertionFailure() << "the client did not start";
    Settle();
    return AssertionSuccess();
}

AssertionResult Journey::LogIn(server::Realm::Id realm)
{
    if (auto launched = Launch(); !launched)
        return launched;
    SendToLogin(LoginMsg::LoginBySdk, SLoginBySdk{AccountName::Of(ToGbk(m_options.user))});
    Settle();
    if (g_LoginSocketSink.GetConnectStateID() != LoginLinkState::Accepted)
        return AssertionFailure() << "the login server did not accept the user";
    SendToLogin(LoginMsg::EnterServer, SEnterServer{realm});
    return WaitUntil([] { return g_SceneSocketSink.GetConnectStateID() > SceneLinkState::Introduced; })
           << " (scene link)";
}

AssertionResult Journey::EnterCity()
{
    if (auto loggedIn = LogIn(); !loggedIn)
        return loggedIn;
    return WaitForScene(en_NodeIdentify_GameScene);
}

void Journey::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        Exchange();
        m_player->Step();
    }
}

void Journey::Wait(double seconds)
{
    Step(static_cast<int>(std::ceil(seconds * Player::kFramesPerSecond)));
}

void Journey::Settle()
{
    // One frame more at the end, for what a message's handler has put off: closing a window, switching the scene.
    EXPECT_TRUE(WaitUntil([this] { return !Exchange(); })) << "client and server do not stop talking";
    Step();
    EXPECT_TRUE(WaitUntil([this] { return !Exchange(); })) << "client and server do not stop talking";
}

AssertionResult Journey::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * Player::kFramesPerSecond)
            return AssertionFailure() << "still not so after " << seconds << " s of game time, in scene " << SceneTag();
        Step();
    }
    return AssertionSuccess();
}

AssertionResult Journey::WaitForScene(int sceneTag)
{
    auto reached = WaitUntil([&] { return SceneTag() == sceneTag; });
    if (reached)
        Settle();
    return reached;
}

AssertionResult Journey::WaitForText(std::string_view text)
{
    return WaitUntil([&] { return static_cast<bool>(Shows(text)); }) ? AssertionSuccess() : Shows(text);
}

void Journey::TapAt(engine::Point point)
{
    const auto now = [] { return engine::director().time(); };
    if (m_lastTap && m_lastTap->first == point)
        Wait(m_lastTap->second + kDoubleClickSeconds - now());
    m_lastTap = {point, now()};
    m_player->Tap(point);
    Settle();
}

void Journey::DoubleTap(const TagPath& path, Where where)
{
    if (!Reach(path, where))
        return;
    const engine::Point point = CenterOf(path);
    m_player->Tap(point);
    m_lastTap.reset();
    TapAt(point);
}

void Journey::Drag(engine::Point from, engine::Point to)
{
    m_player->Down(from);
    for (int move = 1; move <= kDragMoves; ++move)
        m_player->Move(from + (to - from) * (static_cast<float>(move) / kDragMoves));
    m_player->Up(to);
    Settle();
}

void Journey::Drag(const TagPath& path, engine::Point by, Where where)
{
    if (Reach(path, where))
        Drag(CenterOf(path), CenterOf(path) + by);
}

void Journey::Type(const TagPath& path, std::string_view text, Where where)
{
    Tap(path, where);
    m_player->Type(text);
    Settle();
}

void Journey::Shot(const std::string& pngFile)
{
    EXPECT_TRUE(m_player->SaveScreenshot(pngFile)) << pngFile;
}

void Journey::Look(const std::string& name)
{
    if (const char* folder = std::getenv("MARROWIND_SHOTS"))
        Shot(std::string(folder) + "/" + name + ".png");
}

std::vector<std::string> Journey::Requests() const
{
    std::vector<std::string> urls;
    for (const Buffer& message : m_sent) {
        const auto [mainId, subId, payload] = SplitMessage(message);
        if (const auto query = server::Query::Parse(payload); query && mainId == MainId::Interact)
            urls.push_back(ToUtf8(query->GetUrl()));
    }
    return urls;
}

void Journey::Push(Bytes message)
{
    GetSession().Send(message);
    Settle();
}

void Journey::PushRaw(Bytes bytes)
{
    GetSession().GetConnection().SendRaw(bytes);
    Settle();
}

server::Session& Journey::GetSession()
{
    const auto& sessions = m_server.GetSessions();
    const auto newest =
        std::find_if(sessions.rbegin(), sessions.rend(), [this](const auto& session) { return IsOwn(*session); });
    if (newest == sessions.rend()) {
        ADD_FAILURE() << "the client has no link to the server";
        std::abort();
    }
    return **newest;
}

DriverProcess& Journey::StartOtherPlayer(const std::string& user)
{
    return *m_others.emplace_back(
        std::make_unique<DriverProcess>(std::vector<std::string>{"--assets", m_overlay.Folder(), "--user", user},
                                        [this] { m_server.Poll(server::Time(1)); }));
}

server::Server::Options Journey::MakeServerOptions()
{
    server::Server::Options options;
    options.clock = [this] { return server::Time(std::llround((engine::director().time() - m_startTime) * 1000)); };
    options.intercept = [this](server::Session& session, Bytes message) {
        if (session.IsPaymentLink())
            m_payments.push_back(Pack(message));
        if (!IsOwn(session))
            return false;
        m_sent.push_back(Pack(message));
        return m_muted;
    };
    options.sent = [this](const server::Session& session, Bytes message) {
        KeepAsSeed(message);
        if (IsOwn(session))
            m_answers.push_back(Pack(message));
    };
    return options;
}

/// A link on which nobody has logged in yet is taken for this client's, unless the payment service has spoken on it.
bool Journey::IsOwn(const server::Session& session) const
{
    if (session.IsPaymentLink())
        return false;
    return session.GetUser().empty() || session.GetUser() == ToGbk(m_options.user);
}

bool Journey::Exchange()
{
    const auto deadline = std::chrono::steady_clock::now() + kThreadPatience;
    do {
        WaitForSocketThreads(m_server);
        m_server.Poll();
    } while (!HasServerHeardAll(m_server) && std::chrono::steady_clock::now() < deadline);
    EXPECT_TRUE(HasServerHeardAll(m_server))
        << "the server has not read what the client sent after " << kThreadPatience.count() << " s";
    WaitForSocketThreads(m_server);
    const bool talking = (Sockets() && Sockets()->GetQueueLength() > 0) || IsServerSending(m_server);
    return talking && !engine::director().isStopped();
}
