/*
 * Thin look-ups that pass each question on to the global client or to a part of a thing, and turn
 * an absent link in the chain into null, 0 or nothing. The functions for the own lord fetch him
 * anew on each call and hand him to the general ones.
 */
#include "world/Lord.h"

#include "IBuildingPart.h"
#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "core/GlobalClient.h"
#include "protocol/Properties.h"

IActor* Lord()
{
    return g_GlobalClient.GetOwnActor();
}

std::optional<int32_t> ChangedProperty(const IEvent& event)
{
    return Decode<int32_t>(event.GetContext());
}

int LordProp(int id)
{
    return PropOf(Lord(), id);
}

bool LordHasVipTraits(uint32_t bits)
{
    return Lord() && Lord()->IsVipTraits(bits);
}

// A result of 0 can mean a missing thing as well as a property that is 0; a caller that must tell
// them apart has to test the pointer.
int PropOf(const IThing* thing, int id)
{
    return thing ? thing->GetPropNum(id) : 0;
}

IThing* FindThing(Uid uid)
{
    return g_GlobalClient.GetThingByUID(uid);
}

IGoods* FindGoods(Uid uid)
{
    return g_GlobalClient.GetGoods(uid);
}

IActor* FindActor(int actorId)
{
    return g_GlobalClient.GetActor(actorId);
}

IActor* FindActor(std::string_view name)
{
    return g_GlobalClient.GetActor(name);
}

IHero* FindHero(int heroDbId)
{
    return g_GlobalClient.GetHero(heroDbId);
}

IContainer* FindContainer(uint32_t containerId)
{
    const IContainerMgr* containers = g_GlobalClient.GetContainerMgr();
    return containers ? containers->GetContainer(containerId) : nullptr;
}

IContainer* PartContainer(const IThing* thing, unsigned partId)
{
    const auto* holder = PartOf<IContainerHolder>(thing, partId);
    return holder ? holder->GetContainer() : nullptr;
}

IContainer* LordContainer(unsigned partId)
{
    return PartContainer(Lord(), partId);
}

std::optional<int> LordBuildingLevel(int buildingId)
{
    const auto* buildings = LordPart<IBuildingPart>();
    const IBuilding* building = buildings ? buildings->GetBuildingByID(buildingId) : nullptr;
    if (!building)
        return std::nullopt;
    return building->GetPropNum(en_Building_PropID_Level);
}

std::vector<IHero*> HeroesOf(const IThing* thing)
{
    std::vector<IHero*> heroes;
    auto* list = PartOf<IHeroPart>(thing);
    // The count is read afresh each round because a look-up can shorten the list. With A, a gone
    // hero and B, index 1 yields null and the count falls from 3 to 2, so index 1 is read again
    // and gives B. A null that leaves the count alone still moves on, so the loop ends.
    for (int index = 0; list && index < list->GetHeroNum();) {
        const int listed = list->GetHeroNum();
        if (IHero* hero = list->GetHeroByIndex(index))
            heroes.push_back(hero);
        // A gone hero was dropped, and the next one now stands at its index.
        if (list->GetHeroNum() == listed)
            ++index;
    }
    return heroes;
}
