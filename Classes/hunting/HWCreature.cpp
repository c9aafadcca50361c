/*
 * Gives creatures their hit points and weapons, and decides what a contact does to them. The
 * hunter is caught by any Crash, while a monster loses the attack value of what touched it and
 * dies at zero. Death hides a monster or stops the hunter, clears the alive flag and reports to
 * the world. The world is found through the parent node, so a creature that is not its direct
 * child reports nothing.
 */
#include "hunting/HWCreature.h"

#include "engine/Actions.h"
#include "hunting/HWPictures.h"
#include "hunting/HWThingCache.h"
#include "hunting/HWWeapon.h"
#include "hunting/HunterWorld.h"

#include <algorithm>

namespace {
constexpr const char* kReduceFire = "reduce fire";
constexpr float kFieldWidth = 1024;
} // namespace

CHWCreature::CHWCreature()
{
    setAnchor({0.5f, 0.5f});
}

void CHWCreature::AddWeapon(CHWWeapon* weapon)
{
    if (!weapon)
        return;
    m_weapons.emplace_back(weapon);
    weapon->SetHolder(this);
    addChild(weapon);
}

int CHWCreature::RemoveWeapon(CHWWeapon* weapon)
{
    const auto found = std::ranges::find(m_weapons, weapon, &engine::Ref<CHWWeapon>::get);
    if (!weapon || found == m_weapons.end())
        return 0;
    // Holds the weapon through both removals, so the raw pointer stays valid until the return.
    const engine::Ref<CHWWeapon> held = weapon;
    m_weapons.erase(found);
    weapon->removeFromParent(true);
    return 1;
}

CHWWeapon* CHWCreature::GetWeaponByType(int type) const
{
    const auto found =
        std::ranges::find_if(m_weapons, [type](const auto& weapon) { return weapon->GetType() == type; });
    return found == m_weapons.end() ? nullptr : found->get();
}

void CHWCreature::EquipWeapon(int weaponType, int fireMode, int ammunition)
{
    const engine::Ref<CHWWeapon> weapon = CHWThingCache::sharedHWThingCache()->GetWeapon(weaponType);
    if (!weapon)
        return;
    weapon->SetAmmoNum(ammunition);
    weapon->SetFireMode(fireMode);
    AddWeapon(weapon);
    // Firing starts last, when the ammunition, the mode and the holder are all in place.
    weapon->Fire();
}

void CHWCreature::FireOut(CHWWeapon*) {}

engine::Ref<CHWActor> CHWActor::Create(engine::Sprite* picture)
{
    auto actor = engine::make<CHWActor>();
    actor->Init(picture, 0.6f, 0.5f);
    return actor;
}

engine::Ref<CHWActor> CHWActor::Create()
{
    auto actor = engine::make<CHWActor>();
    actor->Init(nullptr, 0.54f, 0.4f);
    return actor;
}

void CHWActor::Init(engine::Sprite* picture, float scaleX, float scaleY)
{
    // With no picture yet the scale is only remembered; SetThingBg applies it when a picture
    // comes.
    SetContentScale(scaleX, scaleY);
    SetThingBg(picture);
    SetThingType(HWThingType::Hunter);
    SetThingCamp(HWCamp::Hunter);
    SetCreatureDamage(1);
    // With no attack he takes no hit points from the monster that catches him.
    SetThingATK(0);
    SetThingBirnDuration(0.5f);
}

void CHWActor::Crash(CHWThing*)
{
    // A second contact after his death must not report the end of the game again.
    if (!GetThingAlive())
        return;
    SetThingCrash(1);
    // His running picture, the bow and its firing stop where they are.
    cleanUp();
    SetThingAlive(0);
    if (IHunterWorld* world = WorldOf(*this))
        world->GameOver();
}

void CHWActor::HeavyFire()
{
    CHWWeapon* bow = GetWeaponByType(HWWeaponType::Bow);
    if (!bow)
        return;
    bow->SetFireMode(HWFireMode::Double);
    // The mode is set in any case, but a pending timer is left to run: with pickups at 0 and 10
    // seconds, double fire ends at 15.
    if (!isScheduled(kReduceFire))
        scheduleOnce(kReduceFire, kHeavyFireSeconds, [this](float elapsed) { ReduceFire(elapsed); });
}

void CHWActor::ReduceFire(float)
{
    // The bow is looked up again, as it may have been removed while the timer ran.
    if (CHWWeapon* bow = GetWeaponByType(HWWeaponType::Bow))
        bow->SetFireMode(HWFireMode::Single);
}

engine::Ref<CHWMonster> CHWMonster::Create(engine::Sprite* picture, engine::Point scale, int hitPoints, int points,
                                           float runTime)
{
    auto monster = engine::make<CHWMonster>();
    monster->Init(picture, scale, hitPoints, points, runTime);
    return monster;
}

engine::Ref<CHWMonster> CHWMonster::Create(engine::Sprite* picture, int hitPoints, int points, float runTime)
{
    return Create(picture, {1, 1}, hitPoints, points, runTime);
}

engine::Ref<CHWMonster> CHWMonster::Create(const std::string& picture, int hitPoints, int points, float runTime)
{
    return Create(engine::Sprite::fromFile(picture), hitPoints, points, runTime);
}

engine::Ref<CHWMonster> CHWMonster::Create()
{
    return Create(std::string(HWPicture::kPig[0]), 200, 1000, 2.0f);
}

void CHWMonster::Init(engine::Sprite* picture, engine::Point scale, int hitPoints, int points, float runTime)
{
    SetContentScale(scale.x, scale.y);
    SetThingBg(picture);
    SetThingCamp(HWCamp::Monsters);
    // CHWActor::Crash does not read this value; a touch is enough to catch the hunter.
    SetThingATK(100);
    SetCreatureDamage(hitPoints);
    SetMonsterPoints(points);
    SetThingType(HWThingType::Monster);
    SetThingBirnDuration(runTime);
}

void CHWMonster::Crash(CHWThing* other)
{
    // A dead monster can stay in the contact lists for a while; without this check it could give
    // its points twice.
    if (!GetThingAlive())
        return;
    // A bomb kills whatever hit points are left, and the points are still awarded.
    if (!other) {
        SetCreatureDamage(0);
        Die();
        return;
    }
    SetCreatureDamage(GetCreatureDamage() - other->GetThingATK());
    // Exactly zero is death: a monster with 200 points survives 199 arrows of attack 1 and dies
    // from the next.
    if (GetCreatureDamage() > 0)
        return;
    Die();
}

void CHWMonster::Die()
{
    setVisible(false);
    SetThingAlive(0);
    if (IHunterWorld* world = WorldOf(*this))
        world->RefreshPointsInfo(m_points);
}

void CHWMonster::MonsterRun()
{
    // The move is relative to where the monster stands. At 2 seconds it covers 512 units a second.
    runAction(engine::sequence(
        {engine::moveBy(GetThingBirnDuration(), {-kFieldWidth, 0}), engine::call([this] { MonsterDisapear(); })}));
}

// The end of the run, unlike Die, gives the player no points.
void CHWMonster::MonsterDisapear()
{
    setVisible(false);
    SetThingAlive(0);
}
