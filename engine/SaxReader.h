#pragma once

#include <span>
#include <string_view>

namespace engine {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// Hears an XML document piece by piece, in document order. The views last only for the call.
class SaxHandler {
public:
    virtual ~SaxHandler() = default;

    virtual void onElementStart(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
    virtual void onElementEnd(std::string_view /*name*/) {}
    virtual void onText(std::string_view /*text*/) {}
};

/// Reads UTF-8 XML. A malformed document is logged, gives false, and none of it reaches the handler.
bool readXml(std::string_view document, SaxHandler& handler);
/// The same for an asset.
bool readXmlAsset(std::string_view path, SaxHandler& handler);

} // namespace engine
