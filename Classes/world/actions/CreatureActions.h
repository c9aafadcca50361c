#pragma once

// What the server does to things themselves, and to the figures of creatures.

#include "ISkillPart.h"
#include "world/actions/ThingAction.h"

class CCreatureMoveAction_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

class CCreatureChangeLocAction_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

/// A lord appears only while the appear list has room for it.
class CCreatureApear_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

class CCreatureDisAppear_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

/// Hears a lord's end first. A lord needs nothing but the release that every thing gets.
class CActorDestroyAction_CSC final : public CThingAction {
    void Apply(IThing&, Bytes) const override;
};

class CThingDestroyAction_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes) const override;
};

class CThingBrushPropDataAction_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

class CCreatureSkillInfo_CSC final : public TPartAction<ISkillPart> {
    void ApplyTo(IThing& hero, ISkillPart& skills, Bytes data) const override;
};

class CCreatureTuFei_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

class CBuildingUpgrade_CSC final : public CThingAction {
    void Apply(IThing& building, Bytes data) const override;
};

class CActorChangeNameColor_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};
