// The desktop's menu-style layouts.

#include "core/Log.h"
#include "ui/DesignArea.h"
#include "ui/XDesktop.h"

#include <algorithm>
#include <numeric>

namespace {

using Items = std::span<const engine::Ref<engine::Node>>;

// Lies between the lines of both grid layouts, and between the windows within a column of
// AlignItemsInRows.
constexpr float kGridGap = 5;

// The size as drawn, so that a scaled window takes up its real room in a layout.
engine::Size ScaledSize(const engine::Node& node)
{
    return {node.contentSize().width * node.scaleX(), node.contentSize().height * node.scaleY()};
}

/// The centres of lengths that lie in a row around 0, with a gap between neighbours.
std::vector<float> CentresAroundZero(std::vector<float> lengths, float gap)
{
    // Lengths 10, 20 and 30 with a gap of 5 take up 70, so the first edge is at -35 and the
    // centres come to -30, -10 and 20. The signed size matters for an empty list, where an
    // unsigned size less one would wrap round; the result is then empty.
    float edge = -(std::accumulate(lengths.begin(), lengths.end(), 0.0f) + gap * (std::ssize(lengths) - 1)) / 2;
    for (float& place : lengths) {
        const float length = place;
        place = edge + length / 2;
        edge += length + gap;
    }
    return lengths;
}

std::vector<float> Lengths(Items items, float engine::Size::*side)
{
    std::vector<float> lengths;
    for (const auto& item : items)
        lengths.push_back(ScaledSize(*item).*side);
    return lengths;
}

/// Cuts the items into lines of the given sizes; nothing unless they fill their lines exactly.
std::optional<std::vector<Items>> CutIntoLines(Items items, std::span<const unsigned> sizes)
{
    std::vector<Items> lines;
    while (!items.empty()) {
        // Five items with sizes 2 and 3 make two lines. With 2 and 2 the sizes run out, the next
        // counts as 0 and the result is nothing; with 2 and 4 the second line asks for more than
        // the three items left. A size of 0 is refused too, as it would never use up the items.
        const size_t size = lines.size() < sizes.size() ? sizes[lines.size()] : 0;
        if (size == 0 || size > items.size())
            return std::nullopt;
        // The lines are views into the given list, not copies, so the list must not change while
        // they are in use.
        lines.push_back(items.first(size));
        items = items.subspan(size);
    }
    return lines;
}

std::vector<float> LineCentres(const std::vector<Items>& lines, float engine::Size::*side)
{
    std::vector<float> thicknesses;
    // A line is as thick as its largest item. Taking the maximum needs at least one item, which
    // CutIntoLines ensures by refusing empty lines.
    for (const Items line : lines)
        thicknesses.push_back(std::ranges::max(Lengths(line, side)));
    return CentresAroundZero(thicknesses, kGridGap);
}

} // namespace

void XDesktop::AlignItemsVerticallyWithPadding(float padding)
{
    const auto centres = CentresAroundZero(Lengths(children(), &engine::Size::height), padding);
    // Negated because y counts upwards: the first child has the lowest centre value and so ends up
    // on top.
    for (size_t i = 0; i < centres.size(); ++i)
        children()[i]->setPosition({0, -centres[i]});
}

void XDesktop::AlignItemsHorizontallyWithPadding(float padding)
{
    const auto centres = CentresAroundZero(Lengths(children(), &engine::Size::width), padding);
    for (size_t i = 0; i < centres.size(); ++i)
        children()[i]->setPosition({centres[i], 0});
}

void XDesktop::AlignItemsInColumns(std::span<const unsigned> perRow)
{
    const auto rows = CutIntoLines(children(), perRow);
    // If the counts do not fit the children, every window stays where it was.
    if (!Verify(rows.has_value()))
        return;
    const auto centres = LineCentres(*rows, &engine::Size::height);
    for (size_t row = 0; row < rows->size(); ++row) {
        const Items items = (*rows)[row];
        // Windows are spread evenly over the design width, whatever their own widths: three of
        // them get a step of a quarter and stand at -1/4, 0 and +1/4 of the width. Wide ones can
        // overlap.
        const float step = kDesignWidth / (items.size() + 1);
        for (size_t i = 0; i < items.size(); ++i)
            items[i]->setPosition({step * (i + 1) - kDesignWidth / 2, -centres[row]});
    }
}

void XDesktop::AlignItemsInRows(std::span<const unsigned> perColumn)
{
    const auto columns = CutIntoLines(children(), perColumn);
    if (!Verify(columns.has_value()))
        return;
    const auto centres = LineCentres(*columns, &engine::Size::width);
    for (size_t column = 0; column < columns->size(); ++column) {
        const Items items = (*columns)[column];
        // Within a column the windows are stacked by their own heights, unlike the even spread
        // within a row of AlignItemsInColumns.
        const auto heights = CentresAroundZero(Lengths(items, &engine::Size::height), kGridGap);
        for (size_t i = 0; i < items.size(); ++i)
            items[i]->setPosition({centres[column], -heights[i]});
    }
}
