#pragma once

#include "core/net/ClientSocketMgr.h"
#include "tests/support/CityJourney.h"
#include "tests/support/RecordingSink.h"

#include <list>
#include <string_view>

/// The street of the ready server, shared with a guest whose end of the wire the test works by hand.
class GuestJourney : public CityJourney {
protected:
    struct Link {
        IClientSocket* socket = nullptr;
        RecordingSink sink;
    };

    /// Logs the guest in as the practice server's client would, and gives its scene link.
    Link& LetGuestIn(std::string_view account);

    /// Sends on a link and lets both ends handle what follows.
    void Say(Link& link, const Buffer& message);
    void SettleBoth();

private:
    Link& Connect();
    void Drain();

    std::list<Link> m_links;
    CClientSocketMgr m_sockets;
};
