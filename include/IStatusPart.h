#pragma once

#include "IThingPart.h"
#include "protocol/Things.h"

/// A condition that lies on a lord for a time, such as being wanted.
class IStatus {
public:
    virtual ~IStatus() = default;

    /// Takes an `SStatusContext` of the status's own type.
    virtual bool Create(Bytes record) = 0;
    virtual int GetStatusID() const = 0;
    /// A `StatusType`.
    virtual int GetTypeID() const = 0;
    virtual bool IsHealth() const = 0;
    /// As the server sent it.
    virtual int GetLeftTime() const = 0;
};

/// A lord's statuses in the order of their coming, at most one of each type.
class IStatusPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Status;

    /// A status for an `SStatusContext`, not yet added; null for a wrong length or an unknown type.
    virtual std::unique_ptr<IStatus> CreateStatus(Bytes record) const = 0;
    /// False for null and for a type that is held already.
    virtual bool AddStatus(std::unique_ptr<IStatus> status) = 0;
    /// Take a status out and hand it back; null when it is not held.
    virtual std::unique_ptr<IStatus> RemoveStatus(const IStatus* status) = 0;
    virtual std::unique_ptr<IStatus> RemoveStatus(int typeId) = 0;
    virtual int GetStatusNum() const = 0;
    virtual IStatus* GetStatusByIndex(int index) const = 0;
    virtual IStatus* GetStatus(int typeId) const = 0;
};
