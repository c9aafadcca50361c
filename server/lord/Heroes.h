#pragma once

#include "server/Lord.h"

namespace server {

/// A hero as it joins a lord. Its id also picks its pictures; 1 to 4 are the lords' own heroes, by figure.

struct HeroType {
    int id;
    const char* name; ///< UTF-8
    int occupation;
    int quality; ///< A `HeroQuality`.
    int strength;
    int intellect;
    int leadership;
    int skill;
};

std::span<const HeroType> HeroTypes();
const HeroType* FindHeroType(int typeId);

Hero& OwnHero(Lord& lord);
Hero* FindHero(Lord& lord, int dbId);
Hero* FindHeroByUid(Lord& lord, Uid uid);
Hero* FindHeroByType(Lord& lord, int typeId);
/// The heroes in service beside the lord's own: the number that the lord's room for heroes bounds.
int CountHelpersInService(const Lord& lord);

/// The hero joins the lord, and serves if there is room. One that the lord owns already is answered as it is;
/// null for an unknown type.
Hero* GiveHero(Lord& lord, int typeId, int level = 1);

int HeroProp(const Hero& hero, int id);
void SetHeroProp(Lord& lord, Hero& hero, int id, int value);
/// Raises the level as often as the experience allows. The lord's level is that of its own hero.
void GiveExp(Lord& lord, Hero& hero, int exp);
/// Works out the fight values anew, from level, attributes and what the hero wears, and resends the context.
void RefreshHero(Lord& lord, Hero& hero);
void SendSkills(Lord& lord, const Hero& hero);

/// Gives the viewer's client the other lord, its heroes and what they wear, without putting anyone on the map.
void ShowLord(Lord& viewer, const Lord& other);

void StartHeroes(Lord& lord);
void SendHeroes(Lord& lord);

} // namespace server
