#pragma once

#include "engine/Geometry.h"
#include "engine/Sprite.h"

#include <string>

class IContainerGoods;
class XViewbox;

/// How every window writes a goods item: the names of its properties, its type line, its strengthening
/// level, and the colour and frame picture of its quality. All texts are GBK. It keeps no state.
class CEquipmentProp {
public:
    virtual ~CEquipmentProp() = default;

    /// Appends the name of property type 1 to 17; any other type leaves the text as it is.
    void GetBaseNameStr(std::string& text, int type) const;
    /// Appends the name, a "+" and the value, as in "物攻+-3"; a type outside 1 to 17 appends nothing.
    void GetBaseProStr(std::string& text, int type, int value) const;
    /// Writes "强化+level" in place of the text.
    void GetLevelStr(int level, std::string& text) const;
    /// Writes the name of equipment type 0 to 5 in place of the text, with "(猛士)" or "(策士)" for
    /// occupation 1 or 2. Any other type leaves the text as it is.
    void GetEquipmentTypeStr(int type, int occupation, std::string& text) const;

    /// The name colour of qualities 1 to 4; `otherwise` for any other.
    engine::Color GetColorByQuality(int quality, engine::Color otherwise = {0, 0, 0}) const;
    /// A new sprite of the quality's frame picture.
    engine::Ref<engine::Sprite> GetSpriteByQuality(int quality) const;
    /// The frame picture's file name, green for an unknown quality.
    static const char* FramePictureOf(int quality);
};

extern CEquipmentProp g_EquipmentProp;

/// The level line of a goods card, as in "12级".
std::string NeedLevelText(int level);

/// A goods cell: the quality's frame as the content picture and the item's own picture as the cover.
/// Answers false, leaving the cell as far as it got, when the frame or the image id has no picture.
bool ShowGoodsInCell(XViewbox& cell, int quality, int imageId);
bool ShowGoodsInCell(XViewbox& cell, const IContainerGoods& goods);
