#pragma once

#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"

namespace ButtonState {
enum : int { Disabled = 0, Down = 1, Up = 2 };
}

/// The look of a push button: a picture for each state, and a caption. XButton and XLuaButton both wear it.
class ButtonFace : public CaptionStyle {
public:
    /// Each replaces the picture of its state; null changes nothing.
    void SetBitmapUp(engine::Sprite* sprite);
    void SetBitmapDown(engine::Sprite* sprite);
    void SetBitmapDisable(engine::Sprite* sprite);
    engine::Sprite* GetBitmapUp() const { return m_up; }
    engine::Sprite* GetBitmapDown() const { return m_down; }
    engine::Sprite* GetBitmapDisable() const { return m_disabled; }
    engine::Sprite* GetBitmapDownShadow() const { return m_downShadow; }
    void SetBitmapUpPos(engine::Point position);
    void SetBitmapDowmPos(engine::Point position);
    void SetBitmapDisablePos(engine::Point position);
    /// Whether SetBitmapDown lays a shadow over its picture. At first true.
    void SetSimple(bool simple) { m_simple = simple; }

    /// Shows the picture of a ButtonState; without that picture nothing changes.
    void SetButtonState(int state);
    int getButtonState() const { return m_state; }

    /// These reach the three state pictures.
    void RunAction(const engine::Action& action);
    void StopAllAction();

    /// Shows a GBK caption, centred on the button plus the text offset. Style it first.
    void setString(std::string_view text, float scale = 1);
    /// The same for a caption that is known to be UTF-8.
    void setUtf8String(std::string_view text, float scale = 1);
    /// The caption, in GBK.
    std::string getString() const { return m_caption->GetWindowText(); }
    void setFontFile(std::string_view file) { m_caption->setFontFile(file); }
    /// Switches the outline on; zero does nothing.
    void SetStrokeSize(int size);
    void SetStrokeColor(engine::Color color) { m_caption->setStrokeColor(color); }
    void SetTextAnchorPoint(engine::Point anchor) { m_caption->setAnchor(anchor); }
    engine::Point GetTextAnchorPoint() const { return m_caption->GetAnchorPoint(); }
    void SetTextPosition(engine::Point position) { m_caption->setPosition(position); }
    engine::Point GetTextPosition() const { return m_caption->position(); }
    void SetTextVar(float x, float y) { m_textOffset = {x, y}; }
    void SetTextVarX(float x) { m_textOffset.x = x; }
    void SetTextVarY(float y) { m_textOffset.y = y; }
    float GetTextVarX() const { return m_textOffset.x; }
    float GetTextVarY() const { return m_textOffset.y; }
    XLabel* GetLabel() const { return m_caption; }
    engine::Label* GetTrueTypeLabel() const override { return m_caption->GetTrueTypeLabel(); }

    /// Kept for an owner that lays its buttons out: how this one is arranged, and where it returns to.
    void SetArrange(int mode) { m_arrange = mode; }
    int GetArrange() const { return m_arrange; }
    engine::Point& GetButtonPosition() { return m_homePosition; }

protected:
    explicit ButtonFace(XWindow& button);
    ~ButtonFace() = default;

    /// Clicks and goes down.
    void Press();

private:
    bool ReplaceBitmap(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite);
    void MakeDownShadow();

    XWindow& m_button;
    engine::Ref<engine::Sprite> m_up;
    engine::Ref<engine::Sprite> m_down;
    engine::Ref<engine::Sprite> m_disabled;
    engine::Ref<engine::Sprite> m_downShadow;
    engine::Ref<XLabel> m_caption;
    engine::Point m_textOffset;
    engine::Point m_homePosition{-1, -1};
    int m_arrange = -1;
    int m_state = ButtonState::Up;
    bool m_simple = true;
};
