/*
 * Keeps a weapon shooting: each shot uses up ammunition, puts one or two arrows beside the holder
 * on the holder's parent, and schedules the next shot as an action on the weapon. The loop
 * therefore belongs to the weapon node, and stops and goes on with its actions. Every new arrow is
 * also listed in the shared cache. One outside call of Fire starts one loop, so a second call
 * while it runs would add another.
 */
#include "hunting/HWWeapon.h"

#include "engine/Actions.h"
#include "hunting/HWAmmo.h"
#include "hunting/HWCreature.h"
#include "hunting/HWThingCache.h"

CHWWeapon::CHWWeapon()
{
    setAnchor({0, 0.5f});
}

void CHWWeapon::SetHolder(CHWCreature* holder)
{
    m_holder = holder;
}

void CHWWeapon::Fire()
{
    if (m_ammoNum != kUnlimited) {
        // With three shots left, the fourth call finds 0, tells the holder and schedules nothing
        // more. A double shot still costs one.
        if (m_ammoNum <= 0) {
            if (CHWCreature* holder = GetHolder())
                holder->FireOut(this);
            return;
        }
        --m_ammoNum;
    }
    CHWFireHelper::Fire(this);
    runAction(engine::sequence({engine::delay(GetThingBirnDuration()), engine::call([this] { Fire(); })}));
}

engine::Ref<CHWBow> CHWBow::Create()
{
    auto bow = engine::make<CHWBow>();
    bow->SetFireRate(kFireInterval);
    bow->SetType(HWWeaponType::Bow);
    bow->SetAmmoType(HWAmmoType::Arrow);
    return bow;
}

void CHWFireHelper::Fire(CHWWeapon* weapon)
{
    if (!weapon)
        return;
    if (weapon->GetFireMode() == HWFireMode::Single)
        SimpleBulletFire(weapon);
    else if (weapon->GetFireMode() == HWFireMode::Double)
        DoubelBulletFire(weapon);
}

void CHWFireHelper::SimpleBulletFire(CHWWeapon* weapon)
{
    const CHWCreature* holder = weapon->GetHolder();
    // A holder that is off the field gets no arrow, but Fire goes on counting and scheduling.
    if (!holder || !holder->parent())
        return;
    ShootOne(*weapon, holder->position().y);
}

void CHWFireHelper::DoubelBulletFire(CHWWeapon* weapon)
{
    const CHWCreature* holder = weapon->GetHolder();
    if (!holder || !holder->parent())
        return;
    const engine::Sprite* picture = holder->GetThingBg();
    // For a holder 80 high at y 300 the arrows start at 310 and 290.
    const float eighth = picture ? picture->contentSize().height / 8 : 0;
    ShootOne(*weapon, holder->position().y + eighth);
    ShootOne(*weapon, holder->position().y - eighth);
}

void CHWFireHelper::ShootOne(CHWWeapon& weapon, float y)
{
    // The holder and its parent are used unchecked here: both callers have already returned if
    // either is absent.
    CHWCreature* holder = weapon.GetHolder();
    CHWThingCache* cache = CHWThingCache::sharedHWThingCache();
    const engine::Ref<CHWAmmo> arrow = cache->GetAmmo(weapon.GetAmmoType());
    if (!arrow)
        return;
    arrow->SetThingCamp(holder->GetThingCamp());
    const engine::Sprite* picture = holder->GetThingBg();
    const float halfWidth = picture ? picture->contentSize().width / 2 : 0;
    // The hunter shoots from the right edge of its picture and monsters from the left edge;
    // another camp would start at x 0.
    float x = 0;
    if (holder->GetThingCamp() == HWCamp::Hunter)
        x = holder->position().x + halfWidth;
    else if (holder->GetThingCamp() == HWCamp::Monsters)
        x = holder->position().x - halfWidth;
    arrow->setPosition({x, y});
    arrow->AmmoFly();
    holder->parent()->addChild(arrow, holder->zOrder());
    cache->AddThing(arrow);
}
