#pragma once

#include "engine/Layer.h"
#include "ui/XWindow.h"

#include <functional>
#include <span>
#include <string_view>

/// A scene's one container of windows, and the place where touches enter them. It stretches the design
/// area over the screen, and takes only main windows as children.
class XDesktop : public engine::Layer {
public:
    /// A new desktop becomes the window manager's active one.
    XDesktop();
    ~XDesktop() override;
    static engine::Ref<XDesktop> Create();

    /// The active window is the one that got the last touch. Returns the previous one.
    XWindow* SetActiveWindow(XWindow* window);
    /// The same without telling either window.
    void SetActiveWindowEx(XWindow* window) { m_activeWindow = window; }
    XWindow* GetActiveWindow() const { return m_activeWindow; }

    void SetHandlerPriority(int priority) { setTouchPriority(priority); }

    /// Menu-style layouts of the windows, centred on the desktop's origin.
    void AlignItemsVertically() { AlignItemsVerticallyWithPadding(1); }
    void AlignItemsVerticallyWithPadding(float padding);
    void AlignItemsHorizontally() { AlignItemsHorizontallyWithPadding(1); }
    void AlignItemsHorizontallyWithPadding(float padding);
    /// Row by row, with that many windows in each row.
    void AlignItemsInColumns(std::span<const unsigned> perRow);
    /// Column by column, with that many windows in each column.
    void AlignItemsInRows(std::span<const unsigned> perColumn);

    void onEnter() override;
    /// A script's handler of the touches that hit no window: the phase ("began", "moved", "ended", "cancelled") and
    /// the point. Its answer to "began" decides whether the desktop claims the touch.
    using ScriptTouchHandler = std::function<bool(std::string_view phase, engine::Point point)>;
    void RegisterScriptTouchHandler(ScriptTouchHandler handler, int priority, bool swallows);
    void UnregisterScriptTouchHandler() { m_scriptTouch = nullptr; }
    bool HasScriptTouchHandler() const { return m_scriptTouch != nullptr; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void attachChild(engine::Node& child, int zOrder, int tag) override;

private:
    XWindow* ItemForTouch(const engine::Touch& touch) const;

    engine::Ref<XWindow> m_activeWindow;
    ScriptTouchHandler m_scriptTouch;
    /// The touch that went to the script's handler.
    bool m_scriptTouching = false;
};
