#include "core/net/ConnectState.h"

#include "IMessageDispatch.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"

void CConnectState::Dispatch(Bytes message)
{
    g_GlobalClient.GetMessageDispatch()->DispatchRootCmd(SplitMessage(message).mainId, message);
}
