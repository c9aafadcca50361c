#include "ui/widgets/LinkMessages.h"

#include "core/GlobalClient.h"

void SendLinkMessage(std::string_view request, std::span<const SInteractPair> fields)
{
    // Only the server's answer lifts the overlay, so it must not rise for a request that never left.
    IInteractClient* client = g_GlobalClient.GetInteractClient();
    if (client && !request.empty() && client->RequestUrl(request, fields))
        g_GlobalClient.FireEventStarShamLoadLayer();
}
