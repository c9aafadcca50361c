/*
 * Raises and finishes the waiting overlay on the client's own events, looking it up by its tag
 * instead of keeping a pointer.
 */
#include "world/actions/OverlayActions.h"

#include "ui/scene/LoadLayer.h"

void CShamLoadLayerStarAction_CC::OnAction(const IEvent&)
{
    constexpr float kPatienceSeconds = 32;
    if (CTransitionLayer::Running(CShamLoadLayer::kShamTag))
        return;
    if (const auto overlay = CShamLoadLayer::Create(kPatienceSeconds))
        overlay->Start();
}

void CShamLoadLayerStopAction_CC::OnAction(const IEvent&)
{
    // A stop without a running overlay does nothing.
    if (CTransitionLayer* overlay = CTransitionLayer::Running(CShamLoadLayer::kShamTag))
        overlay->Finish();
}
