#pragma once

#include "ui/widgets/XLuaWindow.h"

/// A script-bound window that groups widgets.
class XLuaContainer : public XLuaWindow {
public:
    static engine::Ref<XLuaContainer> Create() { return engine::make<XLuaContainer>(); }

    WndType GetWindowType() const override { return WndType::LuaContainer; }
};
