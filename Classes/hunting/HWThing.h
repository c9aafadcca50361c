#pragma once

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

/// The sides of the field.
namespace HWCamp {
enum Id : int32_t { Hunter = 0, Monsters = 1, Props = 2 };
}

/// The kinds of thing on the field.
namespace HWThingType {
enum Id : int32_t { Hunter = 4, Monster = 5, Arrow = 6, DoubleArrowProp = 7, BombProp = 8 };
}

/// Anything on the hunting field: its side, its life, what it takes from what it touches, its picture and its hit
/// box, which is a fraction of the picture round its centre.
class CHWThing : public engine::Node {
public:
    CHWThing() = default;

    /// What touching `other` does to this thing; null is a bomb going off. The plain thing is not touched.
    virtual void Crash(CHWThing* other);

    void onEnter() override;

    int32_t GetThingCamp() const { return m_camp; }
    void SetThingCamp(int32_t camp) { m_camp = camp; }
    int32_t GetThingAlive() const { return m_alive; }
    void SetThingAlive(int32_t alive) { m_alive = alive; }
    int32_t GetThingCrash() const { return m_crash; }
    void SetThingCrash(int32_t crash) { m_crash = crash; }
    int32_t GetThingATK() const { return m_attack; }
    void SetThingATK(int32_t attack) { m_attack = attack; }
    int32_t GetThingType() const { return m_type; }
    void SetThingType(int32_t type) { m_type = type; }
    int32_t IsAdded() const { return m_added; }
    void SetAdd(int32_t added) { m_added = added; }
    /// Seconds of its main timed action: a run, a flight, a fire interval or a spawn delay.
    float GetThingBirnDuration() const { return m_duration; }
    void SetThingBirnDuration(float seconds) { m_duration = seconds; }

    engine::Sprite* GetThingBg() const { return m_picture; }
    /// Takes the picture as a child, centred in a hit box of its size times the content scale.
    void SetThingBg(engine::Sprite* picture);
    engine::Point GetContentScale() const { return m_contentScale; }
    void SetContentScale(float x, float y);

    void SetBirnAction(const engine::Action* action);
    void RunDeathAction(const engine::Action* action);

private:
    void FitToPicture();

    int32_t m_camp = -1;
    int32_t m_alive = 1;
    int32_t m_crash = 0;
    int32_t m_attack = 0;
    int32_t m_type = 0;
    int32_t m_added = 0;
    float m_duration = 1.0f;
    engine::Ref<engine::Sprite> m_picture;
    engine::Point m_contentScale{1, 1};
};

/// The world of the thing's parent node, or null.
class IHunterWorld;
IHunterWorld* WorldOf(const engine::Node& thing);
