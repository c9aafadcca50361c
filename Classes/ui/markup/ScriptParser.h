#pragma once

#include "core/XmlParser.h"
#include "ui/markup/HtmlParser.h"

enum class ScriptType { OtherTag = -1, PlainText = 0, Html = 1, Xml = 2 };

/// Tells the HTML-like markup from XML, and parses either.
class CScriptParser {
public:
    /// Judges by the first thing after any white space.
    static ScriptType CheckScriptType(std::string_view text);

    std::unique_ptr<CHtmlNode> HtmlParse(std::string_view text) { return m_html.Parse(text); }
    /// The root of a UTF-8 document, valid until the next call; null when the text is refused.
    const TiXmlElement* XmlParse(std::string_view text);

private:
    CHtmlParser m_html;
    CXmlParser m_xml;
};
