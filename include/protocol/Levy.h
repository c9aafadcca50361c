#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// The city's levy as the server reports it. Values A, B and C are the server's own figures, shown as they come.
struct SLevyInfo {
    int32_t valueA;
    int32_t forcedLevyGold;
    int32_t areaRate; ///< percent: 100 ordinary, 150 rich, anything else barren
    int32_t valueB;
    int32_t percentC;
};
#pragma pack(pop)
static_assert(sizeof(SLevyInfo) == 20);

/// The two answers of a political discussion, as they are sent.
namespace DiscussAnswer {
enum : int32_t { A = 1, B = 2 };
}
