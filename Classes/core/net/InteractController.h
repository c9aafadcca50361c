#pragma once

#include "IInteractClient.h"

#include <cstdint>

class CDataArchive;

/// Packs interact requests and sends them on the scene link.
class CInteractController {
public:
    using Pairs = std::span<const SInteractPair>;

    /// True when the request was packed and sent. `extra` goes at the end of its first section.
    bool RequestUrl(std::string_view url, Pairs extra = {}) { return SendToServer(1, url, extra); }
    bool SendToServer(uint16_t count, std::string_view url, Pairs extra = {});

    /// False for an empty text, a pair without '=', or a request that does not fit the archive.
    static bool PackRequest(CDataArchive& archive, std::string_view url, Pairs extra = {});

    // Reserved: tasks are handled by commands of the lord.
    bool RequestTask(int, int) { return true; }
    bool RequestDeleteTask(int, int) { return true; }
    bool ShareTask(int) { return true; }
};
