#pragma once

#include "ui/XMainWnd.h"

#include <cstdint>
#include <string_view>

/// A free ore location of an area map (window 128): its kind, name and output, and the pillage button. The area
/// map builds it hidden and shows it when the details arrive.
class CAreaOreLocWnd : public XMainWnd {
public:
    enum Control { kBackground = 1, kClose = 2, kPillage = 3, kPicture = 4, kName = 5, kOutput = 6 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The picture of an ore of that kind; empty for another kind.
    static std::string_view OrePicture(int kind);

private:
    void OnPillage();

    int32_t m_areaId = -1;
    int32_t m_locationId = -1;
};
