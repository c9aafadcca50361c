#pragma once

#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"

class XTapMenu;

namespace TapState {
enum : int { Held = 0, NotHeld = 1 };
}

/// One of a tab's two looks: a caption on a background, each centred until it is given a position.
class XTapLook : public XWindow {
public:
    explicit XTapLook(int backgroundZOrder);

    XLabel* GetLabel() const { return m_label; }
    /// Shows a GBK caption.
    void SetLabel(std::string_view text, float scale = 1);
    void SetLabelBg(engine::Sprite* sprite);
    void SetLabelPosition(engine::Point position);
    void SetLabelBgPosition(engine::Point position);

private:
    engine::Point PlaceOrCentre(engine::Point position) const;

    engine::Ref<XLabel> m_label;
    engine::Ref<engine::Sprite> m_labelBg;
    engine::Point m_labelPosition;
    engine::Point m_labelBgPosition;
    int m_backgroundZOrder;
};

/// A tab of an XTapMenu. "Hold" names its look while it is the held tab, "Active" its look while it can be picked.
class XTapMenuItem : public XWindow {
public:
    XTapMenuItem();
    static engine::Ref<XTapMenuItem> Create() { return engine::make<XTapMenuItem>(); }

    WndType GetWindowType() const override { return WndType::TapMenuItem; }

    /// Takes a TapState.
    void SetTapMenuItemState(int state);
    int GetTapMenuItemState() const { return m_state; }
    /// Becomes a child of the bar, and belongs to it.
    void AddToMenu(XTapMenu* menu);
    void SetTapMenu(XTapMenu* menu);

    XTapLook* GetHoldWnd() const { return m_hold; }
    XLabel* GetHoldWndLabel() const { return m_hold->GetLabel(); }
    void SetHoldWndPos(const engine::Rect& rect) { m_hold->SetWindowPos(rect); }
    /// Each shows a GBK caption.
    void SetHoldWndLabel(std::string_view text, float scale = 1) { m_hold->SetLabel(text, scale); }
    void SetHoldWndLabelBg(engine::Sprite* sprite) { m_hold->SetLabelBg(sprite); }
    void SetHoldWndLabelPosition(engine::Point position) { m_hold->SetLabelPosition(position); }
    void SetHoldWndLabelBgPosition(engine::Point position) { m_hold->SetLabelBgPosition(position); }
    void SetHoldLabelFontFile(std::string_view file) { GetHoldWndLabel()->setFontFile(file); }
    void SetHoldLabelFontName(std::string_view name) { GetHoldWndLabel()->SetFontName(name); }
    void SetHoldLabelFontSize(int size) { GetHoldWndLabel()->SetFontSize(size); }
    void SetHoldLabelFontColor(engine::Color color) { GetHoldWndLabel()->SetFontColor(color); }
    void SetHoldLabelFontStroke(bool on) { GetHoldWndLabel()->setStroke(on); }
    void SetHoldLabelFontStrokeSize(int size) { GetHoldWndLabel()->setStrokeSize(size); }
    void SetHoldLabelFontStrokeColor(engine::Color color) { GetHoldWndLabel()->setStrokeColor(color); }

    XTapLook* GetActiveWnd() const { return m_active; }
    XLabel* GetActiveWndLabel() const { return m_active->GetLabel(); }
    void SetActiveWndPos(const engine::Rect& rect) { m_active->SetWindowPos(rect); }
    void SetActiveWndLabel(std::string_view text, float scale = 1) { m_active->SetLabel(text, scale); }
    void SetActiveWndLabelBg(engine::Sprite* sprite) { m_active->SetLabelBg(sprite); }
    void SetActiveWndLabelPosition(engine::Point position) { m_active->SetLabelPosition(position); }
    void SetActiveWndLabelBgPosition(engine::Point position) { m_active->SetLabelBgPosition(position); }
    void SetActiveLabelFontFile(std::string_view file) { GetActiveWndLabel()->setFontFile(file); }
    void SetActiveLabelFontName(std::string_view name) { GetActiveWndLabel()->SetFontName(name); }
    void SetActiveLabelFontSize(int size) { GetActiveWndLabel()->SetFontSize(size); }
    void SetActiveLabelFontColor(engine::Color color) { GetActiveWndLabel()->SetFontColor(color); }
    void SetActiveLabelFontStroke(bool on) { GetActiveWndLabel()->setStroke(on); }
    void SetActiveLabelFontStrokeSize(int size) { GetActiveWndLabel()->setStrokeSize(size); }
    void SetActiveLabelFontStrokeColor(engine::Color color) { GetActiveWndLabel()->setStrokeColor(color); }

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch&) override {}
    /// Makes this the held tab and runs the click handlers; does nothing on the held tab.
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch&) override {}

private:
    engine::Ref<XTapLook> m_hold;
    engine::Ref<XTapLook> m_active;
    engine::WeakRef<XTapMenu> m_menu;
    int m_state = TapState::NotHeld;
};
