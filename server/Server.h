#pragma once

#include "server/Identity.h"
#include "server/Registry.h"
#include "server/Session.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace server {

class Gate;

/// The game servers in the list. They share one port and one world.
namespace Realm {
enum Id : int32_t {
    Veterans = 1,  ///< every player has a ready lord here
    Newcomers = 2, ///< a player creates its lord here
    Closed = 3,
};
}

/// Registers every feature of the table in Features.cpp.
void RegisterFeatures(Registry& on);

/// The practice server: login server and scene server on one loopback port. It has no thread of its own;
/// everything happens inside Poll.
class Server {
public:
    struct Options {
        /// The time since the start; the wall clock when empty.
        std::function<Time()> clock;
        std::function<void(Registry&)> features = RegisterFeatures;
        /// Sees each message from a client before it is handled; true keeps it from being handled.
        std::function<bool(Session&, Bytes)> intercept;
        /// Sees each whole message that is sent to a client, before it is put into frames.
        std::function<void(const Session&, Bytes)> sent;
        /// Each lord starts as the vassal of a lord of the city, in place of the master of two defeated generals.
        bool lordsServeMasters = false;
    };

    explicit Server(Options options);
    ~Server();

    /// Port 0 picks a free one.
    bool Listen(uint16_t port);
    uint16_t GetPort() const { return m_port; }

    /// Accepts, reads, answers and runs the timers that are due. Waits up to `patience` of real time for
    /// something to arrive.
    void Poll(Time patience = Time::zero());

    Time Now() const { return m_options.clock(); }
    const Options& GetOptions() const { return m_options; }
    /// Runs `task` after `delay` on the server's clock.
    void After(Time delay, std::function<void()> task) { Schedule(delay, nullptr, std::move(task)); }

    /// Every open link, oldest first.
    const std::vector<std::unique_ptr<Session>>& GetSessions() const { return m_sessions; }
    /// The sessions whose lord is in the game.
    std::vector<Session*> GetPlayers() const;
    /// The session in which that lord plays; null when it is offline.
    Session* FindPlayer(const Lord& lord) const;
    Session* FindPlayer(std::string_view lordName) const;

    /// Every lord, online or not, by rising id.
    std::vector<Lord*> GetLords() const;
    Lord* FindLord(int32_t id) const;
    Lord* FindLord(std::string_view name) const;
    /// Makes a lord with the next id and runs the LordCreated hooks on it.
    Lord& CreateLord(Identity identity);

    /// Sends a message to every playing lord.
    template <class... Fields>
    void Broadcast(MainId::Id mainId, uint8_t subId, Fields... fields)
    {
        for (Session* player : GetPlayers())
            player->Send(mainId, subId, fields...);
    }

private:
    friend class Gate;
    friend class Session;

    struct Timer {
        const Session* owner;
        std::function<void()> task;
    };
    struct LordEntry {
        Identity identity;
        std::unique_ptr<Lord> lord;
    };

    int32_t GetNextLordId() const { return static_cast<int32_t>(m_lords.size()) + 1; }
    void WaitForTraffic(Time patience) const;
    void Accept();
    void Handle(Session& session, Bytes message);
    void Enter(Session& session, int32_t lordId);
    void Leave(Session& session);
    void Schedule(Time delay, const Session* owner, std::function<void()> task);
    void RunTimers();
    void Tick();
    void DropEndedSessions();

    Options m_options;
    Registry m_registry;
    std::unique_ptr<Gate> m_gate;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::vector<LordEntry> m_lords;
    std::vector<std::unique_ptr<Session>> m_sessions;
    std::multimap<Time, Timer> m_timers;
};

} // namespace server
