/*
 * Holds cells, lays them out in rows and keeps one selected cell at most. A touch on the enabled
 * grid clears the selection, and a cell that is lifted on calls back into SetSelected. The cells
 * are owned by the list, which keeps the plain pointer to the selected one valid.
 */
#include "ui/widgets/XViewBoxs.h"

#include "ui/widgets/Pictures.h"

#include <algorithm>
#include <cmath>

void XViewBoxs::SetGeometry(const SGridGeometry& geometry)
{
    m_geometry = geometry;
    // update divides by this number, so it must not be zero.
    m_geometry.columns = std::max(geometry.columns, 1);
}

void XViewBoxs::addView(XViewbox* cell)
{
    if (!cell)
        return;
    // Only the mark present now is scaled; SetSelectedPic itself just centres a later one.
    ScaleToSize(cell->GetBackGroundBitmap(), m_geometry.cell);
    ScaleToSize(cell->GetSelectedPic(), m_geometry.cell);
    cell->setContentSize(m_geometry.cell);
    m_cells.emplace_back(cell);
    addChild(cell);
}

void XViewBoxs::update()
{
    const auto& [columns, cellSize, interval, border] = m_geometry;
    const int lastRow = (GetViewBoxNum() - 1) / columns;
    // The y axis points up, so the first row gets the largest y. Five cells of 80 in two columns,
    // without interval, give a top of 160; cell 3 then stands at 80, 80.
    const float top = static_cast<float>(lastRow) * (cellSize.height + interval.height);
    int index = 0;
    for (XViewbox* cell : m_cells) {
        const engine::Size size = cell->contentSize();
        const engine::Point slot{index % columns, index / columns};
        cell->setPosition({slot.x * std::trunc(interval.width + size.width),
                           top - slot.y * std::trunc(interval.height + size.height)});
        ++index;
    }
}

void XViewBoxs::SetSelected(XViewbox* cell)
{
    if (std::ranges::none_of(m_cells, [cell](const XViewbox* own) { return own == cell; }))
        return;
    // Every mark is cleared first, so that two are never shown.
    shut();
    cell->SetSelected(true);
    m_selected = cell;
}

void XViewBoxs::shut()
{
    m_selected = nullptr;
    for (XViewbox* cell : m_cells)
        cell->SetSelected(false);
}

std::string XViewBoxs::GetSubmitContent() const
{
    return m_selected ? std::to_string(m_selected->tag()) : "-1";
}

bool XViewBoxs::OnTouchBegan(const engine::Touch& touch)
{
    if (!IsEnabled())
        return true;
    shut();
    return XWindow::OnTouchBegan(touch);
}
