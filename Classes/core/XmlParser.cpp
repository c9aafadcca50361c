#include "core/XmlParser.h"

#include "core/Log.h"
#include "engine/Assets.h"

#include <map>

namespace {

/// TinyXML recurses once for each level, so a document nested deeper than any real one is not given to it.
constexpr int kMaxDepth = 200;

/// Never less than the depth that TinyXML would reach: quotes are followed, so a "/>" in a value closes nothing.
bool IsNestedTooDeep(std::string_view text)
{
    constexpr size_t kEnd = std::string_view::npos;
    int depth = 0;
    for (size_t at = text.find('<'); at != kEnd && depth <= kMaxDepth; at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at);
        if (tag.starts_with("<!--") || tag.starts_with("<![CDATA[")) {
            at = text.find(tag[2] == '-' ? "-->" : "]]>", at + 4);
        } else if (tag.starts_with("<!") || tag.starts_with("<?")) {
            at = text.find('>', at);
        } else if (tag.starts_with("</")) {
            depth = std::max(depth - 1, 0);
        } else {
            at = text.find_first_of("\"'>", at);
            while (at != kEnd && text[at] != '>') {
                at = text.find(text[at], at + 1);
                at = at == kEnd ? at : text.find_first_of("\"'>", at + 1);
            }
            depth += at != kEnd && text[at - 1] != '/';
        }
        if (at == kEnd)
            break;
    }
    return depth > kMaxDepth;
}

template <class Matches>
const TiXmlElement* FindChild(const TiXmlElement* parent, Matches matches)
{
    const TiXmlElement* child = parent ? parent->FirstChildElement() : nullptr;
    while (child && !matches(*child))
        child = child->NextSiblingElement();
    return child;
}

} // namespace

bool CXmlParser::LoadXmlFile(std::string_view path, TiXmlEncoding encoding)
{
    if (m_document)
        return true;
    const auto text = engine::assets().read(path);
    if (!Verify(text.has_value()))
        return false;
    Parse(*text, encoding);
    if (m_document->Error()) {
        Log("%s, line %d: %s", path, m_document->ErrorRow(), m_document->ErrorDesc());
        m_document->Clear();
    }
    return true;
}

bool CXmlParser::Parse(std::string_view text, TiXmlEncoding encoding)
{
    if (m_document)
        return true;
    m_document = std::make_unique<TiXmlDocument>();
    if (IsNestedTooDeep(text))
        return true;

    // TinyXML steps over a whole UTF-8 sequence at a time, even one that the end of the text cuts short.
    constexpr size_t kLongestSequence = 4;
    m_document->Parse(std::string(text).append(kLongestSequence, '\0').c_str(), nullptr, encoding);
    return true;
}

bool CXmlParser::UnLoad()
{
    m_count = 0;
    return std::exchange(m_document, nullptr) != nullptr;
}

void CXmlParser::SaveFile(std::string_view path) const
{
    if (const auto file = engine::assets().locate(path); file && m_document)
        m_document->SaveFile(file->c_str());
}

const TiXmlElement* CXmlParser::GetRootNode() const
{
    return m_document ? m_document->RootElement() : nullptr;
}

const TiXmlElement* CXmlParser::GetNodeByProp(const char* attribute, std::string_view value) const
{
    return FindChild(attribute ? GetRootNode() : nullptr, [&](const TiXmlElement& child) {
        const char* text = child.Attribute(attribute);
        return text && text == value;
    });
}

const TiXmlElement* CXmlParser::GetNodeByProp(const char* attribute, double value) const
{
    double number = 0;
    return FindChild(attribute ? GetRootNode() : nullptr, [&](const TiXmlElement& child) {
        child.QueryDoubleAttribute(attribute, &number);
        return number == value;
    });
}

const char* CXmlParser::GetNodeTextByName(const char* name) const
{
    const TiXmlElement* root = name ? GetRootNode() : nullptr;
    const TiXmlElement* child = root ? root->FirstChildElement(name) : nullptr;
    return child ? child->GetText() : nullptr;
}

int CXmlParser::GetCout()
{
    if (m_count == 0)
        m_count = static_cast<int>(ChildElements(GetRootNode()).size());
    return m_count;
}

const CXmlParser& XmlTable(std::string_view path)
{
    static std::map<std::string, CXmlParser> tables;
    CXmlParser& table = tables[std::string(path)];
    table.LoadXmlFile(path);
    return table;
}

std::vector<const TiXmlElement*> ChildElements(const TiXmlElement* element)
{
    std::vector<const TiXmlElement*> children;
    for (auto* child = element ? element->FirstChildElement() : nullptr; child; child = child->NextSiblingElement())
        children.push_back(child);
    return children;
}

int IntAttribute(const TiXmlElement* element, const char* name, int fallback)
{
    if (element)
        element->QueryIntAttribute(name, &fallback);
    return fallback;
}

float FloatAttribute(const TiXmlElement* element, const char* name, float fallback)
{
    if (element)
        element->QueryFloatAttribute(name, &fallback);
    return fallback;
}

std::string_view TextAttribute(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? text : "";
}

std::string GbkAttribute(const TiXmlElement* element, const char* name)
{
    return ToGbk(TextAttribute(element, name));
}
