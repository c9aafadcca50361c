#include "world/Lord.h"

#include "IContainerHolder.h"
#include "core/GlobalClient.h"

IActor* Lord()
{
    return g_GlobalClient.GetOwnActor();
}

int LordProp(int id)
{
    return PropOf(Lord(), id);
}

bool LordHasVipTraits(uint32_t bits)
{
    return Lord() && Lord()->IsVipTraits(bits);
}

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

IContainer* ContainerOf(const IThing* thing, unsigned partId)
{
    const auto* holder = PartOf<IContainerHolder>(thing, partId);
    return holder ? holder->GetContainer() : nullptr;
}
