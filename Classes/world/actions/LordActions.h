#pragma once

// The lord's trait masks, the loading of its data, and what the server has it see.

#include "world/actions/ThingAction.h"

/// The server says which categories have arrived; the client asks for the first that has not.
class CActorLoadTraits_CSC final : public CThingAction {
    void Apply(IThing& thing, Bytes data) const override;
};

class CActorVipTraits_CSC final : public CThingAction {
    void Apply(IThing& lord, Bytes data) const override;
};

class CActorLivenessTakenTraits_CSC final : public CThingAction {
    void Apply(IThing& lord, Bytes data) const override;
};

class CActorAssessUpon_CSC final : public CThingAction {
    void Apply(IThing& lord, Bytes data) const override;
};

class CActorForceAssessUpon_CSC final : public CThingAction {
    void Apply(IThing& lord, Bytes data) const override;
};

class CSystemMsg_CSC final : public CThingAction {
    void Apply(IThing&, Bytes data) const override;
};

class COpenWnd_CSC final : public CThingAction {
    void Apply(IThing&, Bytes data) const override;
};
