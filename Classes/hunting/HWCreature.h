#pragma once

#include "hunting/HWThing.h"

#include <string>
#include <vector>

class CHWWeapon;

/// A thing with hit points that may carry weapons. It is placed by its centre.
class CHWCreature : public CHWThing {
public:
    CHWCreature();

    /// Appends the weapon, becomes its holder and takes it as a child.
    void AddWeapon(CHWWeapon* weapon);
    /// 1 when it was one of this creature's weapons, else 0.
    int RemoveWeapon(CHWWeapon* weapon);
    /// The first weapon of that type, or null.
    CHWWeapon* GetWeaponByType(int type) const;
    const std::vector<engine::Ref<CHWWeapon>>& GetWeapons() const { return m_weapons; }
    /// Takes a weapon of that type from the thing cache, loads it and starts its firing. A type without a weapon
    /// does nothing.
    void EquipWeapon(int weaponType, int fireMode, int ammunition);
    /// The weapon has run out of ammunition.
    void FireOut(CHWWeapon* weapon);

    /// The hit points left.
    int32_t GetCreatureDamage() const { return m_damage; }
    void SetCreatureDamage(int32_t damage) { m_damage = damage; }

private:
    std::vector<engine::Ref<CHWWeapon>> m_weapons;
    int32_t m_damage = 0;
};

/// The hunter: dragged by the finger, caught by any monster that touches him.
class CHWActor : public CHWCreature {
public:
    static constexpr float kHeavyFireSeconds = 15.0f;

    static engine::Ref<CHWActor> Create(engine::Sprite* picture);
    /// Without a picture, and with a smaller hit box.
    static engine::Ref<CHWActor> Create();

    void Crash(CHWThing* other) override;

    /// Two arrows a shot for the next fifteen seconds; a pickup while that lasts does not lengthen it.
    void HeavyFire();

private:
    void Init(engine::Sprite* picture, float scaleX, float scaleY);
    void ReduceFire(float elapsed);
};

/// An animal that runs from the right edge to the left one.
class CHWMonster : public CHWCreature {
public:
    static engine::Ref<CHWMonster> Create(engine::Sprite* picture, engine::Point scale, int hitPoints, int points,
                                          float runTime);
    static engine::Ref<CHWMonster> Create(engine::Sprite* picture, int hitPoints, int points, float runTime);
    static engine::Ref<CHWMonster> Create(const std::string& picture, int hitPoints, int points, float runTime);
    /// A pig of 200 hit points that runs for 2 s.
    static engine::Ref<CHWMonster> Create();

    void Init(engine::Sprite* picture, engine::Point scale, int hitPoints, int points, float runTime);

    void Crash(CHWThing* other) override;

    int32_t GetMonsterPoints() const { return m_points; }
    void SetMonsterPoints(int32_t points) { m_points = points; }

    /// Runs the width of the field over its duration, and is spent at the end.
    void MonsterRun();
    void MonsterDisapear();

private:
    void Die();

    int32_t m_points = 0;
};
