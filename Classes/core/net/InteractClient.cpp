#include "core/net/InteractClient.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"

CInteractClient& CInteractClient::Instance()
{
    static CInteractClient instance;
    return instance;
}

void CInteractClient::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (subId != InteractMsg::Window)
        return;
    const std::string_view description = DecodeText(payload);
    if (!description.empty())
        g_GlobalClient.GetWndMgr()->ShowServerWnd(
            std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n").append(description));
}
