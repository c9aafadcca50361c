#pragma once

#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XViewbox.h"

/// A cell that sends interact requests when touched. Without a grid it ignores the end of a touch.
class XLinkViewBox : public TLinkWidget<XViewbox> {
public:
    using TLinkWidget::TLinkWidget;
    static engine::Ref<XLinkViewBox> Create(XViewBoxs* grid = nullptr) { return engine::make<XLinkViewBox>(grid); }

    WndType GetWindowType() const override { return WndType::LinkViewBox; }

    void OnTouchEnded(const engine::Touch& touch) override
    {
        if (IsEnabled() && SelectInGrid())
            TLinkWidget::OnTouchEnded(touch);
    }
};
