#pragma once

#include "IInteractClient.h"
#include "IMessageDispatch.h"
#include "core/net/InteractController.h"

/// Sends interact requests, and shows the windows that the server describes in answer.
class CInteractClient final : public IInteractClient, public IMessageRootDispatchSink {
public:
    /// One of its own, apart from the global client's.
    static CInteractClient& Instance();

    bool Create() override { return true; }
    void RequestUrl(std::string_view url) override { m_controller.RequestUrl(url); }
    bool RequestUrl(std::string_view url, std::span<const SInteractPair> pairs) override
    {
        return m_controller.RequestUrl(url, pairs);
    }
    void Freeze() override {}
    void Release() override {}

    void OnRecv(Bytes message) override;

private:
    CInteractController m_controller;
};
