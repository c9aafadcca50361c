#pragma once

// Look-ups into the mirrored world. A change of map frees every thing, part and container while windows live on, so
// a window calls these at each use and keeps none of the results. All of them answer null or 0 for what is absent.

#include "IContainer.h"
#include "IGoods.h"
#include "IThing.h"
#include "IThingPart.h"

/// The player's own lord.
IActor* Lord();
int LordProp(int id);
/// Whether the own lord has every one of these VIP privileges.
bool LordHasVipTraits(uint32_t bits);

int PropOf(const IThing* thing, int id);

IThing* FindThing(Uid uid);
IGoods* FindGoods(Uid uid);
IActor* FindActor(int actorId);
IActor* FindActor(std::string_view name);
IHero* FindHero(int heroDbId);
IContainer* FindContainer(uint32_t containerId);
/// The goods container that a part of the thing keeps open: a bag, the equipment of a hero.
IContainer* ContainerOf(const IThing* thing, unsigned partId);

/// The thing with that UID if it is a `Kind`: `FindThing<IEquipment>(uid)`.
template <class Kind>
Kind* FindThing(Uid uid)
{
    return dynamic_cast<Kind*>(FindThing(uid));
}

/// `PartOf<ISkillPart>(hero)`; an interface that several parts share needs the part id.
template <class Part>
Part* PartOf(const IThing* thing, unsigned partId = Part::kPartId)
{
    return thing ? dynamic_cast<Part*>(thing->GetPart(partId)) : nullptr;
}

template <class Part>
Part* LordPart(unsigned partId = Part::kPartId)
{
    return PartOf<Part>(Lord(), partId);
}
