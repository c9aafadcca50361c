/*
 * Drives a logged-in client through its receive path with the bytes of one fuzz input at a time.
 * Boot brings the client into the city and silences the practice server, so that what arrives
 * afterwards comes from the input. Feed reads the settings byte, cuts the rest into messages,
 * pushes each into the socket manager's queue and steps the player until the queue is drained or
 * the frame limit is reached. IsInCity then tells whether the client can take another input,
 * Recover tries to bring it back, and TakeFaults reports the assertion boxes shown meanwhile. Boot
 * must have succeeded before any of these mean something.
 */
#include "tests/fuzz/FuzzClient.h"

#include "core/GlobalClient.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/MessageStream.h"
#include "core/net/SceneSocketSink.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "tests/fuzz/Input.h"
#include "world/Lord.h"

#include <ctime>

namespace fuzz {

namespace {

/// The control of the chat strip that opens the chat window.
constexpr int kOpenChat = 4;
/// The frames that a fed input may take to be handled, besides those of its messages.
constexpr int kFramesToSettle = 90;

CClientSocketMgr& Sockets()
{
    return *static_cast<CClientSocketMgr*>(g_GlobalClient.GetClientSocketMgr());
}

bool IsUp(const IClientSocket* link)
{
    return link && link->IsConnected();
}

// Both layers have to agree: a sink's state id tells how far the login got, while the socket tells
// whether the link still stands.
bool AreLinksInGame()
{
    return g_SceneSocketSink.GetConnectStateID() == SceneLinkState::InGame
           && g_LoginSocketSink.GetConnectStateID() == LoginLinkState::Accepted
           && IsUp(g_GlobalClient.GetSceneNetLink()) && IsUp(g_GlobalClient.GetLoginNetLink());
}

} // namespace

std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

::testing::AssertionResult Client::Boot()
{
    if (auto launched = Launch(); !launched)
        return launched;
    if (m_quiet)
        engine::setLogSink([](std::string_view) {});
    if (auto entered = EnterCity(); !entered)
        return entered;
    if (auto welcomed = WaitForWelcomeGift(); !welcomed)
        return welcomed;
    // The chat window shows the lines of every channel in their markup; it covers the menu and the bag.
    Tap({WndId::ChatSmall, kOpenChat});
    if (!IsOpen(WndId::Chat))
        return ::testing::AssertionFailure() << "the chat did not open";
    // The server is muted before the frames settle, so what it has already sent is handled here
    // and not during the first input. The dialogs are counted last, which keeps boxes from the
    // boot out of TakeFaults.
    MuteServer();
    Settle();
    m_dialogsSeen = GetPlayer().Dialogs().size();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Client::Recover()
{
    if (SceneTag() == en_NodeIdentify_GameScene || engine::director().isStopped() || !AreLinksInGame())
        return ::testing::AssertionFailure() << "the links are not in the game";
    // The server speaks again for the change of map. If that change fails, the client is returned
    // unmuted, so a caller should drop it, as the replay and the fuzzer do.
    MuteServer(false);
    if (auto city = ChangeMap(); !city)
        return city;
    if (!IsOpen(WndId::Chat))
        Tap({WndId::ChatSmall, kOpenChat});
    MuteServer();
    Settle();
    return IsInCity() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "not back in the city";
}

void Client::Feed(Bytes input)
{
    if (input.empty())
        return;
    const Settings settings = Settings::Of(input.front());
    const IClientSocket* link =
        settings.link == Settings::Link::Login ? g_GlobalClient.GetLoginNetLink() : g_GlobalClient.GetSceneNetLink();
    if (!link)
        return;
    // Taken once, so the whole input goes to the link that was current at the start, whatever the
    // handlers do to that link.
    const uint32_t socketId = link->GetSocketID();
    m_longestMessage = {};

    std::vector<Buffer> cut;
    // One stream serves the whole input, so a message may span several chunks. The callback only
    // collects packed messages; they are handled after the stream's Feed has returned.
    CMessageStream stream([&cut](Bytes message) { cut.push_back(Pack(message)); });
    for (Bytes rest = input.subspan(1); !rest.empty();) {
        // A settings byte of 6 gives chunk bits 3 and so chunks of 4 bytes: ten bytes arrive as 4,
        // 4 and 2.
        const size_t size = settings.chunk ? std::min(settings.chunk, rest.size()) : rest.size();
        const bool followable = stream.Feed(rest.first(size));
        rest = rest.subspan(size);
        for (const Buffer& message : cut) {
            const auto start = std::chrono::steady_clock::now();
            const auto startWork = ThreadTime();
            Sockets().PushRecvPackage(socketId, message);
            GetPlayer().Step(1 + settings.extraFrames);
            if (const auto work = ThreadTime() - startWork; work > m_longestMessage.working) {
                const auto head = DecodeHead<SMessageHead>(message);
                m_longestMessage.working = work;
                m_longestMessage.message = head ? std::pair<int, int>(head->mainId, head->subId) : std::pair(-1, -1);
            }
            // This maximum is kept apart from the working time, so it may belong to another
            // message than the one named.
            m_longestMessage.waiting =
                std::max<std::chrono::nanoseconds>(m_longestMessage.waiting, std::chrono::steady_clock::now() - start);
        }
        cut.clear();
        // The link's thread stops reading a stream that it cannot follow.
        if (!followable)
            break;
    }
    for (int frame = 0; frame < kFramesToSettle && Sockets().GetQueueLength() > 0; ++frame)
        GetPlayer().Step();
    // What the last handler has put off: closing a window, switching the scene.
    GetPlayer().Step(2);
}

bool Client::IsInCity() const
{
    return !engine::director().isStopped() && SceneTag() == en_NodeIdentify_GameScene && Lord() && AreLinksInGame();
}

void Client::KeepPictures(bool keep)
{
    m_pictures.clear();
    if (keep)
        m_pictures = engine::textures().loaded();
}

std::string Client::TakeFaults()
{
    std::string faults;
    const auto& dialogs = GetPlayer().Dialogs();
    // The index moves past boxes of every title, so each box is looked at once and other titles
    // are dropped.
    for (; m_dialogsSeen < dialogs.size(); ++m_dialogsSeen) {
        if (dialogs[m_dialogsSeen].title == "Assert error")
            faults += dialogs[m_dialogsSeen].text + "\n";
    }
    return faults;
}

std::filesystem::path Client::InputsFolder()
{
    return MARROWIND_FUZZ_INPUTS;
}

} // namespace fuzz
