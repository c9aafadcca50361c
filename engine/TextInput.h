#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"

#include <functional>

namespace engine {

/// A label that can be typed into. It takes no touches: its owner attaches the keyboard.
class TextField : public Label {
public:
    /// What the owner hears; any may be left empty.
    struct Delegate {
        std::function<void()> attached{};
        std::function<void()> detached{};
        /// Asked for each character, and with "\n" for the return key; false refuses it.
        std::function<bool(std::string_view character)> allowInsert{};
        std::function<bool(std::string_view character)> allowDelete{};
        /// The player has changed the text.
        std::function<void()> changed{};
        /// The return key; the keyboard detaches after it.
        std::function<void()> returned{};
    };

    TextField(std::string_view placeholder, std::string_view fontName, float fontSize);

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    /// Shown while the text is empty.
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view text) { m_placeholder = text; }
    void setPlaceholderColor(Color color) { m_placeholderColor = color; }
    int characterCount() const;

    /// Takes the keyboard from whichever field has it. Leaving the stage detaches it.
    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const;
    /// What the input method has not committed yet; it is shown, underlined, after the text.
    const std::string& composition() const { return m_composition; }

    void draw(Renderer& renderer, const Transform& world) override;
    void onExit() override;

private:
    friend class TextInput;

    void insert(std::string_view typed);
    void deleteBackward();

    Delegate m_delegate;
    std::string m_placeholder;
    Color m_placeholderColor = colors::kGray;
    std::string m_composition;
    /// Draws the text with the composition, or the placeholder.
    Ref<Label> m_view;
};

/// A framed, one-line field that a tap starts editing, and a tap elsewhere or the return key ends. Anchored at its
/// centre. While hidden or disabled it takes no touches.
class EditBox : public Layer {
public:
    /// What the owner hears; any may be left empty.
    struct Delegate {
        std::function<void()> began{};
        std::function<void()> ended{};
        std::function<void()> changed{};
        std::function<void()> returned{};
    };

    /// `background`, usually a `ScaleNine`, is kept at the box's size; it may be null.
    EditBox(Size size, Node* background);

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }
    /// For its placeholder, colours and font, and to attach or detach the keyboard.
    TextField& field() const { return *m_field; }
    const std::string& text() const { return m_field->text(); }
    void setText(std::string_view text) { m_field->setText(text); }
    /// The most characters that can be typed; negative, as at first, is no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int characters) { m_maxLength = characters; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Asked, when set, whether a touch inside the box is the box's: one that lands on what covers it is not.
    void setTouchFilter(std::function<bool(Point)> claims) { m_claims = std::move(claims); }

    /// Also chooses a font size that suits the height.
    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Transform& world) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Delegate m_delegate;
    Ref<Node> m_background;
    Ref<TextField> m_field;
    int m_maxLength = -1;
    bool m_enabled = true;
    std::function<bool(Point)> m_claims;
};

/// Brings the host's typing, in UTF-8, to the field that has the keyboard.
class TextInput {
public:
    /// Null when no field has the keyboard.
    TextField* target() const { return m_target.get(); }

    void insert(std::string_view text);
    /// Replaces the input method's unfinished text.
    void compose(std::string_view text);
    void deleteBackward();
    /// The return key.
    void finish() { insert("\n"); }

private:
    friend class TextField;

    /// The target, unless it has been hidden since, in which case it loses the keyboard.
    Ref<TextField> visibleTarget();

    WeakRef<TextField> m_target;
};

TextInput& textInput();

} // namespace engine
