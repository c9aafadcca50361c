#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// The payload of the music response (source type music, no source), fired when the player flips one of the two
/// sound switches, for whoever plays the music.
struct SMusicNotice {
    enum What : int32_t { kBackgroundMusic = 1, kSoundEffects = 2 };
    enum Operation : int32_t { kSwitchedOn = 1, kSwitchedOff = 2 };

    int32_t what;
    int32_t operation;
};
#pragma pack(pop)
static_assert(sizeof(SMusicNotice) == 8);
