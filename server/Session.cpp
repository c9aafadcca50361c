/*
 * Gives features simple calls for one client link; what they send passes through Send(Bytes),
 * where the sent hook sees it before the connection does.
 */
#include "server/Session.h"

#include "server/Connection.h"
#include "server/Server.h"

namespace server {

Session::Session(Server& server, std::unique_ptr<Connection> connection)
    : m_server(server), m_connection(std::move(connection))
{
}

// Defined here because destroying the unique_ptr needs the complete Connection type.
Session::~Session() = default;

void Session::Send(Bytes message)
{
    if (const auto& sent = m_server.GetOptions().sent)
        sent(*this, message);
    m_connection->Send(message);
}

void Session::Tell(std::string_view text)
{
    Send(MainId::Error, ErrorMsg::Text, TextBytes(text), '\0');
}

void Session::Refuse(std::string_view reason)
{
    Tell(reason);
    LiftOverlay();
}

void Session::LiftOverlay()
{
    FinishLoad(LoadKind::ShamLoadLayer);
}

void Session::ShowWindow(std::string_view xml)
{
    Send(MainId::Interact, InteractMsg::Window, TextBytes(xml));
}

void Session::After(Time delay, std::function<void(Session&)> task)
{
    // Naming the session as owner lets Server::Leave drop waiting tasks before the captured
    // pointer dangles.
    m_server.Schedule(delay, this, [this, task = std::move(task)] { task(*this); });
}

void Session::Close()
{
    m_connection->Close();
}

} // namespace server
