/*
 * Declares handlers without state for server actions on a lord's friends and mail. The part
 * handlers are entered through TPartAction, which calls ApplyTo only after it has found the part
 * on the event's source, so the reference they get is there to use. The last one derives from
 * CThingAction directly and needs no particular part.
 */
#pragma once

// Friends, mail, and the look at another lord.

#include "IFriendPart.h"
#include "IMailPart.h"
#include "world/actions/ThingAction.h"

class CFriendList_CSC final : public TPartAction<IFriendPart> {
    void ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const override;
};

class CAddFriend_CSC final : public TPartAction<IFriendPart> {
    void ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const override;
};

class CDelFriend_CSC final : public TPartAction<IFriendPart> {
    void ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const override;
};

class CRefreshFriendData_CSC final : public TPartAction<IFriendPart> {
    void ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const override;
};

// The part goes unnamed because ApplyTo takes no use of it, yet a thing without a mail part still
// ignores this result.
class CSendMailResult_CSC final : public TPartAction<IMailPart> {
    void ApplyTo(IThing& lord, IMailPart&, Bytes data) const override;
};

class CMailSimpleData_CSC final : public TPartAction<IMailPart> {
    void ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const override;
};

class CMailDetailed_CSC final : public TPartAction<IMailPart> {
    void ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const override;
};

class CMailAdd_CSC final : public TPartAction<IMailPart> {
    void ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const override;
};

class CMailDel_CSC final : public TPartAction<IMailPart> {
    void ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const override;
};

class CLookAtActor_CSC final : public CThingAction {
    void Apply(IThing& lord, Bytes data) const override;
};
