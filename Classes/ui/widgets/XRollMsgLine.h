#pragma once

#include "ui/XWindow.h"
#include "ui/widgets/Typeface.h"

class TiXmlElement;

/// One line of differently styled labels, centred on its position, for the window that rolls news across the screen:
/// `<line s="20" p="4"><lb t="捷报" c="255,0,0" st="1"/><lb t="…"/></line>`.
class XRollMsgLine : public XWindow {
public:
    static engine::Ref<XRollMsgLine> Create() { return engine::make<XRollMsgLine>(); }

    WndType GetWindowType() const override { return WndType::RollMsgLine; }

    /// Makes and aligns the labels of a GBK text. Malformed XML leaves the line empty.
    void ParseContent(std::string_view xml);
    void AlignItemsHorizontallyWithPadding(int padding);

    /// The style of the labels that name none of their own.
    void SetFontName(std::string_view name);
    std::string_view GetFontName() const { return m_fontName; }
    void SetFontSize(int size) { m_fontSize = size; }
    int GetFontSize() const { return m_fontSize; }
    void SetFontColor(engine::Color color) { m_fontColor = color; }
    engine::Color GetFontColor() const { return m_fontColor; }

    void SetPadding(int padding) { m_padding = padding; }
    int GetPadding() const { return m_padding; }
    /// In points a second, for whoever moves the line. Zero is ignored.
    void SetSpeed(float speed);
    float GetSpeed() const { return m_speed; }

private:
    void ReadLineStyle(const TiXmlElement* root);
    void AddLabel(const TiXmlElement* element);

    std::string m_fontName{Typeface::kScript};
    int m_fontSize = 18;
    engine::Color m_fontColor;
    int m_padding = 1;
    float m_speed = 66;
};
