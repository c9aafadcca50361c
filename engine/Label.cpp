/*
 * Keeps a label's text, style, measured size and raster in step. A change of text or style drops
 * the raster and measures again at once; `draw` then asks `refreshRaster` for a texture that suits
 * the current screen scale and draws it, outline first.
 */
#include "engine/Label.h"

#include "engine/Renderer.h"
#include "engine/Typeface.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool isSameScale(Size a, Size b)
{
    return std::abs(a.width - b.width) < 1e-4f && std::abs(a.height - b.height) < 1e-4f;
}

// Returns a copy of the style with one member replaced, so that each setter goes through
// `setStyle` and its test for equality.
template <class T>
TextStyle changed(TextStyle style, T TextStyle::*member, T value)
{
    style.*member = value;
    return style;
}

} // namespace

void TextNode::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    onTextChanged();
}

Label::Label(std::string_view text, std::string_view fontName, float fontSize) : m_fontName(fontName)
{
    // The font size comes first, because `setText` measures with it.
    m_style.fontSize = fontSize;
    setText(text);
}

Size Label::measure(std::string_view text, float fontSize, float wrapWidth)
{
    return text.empty() ? Size{} : layOutText(text, {.fontSize = fontSize, .box = {wrapWidth, 0}}).size;
}

void Label::setStyle(const TextStyle& style)
{
    if (style == m_style)
        return;
    m_style = style;
    onTextChanged();
}

void Label::setFontSize(float size)
{
    setStyle(changed(m_style, &TextStyle::fontSize, size));
}

void Label::setDimensions(Size box)
{
    setStyle(changed(m_style, &TextStyle::box, box));
}

void Label::setHorizontalAlign(HorizontalAlign align)
{
    setStyle(changed(m_style, &TextStyle::horizontal, align));
}

void Label::setVerticalAlign(VerticalAlign align)
{
    setStyle(changed(m_style, &TextStyle::vertical, align));
}

void Label::setOutlineSize(float points)
{
    setStyle(changed(m_style, &TextStyle::outline, points));
}

void Label::onTextChanged()
{
    // The old raster shows the old text, and `refreshRaster` could keep it if the scale has not
    // changed.
    m_raster.reset();
    m_extent = layOutText(text(), m_style).size;
    setContentSize(m_extent);
}

void Label::draw(Renderer& renderer, const Transform& world)
{
    // The margin takes in the outline, which lies outside the measured extent, so a label just off
    // the edge is still drawn.
    const float reach = m_style.fontSize + m_style.outline;
    const Rect surroundings{-reach, -reach, m_extent.width + 2 * reach, m_extent.height + 2 * reach};
    if (text().empty() || opacity() == 0 || !renderer.canShow(world.apply(surroundings)))
        return;
    refreshRaster(renderer.pixelsPerUnit(world));
    if (!m_raster)
        return;

    Rect letters = m_raster->bounds();
    // With an outline the texture holds two pictures of equal height, the letters in the first
    // half and the outline in the second. The outline is drawn first so that the letters lie over
    // it.
    if (m_style.outline > 0) {
        letters.size.height /= 2;
        const Rect outline{{0, letters.size.height}, letters.size};
        renderer.drawRect(world, m_rasterBox, {m_raster, outline, withOpacity(m_outlineColor, opacity())});
    }
    renderer.drawRect(world, m_rasterBox, {m_raster, letters, withOpacity(color(), opacity())});
}

// Compares the scale with that of the previous draw. At scales 1, 1.5, 2 and 2 over four draws,
// the first makes a raster, the next two stretch it, and the fourth makes a new one at 2.
void Label::refreshRaster(Size scale)
{
    // While the label grows or shrinks its raster is stretched; it is made anew once the scale has settled.
    const bool settled = isSameScale(scale, m_lastScale);
    m_lastScale = scale;
    if (m_raster && (!settled || isSameScale(scale, m_rasterScale)))
        return;
    // One that starts out tiny is probably about to grow.
    constexpr float kTiny = 0.5f;
    const float smaller = std::min(scale.width, scale.height);
    // Too small to be worth a raster; one that exists already stays and is drawn.
    if (smaller < 0.01f)
        return;
    // A label first drawn at 0.1 gets a raster for scale 1. If the next draw is at 0.1 too, the
    // scale has settled and it is made again for 0.1.
    m_rasterScale = !settled && smaller < kTiny ? Size{1, 1} : scale;
    const TextRaster raster =
        rasteriseText(text(), m_style, m_rasterScale, m_changesOften ? TextReuse::Once : TextReuse::Shared);
    m_raster = raster.texture;
    m_rasterBox = raster.box;
}

} // namespace engine
