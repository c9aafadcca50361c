#pragma once

#include "IThing.h"
#include "protocol/PropertyTables.h"
#include "world/things/ThingClass.h"

#include <utility>

/// What every class of thing does alike, kept out of the template below.
namespace things {

bool FireVote(IThing& thing, unsigned id, Bytes data);
void FireVoteThenAction(IThing& thing, unsigned id, Bytes data);
void FireResponse(IThing& thing, unsigned id, Bytes data);
void AnnounceProperty(IThing& thing, int32_t propertyId);
void AnnounceRelease(IThing& thing);
void LeaveWorld(const IThing& thing);

/// Overwrites the record with bytes of exactly its size.
template <class Record>
bool Assign(Record& record, Bytes bytes)
{
    const auto decoded = Decode<Record>(bytes);
    if (decoded)
        record = *decoded;
    return decoded.has_value();
}

} // namespace things

/// A thing without parts whose whole state is one context, the same for its owner and the public. Each class of
/// thing overrides what it does otherwise. Things are made with `std::make_shared`.
template <class Interface, class Context>
class TThing : public Interface {
public:
    /// Readies the thing once it holds its context; a class that needs more hides this one.
    bool Create() const { return true; }

    const IThingClass* GetThingClass() const final { return &m_class; }
    uint8_t GetEventSrcTypeID() const final { return m_sourceType; }

    bool OnSetPrivateContext(Bytes context) final { return things::Assign(m_context, context); }
    bool OnSetPublicContext(Bytes context) override { return things::Assign(m_context, context); }

    int OnCommand(unsigned, Bytes) final { return 0; }
    void OnMessage(unsigned id, Bytes data = {}) override { things::FireVoteThenAction(*this, id, data); }
    void OnResponse(unsigned id, Bytes data = {}) override { things::FireResponse(*this, id, data); }

    bool AddPart(std::unique_ptr<IThingPart>&&) override { return false; }
    bool RemovePart(unsigned) override { return false; }
    IThingPart* GetPart(unsigned) const override { return nullptr; }

    int SetPropNum(int id, int value, int flags) override
    {
        StoreProperty(id, value, flags);
        return value;
    }
    int GetPropNum(int id) const override { return ReadProperty(m_context, id).value_or(-1); }
    int SetPropStr(int, std::string_view) final { return -1; }
    std::optional<std::string_view> GetPropStr(int) const override { return std::nullopt; }

    void Release() final
    {
        if (std::exchange(m_released, true))
            return;
        const auto keepAlive = this->shared_from_this();
        Dismantle();
    }

protected:
    TThing(ThingClassId classId, en_Src_Type_ID sourceType) : m_sourceType(sourceType)
    {
        m_class.SetThingClass(classId);
    }

    /// The steps of `Release`, run once.
    virtual void Dismantle()
    {
        things::AnnounceRelease(*this);
        things::LeaveWorld(*this);
    }

    /// Answers whether the value changed.
    bool StoreProperty(int id, int value, int flags)
    {
        if (!IsWritableProperty(m_context, id) || ReadProperty(m_context, id) == value)
            return false;
        WriteProperty(m_context, id, value);
        if (flags & kAnnounceChange)
            things::AnnounceProperty(*this, id);
        return true;
    }

    CThingClass m_class;
    Context m_context{};

private:
    en_Src_Type_ID m_sourceType;
    bool m_released = false;
};
