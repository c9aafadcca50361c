/*
 * One table ties each part id to its factory and to the traits that steer the shared operations in
 * TPart. CreatePart uses the factory column and gives null for an unknown id. SPartTraits::Of uses
 * the traits column and needs an id that has a row.
 */
#include "world/parts/Part.h"

#include "IThing.h"
#include "world/parts/PartMakers.h"
#include "world/things/StatusPart.h"

#include <algorithm>

namespace {

using enum SPartTraits::Master;
using enum SPartTraits::Context;

std::unique_ptr<IThingPart> MakeStatusPart()
{
    return std::make_unique<CStatusPart>();
}

struct SPartClass {
    unsigned id;
    std::unique_ptr<IThingPart> (*make)();
    SPartTraits traits;
};

// A new part needs a row here, since TPart::Create looks its traits up by id. The inner braces
// give master, context and message answer: NineGird takes only a lord, answers context requests
// with true and returns -1 from OnMessage.
constexpr SPartClass kPartClasses[] = {
    {PartId::Packet, MakeActorPacketPart, {Lord, RefusedAndCleared, 1}},
    {PartId::Hero, MakeHeroPart, {Lord, Accepted, 0}},
    {PartId::Building, MakeBuildingPart, {Lord, Accepted, 1}},
    {PartId::TollGate, MakeTollGatePart, {Lord, Accepted, 0}},
    {PartId::Science, MakeSciencePart, {Lord, Accepted, 1}},
    {PartId::Skill, MakeSkillPart, {Creature, RefusedAndCleared, 1}},
    {PartId::NineGird, MakeNineGirdPart, {Lord, Accepted, -1}},
    {PartId::Status, MakeStatusPart, {Creature, Refused, 0}},
    {PartId::Equipment, MakeEquipmentPart, {Creature, RefusedAndCleared, 1}},
    {PartId::ColdTime, MakeColdTimePart, {Lord, Accepted, -1}},
    {PartId::WorldMap, MakeWorldMapPart, {Lord, Accepted, 0}},
    {PartId::VipPacket, MakeVipPacketPart, {Lord, RefusedAndCleared, 1}},
    {PartId::MagicWeapon, MakeMagicWeaponPart, {Creature, RefusedAndCleared, 1}},
    {PartId::Friend, MakeFriendPart, {Lord, Refused, -1}},
    {PartId::Mail, MakeMailPart, {Lord, Refused, -1}},
    {PartId::Task, MakeTaskPart, {Lord, Accepted, -1}},
    {PartId::MoneyTree, MakeMoneyTreePart, {Lord, Accepted, 1}},
    {PartId::SeedPacket, MakeMoneyTreeSeedPacketPart, {Lord, RefusedAndCleared, 1}},
};

} // namespace

std::unique_ptr<IThingPart> CreatePart(unsigned partId)
{
    const auto found = std::ranges::find(kPartClasses, partId, &SPartClass::id);
    return found == std::end(kPartClasses) ? nullptr : found->make();
}

const SPartTraits& SPartTraits::Of(unsigned partId)
{
    return std::ranges::find(kPartClasses, partId, &SPartClass::id)->traits;
}

bool SPartTraits::Suits(const IThing* thing) const
{
    // Both branches test for null before asking for the class, so a part without a master is
    // refused.
    return master == Lord ? IsLord(thing) : thing && thing->GetThingClass()->IsCreature();
}

bool SPartTraits::AnswerContext(Buffer& out) const
{
    // Refused and RefusedAndCleared both answer false; they differ in that plain Refused leaves
    // the caller's bytes in the buffer.
    if (context == RefusedAndCleared)
        out.clear();
    return context == Accepted;
}

bool IsLord(const IThing* thing)
{
    return thing && thing->GetThingClass()->GetThingClass() == en_ThingActor;
}
