#pragma once

#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XStaticBitmap.h"

/// A picture that sends interact requests when touched.
class XLinkStaticBitmap : public TLinkWidget<XStaticBitmap> {
public:
    static engine::Ref<XLinkStaticBitmap> Create() { return engine::make<XLinkStaticBitmap>(); }

    WndType GetWindowType() const override { return WndType::LinkStaticBitmap; }
};
