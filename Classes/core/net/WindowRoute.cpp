/*
 * Splits a message and raises an event with its payload for each table row whose sub id matches;
 * without a match nothing happens.
 */
#include "core/net/WindowRoute.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"

void RouteToWindows(std::span<const SWindowRoute> routes, Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    for (const SWindowRoute& route : routes) {
        if (route.subId == subId)
            windows->OnEvent(route.window, route.event, WndArg(payload));
    }
}
