#pragma once

#include "IEventServer.h"

#include <memory>
#include <vector>

/// Owns the listeners that turn the server's actions, and a few of the client's own events, into changes of the world.
class CEventDelManager {
public:
    /// Subscribes them all for the rest of the run; false at the first that the event server refuses.
    bool Build();

private:
    template <class Listener>
    bool Listen(EventId id, en_Src_Type_ID sourceType);

    std::vector<std::shared_ptr<void>> m_listeners;
};

extern CEventDelManager g_EventDelManager;
