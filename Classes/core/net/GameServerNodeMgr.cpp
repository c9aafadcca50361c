#include "core/net/GameServerNodeMgr.h"

#include <algorithm>

CGameServerNodeMgr g_GameServerNodeMgr;

bool CGameServerNodeMgr::AddNode(const CGameServerNode& node)
{
    if (IsExistNode(node.GetID()))
        return false;
    m_nodes.push_back(node);
    return true;
}

bool CGameServerNodeMgr::RemoveNode(int32_t id)
{
    return std::erase_if(m_nodes, [id](const CGameServerNode& node) { return node.GetID() == id; }) > 0;
}

const CGameServerNode* CGameServerNodeMgr::GetNode(int32_t id) const
{
    const auto node = std::ranges::find(m_nodes, id, &CGameServerNode::GetID);
    return node == m_nodes.end() ? nullptr : &*node;
}

const CGameServerNode* CGameServerNodeMgr::GetNodeByIndex(int index) const
{
    return index >= 0 && index < GetNodeNum() ? &m_nodes[static_cast<size_t>(index)] : nullptr;
}

void CGameServerNodeMgr::Sort()
{
    std::ranges::stable_sort(m_nodes, std::greater(),
                             [](const CGameServerNode& node) { return node.GetPropNum(GameServerProp::SortKey); });
}
