#pragma once

#include "protocol/Messages.h"
#include "protocol/Wire.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class Connection;
class Lord;
class Server;

/// A span of the server's clock, or a moment on it counted from the server's start.
using Time = std::chrono::milliseconds;

/// One link to a client. Features only meet sessions whose lord is in the game.
/// Fields are packed with the width of their C++ type; texts are GBK.
class Session {
public:
    Session(Server& server, std::unique_ptr<Connection> connection);
    ~Session();

    Server& GetServer() const { return m_server; }
    bool IsPlaying() const { return m_lord != nullptr; }
    Lord& GetLord() const { return *m_lord; }
    /// The account that logged in on this link; empty before that.
    const std::string& GetUser() const { return m_user; }
    /// Whether the link is the payment service's rather than a client's: it has sent a `MainId::Payment` message.
    bool IsPaymentLink() const { return m_paymentLink; }

    /// Sends a whole message, in pieces when one frame cannot carry it.
    void Send(Bytes message);

    template <class... Fields>
    void Send(MainId::Id mainId, uint8_t subId, Fields... fields)
    {
        Send(Pack(SMessageHead{mainId, subId}, fields...));
    }

    template <class... Fields>
    void Report(ReportMsg::Id report, Fields... fields)
    {
        Send(MainId::Report, report, fields...);
    }

    /// An action of the thing with that UID; `actionId` is the full 16-bit id.
    template <class... Fields>
    void SendAction(Uid thing, uint16_t actionId, Fields... fields)
    {
        Send(MainId::Thing, ThingMsg::Action, thing, actionId, fields...);
    }

    /// Shows a floating text.
    void Tell(std::string_view text);
    /// Says why a request fails, and lifts the waiting overlay that the request may have raised.
    void Refuse(std::string_view reason);
    /// Ends the waiting overlay.
    void LiftOverlay();
    /// Has the client build a window from its XML description.
    void ShowWindow(std::string_view xml);

    template <class... Fields>
    void StartLoad(LoadKind::Id kind, Fields... fields)
    {
        if (kind != LoadKind::GeneralLayer && kind != LoadKind::ShamLoadLayer)
            m_scene = kind;
        Send(MainId::Interact, InteractMsg::LoadStart, kind, fields...);
    }
    /// The last load that took the client to another scene; the overlays leave the scene as it is.
    LoadKind::Id GetSceneLoad() const { return m_scene; }

    template <class... Fields>
    void FinishLoad(LoadKind::Id kind, Fields... fields)
    {
        Send(MainId::Interact, InteractMsg::LoadFinish, kind, fields...);
    }

    /// Runs `task` after `delay` on the server's clock, unless the session has ended by then.
    void After(Time delay, std::function<void(Session&)> task);

    /// Ends the link once what has been sent is on its way.
    void Close();

    Connection& GetConnection() const { return *m_connection; }

private:
    friend class Gate;
    friend class Server;

    Server& m_server;
    std::unique_ptr<Connection> m_connection;
    std::string m_user;
    bool m_paymentLink = false;
    int32_t m_realm = 0; ///< the game server that a scene link has been admitted to
    Lord* m_lord = nullptr;
    LoadKind::Id m_scene = LoadKind::LoginGame;
};

} // namespace server
