/*
 * Plays a guest client by hand over real sockets: a login link first, then a scene link that
 * introduces itself with the user id and keys from the login link's last message. Each send lets
 * both ends finish before the next.
 */
#include "tests/support/GuestJourney.h"

#include "protocol/Login.h"
#include "tests/support/Hex.h"

#include <thread>

GuestJourney::Link& GuestJourney::LetGuestIn(std::string_view account)
{
    Link& login = Connect();
    Say(login, Pack(SMessageHead{MainId::Login, LoginMsg::LoginBySdk}, AccountName::Of(account)));
    Say(login, Pack(SMessageHead{MainId::Login, LoginMsg::EnterServer}, server::Realm::Veterans));
    const auto order = Decode<SConnectOrder>(Bytes(login.sink.messages.back()).subspan(sizeof(SMessageHead)));

    Link& scene = Connect();
    Say(scene, Pack(Hex("01 3c"), SIntroduce{order.value().userId, order.value().keys}));
    return scene;
}

void GuestJourney::Say(Link& link, const Buffer& message)
{
    link.socket->Send(message);
    SettleBoth();
}

void GuestJourney::SettleBoth()
{
    Drain();
    Settle();
    // Takes in what the server sent the guest while the journey settled.
    Drain();
}

GuestJourney::Link& GuestJourney::Connect()
{
    // The socket keeps a pointer to the sink, so links live in a list, where they never move.
    Link& link = m_links.emplace_back();
    link.socket = m_sockets.CreateClientSocket();
    link.socket->SetSocketSink(&link.sink);
    link.socket->Connect("127.0.0.1", GetServer().GetPort());
    SettleBoth();
    return link;
}

void GuestJourney::Drain()
{
    while (!m_sockets.IsIdle())
        std::this_thread::yield();
    while (m_sockets.GetQueueLength() > 0)
        m_sockets.Pump();
}
