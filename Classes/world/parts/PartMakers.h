/*
 * Declares the part factories with one common signature, so that their addresses fit the function
 * pointer column of the table behind CreatePart. The caller owns the returned part, and one built
 * on TPart has no master until its Create succeeds.
 */
#pragma once

#include "IThingPart.h"

// Each part's class is private to its source file; `CreatePart` reaches it through one of these.

std::unique_ptr<IThingPart> MakeActorPacketPart();
std::unique_ptr<IThingPart> MakeHeroPart();
std::unique_ptr<IThingPart> MakeBuildingPart();
std::unique_ptr<IThingPart> MakeTollGatePart();
std::unique_ptr<IThingPart> MakeSciencePart();
std::unique_ptr<IThingPart> MakeSkillPart();
std::unique_ptr<IThingPart> MakeNineGirdPart();
std::unique_ptr<IThingPart> MakeEquipmentPart();
std::unique_ptr<IThingPart> MakeColdTimePart();
std::unique_ptr<IThingPart> MakeWorldMapPart();
std::unique_ptr<IThingPart> MakeVipPacketPart();
std::unique_ptr<IThingPart> MakeMagicWeaponPart();
std::unique_ptr<IThingPart> MakeFriendPart();
std::unique_ptr<IThingPart> MakeMailPart();
std::unique_ptr<IThingPart> MakeTaskPart();
std::unique_ptr<IThingPart> MakeMoneyTreePart();
std::unique_ptr<IThingPart> MakeMoneyTreeSeedPacketPart();
