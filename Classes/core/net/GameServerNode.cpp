#include "core/net/GameServerNode.h"

std::optional<SServerAddress> CGameServerNode::GetServerIpAddAndPort() const
{
    if (m_record.port < 1 || m_record.port > UINT16_MAX)
        return std::nullopt;
    return SServerAddress{m_record.address.Str(), static_cast<uint16_t>(m_record.port)};
}

int32_t CGameServerNode::GetPropNum(int prop) const
{
    switch (prop) {
    case GameServerProp::State:
        return m_record.state;
    case GameServerProp::Age:
        return m_record.age;
    case GameServerProp::Spare1:
        return m_record.spare1;
    case GameServerProp::Spare2:
        return m_record.spare2;
    case GameServerProp::SortKey:
        return m_record.sortKey;
    default:
        return -1;
    }
}

void CGameServerNode::SetPropNum(int prop, int32_t value)
{
    switch (prop) {
    case GameServerProp::State:
        m_record.state = value;
        break;
    case GameServerProp::Age:
        m_record.age = value;
        break;
    case GameServerProp::Spare1:
        m_record.spare1 = value;
        break;
    case GameServerProp::Spare2:
        m_record.spare2 = value;
        break;
    default:
        break;
    }
}

bool CGameServerNode::OnSetPublicContext(Bytes context)
{
    const auto record = DecodeHead<SGameServerRecord>(context);
    if (record)
        m_record = *record;
    return record.has_value();
}
