#pragma once

#include "hunting/HWThing.h"

/// Something that flies in from the right for the hunter to catch.
class CHWProps : public CHWThing {
public:
    static constexpr float kFlightSeconds = 2.0f;

    CHWProps();

    /// Flies the width of the field over its duration, and is spent at the end.
    virtual void PropsFly();
    void PropsDisapear();

protected:
    /// Hides it and marks it consumed.
    void Consume();
};

/// Two arrows a shot for a while.
class CHWDoubelBulletProp : public CHWProps {
public:
    static engine::Ref<CHWDoubelBulletProp> Create();
    void Crash(CHWThing* other) override;
};

/// One more bomb in hand.
class CHWBombProp : public CHWProps {
public:
    static engine::Ref<CHWBombProp> Create();
    void Crash(CHWThing* other) override;
};
