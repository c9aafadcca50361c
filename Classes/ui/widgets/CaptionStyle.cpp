#include "ui/widgets/CaptionStyle.h"

#include "engine/Label.h"

namespace {

bool IsAlignment(int alignment)
{
    return alignment >= 0 && alignment <= 2;
}

} // namespace

void CaptionStyle::SetFontName(std::string_view name)
{
    if (engine::Label* label = LabelToStyle(); label && !name.empty())
        label->setFontName(name);
}

std::string_view CaptionStyle::GetFontName() const
{
    const engine::Label* label = GetTrueTypeLabel();
    return label ? label->fontName() : std::string_view();
}

void CaptionStyle::SetFontSize(int size)
{
    if (engine::Label* label = LabelToStyle(); label && size > 0)
        label->setFontSize(static_cast<float>(size));
}

int CaptionStyle::GetFontSize() const
{
    const engine::Label* label = GetTrueTypeLabel();
    return label ? static_cast<int>(label->fontSize()) : -1;
}

void CaptionStyle::SetFontColor(engine::Color color)
{
    if (engine::Label* label = LabelToStyle())
        label->setColor(color);
}

engine::Color CaptionStyle::GetFontColor() const
{
    const engine::Label* label = GetTrueTypeLabel();
    return label ? label->color() : engine::colors::kBlack;
}

void CaptionStyle::SetDimensions(engine::Size box)
{
    if (engine::Label* label = LabelToStyle())
        label->setDimensions(box);
}

engine::Size CaptionStyle::GetDimensions() const
{
    const engine::Label* label = GetTrueTypeLabel();
    return label ? label->dimensions() : engine::Size();
}

void CaptionStyle::SetHorizontal(int alignment)
{
    if (engine::Label* label = LabelToStyle(); label && IsAlignment(alignment))
        label->setHorizontalAlign(static_cast<engine::HorizontalAlign>(alignment));
}

int CaptionStyle::GetHorizontal() const
{
    const engine::Label* label = GetTrueTypeLabel();
    return label ? static_cast<int>(label->horizontalAlign()) : 0;
}

void CaptionStyle::SetVertical(int alignment)
{
    if (engine::Label* label = LabelToStyle(); label && IsAlignment(alignment))
        label->setVerticalAlign(static_cast<engine::VerticalAlign>(alignment));
}

int CaptionStyle::GetVertical() const
{
    const engine::Label* label = GetTrueTypeLabel();
    return label ? static_cast<int>(label->verticalAlign()) : 0;
}
