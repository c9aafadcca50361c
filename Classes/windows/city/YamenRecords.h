#pragma once

// The yamen's messages as records: a page of the wanted or accepted list, and the list of the arrested.

#include "protocol/Wire.h"
#include "protocol/Yamen.h"

#include <optional>
#include <vector>

namespace yamen {

/// A page of the wanted or the accepted list. A message too short for the page count counts its page as the last;
/// one whose records are broken changes the page and its count and shows no records.
struct SWantedPage {
    int page = 0;
    int pageCount = 1;
    std::optional<std::vector<SWantedContext>> records;
};

/// Nothing for a message too short for the page number.
std::optional<SWantedPage> DecodeWantedPage(Bytes payload);

/// The arrested list: the kill value and the time left to clear it, 0 when the message is too short for them, and
/// the records, none when the message is too short for its head or they are broken.
struct SArrestedList {
    int killValue = 0;
    int secondsLeft = 0;
    std::optional<std::vector<SArrestedContext>> records;
};

SArrestedList DecodeArrested(Bytes payload);

} // namespace yamen
