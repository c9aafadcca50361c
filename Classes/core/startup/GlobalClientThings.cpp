// The global client's look-ups into the game world.

#include "IGameWorld.h"
#include "IGoods.h"
#include "core/GlobalClient.h"

namespace {

/// The thing of that kind with the lowest UID among those that match.
template <class Kind, class Predicate>
Kind* FindFirst(const IGameWorld* world, Predicate matches)
{
    if (!world)
        return nullptr;
    // The walk stops at the first match in the list's order. The cast gives null for things of
    // another kind, so `matches` only ever sees a real `Kind`.
    for (IThing* thing : world->GetThingList())
        if (auto* candidate = dynamic_cast<Kind*>(thing); candidate && matches(*candidate))
            return candidate;
    return nullptr;
}

} // namespace

// Null as well while there is no world, that is before `Create` and after `Release`; the look-ups
// below inherit this.
IThing* CGlobalClient::GetThingByUID(Uid uid)
{
    const IGameWorld* world = GetGameWorld();
    return world ? world->GetThingByUID(uid) : nullptr;
}

// A null thing stays null through the cast, so an unknown UID and a thing of another kind give the
// same answer.
IActor* CGlobalClient::GetActorByUID(Uid uid)
{
    return dynamic_cast<IActor*>(GetThingByUID(uid));
}

IGoods* CGlobalClient::GetGoods(Uid uid)
{
    return dynamic_cast<IGoods*>(GetThingByUID(uid));
}

// Takes the actor's number, not its UID, and so has to search the whole list, where
// `GetThingByUID` asks the world directly.
IActor* CGlobalClient::GetActor(int actorId)
{
    return FindFirst<IActor>(GetGameWorld(), [actorId](const IActor& actor) {
        return actor.GetPropNum(en_Creature_PropID_ActorID) == actorId;
    });
}

// Names are compared byte for byte, so `name` must be in the same encoding as the actors' names.
// The search ends before the call returns, so the view need not outlive it.
IActor* CGlobalClient::GetActor(std::string_view name)
{
    return FindFirst<IActor>(GetGameWorld(), [name](const IActor& actor) { return actor.GetName() == name; });
}

IHero* CGlobalClient::GetHero(int databaseId)
{
    return FindFirst<IHero>(GetGameWorld(),
                            [databaseId](const IHero& hero) { return hero.GetHeroDBID() == databaseId; });
}
