/*
 * Runs one frame in a fixed order: updates, then actions, then a sweep of nodes with nothing left
 * to run. A node's m_inAnimator flag mirrors its place in the list, so adding it twice lists it
 * once.
 */
#include "engine/Animator.h"

namespace engine {

void Animator::add(Node& node)
{
    if (!std::exchange(node.m_inAnimator, true))
        m_nodes.emplace_back(&node);
}

void Animator::advance(float seconds)
{
    runUpdates(seconds);
    runActions(seconds);
    dropIdleNodes();
}

void Animator::runUpdates(float seconds)
{
    // By index: an update may append to the list.
    for (size_t i = 0, count = m_nodes.size(); i < count; ++i) {
        // The strong reference keeps the node alive even if its own update drops the last other
        // one.
        const Ref<Node> node = m_nodes[i].get();
        if (node && node->m_wantsUpdate && !node->m_paused)
            node->update(seconds);
    }
}

void Animator::runActions(float seconds)
{
    // Listed beforehand, so that an action started by a call-back begins with the next frame.
    for (const auto& entry : m_nodes) {
        if (Node* node = entry.get(); node && !node->m_paused) {
            for (const auto& action : node->m_actions)
                m_due.emplace_back(node, action);
        }
    }
    for (const auto& [node, action] : m_due) {
        // Asked again, as an earlier action in this pass may have paused the node.
        if (!node->m_paused)
            action->advance(seconds);
    }
    for (const auto& [node, action] : m_due)
        std::erase_if(node->m_actions, [](const auto& candidate) { return candidate->isDone(); });
    m_due.clear();
}

void Animator::dropIdleNodes()
{
    std::erase_if(m_nodes, [](const WeakRef<Node>& entry) {
        Node* node = entry.get();
        if (!node)
            return true;
        // Clearing the flag lets add() list the node again later.
        node->m_inAnimator = node->m_wantsUpdate || !node->m_actions.empty();
        return !node->m_inAnimator;
    });
}

} // namespace engine
