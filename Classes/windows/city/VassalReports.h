#pragma once

#include "protocol/Vassals.h"

#include <optional>
#include <vector>

/// The prison cells of a main city, each holding at most one defeated general.
inline constexpr int kPrisonCells = 3;

/// Report 22: a whole number of master records, of which the first counts.
struct SMasterReport {
    std::optional<SMasterSenceContext> master; ///< none in an empty report
};

/// Nothing unless the report is a whole number of master records.
std::optional<SMasterReport> ReadMasterReport(Bytes payload);

/// Report 23 as the main city reads it: the records of the cells in cell order, at most one per cell. Nothing unless
/// the report is a whole number of records.
std::optional<std::vector<SSubordinateSenceContext>> ReadPrisonCells(Bytes payload);

/// Report 23 as the window of one cell reads it: that cell's record, when the report names no more records than
/// there are cells and holds the cell's record whole. Bytes after the last whole record are not read.
std::optional<SSubordinateSenceContext> ReadGeneralOfCell(Bytes payload, int cell);
