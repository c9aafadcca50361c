#pragma once

#include "protocol/Things.h"

class ICreature;

namespace ActState {
enum Id : unsigned {
    None = 0,
    Stand = 1,
    Move = 2,
    SitDown = 3,
    Die = 4,
    Restart = 5, ///< Not a state: ends and starts the current one again.
    Open = 6,
};
}

/// What a lord is doing; it sees each of the lord's messages first.
class ICreatureActState {
public:
    virtual ~ICreatureActState() = default;

    virtual bool Create(ICreature* creature) = 0;
    virtual unsigned GetStateID() const = 0;
    /// False drops the message.
    virtual bool OnMessage(unsigned id, Bytes data) = 0;
    virtual void Start(Bytes data) = 0;
    virtual void End(Bytes data) = 0;
    virtual bool OnMoveItem(ICreature* creature, tagPOINTS tile) = 0;
};
