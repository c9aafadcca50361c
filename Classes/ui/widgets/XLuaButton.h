/*
 * Joins the look of a button to the script calls of XLuaWindow, with touch handlers that serve
 * both.
 */
#pragma once

#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/XLuaWindow.h"

/// A push button whose touches call Lua functions.
class XLuaButton : public XLuaWindow, public ButtonFace {
public:
    // ButtonFace receives this same object as its window. XLuaWindow must stay first in the base
    // list, so that the window is constructed before ButtonFace gets it.
    XLuaButton() : ButtonFace(static_cast<XWindow&>(*this)) {}
    static engine::Ref<XLuaButton> Create() { return engine::make<XLuaButton>(); }

    WndType GetWindowType() const override { return WndType::LuaButton; }

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
};
