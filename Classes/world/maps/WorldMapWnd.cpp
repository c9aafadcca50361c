/*
 * Shows the world map with its city buttons, the lord's head hovering at his city and clouds
 * drifting across an overlay. Create makes the head, then PlaceCities builds the buttons and runs
 * again whenever the server sends new map data. Double taps switch between the whole map and a
 * close view that can be dragged, and a tap on a city asks the server about it and opens its
 * information. Cities are numbered from 1, and that number serves as button tag, as index into
 * m_countries and, less one, as index into the tables below.
 */
#include "world/maps/WorldMapWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IWorldMapPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Areas.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WorldMap.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XButton.h"
#include "wndevents/Area.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Buttons get this size whatever picture they show.
constexpr engine::Size kCityButton{125, 120};
constexpr int kHeadZ = 100;
constexpr int kCloudZ = 5;
constexpr float kHeadBob = 10;
constexpr float kHeadBobSeconds = 0.5f;
constexpr float kHeadMoveSeconds = 1;
constexpr float kZoomSeconds = 0.1f;
// Measured along x and y separately, so a drag starts once either passes 10 points.
constexpr float kDragStart = 10;
constexpr float kDoubleTapSlack = 25;
// The time between two clouds. A crossing takes 12 to 36 seconds, so up to three can be under way
// at once.
constexpr float kCloudSeconds = 13;
constexpr const char* kCloudTimer = "clouds";
constexpr const char* kClouds[] = {"common/cloud2.png", "common/cloud.png"};

// Points in the map's own coordinates, with city n at entry n - 1.
constexpr engine::Point kHeadPlaces[CWorldMapWnd::kCities] = {
    {305, 1071}, {54, 500},  {1643, 306}, {639, 499},  {1382, 231}, {538, 936},   {795, 898},
    {1178, 364}, {732, 627}, {1367, 849}, {1060, 956}, {1735, 793}, {1599, 1126},
};

// Indexed by country less one. Other values fall back to the neutral picture.
constexpr const char* kCityPictures[] = {
    "windows/worldmap/worldmap_wei_city.png",
    "windows/worldmap/worldmap_shu_city.png",
    "windows/worldmap/worldmap_wu_city.png",
};
constexpr const char* kNeutralCity = "windows/worldmap/worldmap_neutrality_city.png";

/// The lowest level of each range and how a city of that level is labelled.
constexpr struct {
    int level;
    FormatText text;
} kLevelRanges[] = {{1, "LV%d-30"},  {30, "LV%d-50"},  {50, "LV%d-70"},  {70, "LV%d-80"},
                    {80, "LV%d-90"}, {90, "LV%d-100"}, {100, "LV%d-120"}};

/// A uniform number from 0 to 1023, as the clouds count their places.
int RandomOf1024()
{
    return CGlobalClient::GenerateRandomNum(0, 1023);
}

} // namespace

CWorldMapWnd::~CWorldMapWnd() = default;

bool CWorldMapWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    XWindow* map = TryFind<XWindow>(kMap);
    if (!map || !TryFind<XWindow>(kOverlay) || !BindClick(kClose, [this] { OnClose(); }))
        return false;
    // The signs are children of the map, hence the path of two ids. A tap on one just says that
    // the city is not open.
    for (int sign = kSignFirst; sign <= kSignLast; ++sign)
        if (!BindClick({kMap, sign}, [] { g_GlobalClient.FloatMsg(FloatMsgType::Rising, FloatMsgId::CityNotOpen); }))
            return false;
    if (!Listen(Response::WorldMapInfo, en_Src_Type_ID_WorldMap, [this](const IEvent&) { PlaceCities(); }))
        return false;
    // The head has to exist before PlaceCities, which moves it to the lord's city and would
    // otherwise do nothing about it.
    MakeHead();
    PlaceCities();
    // The first cloud is added by hand so that the sky is not empty until the timer first fires.
    AddCloud();
    schedule(kCloudTimer, kCloudSeconds, [this] { AddCloud(); });
    // The window opens on the zoomed-out view, with the same scale and origin that Zoom(false)
    // leads to.
    map->setScale(kZoomedOutScale);
    map->setPosition({0, 0});
    return true;
}

int CWorldMapWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event != WorldMapEvent::MoveInResult)
        return 1;
    // A payload that cannot be decoded is treated like a refused move: the head stays and 0 is
    // returned.
    const auto result = Decode<SMoveInAreaResult>(arg.Payload());
    // Only a move that succeeded takes the head along.
    if (!result || result->code != 0 || result->areaId <= 0)
        return 0;
    g_AreaDate.areaId = result->areaId;
    MoveHeadTo(result->areaId);
    XWindow* map = TryFind<XWindow>(kMap);
    // Ids above kCities have no city button, and the tag might belong to another child of the map,
    // so they give null.
    m_currentCity = map && result->areaId <= kCities ? map->childByTag<XButton>(result->areaId) : nullptr;
    return 1;
}

// Cities

const char* CWorldMapWnd::CityPicture(int country)
{
    return country >= 1 && country <= std::ssize(kCityPictures) ? kCityPictures[country - 1] : kNeutralCity;
}

std::string CWorldMapWnd::LevelRangeText(int level)
{
    // The level must equal the start of a range: 30 gives "LV30-50", while 35 gives an empty text.
    for (const auto& range : kLevelRanges)
        if (range.level == level)
            return Format(range.text, level);
    return {};
}

void CWorldMapWnd::PlaceCities()
{
    const auto* places = LordPart<IWorldMapPart>();
    XWindow* map = TryFind<XWindow>(kMap);
    if (!places || !map)
        return;
    const int lordCity = LordProp(en_Creature_PropID_AreaID);
    for (int i = 1; i <= kCities; ++i) {
        // A refreshed map replaces the buttons of the last one.
        while (engine::Node* old = map->childByTag<XButton>(i))
            map->removeChild(old);
        // The part counts from 0 and the buttons from 1. The old button is already gone, so a city
        // that is no longer listed disappears from the map.
        const IWorldMapItem* city = places->GetWorldMapItemByIndex(WorldMapClass::City, i - 1);
        if (!city)
            continue;
        const int country = city->GetPropNum(WorldMapProp::Country);
        const char* picture = CityPicture(country);
        auto button = XButton::Create();
        if (!button->InitButtonView(picture, picture, picture))
            continue;
        // Anchored at the middle of the lower edge, so the city stands on its coordinates.
        button->setAnchor({0.5f, 0});
        button->SetWindowPos({{static_cast<float>(city->GetPropNum(WorldMapProp::X)),
                               static_cast<float>(city->GetPropNum(WorldMapProp::Y))},
                              kCityButton});
        button->setTag(i);
        button->SetWndTraits(WndTraits::Enabled, true);
        button->SetButtonState(ButtonState::Up);
        button->ClickHandler = [this, i](XWindow*) { OnCity(i); };
        map->addChild(button);
        // Remembered for OnCity, which passes the country on to the information window.
        m_countries[i] = country;
        if (i == lordCity) {
            m_currentCity = button.get();
            MoveHeadTo(i);
            m_lordCountry = country;
        }
    }
}

void CWorldMapWnd::OnCity(int city)
{
    SendToScene(MainId::Area, AreaMsg::AskInfo, static_cast<uint32_t>(city));
    // The window opens without waiting for the server's answer and is told the city and country
    // that are already known here.
    if (XWindow* about = OpenWnd(WndId::SeeAboutArea))
        about->OnEvent(AreaInfoEvent::SetArea, WndArg::Numbers(city, m_countries[city]));
    // Keeps the next tap from counting as the second half of a double tap, so choosing a city and
    // then tapping near it does not zoom.
    m_cityTapped = true;
}

void CWorldMapWnd::OnClose()
{
    // Back to the defaults, where an areaId of 0 means that no area is remembered.
    g_AreaDate = {};
    SendRequest(Request::BackToCity);
}

// The lord's head

engine::Point CWorldMapWnd::HeadPlace(int city)
{
    // A city outside the table gives the map's origin.
    return city >= 1 && city <= kCities ? kHeadPlaces[city - 1] : engine::Point{0, 0};
}

void CWorldMapWnd::MakeHead()
{
    XWindow* map = TryFind<XWindow>(kMap);
    // The picture is looked up by the lord's head id. Without a row or a picture there is no head,
    // and MoveHeadTo then returns early.
    const TiXmlElement* row =
        XmlTable("scp/leadrolehead.xml").GetNodeByProp("id", static_cast<double>(LordProp(en_Creature_PropID_HeadID)));
    const std::string picture(TextAttribute(row, "src"));
    auto sprite = row && map ? engine::Sprite::fromPicture(picture) : engine::Ref<engine::Sprite>();
    if (!sprite)
        return;
    sprite->setAnchor({0.5f, 0});
    sprite->setPosition({0, 0});
    // The bobbing runs on the sprite and the travel on the node around it. MoveHeadTo can
    // therefore stop and restart the travel without ending the bobbing.
    sprite->runAction(engine::repeatForever(engine::sequence(
        {engine::moveBy(kHeadBobSeconds, {0, kHeadBob}), engine::moveBy(kHeadBobSeconds, {0, -kHeadBob})})));
    auto head = engine::make<engine::Node>();
    head->addChild(sprite);
    // Hidden until a city is known, as it would otherwise show at the map's origin.
    head->setVisible(false);
    map->addChild(head, kHeadZ);
    m_head = head.get();
}

void CWorldMapWnd::MoveHeadTo(int city)
{
    engine::Node* head = m_head.get();
    if (!head)
        return;
    head->setVisible(true);
    const engine::Point target = HeadPlace(city);
    head->stopAllActions();
    // The first placement jumps. Later ones glide for a second, from wherever an interrupted glide
    // left the head.
    if (m_headCity == 0)
        head->setPosition(target);
    else
        head->runAction(engine::moveTo(kHeadMoveSeconds, target));
    m_headCity = city;
}

// Zooming and dragging

engine::Point CWorldMapWnd::ZoomTarget(engine::Point design)
{
    // Each axis picks one of two ends, so the view goes to the quarter that was tapped: right half
    // and lower half give (-kDesignWidth, 0).
    return {design.x < kDesignWidth / 2 ? 0 : -kDesignWidth, design.y < kDesignHeight / 2 ? 0 : -kDesignHeight};
}

engine::Point CWorldMapWnd::ClampDrag(engine::Point position)
{
    // At full scale the map may shift by up to one screen along either axis. An x of 30 becomes 0,
    // so no gap opens at the edge.
    return {std::clamp(position.x, -kDesignWidth, 0.0f), std::clamp(position.y, -kDesignHeight, 0.0f)};
}

void CWorldMapWnd::Zoom(bool in, engine::Point design)
{
    XWindow* map = TryFind<XWindow>(kMap);
    if (!map)
        return;
    m_zoomedIn = in;
    // The overlay with the clouds belongs to the whole view and is hidden in the close one.
    SetVisible(kOverlay, !in);
    const engine::Point target = in ? ZoomTarget(design) : engine::Point{0, 0};
    // Ends a zoom or move still running, which would otherwise steer towards the old target.
    map->stopAllActions();
    map->runAction(
        engine::spawn({engine::moveTo(kZoomSeconds, target), engine::scaleTo(kZoomSeconds, in ? 1 : kZoomedOutScale)}));
}

bool CWorldMapWnd::OnTouchBegan(const engine::Touch& touch)
{
    if (!IsEnabled())
        return false;
    // m_touchBegan stays put for judging when a drag starts, while m_lastMove advances with the
    // finger.
    m_touchBegan = m_lastMove = DesignPoint(touch);
    m_dragging = false;
    return XMainWnd::OnTouchBegan(touch);
}

void CWorldMapWnd::OnTouchMove(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    const engine::Point at = DesignPoint(touch);
    const engine::Point moved = at - m_lastMove;
    // Updated before the drag has started as well, so the map does not jump by the 10 points of
    // slack when it begins to follow.
    m_lastMove = at;
    if (m_zoomedIn) {
        // The drag starts once the finger has left the spot where it came down, and from that move on the map
        // follows the finger's steps.
        m_dragging =
            m_dragging || std::abs(at.x - m_touchBegan.x) > kDragStart || std::abs(at.y - m_touchBegan.y) > kDragStart;
        XWindow* map = TryFind<XWindow>(kMap);
        if (m_dragging && map) {
            // A zoom still running would move the map against the finger.
            map->stopAllActions();
            map->setPosition(ClampDrag(map->position() + moved));
        }
    }
    XMainWnd::OnTouchMove(touch);
}

void CWorldMapWnd::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    const engine::Point at = DesignPoint(touch);
    // Both ends must lie within 25 points of each other on x and on y, so two quick taps at
    // different places do not zoom.
    if (IsDoubleClick() && !m_cityTapped && std::abs(at.x - m_lastTouchEnd.x) < kDoubleTapSlack
        && std::abs(at.y - m_lastTouchEnd.y) < kDoubleTapSlack)
        Zoom(!m_zoomedIn, at);
    m_lastTouchEnd = at;
    // Cleared before the base class handles the touch: the click it may cause sets the mark again
    // through OnCity, and that one has to last until the next touch ends.
    m_cityTapped = false;
    // A tap on a city comes through here, and marks itself for the next touch. A drag that began on a city
    // does not open it.
    if (std::exchange(m_dragging, false))
        XMainWnd::OnTouchCancelled(touch);
    else
        XMainWnd::OnTouchEnded(touch);
}

// Clouds

void CWorldMapWnd::AddCloud()
{
    XWindow* overlay = TryFind<XWindow>(kOverlay);
    auto cloud = overlay ? engine::Sprite::fromFile(kClouds[CGlobalClient::GenerateRandomNum(0, 1)])
                         : engine::Ref<engine::Sprite>();
    if (!cloud)
        return;
    // Heights run from 50 to 639; a draw of 700 gives 50 + 110 = 160.
    const float y = static_cast<float>(50 + RandomOf1024() % 590);
    const float width = cloud->contentSize().width;
    const bool fromLeft = CGlobalClient::GenerateRandomNum(0, 1) == 1;
    cloud->setFlipX(fromLeft);
    // The path starts and ends a full cloud's width beyond the screen, so the cloud does not pop
    // in or out in view.
    const float left = -width;
    const float right = kDesignWidth + width;
    cloud->setPosition({fromLeft ? left : right, y});
    const float seconds = static_cast<float>(12 + CGlobalClient::GenerateRandomNum(0, 24));
    // The cloud removes itself at the end of its path, otherwise the timer would pile them up on
    // the overlay.
    cloud->runAction(engine::sequence({engine::moveTo(seconds, {fromLeft ? right : left, y}), engine::removeSelf()}));
    overlay->addChild(cloud, kCloudZ);
}
