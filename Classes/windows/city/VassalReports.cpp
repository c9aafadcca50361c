/*
 * Decodes the master and prison reports from raw bytes, giving nothing when the bytes or the cell
 * number do not fit.
 */
#include "windows/city/VassalReports.h"

#include <algorithm>

std::optional<SMasterReport> ReadMasterReport(Bytes payload)
{
    const auto masters = DecodeArray<SMasterSenceContext>(payload);
    if (!masters)
        return std::nullopt;
    SMasterReport report;
    if (!masters->empty())
        report.master = masters->front();
    return report;
}

std::optional<std::vector<SSubordinateSenceContext>> ReadPrisonCells(Bytes payload)
{
    auto cells = DecodeArray<SSubordinateSenceContext>(payload);
    // Surplus records are cut off: five would leave the first three.
    if (cells && cells->size() > kPrisonCells)
        cells->resize(kPrisonCells);
    return cells;
}

std::optional<SSubordinateSenceContext> ReadGeneralOfCell(Bytes payload, int cell)
{
    constexpr size_t kSize = sizeof(SSubordinateSenceContext);
    if (cell < 0 || cell >= kPrisonCells || payload.size() / kSize > kPrisonCells)
        return std::nullopt;
    // subspan must not start past the end; a cell beyond the data gets an empty span instead.
    return DecodeHead<SSubordinateSenceContext>(
        payload.subspan(std::min(payload.size(), static_cast<size_t>(cell) * kSize)));
}
