/*
 * Runs the game world from one loop: Poll takes in new links, handles their messages, runs due
 * timers and lastly removes ended sessions. Handle routes a message to the gate, the payment
 * handler or the registry, depending on its main id and whether the session has a lord yet. Enter
 * and Leave tie a session to a lord and undo that, running the registry's hooks on the way. These
 * steps share the sessions, lords and timers without locks, so they belong on one thread.
 */
#include "server/Server.h"

#include "core/text/Gbk.h"
#include "server/Connection.h"
#include "server/Gate.h"
#include "server/Lord.h"

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

constexpr Time kTickInterval = std::chrono::seconds(1);

std::function<Time()> MakeWallClock()
{
    return [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - start);
    };
}

void SwitchOn(int descriptor, int level, int option)
{
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof(on));
}

} // namespace

Server::Server(Options options) : m_options(std::move(options)), m_gate(std::make_unique<Gate>(*this))
{
    // The clock must be set before the first timer, because After reads Now(), and calling an
    // empty std::function throws.
    if (!m_options.clock)
        m_options.clock = MakeWallClock();
    m_options.features(m_registry);
    After(kTickInterval, [this] { Tick(); });
}

Server::~Server()
{
    if (m_listener >= 0)
        close(m_listener);
}

bool Server::Listen(uint16_t port)
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return false;
    // Set before bind, so that a restarted server can take a port whose old connections still
    // linger in TIME_WAIT.
    SwitchOn(m_listener, SOL_SOCKET, SO_REUSEADDR);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // getsockname writes the bound port back into the address, which is how a call with port 0
    // learns the real number.
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0
        || getsockname(m_listener, generic, &size) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    return true;
}

void Server::Poll(Time patience)
{
    if (patience > Time::zero())
        WaitForTraffic(patience);
    Accept();
    for (const auto& session : m_sessions) {
        session->GetConnection().Flush();
        for (const Buffer& message : session->GetConnection().Receive())
            Handle(*session, message);
    }
    RunTimers();
    // Sessions closed earlier in this poll stay in the vector until here, so the loop above does
    // not lose its place.
    DropEndedSessions();
}

std::vector<Session*> Server::GetPlayers() const
{
    std::vector<Session*> players;
    for (const auto& session : m_sessions) {
        if (session->IsPlaying())
            players.push_back(session.get());
    }
    return players;
}

Session* Server::FindPlayer(const Lord& lord) const
{
    const auto found = std::ranges::find_if(m_sessions, [&](const auto& session) { return session->m_lord == &lord; });
    return found == m_sessions.end() ? nullptr : found->get();
}

Session* Server::FindPlayer(std::string_view lordName) const
{
    const Lord* lord = FindLord(lordName);
    return lord ? FindPlayer(*lord) : nullptr;
}

std::vector<Lord*> Server::GetLords() const
{
    std::vector<Lord*> lords;
    for (const LordEntry& entry : m_lords)
        lords.push_back(entry.lord.get());
    return lords;
}

Lord* Server::FindLord(int32_t id) const
{
    // Ids run from 1 without gaps, so id 2 is entry 1; with two lords the next id is 3, and asking
    // for 3 gives null.
    return id >= 1 && id < GetNextLordId() ? m_lords[static_cast<size_t>(id - 1)].lord.get() : nullptr;
}

Lord* Server::FindLord(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_lords, [&](const LordEntry& entry) { return entry.identity.name == name; });
    return found == m_lords.end() ? nullptr : found->lord.get();
}

Lord& Server::CreateLord(Identity identity)
{
    identity.id = GetNextLordId();
    // The lord lives on the heap, so references to it survive growth of the vector. It is listed
    // before the hooks run, so they can look it up.
    m_lords.push_back({identity, std::make_unique<Lord>(identity)});
    Lord& lord = *m_lords.back().lord;
    for (const auto& hook : m_registry.m_lordCreated)
        hook(lord);
    return lord;
}

void Server::WaitForTraffic(Time patience) const
{
    std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
    for (const auto& session : m_sessions) {
        const Connection& connection = session->GetConnection();
        // A socket is usually writable, so asking for POLLOUT with nothing unsent would end the
        // wait at once.
        const int events = (connection.IsClosing() ? 0 : POLLIN) | (connection.HasUnsent() ? POLLOUT : 0);
        watched.push_back({connection.GetDescriptor(), static_cast<short>(events), 0});
    }
    poll(watched.data(), watched.size(), static_cast<int>(patience.count()));
}

void Server::Accept()
{
    for (int descriptor; (descriptor = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        SwitchOn(descriptor, IPPROTO_TCP, TCP_NODELAY);
        m_sessions.push_back(std::make_unique<Session>(*this, std::make_unique<Connection>(descriptor)));
    }
}

void Server::Handle(Session& session, Bytes message)
{
    const auto head = DecodeHead<SMessageHead>(message);
    // Marked ahead of the intercept hook, which therefore sees the flag already set.
    if (head && head->mainId == MainId::Payment && !session.IsPlaying())
        session.m_paymentLink = true;
    if (!head || (m_options.intercept && m_options.intercept(session, message)))
        return;
    const Bytes payload = message.subspan(sizeof(SMessageHead));
    if (session.IsPlaying())
        m_registry.Dispatch(session, *head, payload);
    else if (head->mainId == MainId::Login)
        m_gate->Handle(session, head->subId, payload);
    else if (head->mainId == MainId::Payment)
        m_registry.DispatchPayment(session, head->subId, payload);
    else
        session.Refuse("请先登录"_gbk);
}

void Server::Enter(Session& session, int32_t lordId)
{
    const LordEntry& entry = m_lords[static_cast<size_t>(lordId - 1)];
    // The earlier session gives up the lord first, so the LordLeft hooks run before LordEntered
    // and the lord is not held by two sessions.
    if (Session* earlier = FindPlayer(*entry.lord)) {
        earlier->Tell("该角色已在别处登录"_gbk);
        earlier->Close();
        Leave(*earlier);
    }
    session.m_lord = entry.lord.get();
    session.Send(MainId::Login, LoginMsg::LordReady, SLordReady{lordId, 1, LordName::Of(entry.identity.name)});
    for (const auto& hook : m_registry.m_lordEntered)
        hook(session);
}

void Server::Leave(Session& session)
{
    if (session.IsPlaying()) {
        for (const auto& hook : m_registry.m_lordLeft)
            hook(session);
    }
    // Cleared after the hooks, which may still need the lord. A displaced session comes through
    // here again when it is dropped, and the null lord keeps the hooks from running twice.
    session.m_lord = nullptr;
    // A session's tasks hold a raw pointer to it, so they must go before it is destroyed. The
    // server's own timers have a null owner and stay.
    std::erase_if(m_timers, [&](const auto& timer) { return timer.second.owner == &session; });
}

void Server::Schedule(Time delay, const Session* owner, std::function<void()> task)
{
    m_timers.emplace(Now() + delay, Timer{owner, std::move(task)});
}

void Server::RunTimers()
{
    // Taken out first: a timer that a task starts waits for the next poll, however short its delay.
    std::vector<Timer> due;
    const Time now = Now();
    while (!m_timers.empty() && m_timers.begin()->first <= now)
        due.push_back(std::move(m_timers.extract(m_timers.begin()).mapped()));
    for (const Timer& timer : due)
        timer.task();
}

void Server::Tick()
{
    // At 3250 ms the delay is 1000 - 250 = 750, which aims at 4000, so late polls cause no drift.
    // Seconds missed altogether are not made up.
    After(kTickInterval - Now() % kTickInterval, [this] { Tick(); });
    for (Session* player : GetPlayers()) {
        for (const auto& hook : m_registry.m_tick)
            hook(*player);
    }
}

void Server::DropEndedSessions()
{
    // One at a time, since the hooks of a lord that leaves look at the other sessions.
    const auto hasEnded = [](const auto& session) { return session->GetConnection().HasEnded(); };
    // The search starts over after an erase, which invalidates the iterators behind it.
    for (auto ended = m_sessions.end(); (ended = std::ranges::find_if(m_sessions, hasEnded)) != m_sessions.end();) {
        Leave(**ended);
        m_sessions.erase(ended);
    }
}

} // namespace server
