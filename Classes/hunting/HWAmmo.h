#pragma once

#include "hunting/HWThing.h"

/// What a weapon shoots.
class CHWAmmo : public CHWThing {
public:
    /// Starts its flight across the field.
    virtual void AmmoFly() = 0;
};

/// An arrow: it flies the width of the field and is spent by the first thing it touches.
class CHWBullet : public CHWAmmo {
public:
    static constexpr float kFlightSeconds = 0.3f;
    static constexpr float kPlainFlightSeconds = 0.5f;

    static engine::Ref<CHWBullet> Create(engine::Sprite* picture);
    /// With a picture of its own and the slower flight.
    static engine::Ref<CHWBullet> Create();

    void Crash(CHWThing* other) override;
    /// To the right for the hunter's side, to the left, mirrored, for the monsters'.
    void AmmoFly() override;
    void BulletDisapear();
};
