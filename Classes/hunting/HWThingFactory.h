#pragma once

#include "engine/Node.h"
#include "hunting/HWRandom.h"

#include <optional>
#include <span>
#include <string_view>

class CHWThing;
class CHWActor;
class CHWBullet;

/// What a monster's two rolls and the stage make of it.
struct SHWMonsterRule {
    /// Its pictures; a still picture has one.
    std::span<const std::string_view> pictures;
    engine::Point scale;
    int hitPoints;
    int points;
    float runTime;
};

/// Makes the monsters, props and the hunter of a hunt, with the hunt's random rules.
class CHWThingFactory : public engine::Node {
public:
    /// Seeds the hunt's generator from the clock, or with the seed that `SeedNextHunt` has set, once.
    CHWThingFactory();
    /// Seeds it with that number.
    explicit CHWThingFactory(int32_t seed);

    /// The next factory that would seed itself from the clock takes this seed in its place, and only that one: a
    /// hunt played again from its seed. None puts the clock back.
    static void SeedNextHunt(std::optional<int32_t> seed);

    static engine::Ref<CHWThingFactory> Create() { return engine::make<CHWThingFactory>(); }

    /// A pig, a tiger or an elephant at the right edge, faster in later stages. It does not run yet.
    engine::Ref<CHWThing> CreateRandomMonster();
    /// A double-arrow or a bomb prop at the right edge. It does not fly yet.
    engine::Ref<CHWThing> CreateRandomProps();
    engine::Ref<CHWActor> CreateActor();
    engine::Ref<CHWBullet> CreateBullet();
    /// On the right edge, at a height within reach of the hunter.
    engine::Point GetRandomPosition(const CHWThing* thing);

    /// The run time of a monster of that stage before the kinds' factors.
    static float BaseRunTime(int stage);
    static SHWMonsterRule MonsterRule(int kindRoll, int speedRoll, int stage);

private:
    CHWRandom m_random;
};
