// The expedition map's scenery: the dotted paths between its cities, the path that draws itself to a newly opened
// city before the city pops up, and the clouds and flyers that cross the sky.

#include "world/maps/ExpeditionMapShared.h"
#include "world/maps/ExpeditionMapWnd.h"

#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "protocol/WorldMap.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XButton.h"
#include "world/maps/MapState.h"

#include <cmath>
#include <numbers>

using expedition::Items;
namespace Prop = expedition::Prop;

namespace {

constexpr int kPathZ = 1;
constexpr int kCloudZ = 5;
constexpr float kDotSpacing = 70;
constexpr float kNewCityDotSeconds = 0.3f;
constexpr float kCloudSeconds = 13;

constexpr const char* kClouds[] = {"common/cloud.png", "common/cloud2.png", "common/feiji.png", "common/flyer.png"};
constexpr engine::Rect kFlyerFrames[] = {{{2, 2}, {154, 124}}, {{2, 128}, {154, 124}}};
constexpr float kFlyerFrameSeconds = 0.2f;

constexpr const char* kNewCityTimer = "newcity";
constexpr const char* kCloudTimer = "clouds";

} // namespace

// Paths

engine::Point CExpeditionMapWnd::CityAnchor(int cityId) const
{
    // The buttons on the strip are tagged with their city ids, and the result is in the strip's
    // coordinates, the ones AddDot needs. A missing strip or button gives the origin.
    const XWindow* strip = TryFind<XWindow>(kStrip);
    const engine::Node* button = strip ? strip->childByTag(cityId) : nullptr;
    if (!button)
        return {};
    // A fifth of the height below the button's position: y 300 and height 100 give 280.
    return {button->position().x, button->position().y - button->contentSize().height / 5};
}

CExpeditionMapWnd::SPath CExpeditionMapWnd::PathBetween(engine::Point from, engine::Point to)
{
    SPath path;
    path.start = from;
    // The differences are taken as whole numbers.
    const double dx = static_cast<int>(to.x - from.x);
    const double dy = static_cast<int>(to.y - from.y);
    const double length = std::sqrt(dx * dx + dy * dy);
    // An upright path has no horizontal part to divide by.
    const double slope = dx == 0 ? std::numbers::pi / 2 : std::atan(std::abs(dy) / std::abs(dx));
    path.angle = static_cast<float>(slope * 180 / std::numbers::pi);
    if (!(from.y > to.y))
        path.angle = -path.angle;
    // The length is counted in dot spacings, not in pixels. From (0, 0) to (210, 280) is 350 long,
    // so length and steps are 5, each step is (42, 56), and the angle is about -53 degrees because
    // the path climbs. A length of 2.5 has 2 whole steps.
    path.length = static_cast<float>(length / kDotSpacing);
    path.steps = static_cast<int>(path.length);
    // Two cities at one place have no step between them.
    if (path.length > 0)
        path.step = {(to.x - from.x) / path.length, (to.y - from.y) / path.length};
    return path;
}

void CExpeditionMapWnd::AddDot(engine::Point at, float angle)
{
    auto dot = engine::Sprite::fromFile("windows/attack/attack_point.png");
    if (!dot)
        return;
    dot->setPosition(at);
    dot->setRotation(angle);
    // As children of the strip the dots move along with the cities they join.
    Find(kStrip)->addChild(dot, kPathZ);
}

void CExpeditionMapWnd::DrawPaths()
{
    // A newly opened city is left out here because NewCityStep draws the path to it dot by dot.
    std::vector<int> cities;
    for (const IWorldMapItem* city : Items(WorldMapClass::ExpeditionCity))
        if (city->GetPropNum(Prop::Id) != g_ExpeditionUnlockData.newCityId)
            cities.push_back(city->GetPropNum(Prop::Id));
    for (size_t i = 1; i < cities.size(); ++i) {
        // Joins each city to the one before it in the list, so fewer than two cities give no path.
        // A length of 2.5 gets three dots, at steps 0, 1 and 2.
        const SPath path = PathBetween(CityAnchor(cities[i - 1]), CityAnchor(cities[i]));
        for (int k = 0; static_cast<float>(k) < path.length; ++k)
            AddDot(path.start + path.step * static_cast<float>(k), path.angle);
    }
}

// Clouds

void CExpeditionMapWnd::StartClouds()
{
    // The first cloud comes at once and the timer adds the others. With 13 seconds between them
    // and at most 36 for a crossing, about three can be in the sky together.
    AddCloud();
    schedule(kCloudTimer, kCloudSeconds, [this] { AddCloud(); });
}

void CExpeditionMapWnd::AddCloud()
{
    const int kind = CGlobalClient::GenerateRandomNum(0, std::ssize(kClouds) - 1);
    engine::Ref<engine::Sprite> cloud;
    // The last entry of kClouds is a sheet with two frames rather than a single picture, so the
    // flyer has to stay last in that list.
    if (kind == std::ssize(kClouds) - 1) {
        const auto flying = engine::textures().animation(kClouds[kind], kFlyerFrames, kFlyerFrameSeconds);
        if (!flying)
            return;
        cloud = engine::make<engine::Sprite>();
        // The first frame is set by hand so that the sprite has a size when its width is read
        // below.
        cloud->setFrame(flying->frames.front());
        cloud->runAction(engine::repeatForever(engine::animate(flying)));
    } else {
        cloud = engine::Sprite::fromFile(kClouds[kind]);
        if (!cloud)
            return;
    }
    const float height = static_cast<float>(CGlobalClient::GenerateRandomNum(50, 639));
    const float width = cloud->contentSize().width;
    const bool fromLeft = CGlobalClient::GenerateRandomNum(0, 1) == 1;
    cloud->setFlipX(fromLeft);
    // Start and end lie a full width outside the screen, so the cloud does not appear or vanish in
    // view: a width of 154 starts at -154 on the left.
    const float left = -width;
    const float right = kDesignWidth + width;
    cloud->setPosition({fromLeft ? left : right, height});
    const float seconds = static_cast<float>(CGlobalClient::GenerateRandomNum(12, 36));
    // The sprite removes itself after the crossing; otherwise the timer would pile up clouds
    // outside the screen.
    cloud->runAction(
        engine::sequence({engine::moveTo(seconds, {fromLeft ? right : left, height}), engine::removeSelf()}));
    addChild(cloud, kCloudZ);
}

// A newly opened city

bool CExpeditionMapWnd::CanPlayNewCity() const
{
    // PlayNewCity animates the last button only, so the new city has to be that one.
    const int newborn = g_ExpeditionUnlockData.newCityId;
    const XButton* last = LastCityButton();
    return newborn > 0 && last && last->tag() == newborn;
}

void CExpeditionMapWnd::PlayNewCity()
{
    // The city before the last one, in record order.
    int before = 0;
    for (const IWorldMapItem* city : Items(WorldMapClass::ExpeditionCity))
        if (city->GetPropNum(Prop::Id) != m_lastCityId)
            before = city->GetPropNum(Prop::Id);
    XButton* last = LastCityButton();
    if (!last)
        return;
    // With ids 1, 2 and 3 and 3 as the last, the path starts at 2. A lone city leaves 0 here and
    // is its own start: the path has no steps, and the city pops up on the first tick.
    const engine::Point from = before > 0 ? CityAnchor(before) : CityAnchor(m_lastCityId);
    m_path = PathBetween(from, CityAnchor(m_lastCityId));
    // The strip moves for as long as the steps take: 5 steps at 0.3 seconds make 1.5 seconds.
    MoveStripTo(m_maxChapter, kNewCityDotSeconds * static_cast<float>(m_path.steps));
    last->setVisible(false);
    if (m_marker)
        m_marker->setVisible(false);
    iCount = 0;
    schedule(kNewCityTimer, kNewCityDotSeconds, [this] { NewCityStep(); });
}

void CExpeditionMapWnd::NewCityStep()
{
    m_busy = true;
    AddDot(m_path.start + m_path.step * static_cast<float>(iCount), m_path.angle);
    // The count is compared before it is raised, so a path of 2 steps gets dots 0, 1 and 2 and
    // ends on the third tick.
    if (iCount++ < m_path.steps)
        return;
    unschedule(kNewCityTimer);
    m_busy = false;
    iCount = 0;
    PopNewCity();
}

void CExpeditionMapWnd::PopNewCity()
{
    XButton* city = LastCityButton();
    if (!city)
        return;
    city->setVisible(true);
    city->setScale(0.1f);
    // Grows past full size to 1.3, settles at 1, swings three times and comes to rest upright. The
    // state below changes only after all of this, about 1.15 seconds later.
    city->runAction(engine::sequence({
        engine::scaleTo(0.25f, 1.3f),
        engine::scaleTo(0.2f, 1),
        engine::repeat(engine::sequence({engine::rotateTo(0.1f, 10), engine::rotateTo(0.1f, -10)}), 3),
        engine::rotateTo(0.1f, 0),
        engine::call([this] {
            if (m_marker)
                m_marker->setVisible(true);
            // Clearing the id keeps CanPlayNewCity from starting the show again and lets DrawPaths
            // include this city from now on.
            g_ExpeditionUnlockData.newCityId = 0;
            m_curChapter = m_maxChapter;
            g_ExpedtionData.chapter = m_maxChapter;
            RefreshStarCount();
        }),
    }));
}
