#pragma once

#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XContainer.h"

/// A container that sends interact requests when touched.
class XLinkContainer : public TLinkWidget<XContainer> {
public:
    static engine::Ref<XLinkContainer> Create() { return engine::make<XLinkContainer>(); }

    WndType GetWindowType() const override { return WndType::LinkContainer; }
};
