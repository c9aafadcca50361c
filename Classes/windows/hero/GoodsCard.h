#pragma once

// The layout that the two goods cards share: three base properties, then an "additional" heading and up to
// three more, each line written by `g_EquipmentProp.GetBaseProStr`.

#include "engine/Geometry.h"
#include "ui/widgets/XLabel.h"

#include <string_view>
#include <vector>

constexpr int kGoodsCardProperties = 3;

enum class GoodsCardLine {
    Prize,      ///< A base property of an item known by its goods id: yellow, outlined in brown.
    Base,       ///< A base property of an owned item: yellow, outlined in black.
    Additional, ///< Green, outlined in black, below the heading.
};

/// The label of the n-th property of its kind, placed on the card; n runs from 0 to 2.
engine::Ref<XLabel> MakeGoodsCardProperty(std::string_view gbkText, GoodsCardLine line, int n);
/// The "附加：" heading before the additional properties.
engine::Ref<XLabel> MakeGoodsCardHeading();

/// The property lines that a card has added, so that a refill replaces them instead of writing over them.
class CGoodsCardLines {
public:
    void Add(engine::Node& card, engine::Ref<XLabel> line, int tag = -1);
    void Clear();

private:
    std::vector<engine::WeakRef<XLabel>> m_lines;
};
