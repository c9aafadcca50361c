#pragma once

#include "ui/widgets/Submittable.h"
#include "ui/widgets/XTapMenuItem.h"

#include <vector>

/// A bar of tabs, of which one is held.
class XTapMenu : public XWindow, public Submittable {
public:
    static engine::Ref<XTapMenu> Create() { return engine::make<XTapMenu>(); }

    WndType GetWindowType() const override { return WndType::TapMenu; }

    void AddTapMenuItem(XTapMenuItem* tab);
    void SetHoldTap(XTapMenuItem* tab);
    void SetHoldTapByTag(int tag);
    XTapMenuItem* GetHoldTap() const { return m_held.get(); }
    /// Gives every tab that TapState.
    void RefreshAllItemState(int state);

    /// The held tab, once after each change; otherwise null.
    XTapMenuItem* DoTap();
    /// Whether DoTap has reported the held tab.
    bool GetHoldTapState() const { return m_tapIsDone; }
    void SetTapIsDone(bool done) { m_tapIsDone = done; }

    /// The held tab's tag, or "-1".
    std::string GetSubmitContent() const override;

private:
    std::vector<engine::WeakRef<XTapMenuItem>> m_tabs;
    engine::WeakRef<XTapMenuItem> m_held;
    bool m_tapIsDone = false;
};
