#pragma once

#include "EventSource.h"
#include "IThingPart.h"
#include "protocol/Sciences.h"

/// One science of the lord. Its context is an `SScienceRecord`.
class IScience : public IEventSource {
public:
    virtual IThing* GetMaster() const = 0;
    virtual std::string_view GetName() const = 0;
    /// Only the level can be written.
    virtual void SetPropNum(int id, int value) = 0;
    /// A `ScienceProp`; -1 for an unknown id.
    virtual int GetPropNum(int id) const = 0;
    virtual bool OnGetPrivateContext(Buffer& out) const = 0;
    virtual bool OnGetPublicContext(Buffer& out) const = 0;
    virtual bool OnSetPrivateContext(Bytes context) = 0;
    virtual bool OnSetPublicContext(Bytes context) = 0;
};

/// The lord's sciences, in ascending order of id.
class ISciencePart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Science;

    /// An empty science of this lord, to be filled and then added.
    virtual std::unique_ptr<IScience> CreateScience() const = 0;
    virtual int GetScienceNum() const = 0;
    virtual IScience* GetScienceByIndex(int index) const = 0;
    virtual IScience* GetScience(int id) const = 0;
    /// False when a science with that id is held.
    virtual bool AddScience(std::unique_ptr<IScience> science) = 0;
    /// Hands the science over to the caller; null when it is not held.
    virtual std::unique_ptr<IScience> RemoveScience(int id) = 0;
    virtual std::unique_ptr<IScience> RemoveScience(const IScience* science) = 0;
};
