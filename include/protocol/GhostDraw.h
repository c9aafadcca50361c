#pragma once

#include "protocol/Wire.h"

// The ghost draw: jars broken for silver, or with the luck hammer for gold as well, to win hero souls.

/// The two kinds of soul that the jars hold.
namespace SoulKind {
enum : uint8_t { None = 0, Blue = 1, Purple = 2 };
}

/// What a big-jar result says about the draw that it answers.
namespace GhostDrawKind {
enum : uint8_t { Plain = 1, LuckHammer = 2 };
}

/// The VIP privileges that the ghost draw asks for.
namespace GhostDrawVip {
enum : uint32_t { LuckHammer = 0x20, BigJar = 0x4000 };
}

/// The number of small jars, and of amounts in a single-jar result.
inline constexpr int kGhostJars = 5;

#pragma pack(push, 1)
/// The prices of the ghost draw.
struct SGhostTreasuryInit {
    int32_t blueSilver;
    int32_t purpleSilver;
    int32_t blueHammerGold;
    int32_t purpleHammerGold;
    /// Both prices are multiplied by it for the big jar.
    int32_t bigJarFactor;
};

/// The result of a single-jar draw: the five amounts that the jars held, and which of them was won.
struct SGhostDrawResultInfo {
    uint8_t unused;
    uint8_t soulKind;
    uint8_t wonIndex;
    int32_t amounts[kGhostJars];
};

/// The result of a big-jar draw.
struct SBatchGhostResult {
    uint8_t drawKind;
    uint8_t soulKind;
    int32_t amount;
};
#pragma pack(pop)
static_assert(sizeof(SGhostTreasuryInit) == 20);
static_assert(sizeof(SGhostDrawResultInfo) == 23);
static_assert(sizeof(SBatchGhostResult) == 6);
