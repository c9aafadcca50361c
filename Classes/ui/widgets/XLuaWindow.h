#pragma once

#include "ui/XWindow.h"

/// A window whose touches call global Lua functions, with the window as argument, in place of its handlers.
class XLuaWindow : public XWindow {
public:
    static engine::Ref<XLuaWindow> Create() { return engine::make<XLuaWindow>(); }

    WndType GetWindowType() const override { return WndType::LuaWindow; }

    /// An empty name calls nothing. The first is called even while the window is disabled.
    void RegisterTouchBeganScriptFunction(std::string_view name) { m_beganFunction = name; }
    void RegisterTouchEndedScriptFunction(std::string_view name) { m_endedFunction = name; }
    void RegisterTouchCancelScriptFunction(std::string_view name) { m_cancelFunction = name; }

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;

private:
    void Call(const std::string& function);

    std::string m_beganFunction;
    std::string m_endedFunction;
    std::string m_cancelFunction;
};
