/*
 * Turns a small XML text into a row of labels and centres that row on the window's origin.
 * ParseContent first lets the root element change the line's own style, then builds one label for
 * each lb element, with the line's style filling in what the element leaves out. The alignment
 * comes last, because it needs the finished widths of the labels. The speed is only kept here for
 * others to read.
 */
#include "ui/widgets/XRollMsgLine.h"

#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "ui/builder/ElementKeys.h"
#include "ui/builder/Vocabulary.h"
#include "ui/widgets/XLabel.h"

void XRollMsgLine::SetFontName(std::string_view name)
{
    if (!name.empty())
        m_fontName = name;
}

void XRollMsgLine::SetSpeed(float speed)
{
    if (speed != 0)
        m_speed = speed;
}

void XRollMsgLine::ParseContent(std::string_view xml)
{
    CXmlParser parser;
    // The text is converted to UTF-8 first, so that it agrees with the declaration put before it
    // and with the encoding given to the parser.
    parser.Parse("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + ToUtf8(xml), TIXML_ENCODING_UTF8);
    const TiXmlElement* root = parser.GetRootNode();
    // A failed parse can still leave a root element, so the document's error flag is checked as
    // well, before any style is changed.
    if (!root || root->GetDocument()->Error())
        return;

    ReadLineStyle(root);
    for (const auto* element = root->FirstChildElement("lb"); element; element = element->NextSiblingElement("lb"))
        AddLabel(element);
    AlignItemsHorizontallyWithPadding(m_padding);
}

void XRollMsgLine::ReadLineStyle(const TiXmlElement* root)
{
    const CElementKeys keys(*root, kDefinitionVocabulary);
    SetFontName(keys.Name("f").value_or(""));
    SetFontColor(keys.Color("c", m_fontColor));
    // The Has checks keep the present value when an attribute is absent; the fallbacks would
    // otherwise replace it.
    if (keys.Has("s"))
        SetFontSize(keys.FontSize("s", 0));
    if (keys.Has("p"))
        SetPadding(keys.Length("p", 1));
    if (keys.Has("sd"))
        SetSpeed(keys.Real("sd", 1));
}

void XRollMsgLine::AddLabel(const TiXmlElement* element)
{
    const CElementKeys keys(*element, kDefinitionVocabulary);
    const auto label = XLabel::Create();
    label->SetFontName(keys.Name("f").value_or(m_fontName));
    label->SetFontSize(keys.FontSize("s", m_fontSize));
    label->SetFontColor(keys.Color("c", m_fontColor));
    label->setFontFile(keys.Name("ff").value_or(""));
    if (const auto text = keys.Name("t"))
        label->setUtf8String(*text, keys.Scale("fs"));
    if (keys.Int("az", -1) >= 0)
        label->setAlignZero();
    // Only a positive st gives an outline. Without stc it takes the line's colour, not the label's
    // own c.
    if (const int outline = keys.Int("st", -1); outline > 0)
        label->SetOutline(outline, keys.Color("stc", m_fontColor));
    label->setPositionY(keys.Real("py"));
    addChild(label);
}

void XRollMsgLine::AlignItemsHorizontallyWithPadding(int padding)
{
    if (children().empty())
        return;
    const auto widthOf = [](const engine::Node* item) { return item->contentSize().width * item->scaleX(); };
    const auto gap = static_cast<float>(padding);

    // Starting at minus one gap cancels the gap added after the last item. Scaled widths of 40 and
    // 60 with a padding of 4 give 104, so the row starts at -52 and the items are placed at -32
    // and 22.
    float width = -gap;
    for (const engine::Node* item : children())
        width += widthOf(item) + gap;

    float left = -width / 2;
    for (engine::Node* item : children()) {
        item->setPositionX(left + widthOf(item) / 2);
        left += widthOf(item) + gap;
    }
    setContentSize({width, contentSize().height});
}
