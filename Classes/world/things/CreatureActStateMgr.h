#pragma once

#include "ICreatureActState.h"

#include <array>

/// A state that lets every message pass.
class CCreatureActState : public ICreatureActState {
public:
    explicit CCreatureActState(ActState::Id id) : m_id(id) {}

    bool Create(ICreature* creature) final;
    unsigned GetStateID() const final { return m_id; }
    bool OnMessage(unsigned, Bytes) override { return true; }
    void Start(Bytes) override {}
    void End(Bytes) override {}
    bool OnMoveItem(ICreature*, tagPOINTS) override { return true; }

protected:
    ICreature* m_creature = nullptr;

private:
    ActState::Id m_id;
};

/// A state from which the lord may walk: it turns a move request that nobody vetoes into the move itself.
class CCreatureActMobileState final : public CCreatureActState {
public:
    using CCreatureActState::CCreatureActState;

    bool OnMessage(unsigned id, Bytes data) override;
};

using CCreatureActStandState = CCreatureActMobileState;
using CCreatureActMoveState = CCreatureActMobileState;
using CCreatureActSitDownState = CCreatureActState;
using CCreatureActDieState = CCreatureActState;
using CCreatureActOpenState = CCreatureActState;

/// The machine that says what a lord is doing.
class CCreatureActStateMgr {
public:
    /// The lord starts dead if `initialState` says so, and standing otherwise.
    bool Create(ICreature* creature, unsigned initialState);
    bool GotoActState(unsigned id, Bytes data);
    ICreatureActState* GetCurActState() const { return m_current; }
    unsigned GetCurActStateID() const { return m_current ? m_current->GetStateID() : ActState::None; }

private:
    std::array<ICreatureActState*, 5> States() { return {&m_stand, &m_move, &m_sitDown, &m_die, &m_open}; }

    CCreatureActStandState m_stand{ActState::Stand};
    CCreatureActMoveState m_move{ActState::Move};
    CCreatureActSitDownState m_sitDown{ActState::SitDown};
    CCreatureActDieState m_die{ActState::Die};
    CCreatureActOpenState m_open{ActState::Open};
    ICreatureActState* m_current = nullptr;
};
