/*
 * Turns the XML goods tables that are built into the program into one map of goods types by id,
 * and answers lookups in it. The map is read on the first lookup and never changes afterwards, so
 * a pointer to a type stays valid until the program ends.
 */
#include "server/lord/GoodsTypes.h"

#include "core/text/Gbk.h"

#include <tinyxml.h>

namespace server {
namespace {

constexpr const char* kTableFiles[] = {
#include "generated/GoodsTables.inc"
};

constexpr int kPropsPerRow = 3;

GoodsType ReadRow(const TiXmlElement& row)
{
    const auto number = [&](const std::string& name) {
        // An attribute that is missing or not a number leaves this 0 in place.
        int value = 0;
        row.QueryIntAttribute(name.c_str(), &value);
        return value;
    };
    const char* name = row.Attribute("szName");
    GoodsType type{
        .id = number("id"),
        .name = ToGbk(name ? name : ""),
        .kind = number("Class"),
        .type = number("Subclass"),
        .quality = number("QualityID"),
        .image = number("PacketID"),
        .needLevel = number("NeedLevel"),
        .needOccupation = number("iOccupationID"),
        .price = number("Price"),
        .level = number("Level"),
        .nextId = number("NextID"),
        .wholeId = number("MapEquipmentID"),
        .completeNumber = number("CompleteNum"),
        .treeExp = number("TreeExp"),
        .silver = number("Silver"),
        .props = {},
    };
    for (int i = 0; i < kPropsPerRow; ++i) {
        const SPropInfo prop{number("PropID" + std::to_string(i)), number("PropValue" + std::to_string(i))};
        // Types 1 to 17 pass. Unused places with type 0 are dropped, and so is a type too large to
        // index an array of Bonus::Count sums.
        if (prop.type > 0 && prop.type < Bonus::Count)
            type.props.push_back(prop);
    }
    return type;
}

std::map<int, GoodsType> ReadTable()
{
    std::map<int, GoodsType> types;
    for (const char* text : kTableFiles) {
        TiXmlDocument file;
        file.Parse(text, nullptr, TIXML_ENCODING_UTF8);
        // The handle passes null along, so a table without a root element simply gives no rows.
        const TiXmlElement* row = TiXmlHandle(file.RootElement()).FirstChildElement().ToElement();
        for (; row; row = row->NextSiblingElement()) {
            GoodsType type = ReadRow(*row);
            // Where an id occurs twice, even in two tables, the later row wins.
            types[type.id] = std::move(type);
        }
    }
    return types;
}

} // namespace

const std::map<int, GoodsType>& GoodsTypes()
{
    static const std::map<int, GoodsType> types = ReadTable();
    return types;
}

const GoodsType* FindGoodsType(int goodsId)
{
    const auto found = GoodsTypes().find(goodsId);
    return found == GoodsTypes().end() ? nullptr : &found->second;
}

} // namespace server
