/*
 * Carries typed text from the host to one field at a time. `TextInput` holds that field weakly and
 * passes insertions, compositions and deletions to it after checking that it is still visible. A
 * `TextField` puts them to its delegate, changes its text and then tells its owner; uncommitted
 * text stays apart in the composition. `EditBox` wraps a field in a clip, turns touches into
 * attaching and detaching, and forwards the field's events to its own delegate.
 */
#include "engine/TextInput.h"

#include "engine/Director.h"
#include "engine/Immortal.h"
#include "engine/Renderer.h"
#include "engine/Shapes.h"
#include "engine/Typeface.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
/// Between an edit box's frame and its text.
constexpr float kPadding = 6;

/// Takes a copy, because the listener may replace the delegate that it belongs to.
void tell(std::function<void()> listener)
{
    if (listener)
        listener();
}

} // namespace

TextField::TextField(std::string_view placeholder, std::string_view fontName, float fontSize)
    : Label("", fontName, fontSize), m_placeholder(placeholder), m_view(make<Label>("", fontName, fontSize))
{
}

int TextField::characterCount() const
{
    int count = 0;
    // Each step cuts one whole character off the view, so bytes are not what is counted. The
    // composition is left out.
    for (std::string_view rest = text(); !rest.empty(); takeCharacter(rest))
        ++count;
    return count;
}

bool TextField::hasKeyboard() const
{
    return textInput().target() == this;
}

void TextField::attachKeyboard()
{
    if (hasKeyboard())
        return;
    // Listeners run below, and one of them may drop the last other reference to this field. The
    // other field hears of its loss before the target changes hands.
    const Ref<TextField> self = this;
    if (const Ref<TextField> other = textInput().target())
        other->detachKeyboard();
    textInput().m_target = this;
    tell(m_delegate.attached);
}

void TextField::detachKeyboard()
{
    if (!hasKeyboard())
        return;
    // Cleared before the listener runs, so that `hasKeyboard` is already false there and a second
    // detach from within it does nothing.
    textInput().m_target = {};
    m_composition.clear();
    tell(m_delegate.detached);
}

void TextField::onExit()
{
    // The owner is not told: it is leaving too, and its handlers expect a live window.
    if (hasKeyboard())
        textInput().m_target = {};
    m_composition.clear();
    Label::onExit();
}

void TextField::insert(std::string_view typed)
{
    m_composition.clear();
    // Checked again for each character, because a listener may detach the keyboard midway. Of
    // "ab\ncd" the field takes "ab"; "cd" is dropped unless a listener has attached the keyboard
    // again.
    while (!typed.empty() && hasKeyboard()) {
        const auto [code, bytes] = takeCharacter(typed);
        // Control characters below the space are dropped, except for the line feed that stands for
        // the return key.
        const bool typable = code == U'\n' || (code >= U' ' && code != U'\uFFFD');
        if (!typable || (m_delegate.allowInsert && !m_delegate.allowInsert(bytes)))
            continue;
        if (code == U'\n') {
            tell(m_delegate.returned);
            detachKeyboard();
        } else {
            setText(std::string(text()).append(bytes));
            tell(m_delegate.changed);
        }
    }
}

void TextField::deleteBackward()
{
    // While it composes, the key belongs to the input method.
    if (text().empty() || !m_composition.empty())
        return;
    // A copy, because `last` points into it and must outlive any change that `allowDelete` makes
    // to the text.
    const std::string before = text();
    std::string_view last;
    // Characters differ in length, so the last one is found by walking from the front. In "aé",
    // three bytes, it is the two of "é", which leaves one.
    for (std::string_view rest = before; !rest.empty();)
        last = takeCharacter(rest).bytes;
    if (m_delegate.allowDelete && !m_delegate.allowDelete(last))
        return;
    setText(before.substr(0, before.size() - last.size()));
    tell(m_delegate.changed);
}

void TextField::draw(Renderer& renderer, const Transform& world)
{
    const std::string typed = text() + m_composition;
    const bool editing = hasKeyboard();
    const bool hinting = typed.empty() && !editing;
    m_view->setStyle(style());
    // A space gives an empty field a line for its caret.
    m_view->setText(hinting ? m_placeholder : typed.empty() ? " " : typed);
    m_view->setColor(hinting ? m_placeholderColor : color());
    m_view->setOpacity(opacity());
    m_view->setOutlineColor(outlineColor());
    const Size size = m_view->contentSize();
    // Lines the view up with the field by the anchor, since their sizes may differ: a view 100
    // wide on a field 40 wide, anchored at 0.5, moves by -30.
    const Transform viewWorld = world
                                * Transform::translation({(contentSize().width - size.width) * anchor().x,
                                                          (contentSize().height - size.height) * anchor().y});
    m_view->draw(renderer, viewWorld);
    if (!editing)
        return;

    const TextLayout layout = layOutText(m_view->text(), style());
    const TextLayout::Line& line = layout.lines.back();
    const Point end{line.start.x + (typed.empty() ? 0 : line.width), size.height - line.start.y - layout.lineHeight};
    const Paint ink{.color = withOpacity(color(), opacity())};
    // The underline ends at the caret and is never longer than the last line, even when the
    // composition began on an earlier one.
    const float composed = std::min(measure(m_composition, fontSize()).width, line.width);
    renderer.drawRect(viewWorld, {end.x - composed, end.y, composed, 1}, ink);
    // Blinks: the caret is drawn at time 3.5 but not at 3.7.
    if (std::fmod(director().time(), 1.0) < 0.6)
        renderer.drawRect(viewWorld, {end, {kCaretWidth, layout.lineHeight}}, ink);
}

EditBox::EditBox(Size size, Node* background) : m_background(background), m_field(make<TextField>("", "", 0))
{
    setPlacedByCorner(false);
    if (background) {
        background->setAnchor({});
        background->setPosition({});
        addChild(background, -1);
    }
    const auto clip = make<ClipNode>(size);
    clip->setPositionX(kPadding);
    clip->addChild(m_field);
    addChild(clip);
    setAnchor({0.5, 0.5});
    m_field->setAnchor({0, 0.5});
    // The handlers look up the box's delegate when they are called, so one that is set later is
    // heard as well.
    m_field->setDelegate({
        .attached = [this] { tell(m_delegate.began); },
        .detached = [this] { tell(m_delegate.ended); },
        .allowInsert =
            [this](std::string_view character) {
                // With a limit of 3, the third character passes, as 2 < 3, and the fourth does
                // not. The return key is exempt, so a full box can still be finished.
                return character == "\n" || m_maxLength < 0 || m_field->characterCount() < m_maxLength;
            },
        .changed = [this] { tell(m_delegate.changed); },
        .returned = [this] { tell(m_delegate.returned); },
    });
    // Comes after the clip has its field, because it reaches the clip as the field's parent. It
    // also replaces the font size of 0 that the field was made with.
    EditBox::setContentSize(size);
    setTouchEnabled(true);
}

void EditBox::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        m_field->detachKeyboard();
}

void EditBox::setContentSize(Size size)
{
    Layer::setContentSize(size);
    if (m_background)
        m_background->setContentSize(size);
    m_field->parent()->setContentSize({size.width - 2 * kPadding, size.height});
    // A height of 40 gives 24, while 10 is raised to 12 and 60 is held at 28.
    m_field->setFontSize(std::clamp(std::floor(size.height * 0.6f), 12.0f, 28.0f));
    m_field->setPosition({0, size.height / 2});
}

// Draws nothing itself, but places the field. With a clip 188 wide and a text 250 wide, the
// overflow is 250 + 2 - 188 = 64 and the field moves to -64; without the keyboard it returns to 0.
void EditBox::draw(Renderer&, const Transform&)
{
    // While it is edited, a long text slides left to keep the caret in view.
    float overflow = 0;
    if (m_field->hasKeyboard())
        overflow = Label::measure(text() + m_field->composition(), m_field->fontSize()).width + kCaretWidth
                   - m_field->parent()->contentSize().width;
    m_field->setPositionX(-std::max(overflow, 0.0f));
}

bool EditBox::onTouchBegan(const Touch& touch)
{
    // Claiming the touch does not start editing yet; that waits until it ends inside the box. A
    // touch that is not claimed ends any editing here.
    if (m_enabled && isVisibleInTree() && containsWorldPoint(touch.location) && (!m_claims || m_claims(touch.location)))
        return true;
    m_field->detachKeyboard();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch)
{
    if (m_enabled && isVisibleInTree() && containsWorldPoint(touch.location))
        m_field->attachKeyboard();
}

void TextInput::insert(std::string_view text)
{
    // Holds the field for the whole call, since its listeners may remove it from the stage.
    if (const Ref<TextField> field = visibleTarget())
        field->insert(text);
}

void TextInput::compose(std::string_view text)
{
    if (const Ref<TextField> field = visibleTarget())
        field->m_composition = text;
}

void TextInput::deleteBackward()
{
    if (const Ref<TextField> field = visibleTarget())
        field->deleteBackward();
}

Ref<TextField> TextInput::visibleTarget()
{
    const Ref<TextField> field = target();
    if (!field || field->isVisibleInTree())
        return field;
    // Unlike leaving the stage, being hidden is reported to the owner through the detached
    // listener.
    field->detachKeyboard();
    return nullptr;
}

TextInput& textInput()
{
    static Immortal<TextInput> instance;
    return instance.value;
}

} // namespace engine
