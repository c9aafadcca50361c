#pragma once

#include "protocol/Login.h"

#include <optional>
#include <string>

namespace GameServerProp {
enum Id : int {
    State = 0, ///< kGameServerOpen, or closed for maintenance
    Age = 10,  ///< kGameServerNew marks a new server
    Spare1 = 11,
    Spare2 = 13,
    SortKey = 14,
};
}

struct SServerAddress {
    std::string ip;
    uint16_t port = 0;
};

/// One game server of the list.
class IGameServerNode {
public:
    virtual int32_t GetID() const = 0;
    virtual std::string_view GetName() const = 0;
    virtual uint32_t GetServerIpType() const = 0;
    /// Nothing for a port outside 1 to 65535.
    virtual std::optional<SServerAddress> GetServerIpAddAndPort() const = 0;
    /// -1 for what is no GameServerProp.
    virtual int32_t GetPropNum(int prop) const = 0;
    /// The sort key cannot be set.
    virtual void SetPropNum(int prop, int32_t value) = 0;
    /// Takes the SGameServerRecord at the start of the bytes; false when they are too few.
    virtual bool OnSetPublicContext(Bytes context) = 0;
    virtual Buffer OnGetPublicContext() const = 0;

protected:
    ~IGameServerNode() = default;
};

class CGameServerNode final : public IGameServerNode {
public:
    CGameServerNode() = default;
    explicit CGameServerNode(const SGameServerRecord& record) : m_record(record) {}

    int32_t GetID() const override { return m_record.id; }
    std::string_view GetName() const override { return m_record.name.Text(); }
    uint32_t GetServerIpType() const override { return m_record.ipType; }
    std::optional<SServerAddress> GetServerIpAddAndPort() const override;
    int32_t GetPropNum(int prop) const override;
    void SetPropNum(int prop, int32_t value) override;
    bool OnSetPublicContext(Bytes context) override;
    Buffer OnGetPublicContext() const override { return Pack(m_record); }

private:
    SGameServerRecord m_record{};
};
