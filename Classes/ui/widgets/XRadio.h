#pragma once

#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"

namespace RadioState {
enum : int { Unset = 0, NotSelected = 1, Selected = 2 };
}

/// Where a radio's caption stands, seen from its picture.
namespace CaptionPlace {
enum : int { After = 1, InFront = 2, Above = 3, Below = 4 };
}

/// A box with a caption. In an XRadios it is one of the choices; alone it is a check box.
class XRadio : public XWindow, public CaptionStyle {
public:
    XRadio();
    static engine::Ref<XRadio> Create() { return engine::make<XRadio>(); }

    WndType GetWindowType() const override { return WndType::Radio; }

    void SetBitmapUnSelect(engine::Sprite* sprite) { ReplacePicture(m_unselected, sprite); }
    void SetBitmapSelect(engine::Sprite* sprite) { ReplacePicture(m_selected, sprite); }
    /// Takes NotSelected or Selected, and heeds no group's limits.
    void SetRadioState(int state);
    int GetRadioState() const { return m_state; }
    bool IsSelected() const { return m_state == RadioState::Selected; }

    /// Each shows a GBK caption; only the first keeps it as the window text.
    void SetWindowText(std::string_view text) override;
    void SetString(std::string_view text, float scale = 1) { m_caption->setGbkString(text, scale); }
    void SetFontFile(std::string_view file) { m_caption->setFontFile(file); }
    XLabel* GetLabel() const { return m_caption; }
    engine::Label* GetTrueTypeLabel() const override { return m_caption->GetTrueTypeLabel(); }

    /// Takes a CaptionPlace.
    void SetRelativePos(int place);
    int GetRelativePos() const { return m_captionPlace; }
    /// The gap between picture and caption.
    void SetInterval(int interval) { m_interval = interval; }
    int GetInterval() const { return m_interval; }
    /// Places the pictures and the caption, and takes their size.
    void UpdateLayout();

    void OnTouchEnded(const engine::Touch& touch) override;

private:
    void ReplacePicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite);
    void ShowState();

    engine::Ref<engine::Sprite> m_unselected;
    engine::Ref<engine::Sprite> m_selected;
    engine::Ref<XLabel> m_caption;
    int m_state = RadioState::Unset;
    int m_captionPlace = CaptionPlace::After;
    int m_interval = 2;
};
