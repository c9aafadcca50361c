#pragma once

#include "engine/Ref.h"

#include <functional>

namespace engine {

class Node;
class RunningAction;

/// The tag of a node or an action that has been given none.
inline constexpr int kNoTag = -1;

/// A description of a change over time. It is a plain value: copy it, keep it, run it on any number of nodes.
/// The factories are in Actions.h.
class Action {
public:
    /// Brings the node to where it should be that many seconds into the action.
    using Stepper = std::function<void(double seconds)>;
    using Starter = std::function<Stepper(RunningAction&)>;
    /// Brings the node to a fraction of the way: 0 to 1, and a little beyond under some easings. The last call has 1.
    using Progress = std::function<void(float fraction)>;

    /// Does nothing and takes no time.
    Action();
    Action(double duration, Starter starter);

    /// The way to write a new kind of action. `begin` is called when the action's turn comes; it reads the start
    /// values from the node, which outlives the function it returns.
    static Action over(float duration, std::function<Progress(Node&)> begin);

    /// In seconds; infinite for an action that repeats for ever.
    double duration() const { return m_duration; }
    Stepper start(RunningAction& run) const { return (*m_starter)(run); }

private:
    double m_duration;
    std::shared_ptr<const Starter> m_starter;
};

/// One run of an action on one node, as `Node::runAction` gives it.
class RunningAction final : public Object {
public:
    RunningAction(Node& target, const Action& action, int tag);

    Node& target() const { return m_target; }
    int tag() const { return m_tag; }
    double elapsed() const { return m_elapsed; }

    /// The factor on the passing of time; it may be changed at any moment.
    float speed() const { return m_speed; }
    void setSpeed(float factor) { m_speed = factor; }

    /// Whether it has finished or was stopped.
    bool isDone() const { return m_done; }
    /// Leaves the node as it is now. Called from the action's own call-back, nothing after that call-back runs.
    void stop() { m_done = true; }

    void advance(float seconds);

private:
    Node& m_target;
    int m_tag;
    double m_duration;
    double m_elapsed = 0;
    float m_speed = 1;
    bool m_done = false;
    Action::Stepper m_stepper;
};

} // namespace engine
