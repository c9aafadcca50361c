#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine {

/// Gives each frame's time to the nodes that have updates or actions: first all updates, then all actions.
class Animator {
public:
    /// The node stays in the list until it has nothing left to run, or is freed.
    void add(Node& node);
    void advance(float seconds);

private:
    void runUpdates(float seconds);
    void runActions(float seconds);
    void dropIdleNodes();

    std::vector<WeakRef<Node>> m_nodes;
    /// The actions of this pass, with their nodes kept alive.
    std::vector<std::pair<Ref<Node>, Ref<RunningAction>>> m_due;
};

} // namespace engine
