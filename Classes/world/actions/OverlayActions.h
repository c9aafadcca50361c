#pragma once

#include "IEventServer.h"

/// Raises the waiting overlay, unless it is up.
class CShamLoadLayerStarAction_CC final : public IEventActionListener {
public:
    void OnAction(const IEvent& event) override;
};

class CShamLoadLayerStopAction_CC final : public IEventActionListener {
public:
    void OnAction(const IEvent& event) override;
};
