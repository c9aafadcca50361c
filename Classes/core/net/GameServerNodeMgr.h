#pragma once

#include "core/net/GameServerNode.h"

#include <vector>

/// The list of game servers. A pointer to a node holds until the list next changes.
class CGameServerNodeMgr {
public:
    /// False when a node with that id is there already.
    bool AddNode(const CGameServerNode& node);
    bool RemoveNode(int32_t id);
    bool IsExistNode(int32_t id) const { return GetNode(id) != nullptr; }
    const CGameServerNode* GetNode(int32_t id) const;
    const CGameServerNode* GetNodeByIndex(int index) const;
    int GetNodeNum() const { return static_cast<int>(m_nodes.size()); }
    /// Reserved: a node only changes with a new list.
    bool UpdateNode(int32_t, int, int32_t) { return true; }
    /// Highest sort key first.
    void Sort();

private:
    std::vector<CGameServerNode> m_nodes;
};

extern CGameServerNodeMgr g_GameServerNodeMgr;
