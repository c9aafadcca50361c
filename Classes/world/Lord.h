#pragma once

// Look-ups into the mirrored world. A change of map frees every thing, part and container while windows live on, so
// a window calls these at each use and keeps none of the results. All of them answer null or 0 for what is absent.

#include "IContainer.h"
#include "IEventServer.h"
#include "IGoods.h"
#include "IThing.h"
#include "IThingPart.h"

#include <optional>
#include <vector>

/// The player's own lord.
IActor* Lord();
int LordProp(int id);
/// Whether the own lord has every one of these VIP privileges.
bool LordHasVipTraits(uint32_t bits);

int PropOf(const IThing* thing, int id);
/// The property that a thing's property-change response names, `kAllProperties` after a whole context; nothing for
/// an event that names none.
std::optional<int32_t> ChangedProperty(const IEvent& event);

IThing* FindThing(Uid uid);
IGoods* FindGoods(Uid uid);
IActor* FindActor(int actorId);
IActor* FindActor(std::string_view name);
IHero* FindHero(int heroDbId);
IContainer* FindContainer(uint32_t containerId);
/// The goods container that the part of that id keeps open on the thing: a bag, a hero's equipment or magic weapons.
IContainer* PartContainer(const IThing* thing, unsigned partId);
/// The same on the own lord.
IContainer* LordContainer(unsigned partId);

/// The level of the own lord's building of that id (`en_BuildingID_...`); nothing while the lord has none.
std::optional<int> LordBuildingLevel(int buildingId);

/// The heroes on the thing's list that are still in the world, in the list's order. Those that have left it are
/// dropped from the list on the way.
std::vector<IHero*> HeroesOf(const IThing* thing);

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
