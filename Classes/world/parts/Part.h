#pragma once

#include "IThingPart.h"

/// False for null.
bool IsLord(const IThing* thing);

/// What sets one kind of part apart in the operations that all parts share.
struct SPartTraits {
    enum class Master { Lord, Creature };
    enum class Context { Accepted, Refused, RefusedAndCleared };

    Master master;
    Context context;
    int messageAnswer;

    /// The traits of the part with that id, which must name one.
    static const SPartTraits& Of(unsigned partId);

    bool Suits(const IThing* thing) const;
    bool AnswerContext(Buffer& out) const;
};

/// The operations that all parts share.
template <class Interface, unsigned Id = Interface::kPartId>
class TPart : public Interface {
public:
    bool Create(IThing* master, Bytes = {}) override
    {
        if (!SPartTraits::Of(Id).Suits(master))
            return false;
        m_master = master;
        return true;
    }

    unsigned GetPartID() const final { return Id; }
    IThing* GetMaster() const final { return m_master; }
    bool InitClient(Uid) final { return true; }
    bool Activation(Bytes) final { return true; }
    bool OnGetPrivateContext(Buffer& out) const final { return SPartTraits::Of(Id).AnswerContext(out); }
    bool OnGetPublicContext(Buffer& out) const final { return SPartTraits::Of(Id).AnswerContext(out); }
    int OnMessage(unsigned, Bytes) final { return SPartTraits::Of(Id).messageAnswer; }
    bool Freeze() override { return true; }
    void Release() override { Freeze(); }

private:
    IThing* m_master = nullptr;
};
