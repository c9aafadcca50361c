#pragma once

#include "protocol/Wire.h"

#include <memory>

/// A small deed that a transition layer does when it enters or leaves the stage.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;

    /// False for data that does not fit.
    virtual bool Create(Bytes data) = 0;
    virtual void OnExecute() = 0;
};

/// Each takes a 32-bit window id as its data, and acts on the running scene's desktop.
enum class TransitionActionType { CreateWnd = 1, HideWnd = 2, ShowWnd = 3 };

class CTransitionActionFactory {
public:
    static const CTransitionActionFactory* GetInstance();

    /// Null for an unknown type, or data that the action refuses.
    std::unique_ptr<ITransitionAction> CreateAction(TransitionActionType type, Bytes data) const;
};
