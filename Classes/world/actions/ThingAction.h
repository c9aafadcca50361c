#pragma once

#include "IEventServer.h"
#include "world/Lord.h"

/// The base of the handlers of what the server does to a thing. A handler drops what it cannot use without a word.
class CThingAction : public IEventActionListener {
public:
    void OnAction(const IEvent& event) final
    {
        if (IThing* thing = event.GetSrcPointer().As<IThing>())
            Apply(*thing, event.GetContext());
    }

private:
    virtual void Apply(IThing& thing, Bytes data) const = 0;
};

/// The same for an action on one part; a thing without that part ignores it.
template <class Part>
class TPartAction : public CThingAction {
    void Apply(IThing& thing, Bytes data) const final
    {
        if (Part* part = PartOf<Part>(&thing))
            ApplyTo(thing, *part, data);
    }

    virtual void ApplyTo(IThing& master, Part& part, Bytes data) const = 0;
};

/// Fires a response whose source is not the thing itself but one of its records, or nothing.
void FireResponse(EventId id, en_Src_Type_ID type, EventSource source = {}, Bytes data = {});

/// The records of a list; none when the bytes are not a whole number of them.
template <class Record>
std::vector<Record> RecordsOf(Bytes data)
{
    return DecodeArray<Record>(data).value_or(std::vector<Record>());
}
