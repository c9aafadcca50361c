/*
 * Loads XML through the engine's assets into TinyXML documents and answers lookups on them. A
 * parser holds one document at a time and keeps it until UnLoad. XmlTable adds a shared store on
 * top, which reads each table on first use and keeps it until ForgetXmlTables. The free functions
 * read attributes and accept a null element, so the result of a failed lookup can be passed
 * straight to them.
 */
#include "core/XmlParser.h"

#include "core/Log.h"
#include "engine/Assets.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace {

/// TinyXML recurses once for each level of nesting, so a text with enough tags could overflow the stack.
/// Its lenient syntax makes the true depth hard to foretell; the number of tags bounds it whatever they are.
bool HasTooManyTags(std::string_view text)
{
    constexpr std::ptrdiff_t kMaxTags = 2000;
    // Closing tags and comments count too, since each has its own "<"; a text with exactly 2000
    // still passes.
    return std::ranges::count(text, '<') > kMaxTags;
}

std::unique_ptr<TiXmlDocument> ParseDocument(std::string_view text, TiXmlEncoding encoding)
{
    // TinyXML steps over a whole UTF-8 sequence at a time, even one that the end of the text cuts short.
    constexpr size_t kLongestSequence = 4;
    auto document = std::make_unique<TiXmlDocument>();
    // The padded copy lives only until Parse returns, which is enough because TinyXML copies the
    // text it keeps.
    document->Parse(std::string(text).append(kLongestSequence, '\0').c_str(), nullptr, encoding);
    return document;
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
    // A document that is already held wins and the path is not looked at; another file needs
    // UnLoad first.
    if (m_document)
        return true;
    const auto text = engine::assets().read(path);
    if (!Verify(text.has_value()))
        return false;
    m_document = ParseDocument(*text, encoding);
    if (m_document->Error()) {
        Log("%s, line %d: %s", path, m_document->ErrorRow(), m_document->ErrorDesc());
        // Drops the nodes read before the error, so lookups find no root instead of half a table.
        // The document itself stays, so the result is still true and the file is not read and
        // logged again on the next call.
        m_document->Clear();
    }
    return true;
}

bool CXmlParser::Parse(std::string_view text, TiXmlEncoding encoding)
{
    // As with loading, a document already held is kept and the new text ignored. A text with too
    // many tags is never handed to TinyXML.
    if (!m_document)
        m_document = ParseDocument(HasTooManyTags(text) ? "" : text, encoding);
    return true;
}

bool CXmlParser::IsMalformed() const
{
    return m_document && m_document->Error();
}

bool CXmlParser::UnLoad()
{
    // The count belongs to the document, so it must go with it; otherwise GetCout would give the
    // old number for the next one.
    m_count = 0;
    return std::exchange(m_document, nullptr) != nullptr;
}

void CXmlParser::SaveFile(std::string_view path) const
{
    // Full paths are kept to the length that the rest of the client's file names have.
    constexpr size_t kLongestPath = 99;
    if (const auto file = engine::assets().locate(path); file && file->size() <= kLongestPath && m_document)
        m_document->SaveFile(file->c_str());
}

const TiXmlElement* CXmlParser::GetRootNode() const
{
    return m_document ? m_document->RootElement() : nullptr;
}

const TiXmlElement* CXmlParser::GetNodeByProp(const char* attribute, std::string_view value) const
{
    // A null attribute name turns into a null parent, so the search ends before the name is used.
    // Only direct children of the root are searched, and the first match wins.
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
    // Null can mean that there is no such child or that the child does not begin with text.
    return child ? child->GetText() : nullptr;
}

int CXmlParser::GetCout()
{
    // 0 stands for not counted yet, so a root without child elements is simply counted again on
    // each call.
    if (m_count == 0)
        m_count = static_cast<int>(ChildElements(GetRootNode()).size());
    return m_count;
}

namespace {

std::map<std::string, CXmlParser>& KeptTables()
{
    // Entries of a map do not move when others are added, so a table handed out earlier stays
    // valid while more are loaded.
    static std::map<std::string, CXmlParser> tables;
    return tables;
}

} // namespace

const CXmlParser& XmlTable(std::string_view path)
{
    CXmlParser& table = KeptTables()[std::string(path)];
    // Returns at once for a table that is loaded. After a failed read there is still no document,
    // so the next request tries the file again.
    table.LoadXmlFile(path);
    return table;
}

void ForgetXmlTables()
{
    // Frees the documents too, so no table reference or element pointer from XmlTable may be used
    // after this.
    KeptTables().clear();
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
    // A missing attribute becomes an empty view, never a null one. Otherwise the view points into
    // the document and lives no longer than that.
    return text ? text : "";
}

std::optional<engine::Rect> RectAttribute(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    int x, y, width, height;
    // All four numbers must be read before any is used: "10,20,30" gives no rectangle.
    if (!text || std::sscanf(text, "%d,%d,%d,%d", &x, &y, &width, &height) != 4)
        return std::nullopt;
    return engine::Rect{x, y, width, height};
}

std::optional<engine::Point> PointAttribute(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    float x, y;
    if (!text || std::sscanf(text, "%f,%f", &x, &y) != 2)
        return std::nullopt;
    return engine::Point{x, y};
}

std::optional<engine::Color> ColorAttribute(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    int red, green, blue;
    if (!text || std::sscanf(text, "%d,%d,%d", &red, &green, &blue) != 3)
        return std::nullopt;
    // Clamped before narrowing, so 300 becomes 255; the cast alone would make it 44.
    const auto channel = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
    return engine::Color{channel(red), channel(green), channel(blue)};
}

std::string GbkAttribute(const TiXmlElement* element, const char* name)
{
    return ToGbk(TextAttribute(element, name));
}
