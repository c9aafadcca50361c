#pragma once

#include "protocol/Wire.h"

namespace NineGirdProp {
enum : int {
    Name = 0, ///< A text.
    Id = 1,
    Level = 2,
    InBattle = 4, ///< 1 for the formation that fights.

    // Carried for the server.
    Spare3 = 3,
    Spare5 = 5,
};
}

/// Cells of a formation, and with that the number of grid positions.
constexpr int kNineGirdCells = 9;

/// The grid position of each cell, row by row as the formation window shows them.
constexpr int kNineGirdCellOrder[kNineGirdCells] = {6, 3, 0, 7, 4, 1, 8, 5, 2};

#pragma pack(push, 1)
struct SNineGirdCell {
    int32_t gridId;
    uint8_t opened;
    uint8_t usable;
    int32_t heroId; ///< The hero's database id; 0 for none.

    bool IsOpen() const { return opened && usable; }
};

/// One formation; `Action::NineGird` carries a list of them.
struct SNineGirdRecord {
    FixedText<33> name;
    int32_t id;
    int32_t level;
    int32_t prop3;
    int32_t inBattle;
    SNineGirdCell cells[kNineGirdCells];
    uint16_t prop5;
    uint16_t reserved;
};
#pragma pack(pop)
static_assert(sizeof(SNineGirdCell) == 10);
static_assert(sizeof(SNineGirdRecord) == 143);
