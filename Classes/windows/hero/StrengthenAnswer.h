#pragma once

#include "protocol/Compose.h"

#include <optional>

/// The server's answer to a strengthening: its code, and the whole record when the strengthening was done.
struct SStrengthenAnswer {
    uint16_t code = StrengthenCode::Done;
    /// Only with the code of work done, and only when the record is whole.
    std::optional<SStrengthenResult> result;
};

/// Nothing for an answer about another kind of work or too short for its code; bytes after the record are not read.
std::optional<SStrengthenAnswer> ReadStrengthenAnswer(Bytes payload);
