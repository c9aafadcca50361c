/*
 * Runs a lord's action states: a switch ends the old state and starts the new one, and a state may
 * itself ask for a switch when a message arrives.
 */
#include "world/things/CreatureActStateMgr.h"

#include "protocol/Actions.h"
#include "world/things/Thing.h"

bool CCreatureActState::Create(ICreature* creature)
{
    // Null leaves an earlier creature in place.
    if (creature)
        m_creature = creature;
    return creature != nullptr;
}

bool CCreatureActMobileState::OnMessage(unsigned id, Bytes data)
{
    if (id != ClientAction::MoveRequest)
        return true;
    // A veto stops the request before the state changes.
    if (!m_creature || !things::FireVote(*m_creature, id, data))
        return false;
    m_creature->GotoActState(ActState::Move);
    m_creature->OnMessage(ClientAction::Move, data);
    return true;
}

bool CCreatureActStateMgr::Create(ICreature* creature, unsigned initialState)
{
    for (ICreatureActState* state : States())
        state->Create(creature);
    return GotoActState(initialState == ActState::Die ? ActState::Die : ActState::Stand, {});
}

bool CCreatureActStateMgr::GotoActState(unsigned id, Bytes data)
{
    ICreatureActState* previous = m_current;
    // `Restart` keeps the current state, which is then ended and started again.
    if (id != ActState::Restart) {
        const auto states = States();
        const auto next = std::ranges::find(states, id, &ICreatureActState::GetStateID);
        if (next == states.end())
            return false;
        // Set before `End` runs, so the old state already sees its successor as current. An
        // unknown id has returned by now, with nothing changed.
        m_current = *next;
    }
    if (previous)
        previous->End({});
    if (m_current)
        m_current->Start(data);
    return true;
}
