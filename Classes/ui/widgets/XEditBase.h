#pragma once

#include "ui/XWindow.h"
#include "ui/widgets/CaptionStyle.h"
#include "ui/widgets/Submittable.h"

namespace engine {
class TextField;
}

/// What XEdit and XEditBox share: the text, the password mode and the way to the keyboard.
/// Texts go in and come out as GBK.
class XEditBase : public XWindow, public CaptionStyle, public Submittable {
public:
    void SetWindowPos(const engine::Rect& rect) override;
    bool IsTransparent(engine::Point) const override { return false; }

    void SetWindowText(std::string_view text) override { setString(text); }
    /// The text as it is shown, so a password's asterisks.
    std::string GetWindowText() const override;
    void setString(std::string_view text);
    /// The text as it was typed.
    std::string getString() const;
    std::string GetSubmitContent() const override { return getString(); }
    void SetPlaceHolder(std::string_view text);
    /// In UTF-8.
    const std::string& GetPlaceHolder() const;
    void SetFontColor(engine::Color color) override;
    engine::Color GetFontColor() const override;

    /// In password mode a typed character turns into an asterisk within half a second.
    void SetPassword(int on);
    bool IsPassword() const { return m_password; }
    /// Replaces the password.
    void SetPassword(std::string_view password);

    virtual void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }
    /// In characters.
    virtual void SetMaxLen(int length) { m_maxLength = length; }
    int GetMaxLen() const { return m_maxLength; }
    /// How far the field stands to the right of the centre.
    void SetMargin(int margin);
    int GetMargin() const { return m_margin; }

    // Definitions may set these, but they have no bearing on the input.
    void SetDigitOnly(bool on) { m_digitOnly = on; }
    bool IsDigitOnly() const { return m_digitOnly; }
    void SetDrawBeam(bool on) { m_drawBeam = on; }
    bool IsDrawBeam() const { return m_drawBeam; }
    void SetMultiLine(bool on) { m_multiLine = on; }
    bool IsMultiLine() const { return m_multiLine; }
    void SetAutoWrap(bool on) { m_autoWrap = on; }
    bool IsAutoWrap() const { return m_autoWrap; }
    void SetCaretPos(int position) { m_caretPos = position; }
    int GetCaretPos() const { return m_caretPos; }
    void SetPasswordChar(char mask) { m_passwordChar = mask; }
    char GetPasswordChar() const { return m_passwordChar; }

    // Typing happens at the end of the text, so there never is a selection.
    std::pair<int, int> GetSelection() const { return {}; }
    void SetSelection(int /*first*/, int /*last*/) {}
    void ClearSelection() {}
    void DeleteSelectedText() {}
    bool IsValidSelection() const { return false; }

    void OnActivate(bool active) override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;

protected:
    virtual engine::TextField& Field() const = 0;
    /// Gives the input the window's size, and that centre.
    virtual void PlaceInput(engine::Point centre) = 0;
    virtual bool TakesTouches() const { return IsEnabled(); }
    /// To be called after each change that the player makes.
    void OnEditChanged();
    /// To be called when the keyboard comes to the input and when it leaves.
    void OnKeyboardAttach() const;
    void OnKeyboardDetach() const;

private:
    void MaskPassword();
    void CentreInput();

    std::string m_hiddenText; ///< The password in UTF-8, character for character as long as the shown text.
    int m_maxLength = 255;
    int m_margin = 2;
    int m_caretPos = 0;
    char m_passwordChar = '*';
    bool m_password = false;
    bool m_readOnly = false;
    bool m_digitOnly = false;
    bool m_drawBeam = false;
    bool m_multiLine = false;
    bool m_autoWrap = false;
};
