/*
 * Declares the handlers that apply the server's messages to a lord's holdings. Each names the part
 * it works on as the argument of TPartAction and gets that part in ApplyTo, next to the thing that
 * owns it. They have no fields, so one object of each can serve every message.
 */
#pragma once

// Changes to what a lord holds: heroes, buildings, trees, formations, sciences, cool-downs and statuses.

#include "IBuildingPart.h"
#include "IColdTimePart.h"
#include "IHeroPart.h"
#include "IMoneyTreePart.h"
#include "INineGirdPart.h"
#include "ISciencePart.h"
#include "IStatusPart.h"
#include "world/actions/ThingAction.h"

// The response carries the hero's uid and whether it was added or removed.
class CActorHeroPartAction_CSC final : public TPartAction<IHeroPart> {
    void ApplyTo(IThing& lord, IHeroPart& heroes, Bytes data) const override;
};

// The response names no building, so a listener has to look at the part for what changed.
class CActorBuldingPartAction_CSC final : public TPartAction<IBuildingPart> {
    void ApplyTo(IThing& lord, IBuildingPart& buildings, Bytes data) const override;
};

class CActorMoneyTreePartAction_CSC final : public TPartAction<IMoneyTreePart> {
    void ApplyTo(IThing& lord, IMoneyTreePart& trees, Bytes data) const override;
};

/// A changed formation is announced, a new one is not.
class CActorNineGirdInfoAction_CSC final : public TPartAction<INineGirdPart> {
    void ApplyTo(IThing&, INineGirdPart& formations, Bytes data) const override;
};

// Only a formation that the lord already holds can be chosen.
class CActorSetBattleNineGird_CSC final : public TPartAction<INineGirdPart> {
    void ApplyTo(IThing&, INineGirdPart& formations, Bytes data) const override;
};

/// A changed science is announced, a new one is not.
class CActorScienceInfoAction_CSC final : public TPartAction<ISciencePart> {
    void ApplyTo(IThing&, ISciencePart& sciences, Bytes data) const override;
};

// Sets the level of a held science; an unknown id is ignored.
class CActorScienceUpgradeAction_CSC final : public TPartAction<ISciencePart> {
    void ApplyTo(IThing&, ISciencePart& sciences, Bytes data) const override;
};

// Raises one response for each record, with its id.
class CActorColdTimeInfoAction_CSC final : public TPartAction<IColdTimePart> {
    void ApplyTo(IThing& lord, IColdTimePart& coldTimes, Bytes data) const override;
};

// Raises a single response after the last status is added.
class CActorStatusListAction_CSC final : public TPartAction<IStatusPart> {
    void ApplyTo(IThing& lord, IStatusPart& statuses, Bytes data) const override;
};

class CActorAddStatusAction_CSC final : public TPartAction<IStatusPart> {
    void ApplyTo(IThing& lord, IStatusPart& statuses, Bytes data) const override;
};

class CActorRemoveStatusAction_CSC final : public TPartAction<IStatusPart> {
    void ApplyTo(IThing& lord, IStatusPart& statuses, Bytes data) const override;
};
