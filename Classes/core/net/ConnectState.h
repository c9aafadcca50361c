#pragma once

#include "IClientSocket.h"

/// What the states of both links share: an id, an owner, and nothing to do at either end.
class CConnectState : public IConnectState {
public:
    explicit CConnectState(int id) : m_id(id) {}

    bool Create(IClientSocketSink* owner) final
    {
        m_owner = owner;
        return owner != nullptr;
    }
    int GetStateID() const final { return m_id; }
    void Start(Bytes) override {}
    void End() override {}

protected:
    ~CConnectState() = default;

    IClientSocketSink& Owner() const { return *m_owner; }
    /// Hands a message to the sinks of its main id.
    static void Dispatch(Bytes message);

private:
    int m_id;
    IClientSocketSink* m_owner = nullptr;
};
