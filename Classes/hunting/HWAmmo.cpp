/*
 * Builds arrows and flies them across the field. An arrow is spent by a contact or by the end of
 * its flight; both only hide it and clear its alive flag, and the contact test takes it off the
 * field later. The camp must be set before AmmoFly, which picks the direction from it.
 */
#include "hunting/HWAmmo.h"

#include "engine/Actions.h"
#include "hunting/HWPictures.h"

namespace {
constexpr float kFieldWidth = 1024;
}

engine::Ref<CHWBullet> CHWBullet::Create(engine::Sprite* picture)
{
    auto arrow = engine::make<CHWBullet>();
    arrow->SetThingBg(picture);
    arrow->SetThingType(HWThingType::Arrow);
    arrow->SetThingATK(1);
    arrow->SetContentScale(1, 1);
    arrow->SetThingBirnDuration(kFlightSeconds);
    return arrow;
}

engine::Ref<CHWBullet> CHWBullet::Create()
{
    auto arrow = Create(engine::Sprite::fromFile(HWPicture::kArrow));
    // Must follow the other Create, which has already set the faster flight.
    arrow->SetThingBirnDuration(kPlainFlightSeconds);
    return arrow;
}

void CHWBullet::Crash(CHWThing*)
{
    setVisible(false);
    SetThingAlive(0);
}

void CHWBullet::AmmoFly()
{
    float way = kFieldWidth;
    if (GetThingCamp() == HWCamp::Monsters) {
        if (engine::Sprite* picture = GetThingBg())
            picture->setFlipX(true);
        setAnchor({1, 0.5f});
        way = -kFieldWidth;
    }
    runAction(engine::sequence(
        {engine::moveBy(GetThingBirnDuration(), {way, 0}), engine::call([this] { BulletDisapear(); })}));
}

void CHWBullet::BulletDisapear()
{
    setVisible(false);
    SetThingAlive(0);
}
