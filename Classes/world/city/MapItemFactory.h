#pragma once

#include "IMapItem.h"

class CXmlParser;

class CMapItemFactory final : public IMapItemFactory {
public:
    /// The figure descriptions, read at their first use.
    static const CXmlParser& GetViewXmlParser();

    engine::Ref<IMapItem> CreateItem(int kind, Bytes data) override;
};
