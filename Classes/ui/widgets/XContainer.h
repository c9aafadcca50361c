#pragma once

#include "ui/XPanel.h"

/// A plain window that groups widgets. Rows, cards and pages derive from it.
class XContainer : public XPanel {
public:
    static engine::Ref<XContainer> Create() { return engine::make<XContainer>(); }

    WndType GetWindowType() const override { return WndType::Container; }
};
