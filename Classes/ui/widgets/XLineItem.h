#pragma once

#include "ui/widgets/XLabel.h"

/// One run of a rich-text line: a text or a picture, whose size it takes. It is enabled from the start.
class XLineItem : public XWindow, public CaptionStyle {
public:
    XLineItem();
    static engine::Ref<XLineItem> Create() { return engine::make<XLineItem>(); }

    WndType GetWindowType() const override { return WndType::LineItem; }
    void SetWindowPos(const engine::Rect& rect) override;
    /// Null changes nothing.
    engine::Ref<engine::Sprite> SetBackGroundBitmap(engine::Ref<engine::Sprite> sprite) override;

    /// Style the text first: the run is measured here.
    void SetWindowText(std::string_view text) override;
    void SetUtf8Text(std::string_view text);
    std::string GetWindowText() const override { return m_label->GetWindowText(); }
    /// Underlines the text as it is now.
    void setUnderLineColor(engine::Color color);
    /// The size of the text.
    engine::Size GetContentSize() const { return m_label->GetContentSize(); }
    XLabel* GetLabel() const { return m_label; }
    engine::Label* GetTrueTypeLabel() const override { return m_label->GetTrueTypeLabel(); }

    /// The runs of a line, in the order in which they were placed.
    XLineItem* GetPrevItem() const { return m_prev.get(); }
    XLineItem* GetNextItem() const { return m_next.get(); }
    /// Links the run after this one.
    void LinkNext(XLineItem* next);

    /// The interact request that a touch sends if it ends without having moved.
    void SetEndLinkMsg(std::string_view request) { m_endLink = request; }

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch&) override { m_moved = true; }
    void OnTouchEnded(const engine::Touch& touch) override;

private:
    void SendInteractMsg() const;

    engine::Ref<XLabel> m_label;
    engine::WeakRef<XLineItem> m_prev;
    engine::WeakRef<XLineItem> m_next;
    std::string m_endLink;
    bool m_moved = false;
};
