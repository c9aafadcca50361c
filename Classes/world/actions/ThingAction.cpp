/*
 * Hands a response to the event server, or drops it without one.
 */
#include "world/actions/ThingAction.h"

#include "core/GlobalClient.h"

void FireResponse(EventId id, en_Src_Type_ID type, EventSource source, Bytes data)
{
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(data, id, type, source);
}
