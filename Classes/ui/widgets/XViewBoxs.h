#pragma once

#include "ui/widgets/Submittable.h"
#include "ui/widgets/XViewbox.h"

#include <vector>

struct SGridGeometry {
    int columns = 1;
    engine::Size cell{80, 80};
    /// The space between neighbouring cells.
    engine::Size interval{};
    /// By how much a cell's content and cover are smaller than the cell.
    int border = 6;
};

/// A grid of cells, of which one at most is selected. Every touch clears the selection; a lift on a cell selects it.
class XViewBoxs : public XWindow, public Submittable {
public:
    static engine::Ref<XViewBoxs> Create() { return engine::make<XViewBoxs>(); }

    WndType GetWindowType() const override { return WndType::ViewBoxs; }

    /// Set it before adding cells. A row holds at least one.
    void SetGeometry(const SGridGeometry& geometry);
    const SGridGeometry& GetGeometry() const { return m_geometry; }

    /// Scales the cell, its background and its selection mark to the cell size, and adds it as a child.
    void addView(XViewbox* cell);
    /// Places the cells row by row from the top left. The grid's own size stays as it is.
    void update();
    using XWindow::update;
    int GetViewBoxNum() const { return static_cast<int>(m_cells.size()); }
    const std::vector<engine::Ref<XViewbox>>& GetViewBoxsArray() const { return m_cells; }

    /// A cell of another grid is ignored.
    void SetSelected(XViewbox* cell);
    XViewbox* GetSelected() const { return m_selected; }
    /// Clears the selection.
    void shut();

    /// The selected cell's tag, or "-1".
    std::string GetSubmitContent() const override;

    bool OnTouchBegan(const engine::Touch& touch) override;

private:
    SGridGeometry m_geometry;
    std::vector<engine::Ref<XViewbox>> m_cells;
    XViewbox* m_selected = nullptr;
};
