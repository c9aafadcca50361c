#pragma once

#include "protocol/Wire.h"

/// The lists in which a lord keeps other lords.
namespace FriendKind {
enum : int { Friend = 1, Enemy = 2, Blacklist = 3 };
}

constexpr int kFriendKinds[] = {FriendKind::Friend, FriendKind::Enemy, FriendKind::Blacklist};

#pragma pack(push, 1)
struct SFriendClientContext {
    int32_t id;
    int32_t head;
    FixedText<33> name;
    uint8_t level;
    uint8_t sex;
    uint8_t vipLevel;
    uint8_t country;
    uint8_t occupation;
    uint8_t officialTitle;
    uint8_t online;
};

/// `Action::FriendList`: this, then `count` friends.
struct SFriendListHead {
    uint8_t kind;
    uint8_t count;
};

/// `Action::AddFriend`.
struct SFriendAdded {
    uint8_t kind;
    SFriendClientContext entry;
};

/// `Command::AddFriend`: the lord named goes onto that list, a friend or the blacklist.
struct SAddFriend {
    FixedText<36> name;
    int32_t kind;
};

/// `Command::DelFriend` and `Action::DelFriend`.
struct SDelFriend {
    int32_t id;
    int32_t kind;
};

/// `Action::RefreshFriendData`: a 16-bit count, then that many of these.
struct SRefreshFriendContext {
    int32_t id;
    uint8_t level;
    uint8_t vipLevel;
    uint8_t officialTitle;
    uint8_t online;
};
#pragma pack(pop)
static_assert(sizeof(SFriendClientContext) == 48);
static_assert(sizeof(SFriendListHead) == 2);
static_assert(sizeof(SFriendAdded) == 49);
static_assert(sizeof(SAddFriend) == 40);
static_assert(sizeof(SDelFriend) == 8);
static_assert(sizeof(SRefreshFriendContext) == 8);
