#pragma once

#include "protocol/Yamen.h"
#include "server/Lord.h"

#include <set>
#include <vector>

namespace server {

/// What the yamen keeps for one lord: whom it pursues and whom it has arrested.
struct YamenBook {
    std::set<int32_t> pursued;
    std::vector<SArrestedContext> arrested;
    Time killValueEnds{}; ///< the lord's kill value lasts until then; 0 until first asked
};

} // namespace server
