/*
 * Rolls the monsters and props of one hunt and makes its hunter and bullets. The random choices
 * draw from a single generator, so the order of the draws is part of the result: a monster takes
 * its kind, then its speed, then its height, and a prop its kind, then its height. The stage comes
 * from the field's clock, reached through the shared cache, and MonsterRule turns rolls and stage
 * into numbers without touching any state. Monsters and props come back placed but not yet on the
 * field; the caller starts them and adds them.
 */
#include "hunting/HWThingFactory.h"

#include "hunting/HWAmmo.h"
#include "hunting/HWCreature.h"
#include "hunting/HWPictures.h"
#include "hunting/HWProps.h"
#include "hunting/HWThingCache.h"
#include "hunting/HunterWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The field layer has a constant of its own with this value for the spawn rate and the props. Both
// must change together, or monster speed and spawn rate step at different times.
constexpr int kSecondsPerStage = 30;
constexpr float kFieldWidth = 1024;

struct SMonsterKind {
    std::span<const std::string_view> pictures;
    engine::Point scale;
    int hitPoints;
    int points;
    /// The base run time is divided by the first when the speed roll is below the threshold, else by the second.
    float slowFactor;
    float fastFactor;
};

const SMonsterKind kPig{HWPicture::kPig, {0.85f, 0.68f}, 1, 1000, 0.8f, 1.2f};
const SMonsterKind kTiger{HWPicture::kTiger, {0.75f, 0.72f}, 5, 5000, 0.8f, 1.0f};
const SMonsterKind kElephant{HWPicture::kElephant, {0.85f, 0.71f}, 15, 30000, 0.6f, 0.8f};

std::optional<int32_t>& NextHuntSeed()
{
    static std::optional<int32_t> seed;
    return seed;
}

int32_t TakeSeed()
{
    // Reading the seed also clears it, which is what limits it to one factory.
    if (const std::optional<int32_t> fixed = std::exchange(NextHuntSeed(), std::nullopt))
        return *fixed;
    return CHWRandom::ClockSeed();
}

} // namespace

CHWThingFactory::CHWThingFactory() : CHWThingFactory(TakeSeed()) {}

void CHWThingFactory::SeedNextHunt(std::optional<int32_t> seed)
{
    NextHuntSeed() = seed;
}

CHWThingFactory::CHWThingFactory(int32_t seed) : m_random(seed) {}

float CHWThingFactory::BaseRunTime(int stage)
{
    // 2 s up to stage 16 and 1 s after. The written rule reaches 0 s at stage 68, where a monster vanishes in its
    // first frame and the hunt could never end; 1 s is the floor.
    const int whole = 1024 / (10 * stage + 350);
    // The integer division makes the step: 1024 / 510 is 2 at stage 16, and 1024 / 520 is 1 at
    // stage 17.
    return std::max(static_cast<float>(whole), 1.0f);
}

SHWMonsterRule CHWThingFactory::MonsterRule(int kindRoll, int speedRoll, int stage)
{
    const float base = BaseRunTime(stage);
    if (kindRoll >= 10000) {
        // The one roll in a few billion that reaches 10000: a still pig of one hit point.
        return {std::span(HWPicture::kPig).first(1), {1, 1}, 1, 1000, base};
    }
    const SMonsterKind& kind = kindRoll < 8000 ? kPig : kindRoll < 9500 ? kTiger : kElephant;
    // The slow share shrinks with the stage: the threshold is 8000 at stage 0, 4000 at stage 1 and
    // 2000 at stage 3. At stage 0 a pig with a speed roll of 5000 takes 2 / 0.8 = 2.5 s; with 9000
    // it takes 2 / 1.2, about 1.67 s. The stage must not be negative, as -1 would divide by zero.
    const int threshold = 8000 / (stage + 1);
    const float runTime = speedRoll < threshold ? base / kind.slowFactor : base / kind.fastFactor;
    return {kind.pictures, kind.scale, kind.hitPoints, kind.points, runTime};
}

engine::Ref<CHWThing> CHWThingFactory::CreateRandomMonster()
{
    const CHWThingCache* cache = CHWThingCache::Existing();
    const IHunterWorld* world = cache ? cache->GetWorld() : nullptr;
    // Without a cache or a field the stage is 0. At 95 seconds it is 95 / 30 = 3.
    const int stage = std::max(world ? world->GetTimer() : 0, 0) / kSecondsPerStage;

    // Two statements, not two arguments of one call: C++ leaves the order of arguments open, and a
    // seeded hunt needs a fixed one.
    const int kindRoll = m_random.Roll();
    const int speedRoll = m_random.Roll();
    const SHWMonsterRule rule = MonsterRule(kindRoll, speedRoll, stage);
    const auto picture = MakeLoopingPicture(rule.pictures, HWPicture::kCreatureFrameDelay);
    const auto monster = CHWMonster::Create(picture, rule.scale, rule.hitPoints, rule.points, rule.runTime);
    monster->setPosition(GetRandomPosition(monster));
    return monster;
}

engine::Ref<CHWThing> CHWThingFactory::CreateRandomProps()
{
    engine::Ref<CHWThing> prop;
    if (m_random.Roll() < 5000)
        prop = CHWDoubelBulletProp::Create();
    else
        prop = CHWBombProp::Create();
    prop->setPosition(GetRandomPosition(prop));
    return prop;
}

engine::Ref<CHWActor> CHWThingFactory::CreateActor()
{
    return CHWActor::Create(MakeLoopingPicture(HWPicture::kActor, HWPicture::kCreatureFrameDelay));
}

engine::Ref<CHWBullet> CHWThingFactory::CreateBullet()
{
    return CHWBullet::Create();
}

engine::Point CHWThingFactory::GetRandomPosition(const CHWThing* thing)
{
    const engine::Sprite* picture = thing ? thing->GetThingBg() : nullptr;
    const float height = picture ? picture->contentSize().height : 0;
    // A picture 100 high gives 75 and 550, so a non-negative draw puts the centre at 75 to 549.
    // The height cancels out of the difference, which keeps the divisor at 475.
    const auto low = static_cast<int>(height / 2 + 25);
    const auto high = static_cast<int>(height / 2 + 500);
    const long y = low + m_random.Next() % (high - low);
    return {kFieldWidth, static_cast<float>(y)};
}
