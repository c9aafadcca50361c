/*
 * Builds two scaled layers behind the city map and shifts them as the map scrolls. Both are filled
 * with rows of repeated pictures, and the wall layer also carries a node on which clouds drift.
 * That node keeps itself supplied: each cloud removes itself at the right end, and a repeating
 * timer sends new ones in from the left. Build has to run before Follow, which uses both layers
 * without testing them.
 */
#include "world/city/CityBackdrop.h"

#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "ui/DesignArea.h"

#include <cmath>

namespace {

constexpr int kZOrder = -10;
constexpr float kWidth = 6144;
constexpr float kWallFoot = 416;
// The wall moves five percent further than the map, which gives depth: with the map at -1000 the
// sky is at -1000 and the wall at -1050.
constexpr float kWallPace = 1.05f;

struct SMountain {
    const char* picture;
    engine::Point corner;
};

constexpr SMountain kMountains[] = {
    {"windows/marketview/marketview_mountain1.png", {2000, 460}},
    {"windows/marketview/marketview_mountain2.png", {2420, 460}},
    {"windows/marketview/marketview_mountain3.png", {1600, 460}},
};

constexpr int kCloudKinds = 3;
constexpr int kLowCloud = 2;
constexpr float kCloudFloor = 490;
constexpr int kCloudRoom = 150;
constexpr float kCloudSecondsPerPixel = 0.08f;
constexpr int kFirstClouds = 12;
constexpr float kFirstCloudSpacing = 512;
constexpr int kShortestCloudGap = 20;
constexpr int kLongestCloudGap = 29;

// The layer keeps the sprite alive, so the returned pointer is good only while the sprite stays in
// it. Null when the picture does not load.
engine::Sprite* AddPicture(engine::Node& layer, std::string_view picture, engine::Point position, engine::Point anchor)
{
    const auto sprite = engine::Sprite::fromPicture(picture);
    if (!sprite)
        return nullptr;
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    layer.addChild(sprite);
    return sprite;
}

/// Copies of the picture, side by side over the whole width.
void AddRow(engine::Node& layer, std::string_view picture, float y, float anchorY)
{
    // The step is the width of the copy just added: pictures 1000 wide stand at 0, 1000 and so on
    // up to 6000. A picture that fails to load ends the loop, which could not advance without a
    // width.
    for (float x = 0; x < kWidth;) {
        const engine::Sprite* copy = AddPicture(layer, picture, {x, y}, {0, anchorY});
        if (!copy)
            return;
        x += copy->contentSize().width;
    }
}

/// Lets a cloud drift to the right end. It starts at `x` plus that many of its own widths.
void AddCloud(engine::Node& drifter, float x, float widths)
{
    const int kind = CGlobalClient::GenerateRandomNum(1, kCloudKinds);
    engine::Sprite* cloud = AddPicture(drifter, Format("windows/marketview/marketview_cloud%d.png", kind), {}, {0, 0});
    if (!cloud)
        return;

    const engine::Size size = cloud->contentSize();
    // A cloud may rise as long as its top stays within kCloudRoom of the floor: one 100 high is
    // lifted by 0 to 49. The low kind, and clouds too tall for the room, stay on the floor.
    const int headroom = kind == kLowCloud ? 0 : kCloudRoom - static_cast<int>(size.height);
    const int lift = headroom > 0 ? CGlobalClient::GenerateRandomNum(0, headroom - 1) : 0;
    cloud->setPosition({x + widths * size.width, kCloudFloor + static_cast<float>(lift)});

    // Time grows with distance, so all clouds drift equally fast and none overtakes another. From
    // x = 0 the way is 6144 and takes about 491 seconds.
    const float way = std::trunc(kWidth - cloud->position().x);
    cloud->runAction(engine::sequence({engine::moveBy(way * kCloudSecondsPerPixel, {way, 0}), engine::removeSelf()}));
}

// Sends one cloud from just outside the left edge, then schedules itself again on the same node
// after a random gap.
void SendClouds(engine::Node& drifter)
{
    AddCloud(drifter, 0, -1);
    const auto gap = static_cast<float>(CGlobalClient::GenerateRandomNum(kShortestCloudGap, kLongestCloudGap));
    drifter.runAction(engine::sequence({engine::delay(gap), engine::call(SendClouds)}));
}

engine::Ref<engine::Node> MakeCloudDrifter()
{
    auto drifter = engine::make<engine::Node>();
    // Crossing takes minutes, so the street starts with clouds spread over its whole width, 12 at
    // steps of 512, instead of waiting for the first to drift in.
    for (int i = 0; i < kFirstClouds; ++i)
        AddCloud(*drifter, kFirstCloudSpacing * static_cast<float>(i), 1);
    SendClouds(*drifter);
    return drifter;
}

engine::Ref<engine::Node> AddLayer(engine::Node& city, int tag, float mapScale)
{
    auto layer = engine::make<engine::Node>();
    layer->setScale(DesignScale().x, mapScale);
    city.addChild(layer, kZOrder, tag);
    return layer;
}

} // namespace

void CCityBackdrop::Build(engine::Node& city, float mapScale)
{
    m_sky = AddLayer(city, kSkyTag, mapScale);
    AddRow(*m_sky, "windows/marketview/marketview_sky.png", kDesignHeight, 1);
    for (const SMountain& mountain : kMountains)
        AddPicture(*m_sky, mountain.picture, mountain.corner, {0, 0});

    m_wall = AddLayer(city, kWallTag, mapScale);
    AddRow(*m_wall, "windows/marketview/marketview_wall.png", kWallFoot, 0);
    m_wall->addChild(MakeCloudDrifter());
}

void CCityBackdrop::Follow(float mapX)
{
    m_sky->setPosition({mapX, 0});
    m_wall->setPosition({mapX * kWallPace, 0});
}
