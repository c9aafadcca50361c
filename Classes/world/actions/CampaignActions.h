#pragma once

// The places of the world map and the gates of the campaign.

#include "ITollGatePart.h"
#include "IWorldMapPart.h"
#include "world/actions/ThingAction.h"

class CActorWorldMapItemAction_CSC final : public TPartAction<IWorldMapPart> {
    void ApplyTo(IThing&, IWorldMapPart& places, Bytes data) const override;
};

class CActorTollGateInfoAction_CSC final : public TPartAction<ITollGatePart> {
    void ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const override;
};

class CActorTollGateDetailInfoAction_CSC final : public TPartAction<ITollGatePart> {
    void ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const override;
};

/// Shares its action id with `CActorUnLockCity_CSC`; the length tells them apart.
class CCityTollGateWithDetailAction_CSC final : public TPartAction<ITollGatePart> {
    void ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const override;
};

class CTollGateWithDetailAction_CSC final : public TPartAction<ITollGatePart> {
    void ApplyTo(IThing&, ITollGatePart& gates, Bytes data) const override;
};

class CActorUnLockCity_CSC final : public CThingAction {
    void Apply(IThing& lord, Bytes data) const override;
};
