/*
 * Turns thing messages into calls on things, which are found by uid through the global client. In
 * the root sink, a message with a context refreshes the thing if it exists and makes it otherwise;
 * other sub ids go on to the message dispatch. The action sink reaches only things that exist
 * already, and ClearGameWorld releases them all.
 */
#include "world/things/ThingSinks.h"

#include "IGameWorld.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "world/city/CreatureViewHelper.h"
#include "world/things/Thing.h"

CRootThingMsgDispatchSink g_RootThingDispatchSink;
CActionMsgDispatchSink g_ActionMsgDispatchSink;

namespace {

bool CarriesContext(uint8_t subId)
{
    return subId == ThingMsg::PrivateContext || subId == ThingMsg::PublicContext || subId == ThingMsg::LookedAtContext;
}

void RefreshThing(IThing& thing, uint8_t subId, Bytes context)
{
    // A looked-at context takes the public path, here and in CreateThing.
    if (!(subId == ThingMsg::PrivateContext ? thing.OnSetPrivateContext(context) : thing.OnSetPublicContext(context)))
        Log("Thing %llu refused a context of %d bytes", thing.GetUID(), context.size());
    things::AnnounceProperty(thing, kAllProperties);
}

void CreateThing(SThingContextHead head, uint8_t subId, Bytes context)
{
    IThingFactory* factory = g_GlobalClient.GetThingFactory();
    IThing* thing = subId == ThingMsg::PrivateContext ? factory->CreateThingPrivate(head.thingClass, head.uid, context)
                                                      : factory->CreateThingPublic(head.thingClass, head.uid, context);
    if (!thing)
        return Log("No thing of class %d was made from a context of %d bytes", head.thingClass, context.size());

    // While no own actor is set, each thing made from a private context is tried for it. The cast
    // gives null for anything but an actor, which leaves the place open for the next.
    if (subId == ThingMsg::PrivateContext && !g_GlobalClient.GetOwnActor()) {
        auto* lord = dynamic_cast<IActor*>(thing);
        g_GlobalClient.SetOwnActor(lord);
        // Its figure, made before the client knew the lord for its own, learns it now.
        if (lord)
            CCreatureViewHelper(lord->GetMapItem()).SetData(lord);
    }
    // Making a creature may put its figure on the map; one that is merely looked at must not stay
    // there.
    if (auto* creature = dynamic_cast<ICreature*>(thing); creature && subId == ThingMsg::LookedAtContext)
        creature->UnRoust();
    // Sent last, so listeners find the own actor and the figure settled.
    thing->OnResponse(Response::Create);
}

} // namespace

void CRootThingMsgDispatchSink::OnRecv(Bytes message)
{
    ByteReader reader(message);
    const auto messageHead = reader.Read<SMessageHead>();
    if (!messageHead)
        return;
    if (!CarriesContext(messageHead->subId))
        return g_GlobalClient.GetMessageDispatch()->DispatchThingCmd(messageHead->subId, reader.Rest());

    const auto head = reader.Read<SThingContextHead>();
    if (!head)
        return;
    if (IThing* thing = g_GlobalClient.GetThingByUID(head->uid))
        RefreshThing(*thing, messageHead->subId, reader.Rest());
    else
        CreateThing(*head, messageHead->subId, reader.Rest());
}

void CActionMsgDispatchSink::OnRecv(Bytes payload)
{
    ByteReader reader(payload);
    const auto head = reader.Read<SThingActionHead>();
    // An id that is no server action is dropped before any thing is looked up.
    if (!head || !IsServerAction(head->action))
        return;
    if (IThing* thing = g_GlobalClient.GetThingByUID(head->uid))
        thing->OnMessage(head->action, reader.Rest());
}

void ClearGameWorld()
{
    if (!g_GlobalClient.GetOwnActor())
        return;
    // Cleared before the releases, so a listener that calls this function again returns at once.
    g_GlobalClient.SetOwnActor(nullptr);

    // Whoever hears of one release may release other things.
    std::vector<Uid> uids;
    // Uids are gathered instead of pointers, as a release changes the list and may end other
    // things. If releasing A also releases B, the lookup of B gives null and it is skipped.
    for (const IThing* thing : g_GlobalClient.GetGameWorld()->GetThingList())
        uids.push_back(thing->GetUID());
    for (const Uid uid : uids)
        if (IThing* thing = g_GlobalClient.GetThingByUID(uid))
            thing->Release();
}
