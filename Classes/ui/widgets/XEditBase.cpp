#include "ui/widgets/XEditBase.h"

#include "core/Log.h"
#include "core/text/Gbk.h"
#include "engine/TextInput.h"

namespace {

constexpr std::string_view kMaskTimer = "mask password";
constexpr float kMaskInterval = 0.5f;

} // namespace

void XEditBase::SetWindowPos(const engine::Rect& rect)
{
    XWindow::SetWindowPos(rect);
    CentreInput();
}

void XEditBase::SetMargin(int margin)
{
    if (std::exchange(m_margin, margin) != margin)
        CentreInput();
}

void XEditBase::CentreInput()
{
    PlaceInput(contentSize().center() + engine::Point{m_margin, 0});
}

std::string XEditBase::GetWindowText() const
{
    return ToGbk(Field().text());
}

void XEditBase::setString(std::string_view text)
{
    if (m_password)
        SetPassword(text);
    else
        Field().setText(ToUtf8(text));
}

std::string XEditBase::getString() const
{
    return ToGbk(m_password ? m_hiddenText : Field().text());
}

void XEditBase::SetPlaceHolder(std::string_view text)
{
    Field().setPlaceholder(ToUtf8(text));
}

const std::string& XEditBase::GetPlaceHolder() const
{
    return Field().placeholder();
}

void XEditBase::SetFontColor(engine::Color color)
{
    Field().setColor(color);
}

engine::Color XEditBase::GetFontColor() const
{
    return Field().color();
}

void XEditBase::SetPassword(int on)
{
    if (m_password == (on != 0))
        return;
    m_password = on != 0;
    if (m_password) {
        m_hiddenText = Field().text();
        MaskPassword();
        schedule(kMaskTimer, kMaskInterval, [this] { MaskPassword(); });
    } else {
        unschedule(kMaskTimer);
        Field().setText(std::exchange(m_hiddenText, {}));
    }
}

void XEditBase::SetPassword(std::string_view password)
{
    m_hiddenText = ToUtf8(password);
    if (m_password)
        MaskPassword();
}

void XEditBase::MaskPassword()
{
    Field().setText(std::string(Utf8Chars(m_hiddenText).size(), '*'));
}

void XEditBase::OnEditChanged()
{
    if (!m_password)
        return;
    // An edit only ever adds or takes characters at the end, so those before it are the ones already known.
    const auto known = Utf8Chars(m_hiddenText);
    const auto shown = Utf8Chars(Field().text());
    std::string password;
    for (size_t at = 0; at < shown.size(); ++at)
        password += at < known.size() ? known[at] : shown[at];
    m_hiddenText = std::move(password);
}

void XEditBase::OnKeyboardAttach() const
{
    Log("XEditBase::OnKeyboardAttach input %d has the keyboard", tag());
}

void XEditBase::OnKeyboardDetach() const
{
    Log("XEditBase::OnKeyboardDetach input %d lost the keyboard", tag());
}

void XEditBase::OnActivate(bool active)
{
    if (!active)
        Field().detachKeyboard();
}

bool XEditBase::OnTouchBegan(const engine::Touch& touch)
{
    return !TakesTouches() || m_readOnly || XWindow::OnTouchBegan(touch);
}

void XEditBase::OnTouchMove(const engine::Touch& touch)
{
    // A finger that shifts on the field counts as a click on it.
    if (TakesTouches() && !m_readOnly)
        XWindow::OnTouchEnded(touch);
}

void XEditBase::OnTouchEnded(const engine::Touch& touch)
{
    if (!TakesTouches() || m_readOnly)
        return;
    Field().attachKeyboard();
    XWindow::OnTouchEnded(touch);
}

void XEditBase::OnTouchCancelled(const engine::Touch& touch)
{
    if (TakesTouches())
        XWindow::OnTouchCancelled(touch);
}
