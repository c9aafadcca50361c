#pragma once

#include "ui/XWindow.h"

/// A picture, which is the window's background.
class XStaticBitmap : public XWindow {
public:
    static engine::Ref<XStaticBitmap> Create() { return engine::make<XStaticBitmap>(); }

    WndType GetWindowType() const override { return WndType::StaticBitmap; }
    void OnActivate(bool) override {}

    /// A transparent picture lets touches through.
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    bool IsTransparent(engine::Point) const override { return m_transparent; }

    /// Scales the picture, about its anchor, to that many points.
    void SetScale(int width, int height);

private:
    bool m_transparent = false;
};
