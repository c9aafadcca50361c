#pragma once

#include "protocol/Rankings.h"

#include <optional>
#include <vector>

/// The server's answer to a ranking request, read as the ranking window takes it: a short answer still names a
/// country and an own place.
struct SRankListAnswer {
    int32_t country = 0;  ///< 0 when the answer is too short for it
    int32_t ownPlace = 0; ///< 0 when the answer is too short for it
    /// Nothing unless the head is whole and a whole number of rows follows it.
    std::optional<std::vector<SSortItemContext>> rows;
};

SRankListAnswer ReadRankListAnswer(Bytes payload);
