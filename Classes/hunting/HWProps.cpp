/*
 * Builds the props, flies them in and applies their effect when the hunter catches them. A prop
 * ends by being caught or by reaching the end of its flight; either way it is hidden and marked
 * dead, and the contact test removes it later.
 */
#include "hunting/HWProps.h"

#include "engine/Actions.h"
#include "hunting/HWCreature.h"
#include "hunting/HWPictures.h"
#include "hunting/HunterWorld.h"

namespace {

constexpr float kFieldWidth = 1024;

// The prop comes out complete but at rest: it moves once PropsFly is called, which reads the
// duration set here.
template <class Prop>
engine::Ref<Prop> MakeProp(std::span<const std::string_view> pictures, int32_t type)
{
    auto prop = engine::make<Prop>();
    prop->SetThingBg(MakeLoopingPicture(pictures, HWPicture::kPropFrameDelay));
    prop->SetThingType(type);
    prop->SetThingCamp(HWCamp::Props);
    prop->SetThingATK(0);
    prop->SetThingBirnDuration(CHWProps::kFlightSeconds);
    return prop;
}

} // namespace

CHWProps::CHWProps() = default;

void CHWProps::PropsFly()
{
    runAction(engine::sequence(
        {engine::moveBy(GetThingBirnDuration(), {-kFieldWidth, 0}), engine::call([this] { PropsDisapear(); })}));
}

void CHWProps::PropsDisapear()
{
    setVisible(false);
    SetThingAlive(0);
}

void CHWProps::Consume()
{
    // The crash mark tells a caught prop from one that flew past, as PropsDisapear does not set
    // it.
    SetThingCrash(1);
    setVisible(false);
    SetThingAlive(0);
}

engine::Ref<CHWDoubelBulletProp> CHWDoubelBulletProp::Create()
{
    return MakeProp<CHWDoubelBulletProp>(HWPicture::kArrowsProp, HWThingType::DoubleArrowProp);
}

void CHWDoubelBulletProp::Crash(CHWThing* other)
{
    if (!GetThingAlive())
        return;
    // Props are only ever tested against the hunter.
    if (auto* hunter = dynamic_cast<CHWActor*>(other))
        hunter->HeavyFire();
    Consume();
}

engine::Ref<CHWBombProp> CHWBombProp::Create()
{
    return MakeProp<CHWBombProp>(HWPicture::kBombProp, HWThingType::BombProp);
}

void CHWBombProp::Crash(CHWThing* other)
{
    // Anything but the hunter leaves the prop flying, and so does a null.
    if (!GetThingAlive() || !other || other->GetThingType() != HWThingType::Hunter)
        return;
    // The world is sought from the hunter's parent, not the prop's. If there is none, no bomb is
    // added, yet the prop is used up.
    if (IHunterWorld* world = WorldOf(*other))
        world->AddBomb();
    Consume();
}
