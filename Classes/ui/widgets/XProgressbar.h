#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/XWindow.h"
#include "ui/widgets/CaptionStyle.h"

namespace BarDirection {
enum : int { Horizontal = 0, Vertical = 1 };
}

/// A bar that crops its fill picture to a value and writes "value/maximum" over it.
class XProgressbar : public XWindow, public CaptionStyle {
public:
    static engine::Ref<XProgressbar> Create() { return engine::make<XProgressbar>(); }

    WndType GetWindowType() const override { return WndType::Progressbar; }
    void SetWindowPos(const engine::Rect& rect) override;

    /// The fill picture; null removes it.
    void SetBitmapUp(engine::Sprite* sprite);
    engine::Sprite* GetBitmapUp() const { return m_fill; }
    /// Shows at the next SetCurValue.
    void SetMaxValue(float value) { m_maxValue = value; }
    float GetMaxValue() const { return m_maxValue; }
    void SetCurValue(float value);
    float GetCurValue() const { return m_value; }
    /// Takes a BarDirection.
    void SetDirection(int direction);
    /// Whether the crop keeps the far end of the picture.
    void SetUpImgAlign(bool farEnd) { m_keepsFarEnd = farEnd; }

    /// Shows a GBK text on the text label.
    void SetWindowText(std::string_view text) override;
    /// The text label's text in UTF-8 while there is one; else the window text.
    std::string GetWindowText() const override;
    /// Hides the text label, if there is one by now.
    void HideText();
    void setFontFile(std::string_view file) { m_fontFile = file; }
    /// Shows a GBK text. The first call after setFontFile replaces the text label with one in the bitmap font.
    void setString(std::string_view text, float scale = 1);
    void setAlignZero();
    engine::Label* GetTrueTypeLabel() const override { return m_text; }

private:
    engine::Label* LabelToStyle() override;
    void CropFill();

    engine::Ref<engine::Sprite> m_fill;
    engine::Rect m_fullRect; ///< The uncropped fill picture in its texture.
    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::BitmapLabel> m_bitmapText;
    std::string m_fontFile;
    float m_value = 0;
    float m_maxValue = 100;
    int m_direction = BarDirection::Horizontal;
    bool m_keepsFarEnd = false;
};
