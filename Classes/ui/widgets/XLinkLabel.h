#pragma once

#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XLabel.h"

/// A label that sends interact requests when touched.
class XLinkLabel : public TLinkWidget<XLabel> {
public:
    static engine::Ref<XLinkLabel> Create() { return engine::make<XLinkLabel>(); }

    WndType GetWindowType() const override { return WndType::LinkLabel; }
};
