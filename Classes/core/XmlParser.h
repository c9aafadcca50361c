#pragma once

#include "engine/Geometry.h"

#include <tinyxml.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One XML document, and the look-ups that a flat table needs: its records are the children of its root.
class CXmlParser {
public:
    /// Both keep a document that is already held. A malformed one loads, and has no root.
    bool LoadXmlFile(std::string_view path, TiXmlEncoding encoding = TIXML_ENCODING_UTF8);
    /// For texts from outside: one with thousands of tags counts as malformed.
    bool Parse(std::string_view text, TiXmlEncoding encoding);

    /// Whether the text that Parse was given broke off or went wrong somewhere; what came before may still be held.
    bool IsMalformed() const;

    bool UnLoad();
    void SaveFile(std::string_view path) const;

    const TiXmlElement* GetRootNode() const;
    const TiXmlElement* GetNodeByProp(const char* attribute, std::string_view value) const;
    const TiXmlElement* GetNodeByProp(const char* attribute, double value) const;
    const char* GetNodeTextByName(const char* name) const;

    /// The number of records.
    int GetCout();

private:
    std::unique_ptr<TiXmlDocument> m_document;
    int m_count = 0;
};

/// The table in that asset file, read at its first use and kept: `XmlTable("scp/goods.xml").GetNodeByProp("id", id)`.
const CXmlParser& XmlTable(std::string_view path);
/// Drops the kept tables, so that each is read again at its next use.
void ForgetXmlTables();

/// These take a null element as one without children and attributes.
std::vector<const TiXmlElement*> ChildElements(const TiXmlElement* element);
int IntAttribute(const TiXmlElement* element, const char* name, int fallback = 0);
float FloatAttribute(const TiXmlElement* element, const char* name, float fallback = 0);
std::string_view TextAttribute(const TiXmlElement* element, const char* name);
/// A rectangle written "x,y,width,height", as a frame of a picture gives it; none when it is absent or short.
std::optional<engine::Rect> RectAttribute(const TiXmlElement* element, const char* name);
/// A point written "x,y"; none when it is absent or short.
std::optional<engine::Point> PointAttribute(const TiXmlElement* element, const char* name);
/// A colour written "red,green,blue", each brought into 0 to 255; none when it is absent or short.
std::optional<engine::Color> ColorAttribute(const TiXmlElement* element, const char* name);

/// An attribute of a UTF-8 file as a text of the client.
std::string GbkAttribute(const TiXmlElement* element, const char* name);
