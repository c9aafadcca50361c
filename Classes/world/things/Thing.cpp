/*
 * Carries a thing's events to the event server and takes the thing out of the world. A message is
 * put to a vote and becomes an action if the vote passes, while a response goes out without one.
 * Property changes and releases travel as responses through the virtual OnResponse.
 */
#include "world/things/Thing.h"

#include "IEventServer.h"
#include "IGameWorld.h"
#include "core/GlobalClient.h"
#include "protocol/Actions.h"

// A listener may release the thing whose event it hears, so the thing is held until the delivery has ended.
namespace things {

bool FireVote(IThing& thing, unsigned id, Bytes data)
{
    // Throws unless a shared pointer already owns the thing, so a constructor must not fire
    // events.
    const auto keepAlive = thing.shared_from_this();
    IEventServer* events = g_GlobalClient.GetEventServer();
    return events && events->FireVote(data, static_cast<EventId>(id), thing.GetEventSrcTypeID(), &thing);
}

void FireVoteThenAction(IThing& thing, unsigned id, Bytes data)
{
    const auto keepAlive = thing.shared_from_this();
    // A vote passes only when there is an event server.
    if (FireVote(thing, id, data))
        g_GlobalClient.GetEventServer()->FireAction(data, static_cast<EventId>(id), thing.GetEventSrcTypeID(), &thing);
}

void FireResponse(IThing& thing, unsigned id, Bytes data)
{
    const auto keepAlive = thing.shared_from_this();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(data, static_cast<EventId>(id), thing.GetEventSrcTypeID(), &thing);
}

void AnnounceProperty(IThing& thing, int32_t propertyId)
{
    // The payload is the property id alone; a listener reads the new value from the thing.
    thing.OnResponse(Response::BrushPropData, AsBytes(propertyId));
}

void AnnounceRelease(IThing& thing)
{
    thing.OnResponse(Response::Destroy);
}

void LeaveWorld(const IThing& thing)
{
    if (IGameWorld* world = g_GlobalClient.GetGameWorld())
        world->RemoveThing(&thing);
}

} // namespace things
