#include "ui/markup/ScriptParser.h"

#include <algorithm>

ScriptType CScriptParser::CheckScriptType(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kMarkupBlanks), text.size()));
    if (text.starts_with("<html"))
        return ScriptType::Html;
    if (text.starts_with("<?xml"))
        return ScriptType::Xml;
    return text.starts_with('<') ? ScriptType::OtherTag : ScriptType::PlainText;
}

const TiXmlElement* CScriptParser::XmlParse(std::string_view text)
{
    m_xml.UnLoad();
    m_xml.Parse(text, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = m_xml.GetRootNode();
    return root && !root->GetDocument()->Error() ? root : nullptr;
}
