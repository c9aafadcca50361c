/*
 * Dresses the city street with animated water, fixed and turning props, and a name label for each
 * prison cage. Build adds them all to the map node, which then displays them; only the prisoner
 * labels are kept, because SetPrisoner changes them later. AddBlossoms stands apart: it needs
 * nothing from Build and adds falling petals to whatever map it is given.
 */
#include "world/city/CityProps.h"

#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/ParticleEmitter.h"
#include "world/city/Figure.h"

namespace {

constexpr engine::Point kCentre{0.5, 0.5};
constexpr engine::Point kCorner{0, 0};
// The middle of the top edge, so that a lantern hangs down from its position.
constexpr engine::Point kHook{0.5, 1};
constexpr float kSecondsPerTurn = 10;

// Positions are in map pixels and name the point where the anchor of the picture goes. A turn of
// 0, the default, means that the prop stands still.
struct SProp {
    const char* picture;
    engine::Point position;
    engine::Point anchor;
    float turn = 0; ///< Degrees, clockwise.
};

constexpr SProp kProps[] = {
    {"windows/marketview/marketview_windmill.png", {818, 541}, kCentre, 360},
    {"windows/marketview/marketview_waterwheel.png", {1823, 436}, kCentre, -360},
    {"windows/marketview/marketview_shelf.png", {1703, 250}, kCorner},
    {"windows/marketview/marketview_house.png", {1627, 339}, kCorner},
    {"windows/marketview/marketview_lamp.png", {4410, 194}, kCorner},
    {"windows/marketview/marketview_lantern1.png", {4460, 577}, kHook},
    {"windows/marketview/marketview_lantern1.png", {4460, 516}, kHook},
    {"windows/marketview/marketview_lantern2.png", {4460, 454}, kHook},
    {"windows/marketview/marketview_lantern3.png", {4460, 394}, kHook},
};

constexpr engine::Point kWaterPosition{1755, 487};
constexpr int kWaterFrames = 12;
constexpr float kWaterFrameSeconds = 0.1f;

constexpr engine::Point kCagePositions[CCityProps::kCages] = {{2103, 285}, {2193, 290}, {2300, 330}};
constexpr float kPrisonerFontSize = 22;
constexpr engine::Color kPrisonerColor{255, 0, 0};

void AddWater(engine::Node& map)
{
    // The sheet has to be loaded before its frames can be looked up by name. Twelve frames of 0.1
    // seconds make a loop of 1.2 seconds.
    engine::spriteFrames().addSheet("windows/marketview/marketview_water.plist");
    const auto water = engine::make<engine::Sprite>();
    LoopAnimation(*water, *engine::spriteFrames().numbered("marketview_water", 1, kWaterFrames, kWaterFrameSeconds));
    water->setPosition(kWaterPosition);
    map.addChild(water);
}

void AddProp(engine::Node& map, const SProp& prop)
{
    const auto sprite = engine::Sprite::fromPicture(prop.picture);
    if (!sprite)
        return;
    sprite->setAnchor(prop.anchor);
    sprite->setPosition(prop.position);
    if (prop.turn != 0)
        sprite->runAction(engine::repeatForever(engine::rotateBy(kSecondsPerTurn, prop.turn)));
    map.addChild(sprite);
}

/// One character wide, so that a name stands in a column.
engine::Ref<engine::Label> MakePrisonerLabel()
{
    auto label = MakeNameLabel();
    label->setFontSize(kPrisonerFontSize);
    // The width is measured at the font size set above. If the two differed, a column could become
    // too narrow for a character or wide enough for two.
    label->setDimensions({engine::Label::measure("我", kPrisonerFontSize).width, 0});
    label->setColor(kPrisonerColor);
    label->setOutlineColor(engine::colors::kWhite);
    return label;
}

constexpr const char* kBlossoms[] = {"particle/flower_20.png", "particle/flower_22.png", "particle/leaf_25.png"};

/// A few petals at a time, falling slowly from the top of the street and turning as they go.
engine::ParticleSettings BlossomSettings(engine::Size street, float size)
{
    engine::ParticleSettings settings;
    settings.maxParticles = 30;
    // One petal a second with a life of about ten seconds keeps some ten in the air, well below
    // the maximum of 30.
    settings.emissionRate = 1;
    settings.life = {10, 2};
    // The emitter sits in the middle of the top edge, so half the width to either side covers the
    // whole street.
    settings.positionSpread = {street.width / 2, 0};
    settings.angle = {260, 20};
    settings.speed = {40, 10};
    settings.gravity = {6, -4};
    settings.startSize = {size, size / 4};
    settings.startSpin = {0, 180};
    settings.endSpin = {360, 180};
    settings.startColor = {{1, 1, 1, 1}, {}};
    // The alpha runs from 1 to 0, so petals fade out instead of vanishing at the end of their
    // life.
    settings.endColor = {{1, 1, 1, 0}, {}};
    settings.blend = engine::blends::kNormal;
    return settings;
}

} // namespace

// Each picture gets an emitter of its own, and one that does not load is skipped. The map must
// already have its content size, from which position and spread are taken.
void CCityProps::AddBlossoms(engine::Node& map)
{
    const engine::Size street = map.contentSize();
    for (const char* picture : kBlossoms) {
        engine::Texture* texture = engine::textures().load(picture);
        if (!texture)
            continue;
        const auto emitter =
            engine::make<engine::ParticleEmitter>(texture, BlossomSettings(street, texture->size().width));
        emitter->setPosition({street.width / 2, street.height});
        map.addChild(emitter);
    }
}

// Meant to run once for a map: a second call would add everything again and leave the earlier
// labels on the map, out of reach of SetPrisoner.
void CCityProps::Build(engine::Node& map)
{
    AddWater(map);
    for (const SProp& prop : kProps)
        AddProp(map, prop);
    for (int cage = 0; cage < kCages; ++cage) {
        m_prisoners[cage] = MakePrisonerLabel();
        m_prisoners[cage]->setPosition(kCagePositions[cage]);
        m_prisoners[cage]->setVisible(false);
        map.addChild(m_prisoners[cage]);
    }
}

// The cage must be 0 to 2, or at() throws. Before Build the labels are null and the name is
// dropped.
void CCityProps::SetPrisoner(int cage, std::string_view name)
{
    if (engine::Label* label = m_prisoners.at(cage)) {
        label->setText(ToUtf8(name));
        // An empty cage has no label to show.
        label->setVisible(!name.empty());
    }
}
