#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "ui/XMainWnd.h"

#include <array>

class XButton;

/// The world map (window 104): the thirteen cities as buttons in the colour of the country that holds them, the
/// lord's bobbing head over its own city, and clouds drifting by. A double tap zooms into a quarter of the map,
/// which can then be dragged; a city asks the server about itself and opens its description (window 112).
class CWorldMapWnd : public XMainWnd {
public:
    enum Control { kSignFirst = 14, kSignLast = 17, kClose = 17, kMap = 18, kOverlay = 19 };
    static constexpr int kCities = 13;
    /// The map picture is twice the design area; zoomed out it is shown at half size.
    static constexpr float kZoomedOutScale = 0.5f;
    static constexpr float kMapWidth = 2048;
    static constexpr float kMapHeight = 1280;

    ~CWorldMapWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

    /// Where the map goes when a double tap at that design point zooms in.
    static engine::Point ZoomTarget(engine::Point design);
    /// A map position held within the zoomed-in map.
    static engine::Point ClampDrag(engine::Point position);
    /// Where the head stands over a city, in map pixels; (0, 0) for no city.
    static engine::Point HeadPlace(int city);
    /// The button picture of a country's city.
    static const char* CityPicture(int country);
    /// The level range of a city of that level, or an empty text.
    static std::string LevelRangeText(int level);

    bool IsZoomedIn() const { return m_zoomedIn; }
    int HeadCity() const { return m_headCity; }

private:
    void PlaceCities();
    void OnCity(int city);
    void OnClose();
    void MakeHead();
    void MoveHeadTo(int city);
    void Zoom(bool in, engine::Point design);
    void AddCloud();

    engine::WeakRef<engine::Node> m_head;
    engine::WeakRef<XButton> m_currentCity;
    int m_headCity = 0;
    std::array<int, kCities + 1> m_countries{};
    int m_lordCountry = 0;
    engine::Point m_touchBegan;
    engine::Point m_lastTouchEnd;
    engine::Point m_lastMove;
    bool m_dragging = false;
    bool m_cityTapped = false;
    bool m_zoomedIn = false;
};
