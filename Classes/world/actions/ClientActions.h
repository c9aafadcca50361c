#pragma once

// Listeners of events that the client raises itself.

#include "IEventServer.h"

/// Starts the walk that the lord's act state has accepted, and tells the server.
class CActorMoveAction_CC final : public IEventActionListener {
public:
    void OnAction(const IEvent& event) override;
};

/// Makes a lord's figure anew when its figure id changes.
class CActorPacketIDChange_CC final : public IEventResponseListener {
public:
    void OnResponse(const IEvent& event) override;
};

/// Keeps the VIP mark over a lord's figure current.
class CActorVipLevelChange_CC final : public IEventResponseListener {
public:
    void OnResponse(const IEvent& event) override;
};

/// Gives a lord the VIP bag once the server names a container for it.
class CThingBrushPropDataAction_CC final : public IEventResponseListener {
public:
    void OnResponse(const IEvent& event) override;
};
