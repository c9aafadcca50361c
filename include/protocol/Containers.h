#pragma once

#include "protocol/Wire.h"

#include <cstdint>

// The bodies of the container messages. Opening and closing carry only the 32-bit container id; a slot update
// carries that id and then any number of `SContainerSlot`s.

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
