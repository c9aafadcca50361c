/*
 * Passes requests to the interact client and binary messages to the global client's scene and
 * login links.
 */
#include "core/net/Send.h"

#include "IInteractClient.h"
#include "core/GlobalClient.h"

#include <vector>

void SendDetail::Request(int request, std::initializer_list<std::string> values)
{
    std::vector<SInteractPair> pairs;
    // The size before the push gives the key, counted from 1: values 1 and 7 become the pairs (1,
    // 1) and (2, 7).
    for (const std::string& value : values)
        pairs.push_back({std::to_string(pairs.size() + 1), value});
    if (IInteractClient* client = g_GlobalClient.GetInteractClient())
        client->RequestUrl(std::to_string(request), pairs);
}

bool SendDetail::ToScene(Bytes message)
{
    return g_GlobalClient.SendDataToScene(message);
}

bool SendDetail::ToLogin(Bytes message)
{
    return g_GlobalClient.SendDataToLogin(message);
}
