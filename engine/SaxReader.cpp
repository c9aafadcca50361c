/*
 * Parses the whole text into a TinyXML tree and only then walks it, passing each step on to the
 * handler. Hence a malformed text causes no calls at all.
 */
#include "engine/SaxReader.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <tinyxml.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The list of attributes is refilled for each element, and its views point into the tree, which
// outlives the walk but not read.
class Relay final : public TiXmlVisitor {
public:
    explicit Relay(SaxHandler& handler) : m_handler(handler) {}

    bool VisitEnter(const TiXmlElement& element, const TiXmlAttribute* attribute) override
    {
        m_attributes.clear();
        for (; attribute; attribute = attribute->Next())
            m_attributes.push_back({attribute->Name(), attribute->Value()});
        m_handler.onElementStart(element.Value(), m_attributes);
        // True lets TinyXML go on to the children and siblings.
        return true;
    }

    bool VisitExit(const TiXmlElement& element) override
    {
        m_handler.onElementEnd(element.Value());
        return true;
    }

    bool Visit(const TiXmlText& text) override
    {
        m_handler.onText(text.Value());
        return true;
    }

private:
    SaxHandler& m_handler;
    std::vector<XmlAttribute> m_attributes;
};

bool read(std::string text, std::string_view name, SaxHandler& handler)
{
    // TinyXML steps over a UTF-8 character by its first byte, so one that is cut short would carry it past the end.
    text.append(4, '\0');
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // A text with nothing but comments parses without an error, yet has no root, and is refused
    // too.
    if (document.Error() || !document.RootElement()) {
        log("malformed XML in " + std::string(name) + ": " + document.ErrorDesc());
        return false;
    }
    Relay relay(handler);
    document.Accept(&relay);
    return true;
}

} // namespace

bool readXml(std::string_view document, SaxHandler& handler)
{
    return read(std::string(document), "a text", handler);
}

bool readXmlAsset(std::string_view path, SaxHandler& handler)
{
    // An asset that cannot be read gives false before the handler hears anything.
    auto document = assets().read(path);
    return document && read(std::move(*document), path, handler);
}

} // namespace engine
