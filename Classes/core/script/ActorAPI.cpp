/*
 * Lets Lua scripts query the own lord, its tasks, gates, buildings, heroes, packs and formations,
 * and send a few commands. A binding checks its arguments, finds the lord and the part concerned,
 * and pushes one result. Failures mostly come back as negative numbers, whose meaning depends on
 * the helper used: after Begin, -1 is a missing lord or part and -2 a missing entry, while the
 * formation functions shift these by one. Some functions push nothing instead, which a script sees
 * as nil. Scripts typically ask for a count, then for an ID or handle by index, then for
 * properties.
 */
#include "IBuildingPart.h"
#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "IMapItem.h"
#include "INineGirdPart.h"
#include "ITaskPart.h"
#include "ITollGatePart.h"
#include "core/net/Send.h"
#include "core/script/Binding.h"
#include "core/script/ScriptEngine.h"
#include "protocol/Actions.h"
#include "protocol/Formations.h"
#include "protocol/Tasks.h"
#include "world/Lord.h"

using namespace binding;

namespace {

/// Checks the arguments, raising the error that names the function, and finds the own lord. Answers the count of
/// results when the function ends here (-1 without a lord), else 0.
int Begin(lua_State* state, const char* function, std::initializer_list<Arg> arguments, IActor*& lord)
{
    tolua_Error error;
    if (!Check(state, error, arguments))
        return Raise(state, error, function);
    // A caller must return a nonzero answer at once: the -1 is already on the Lua stack, and lord
    // is null.
    lord = Lord();
    return lord ? 0 : PushNumber(state, -1);
}

// Does not go through Begin, so a missing lord gives no -1 of its own; the result is what the
// handle table answers for a null thing.
int A_GetSelfHandle(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_GetSelfHandle");
    return PushNumber(state, Handles().OfThing(Lord()));
}

// Looks up an actor by its ID, so it is not limited to the own lord and works without one.
int A_GetActorHandle(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetActorHandle");
    return PushNumber(state, Handles().OfThing(FindActor(Int(state, 1))));
}

int A_GetActorTaskNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetActorTaskNum", {}, lord))
        return ended;
    const auto* tasks = PartOf<ITaskPart>(lord);
    // The same -1 serves for a missing lord and a missing task part; a script cannot tell them
    // apart.
    return PushNumber(state, tasks ? tasks->GetTaskNum() : -1);
}

int A_GetActorTaskID(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetActorTaskID", {Arg::Number}, lord))
        return ended;
    const auto* tasks = PartOf<ITaskPart>(lord);
    if (!tasks)
        return PushNumber(state, -1);
    const SActorTaskClient* task = tasks->GetTaskByIndex(Int(state, 1));
    // -2 tells a script that the index has no task, as against -1 for no task list at all.
    return PushNumber(state, task ? task->id : -2);
}

int A_IsTaskFish(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_IsTaskFish", {Arg::Number}, lord))
        return ended;
    const auto* tasks = PartOf<ITaskPart>(lord);
    // The answer is a number, and 0 counts as true in Lua, so scripts have to compare it with 1
    // rather than test it directly.
    return PushNumber(state, !tasks ? -1 : tasks->IsFinish(Int(state, 1)) ? 1 : 0);
}

int A_SubmitTask(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_SubmitTask", {Arg::Number}, lord))
        return ended;
    const auto* tasks = PartOf<ITaskPart>(lord);
    const int id = Int(state, 1);
    if (!tasks)
        return PushNumber(state, -1);
    // An unfinished or unknown task is turned down here, before anything is sent.
    if (!tasks->IsFinish(id))
        return PushNumber(state, -2);
    // Submitting is sent as the Del option of the task command. The casts fix the argument types
    // handed to SendCommand, so they are part of the message layout.
    SendCommand(Command::TaskOption, static_cast<uint8_t>(en_TaskClientOption_Del), uint8_t{0},
                static_cast<uint16_t>(id));
    // 1 means that the command was handed over for sending, not that the server has accepted it.
    return PushNumber(state, 1);
}

int A_GetActorTollGateNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetActorTollGateNum", {Arg::Number, Arg::Number}, lord))
        return ended;
    const auto* gates = PartOf<ITollGatePart>(lord);
    // Both numbers go to the part unchecked; no -2 exists here, since a count has no missing entry
    // to report.
    return PushNumber(state, gates ? gates->GetTollGateCount(Int(state, 1), Int(state, 2)) : -1);
}

int A_GetActorTollGateID(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetActorTollGateID", {Arg::Number, Arg::Number, Arg::Number}, lord))
        return ended;
    const auto* gates = PartOf<ITollGatePart>(lord);
    if (!gates)
        return PushNumber(state, -1);
    // Takes one number more than A_GetActorTollGateNum. The ID found here is what the two gate
    // tests below expect.
    const ITollGate* gate = gates->GetTollGateByIndex(Int(state, 1), Int(state, 2), Int(state, 3));
    return PushNumber(state, gate ? gate->GetID() : -2);
}

// The shared body of the yes-or-no questions about a gate. The test is a template argument, so
// another const bool method of ITollGate needs only a one-line wrapper. The function name is
// passed in so that an argument error names the script's function and not this helper.
template <bool (ITollGate::*Test)() const>
int GateTest(lua_State* state, const char* function)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, function, {Arg::Number}, lord))
        return ended;
    const auto* gates = PartOf<ITollGatePart>(lord);
    if (!gates)
        return PushNumber(state, -1);
    const ITollGate* gate = gates->GetTollGate(Int(state, 1));
    // Reads from left to right: -2 for an unknown gate, then 1 or 0 for the test. As any of these
    // is true in Lua, scripts must compare the number.
    return PushNumber(state, !gate ? -2 : (gate->*Test)() ? 1 : 0);
}

int A_CanAttackTollGate(lua_State* state)
{
    return GateTest<&ITollGate::CanHit>(state, "A_CanAttackTollGate");
}

int A_IsTollGateUnLock(lua_State* state)
{
    return GateTest<&ITollGate::IsUnLock>(state, "A_IsTollGateUnLock");
}

int A_GetActorPropNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetActorPropNum", {Arg::Number}, lord))
        return ended;
    // A property whose value is -1 looks the same as a missing lord.
    return PushNumber(state, lord->GetPropNum(Int(state, 1)));
}

/// A property that is no text, or no lord, gives an empty text.
int A_GetActorPropStr(lua_State* state)
{
    // Begin is not used here because it would push the number -1 without a lord, and this function
    // has to answer with text.
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetActorPropStr");
    const IActor* lord = Lord();
    std::string_view text;
    if (!lord)
        return PushString(state, text);
    if (const auto held = lord->GetPropStr(Int(state, 1)))
        text = *held;
    return PushString(state, text);
}

int A_SendSetNewGuideStep(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_SendSetNewGuideStep", {Arg::Number}, lord))
        return ended;
    // The type is spelt out because it decides what is sent. The step is not checked against the
    // present one.
    SendCommand(Command::SetNewbieGuideStep, int32_t{Int(state, 1)});
    return PushNumber(state, 1);
}

int A_GetBuildingNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetBuildingNum", {}, lord))
        return ended;
    const auto* buildings = PartOf<IBuildingPart>(lord);
    // The count bounds the indexes for the two functions by index below.
    return PushNumber(state, buildings ? buildings->GetBuildingNum() : -1);
}

int A_GetBuildingDBIDByIndex(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetBuildingDBIDByIndex", {Arg::Number}, lord))
        return ended;
    const auto* buildings = PartOf<IBuildingPart>(lord);
    if (!buildings)
        return PushNumber(state, -1);
    const IBuilding* building = buildings->GetBuildingByIndex(Int(state, 1));
    // This DBID is the key that A_GetBuildingPropNum takes. With an index in hand, a script calls
    // this first and passes the result on.
    return PushNumber(state, building ? building->GetBuildDBID() : -2);
}

int A_GetBuildingHandleByIndex(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetBuildingHandleByIndex", {Arg::Number}, lord))
        return ended;
    const auto* buildings = PartOf<IBuildingPart>(lord);
    if (!buildings)
        return PushNumber(state, -1);
    IBuilding* building = buildings->GetBuildingByIndex(Int(state, 1));
    // Here a missing building is caught before the handle table is asked, so it gives -2.
    return PushNumber(state, building ? Handles().OfThing(building) : -2);
}

int A_GetBuildingPropNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetBuildingPropNum", {Arg::Number, Arg::Number}, lord))
        return ended;
    const auto* buildings = PartOf<IBuildingPart>(lord);
    if (!buildings)
        return PushNumber(state, -1);
    // The first argument is a DBID, not an index, so it still names the same building if the order
    // of the list changes.
    const IBuilding* building = buildings->GetBuildingByDBID(Int(state, 1));
    return PushNumber(state, building ? building->GetPropNum(Int(state, 2)) : -2);
}

int A_GetHeroNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetHeroNum", {}, lord))
        return ended;
    const auto* heroes = PartOf<IHeroPart>(lord);
    // The number of heroes, or -1 without a lord or hero part, as for buildings.
    return PushNumber(state, heroes ? heroes->GetHeroNum() : -1);
}

int A_GetHeroDBIDByIndex(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetHeroDBIDByIndex", {Arg::Number}, lord))
        return ended;
    auto* heroes = PartOf<IHeroPart>(lord);
    if (!heroes)
        return PushNumber(state, -1);
    const IHero* hero = heroes->GetHeroByIndex(Int(state, 1));
    // Gives the hero's lasting key, whereas the hero functions below take the index again.
    return PushNumber(state, hero ? hero->GetHeroDBID() : -2);
}

int A_GetHeroHandleByIndex(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetHeroHandleByIndex", {Arg::Number}, lord))
        return ended;
    auto* heroes = PartOf<IHeroPart>(lord);
    if (!heroes)
        return PushNumber(state, -1);
    // No -2 here: a missing hero goes to the handle table as null, and its answer is passed on.
    // Scripts must not expect the same code as from A_GetBuildingHandleByIndex.
    return PushNumber(state, Handles().OfThing(heroes->GetHeroByIndex(Int(state, 1))));
}

int A_GetHeroPropNum(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_GetHeroPropNum", {Arg::Number, Arg::Number}, lord))
        return ended;
    auto* heroes = PartOf<IHeroPart>(lord);
    if (!heroes)
        return PushNumber(state, -1);
    // Unlike its building counterpart, this takes the index of the hero and not the DBID. The
    // second argument is the property.
    const IHero* hero = heroes->GetHeroByIndex(Int(state, 1));
    return PushNumber(state, hero ? hero->GetPropNum(Int(state, 2)) : -2);
}

int A_MoveActor(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_MoveActor", {Arg::Number, Arg::Number}, lord))
        return ended;
    // The coordinates are narrowed to 16 bits before the comparison below, so they must fit that
    // range: 65541 would become 5.
    const SActorMoveContext_CS walk{lord->GetLoc(),
                                    {static_cast<int16_t>(Int(state, 1)), static_cast<int16_t>(Int(state, 2))}};
    // A lord at (5, 7) who is told to go to (5, 7) gets -2, and no request is made.
    if (walk.start == walk.target)
        return PushNumber(state, -2);
    // The request goes to the lord object as a message, not straight to the server. The 1 that
    // follows only says that it was made, not that the lord has arrived.
    lord->OnMessage(ClientAction::MoveRequest, AsBytes(walk));
    return PushNumber(state, 1);
}

// A container that the lord does not have counts as one without room, so callers need no check of
// their own.
bool HasFreePlace(const IActor* lord, unsigned partId)
{
    const IContainer* container = PartContainer(lord, partId);
    return container && container->GetGoodsNumber() < container->GetSize();
}

int A_IsPackFull(lua_State* state)
{
    IActor* lord = nullptr;
    if (const int ended = Begin(state, "A_IsPackFull", {}, lord))
        return ended;
    // Full means that neither pack has room. With 29 of 30 places taken in the first, the answer
    // is 0 and the second is not looked at; with 30 of 30 and no VIP pack, it is 1.
    return PushNumber(state, HasFreePlace(lord, PartId::Packet) || HasFreePlace(lord, PartId::VipPacket) ? 0 : 1);
}

/// The formations, or the code of what is missing (-1 the lord, -2 the part).
int Formations(lua_State* state, const char* function, std::initializer_list<Arg> arguments, INineGirdPart*& part)
{
    // The convention differs from Begin: success is 1, and a negative code is only returned, not
    // yet pushed. The caller has to test for less than zero and push the code itself.
    tolua_Error error;
    if (!Check(state, error, arguments))
        return Raise(state, error, function);
    if (!Lord())
        return -1;
    part = PartOf<INineGirdPart>(Lord());
    return part ? 1 : -2;
}

int A_GetNineGirdNum(lua_State* state)
{
    INineGirdPart* part = nullptr;
    const int found = Formations(state, "A_GetNineGirdNum", {}, part);
    // The part is touched only when the code is not negative, since it stays null otherwise.
    return PushNumber(state, found < 0 ? found : part->GetNineGirdNum());
}

int A_GetNineGirdID(lua_State* state)
{
    INineGirdPart* part = nullptr;
    const int found = Formations(state, "A_GetNineGirdID", {Arg::Number}, part);
    if (found < 0)
        return PushNumber(state, found);
    const INineGird* formation = part->GetNineGirdByIndex(Int(state, 1));
    // -3 is the missing formation here, because -2 is already taken by the missing part.
    return PushNumber(state, formation ? formation->GetPropNum(NineGirdProp::Id) : -3);
}

int A_GetNineGirdLevel(lua_State* state)
{
    INineGirdPart* part = nullptr;
    const int found = Formations(state, "A_GetNineGirdLevel", {Arg::Number}, part);
    if (found < 0)
        return PushNumber(state, found);
    // Looked up by GetNineGird and not by index, so the number from a loop over the count must
    // first go through A_GetNineGirdID.
    const INineGird* formation = part->GetNineGird(Int(state, 1));
    return PushNumber(state, formation ? formation->GetPropNum(NineGirdProp::Level) : -3);
}

int A_GetBattleNineGirdID(lua_State* state)
{
    INineGirdPart* part = nullptr;
    const int found = Formations(state, "A_GetBattleNineGirdID", {}, part);
    if (found < 0)
        return PushNumber(state, found);
    // Takes no argument: the part itself knows which formation is set for battle, and -3 means
    // that none is.
    const INineGird* formation = part->GetBattleNineGird();
    return PushNumber(state, formation ? formation->GetPropNum(NineGirdProp::Id) : -3);
}

int A_StopHeroTrainStateByHandle(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_StopHeroTrainStateByHandle");
    const IHero* hero = Handles().ThingAs<IHero>(Int(state, 1));
    // The command goes out only for a hero whose training flag is 1. A stale handle, a handle of
    // something else or an idle hero is passed over without an error.
    if (hero && hero->GetPropNum(en_Creature_PropID_TrainingFlag) == 1)
        SendCommand(Command::StopTraining, static_cast<uint32_t>(hero->GetHeroDBID()));
    // The script gets no result in any of these cases, so it cannot learn from the call whether a
    // command was sent.
    return 0;
}

int A_GetMapItemData(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetMapItemData");
    const int handle = Int(state, 1);
    // Handle 0 gives the script no result at all, while an unknown handle other than 0 gives a
    // number.
    if (handle == 0)
        return 0;
    // Two kinds of handle meet here: the argument names a node on the map, and the result names
    // the thing that the node stands for.
    const auto* item = Handles().NodeAs<IMapItem>(handle);
    return PushNumber(state, Handles().OfThing(item ? item->GetData() : nullptr));
}

int A_GetActorHeroImg(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_GetActorHeroImg");
    const IActor* lord = Lord();
    const auto* heroes = PartOf<IHeroPart>(lord);
    // The lord's own property holds the DBID of the hero that represents it. The lord is read only
    // after its hero part was found.
    const IHero* hero = heroes ? heroes->GetHeroByDBID(lord->GetPropNum(en_Creature_PropID_RelateHeroDBID)) : nullptr;
    // A missing lord, part or hero all end here with no result, so scripts check for nil and not
    // for a negative number.
    if (!hero)
        return 0;
    return PushNumber(state, hero->GetPropNum(en_Creature_PropID_BodyFullPicID));
}

} // namespace

// The functions above have internal linkage, so this table is the only way for scripts to reach
// them; a new binding needs a row here. Keep the text equal to the name that the function gives
// when it raises an error.
int tolua_ActorAPI_open(lua_State* state)
{
    Register(state, {
                        {"A_GetSelfHandle", A_GetSelfHandle},
                        {"A_GetActorHandle", A_GetActorHandle},
                        {"A_GetActorTaskNum", A_GetActorTaskNum},
                        {"A_GetActorTaskID", A_GetActorTaskID},
                        {"A_IsTaskFish", A_IsTaskFish},
                        {"A_SubmitTask", A_SubmitTask},
                        {"A_GetActorTollGateNum", A_GetActorTollGateNum},
                        {"A_GetActorTollGateID", A_GetActorTollGateID},
                        {"A_CanAttackTollGate", A_CanAttackTollGate},
                        {"A_IsTollGateUnLock", A_IsTollGateUnLock},
                        {"A_GetActorPropNum", A_GetActorPropNum},
                        {"A_GetActorPropStr", A_GetActorPropStr},
                        {"A_SendSetNewGuideStep", A_SendSetNewGuideStep},
                        {"A_GetBuildingNum", A_GetBuildingNum},
                        {"A_GetBuildingDBIDByIndex", A_GetBuildingDBIDByIndex},
                        {"A_GetBuildingHandleByIndex", A_GetBuildingHandleByIndex},
                        {"A_GetBuildingPropNum", A_GetBuildingPropNum},
                        {"A_GetHeroNum", A_GetHeroNum},
                        {"A_GetHeroDBIDByIndex", A_GetHeroDBIDByIndex},
                        {"A_GetHeroHandleByIndex", A_GetHeroHandleByIndex},
                        {"A_GetHeroPropNum", A_GetHeroPropNum},
                        {"A_MoveActor", A_MoveActor},
                        {"A_IsPackFull", A_IsPackFull},
                        {"A_GetNineGirdNum", A_GetNineGirdNum},
                        {"A_GetNineGirdID", A_GetNineGirdID},
                        {"A_GetNineGirdLevel", A_GetNineGirdLevel},
                        {"A_GetBattleNineGirdID", A_GetBattleNineGirdID},
                        {"A_StopHeroTrainStateByHandle", A_StopHeroTrainStateByHandle},
                        {"A_GetMapItemData", A_GetMapItemData},
                        {"A_GetActorHeroImg", A_GetActorHeroImg},
                    });
    return 1;
}
