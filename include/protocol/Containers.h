#pragma once

#include "protocol/Wire.h"

#include <cstdint>

/// Sub ids of the container messages.
namespace ContainerMsg {
enum Id : uint8_t {
    Move = 0,    ///< To the server: `SContainerMove`.
    AddAll = 1,  ///< To the server: `SContainerAddAll`.
    Destroy = 2, ///< To the server: `SContainerDestroy`.
    Update = 4,  ///< To the client: the 32-bit container id, then `SContainerSlot`s.
    Open = 5,    ///< To the server: the 32-bit container id.
    Close = 6,   ///< To the server: the 32-bit container id.
    Use = 7,     ///< To the server: `SContainerUse`.
    Resize = 8,  ///< To the client: `SContainerResize`.
};
}

/// No inventory of the game comes near this; a larger size is a broken message.
constexpr int kMaxContainerSize = 4096;

#pragma pack(push, 1)

/// What one slot holds now.
struct SContainerSlot {
    Uid uid; ///< All ones empties the slot.
    int32_t slot;
    int32_t locked;
    int32_t number;
};
static_assert(sizeof(SContainerSlot) == 20);

struct SContainerResize {
    uint32_t containerId;
    int32_t size;
};
static_assert(sizeof(SContainerResize) == 8);

struct SContainerMove {
    uint32_t targetId;
    int32_t targetSlot; ///< -1 leaves the choice to the server.
    Uid uid;
    int32_t number;
    uint32_t sourceId;
    int32_t sourceSlot;
};
static_assert(sizeof(SContainerMove) == 28);

struct SContainerAddAll {
    uint32_t targetId;
    uint32_t sourceId;
};
static_assert(sizeof(SContainerAddAll) == 8);

struct SContainerDestroy {
    Uid uid;
    uint32_t containerId;
    int32_t slot;
};
static_assert(sizeof(SContainerDestroy) == 16);

struct SContainerUse {
    uint32_t containerId;
    int32_t slot;
};
static_assert(sizeof(SContainerUse) == 8);

#pragma pack(pop)
