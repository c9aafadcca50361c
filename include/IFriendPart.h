#pragma once

#include "IThingPart.h"
#include "protocol/Friends.h"

/// A friend as the client keeps it.
struct SFriendContext {
    int32_t id;
    int32_t head;
    FixedText<36> name;
    int32_t level;
    int32_t sex;
    int32_t vipLevel;
    int32_t country;
    int32_t occupation;
    int32_t officialTitle;
    int32_t online; ///< Above 0 while online.
};
static_assert(sizeof(SFriendContext) == 72);

/// The lord's lists of other lords, one for each `FriendKind`.
class IFriendPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Friend;

    /// False when that list holds the friend already.
    virtual bool AddFriend(int kind, const SFriendClientContext& entry) = 0;
    virtual bool RemoveFriend(int kind, int id) = 0;
    virtual int GetFriendNum(int kind) const = 0;
    /// Null past the end; valid until the list changes.
    virtual const SFriendContext* GetFriendInfo(int kind, int index) const = 0;
    /// Updates the friend in every list.
    virtual void Refresh(const SRefreshFriendContext& news) = 0;
    virtual bool IsExist(int kind, int id) const = 0;
    /// Those online first, then by level, then by name, each from the greatest down.
    virtual void Sort(int kind) = 0;
};
