#pragma once

#include "world/parts/Part.h"

/// The base of a record that belongs to a lord and whose context, private or public, is one whole `Record`.
template <class Interface, class Record>
class TLordRecord : public Interface {
public:
    bool Create(IThing* master)
    {
        if (!IsLord(master))
            return false;
        m_master = master;
        return true;
    }

    IThing* GetMaster() const final { return m_master; }
    bool OnGetPublicContext(Buffer& out) const final { return OnGetPrivateContext(out); }
    bool OnSetPublicContext(Bytes context) final { return OnSetPrivateContext(context); }

    bool OnGetPrivateContext(Buffer& out) const final
    {
        out = Pack(m_record);
        return true;
    }

    bool OnSetPrivateContext(Bytes context) final
    {
        const auto record = Decode<Record>(context);
        if (record)
            m_record = *record;
        return record.has_value();
    }

protected:
    Record m_record{};

private:
    IThing* m_master = nullptr;
};

/// A new record of that lord; null when the master is no lord.
template <class Class>
std::unique_ptr<Class> MakeLordRecord(IThing* master)
{
    auto record = std::make_unique<Class>();
    return record->Create(master) ? std::move(record) : nullptr;
}
