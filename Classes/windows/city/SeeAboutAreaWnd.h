#pragma once

#include "protocol/Areas.h"
#include "protocol/Wire.h"
#include "ui/XMainWnd.h"

#include <cstdint>
#include <string_view>

/// Describes one area of the world map (window 112): its country's city, its name, what moving in asks for and
/// its figures. The lord moves its city into the area from here, or goes to look at the area's map.
class CSeeAboutAreaWnd : public XMainWnd {
public:
    enum Control {
        kBackground = 1,
        kClose = 2,
        kName = 3,
        kCityLevel = 4,
        kFigureA = 5,
        kPercentB = 6,
        kLand = 7,
        kPercentC = 8,
        kLookAt = 9,
        kMoveIn = 10
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The floating message for a move-in result that is not a success.
    static int MoveInFloatMsg(int32_t code);
    /// The city picture of a country; empty for a value that is none of them.
    static std::string_view CityPicture(int country);

    int ShownArea() const { return m_shownArea; }

private:
    void ShowArea(const SAreaInfoContext& info);
    void OnMoveInResult(const SMoveInAreaResult& result);
    void OnMoveIn();
    void OnLookAt();

    int32_t m_shownArea = -1;
    int32_t m_givenArea = -1;
    int32_t m_givenCountry = -1;
    engine::WeakRef<engine::Node> m_cityPicture;
};
