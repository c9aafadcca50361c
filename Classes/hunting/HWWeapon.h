#pragma once

#include "hunting/HWThing.h"

class CHWCreature;

namespace HWWeaponType {
enum Id : int32_t { Bow = 0 };
}
namespace HWAmmoType {
enum Id : int32_t { Arrow = 0 };
}
namespace HWFireMode {
enum Id : int32_t { Single = 0, Double = 1 };
}

/// What a creature shoots with. Once fired it goes on shooting every interval while it has ammunition.
class CHWWeapon : public CHWThing {
public:
    static constexpr int32_t kUnlimited = -2;

    CHWWeapon();

    int32_t GetAmmoNum() const { return m_ammoNum; }
    void SetAmmoNum(int32_t ammunition) { m_ammoNum = ammunition; }
    int32_t GetFireMode() const { return m_fireMode; }
    void SetFireMode(int32_t mode) { m_fireMode = mode; }
    int32_t GetAmmoType() const { return m_ammoType; }
    void SetAmmoType(int32_t type) { m_ammoType = type; }
    int32_t GetType() const { return m_weaponType; }
    void SetType(int32_t type) { m_weaponType = type; }
    CHWCreature* GetHolder() const { return m_holder.get(); }
    void SetHolder(CHWCreature* holder);
    /// Seconds between shots.
    void SetFireRate(float seconds) { SetThingBirnDuration(seconds); }

    /// One shot, then the next after the interval.
    void Fire();

private:
    int32_t m_ammoNum = 0;
    int32_t m_fireMode = 0;
    int32_t m_ammoType = 0;
    int32_t m_weaponType = 0;
    engine::WeakRef<CHWCreature> m_holder;
};

class CHWBow : public CHWWeapon {
public:
    static constexpr float kFireInterval = 0.1f;

    /// Ten arrows a second.
    static engine::Ref<CHWBow> Create();
};

/// Puts a weapon's arrows on the field.
class CHWFireHelper : public engine::Node {
public:
    static void Fire(CHWWeapon* weapon);

private:
    static void SimpleBulletFire(CHWWeapon* weapon);
    static void DoubelBulletFire(CHWWeapon* weapon);
    /// One arrow of the weapon at that height, off the holder's front.
    static void ShootOne(CHWWeapon& weapon, float y);
};
