#pragma once

#include "IThingPart.h"
#include "protocol/Mail.h"

/// One mail: at first only what the inbox lists, and detailed once its body has arrived.
class IMail {
public:
    virtual ~IMail() = default;

    virtual int GetID() const = 0;
    /// A `MailClass`; one of `MailClass::SystemRes` is a `CMailSysRes`.
    virtual int GetClass() const = 0;
    virtual bool SetSimpleInfo(Bytes record) = 0;
    virtual bool SetDetailedInfo(Bytes record) = 0;
    virtual bool IsDeatailed() const = 0;
    /// A `MailProp`; -1 for an unknown id.
    virtual int GetPropNum(int id) const = 0;
    /// A `MailProp`; empty for an unknown id.
    virtual std::string_view GetPropStr(int id) const = 0;
};

/// The lord's inbox.
class IMailPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Mail;

    /// A mail made from its simple record, not added yet; null when class or record are wrong.
    virtual std::unique_ptr<IMail> CreatMail(int mailClass, Bytes record) const = 0;
    /// False when a mail with that id is held.
    virtual bool AddMail(std::unique_ptr<IMail> mail) = 0;
    virtual bool RemoveMail(int id) = 0;
    virtual int GetMailNum() const = 0;
    virtual IMail* GetMailByIndex(int index) const = 0;
    virtual IMail* GetMail(int id) const = 0;
    /// Oldest first.
    virtual void Sort() = 0;
};
