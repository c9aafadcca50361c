#pragma once

#include "protocol/Wire.h"

// The payloads of MainId::Login, named after their LoginMsg.

using AccountName = FixedText<21>;
using AccountPassword = FixedText<17>;
using LordName = FixedText<21>;

/// SGameServerRecord::state of a server that takes players; any other value means maintenance.
inline constexpr int32_t kGameServerOpen = 2;
/// SGameServerRecord::age of a server that is marked as new.
inline constexpr int32_t kGameServerNew = 2;

#pragma pack(push, 1)

struct SRegister {
    AccountName name;
    AccountPassword password;
    AccountPassword passwordAgain;
};
static_assert(sizeof(SRegister) == 55);

struct SLoginByName {
    AccountName name;
    AccountPassword password;
};
static_assert(sizeof(SLoginByName) == 38);

struct SLoginBySdk {
    AccountName user;
};
static_assert(sizeof(SLoginBySdk) == 21);

/// Answers the three above. A user id below 1 is a refusal, which an error text explains.
struct SLoginResult {
    int32_t userId;
};
static_assert(sizeof(SLoginResult) == 4);

struct SSystemRegisterResult {
    int32_t userId;
    uint8_t unused[16];
};
static_assert(sizeof(SSystemRegisterResult) == 20);

/// One entry of LoginMsg::ServerList.
struct SGameServerRecord {
    int32_t id;
    FixedText<36> name;
    uint32_t ipType;
    FixedText<32> address;
    int32_t port;
    int32_t state;
    int32_t age;
    int32_t spare1;
    int32_t spare2;
    int32_t sortKey; ///< higher comes first
};
static_assert(sizeof(SGameServerRecord) == 100);

struct SEnterServer {
    int32_t serverId;
};
static_assert(sizeof(SEnterServer) == 4);

/// What the login server gives the client to show to the scene server.
struct SSceneKeys {
    int32_t k1;
    int32_t k2;
    int32_t k3;

    bool operator==(const SSceneKeys&) const = default;
};

struct SConnectOrder {
    int32_t userId;
    int32_t serverId;
    SSceneKeys keys;
};
static_assert(sizeof(SConnectOrder) == 20);

struct SIntroduce {
    int32_t userId;
    SSceneKeys keys;
};
static_assert(sizeof(SIntroduce) == 16);

struct SCreateLord {
    LordName name;
    int32_t figure;     ///< 1 male warrior, 2 female warrior, 3 male schemer, 4 female schemer
    int32_t sex;        ///< 1 male, 2 female
    int32_t profession; ///< 1 warrior, 2 schemer
    int32_t country;    ///< 1 to 3
};
static_assert(sizeof(SCreateLord) == 37);

struct SSuggestedName {
    LordName name;
};
static_assert(sizeof(SSuggestedName) == 21);

struct SLordReady {
    int32_t roleId;
    int32_t roleValue; ///< only handed on to the platform SDK
    LordName name;
};
static_assert(sizeof(SLordReady) == 29);

#pragma pack(pop)
