#include "ui/widgets/XLabel.h"

#include "core/text/Gbk.h"

#include <cstdlib>

namespace {

constexpr int kTextZOrder = 1;
constexpr int kMaxStrokeSize = 3;

/// Keeps its parent as large as itself, whoever restyles it.
class SizingText final : public engine::Label {
public:
    using Label::Label;

    void setContentSize(engine::Size size) override
    {
        Label::setContentSize(size);
        if (parent())
            parent()->Node::setContentSize(size);
    }
};

} // namespace

XLabel::XLabel() : m_trueType(engine::make<SizingText>("", kPlainFont, kDefaultFontSize))
{
    addChild(m_trueType, kTextZOrder);
}

engine::Ref<XLabel> XLabel::CreateText(std::string_view text, int size, engine::Color color, engine::Point anchor)
{
    auto label = Create();
    label->SetFontSize(size);
    label->SetFontColor(color);
    label->setAnchor(anchor);
    label->SetWindowText(text);
    return label;
}

engine::TextNode& XLabel::ShownText() const
{
    if (m_bitmap)
        return *m_bitmap;
    return *m_trueType;
}

void XLabel::SetWindowText(std::string_view text)
{
    if (m_trueType)
        m_trueType->setText(ToUtf8(text));
}

void XLabel::FitWidth(float width)
{
    const float wide = contentSize().width;
    setScale(wide > width && width > 0 ? width / wide : 1);
}

std::string XLabel::GetWindowText() const
{
    return ToGbk(getString());
}

void XLabel::setString(std::string_view text, float scale)
{
    setUtf8String(DisplayText(text), scale);
}

void XLabel::setUtf8String(std::string_view text, float scale)
{
    if (!m_bitmap && !m_fontFile.empty()) {
        m_bitmap = engine::make<engine::BitmapLabel>("", m_fontFile);
        m_bitmap->setScale(scale);
        addChild(m_bitmap);
        removeChild(std::exchange(m_trueType, nullptr));
    }
    ShownText().setText(text);
    if (m_bitmap)
        XWindow::setContentSize(m_bitmap->contentSize() * m_bitmap->scale());
}

void XLabel::setStroke(bool on)
{
    m_stroke = on;
    if (!on)
        m_strokeColor = engine::colors::kWhite;
    RefreshStroke();
}

void XLabel::setStrokeSize(int size)
{
    if (size > kMaxStrokeSize)
        return;
    m_strokeSize = size;
    RefreshStroke();
}

void XLabel::setStrokeColor(engine::Color color)
{
    m_strokeColor = color;
    RefreshStroke();
}

void XLabel::SetOutline(int size, engine::Color color)
{
    setStroke(true);
    setStrokeSize(size);
    setStrokeColor(color);
}

void XLabel::RefreshStroke()
{
    if (!m_trueType)
        return;
    // The outline reaches as far on every side, so a negative size draws as wide as a positive one.
    m_trueType->setOutlineSize(m_stroke ? static_cast<float>(std::abs(m_strokeSize)) : 0);
    m_trueType->setOutlineColor(m_strokeColor);
}

void XLabel::CopyAttribute(engine::Label& target) const
{
    if (!m_trueType)
        return;
    engine::TextStyle style = m_trueType->style();
    style.outline = target.outlineSize();
    target.setStyle(style);
    target.setFontName(m_trueType->fontName());
    target.setText(m_trueType->text());
    target.setAnchor(m_trueType->anchor());
    target.setOpacity(m_trueType->opacity());
}
