#pragma once

#include "protocol/Vassals.h"
#include "server/Lord.h"

#include <array>
#include <optional>

namespace server {

/// The general id of a cell that holds none.
constexpr int32_t kNoFailGeneral = -1;
/// The prison of a main city has at most this many cells.
constexpr int kPrisonCells = 3;

/// Who serves whom. A lord either serves a master or keeps defeated generals in the cells of its prison.
struct Vassalage {
    bool settled = false; ///< false until the lord's first question, when its start is chosen
    std::optional<SMasterSenceContext> master;
    std::array<SSubordinateSenceContext, kPrisonCells> cells{};
};

/// The lord's relation, set up on first use: the vassal of a lord of the city when `asVassal`, else the master of
/// two of them.
Vassalage& VassalageOf(Lord& lord, bool asVassal);

} // namespace server
