#pragma once

#include "protocol/Wire.h"

/// The tavern's three tabs; a hero of any other kind is not listed.
namespace TavernKind {
enum : uint8_t { First = 1, Second = 2, Third = 3 };
}

#pragma pack(push, 1)
/// One hero that the tavern offers; the report `ReportMsg::GrogShopInfo` carries a list of them back to back.
struct SGropShopHero {
    uint8_t kind;     ///< the tab, a `TavernKind`
    uint8_t unlocked; ///< non-zero when the player may recruit the hero now
    uint16_t spare;
    int32_t heroId; ///< the hero's `en_Creature_PropID_SelfID`
    int32_t bodyPicture;
    uint8_t quality; ///< on the tavern's own scale: 1 blue, 2 purple, 3 orange
    FixedText<33> name;
};

/// The details of one hero, in the report `ReportMsg::HeroSynopsis`, the answer to `Request::AskHeroDetails`.
struct SHeroSynopsis {
    int32_t heroId;
    FixedText<33> name;
    int32_t occupation; ///< 1 warrior, 2 strategist
    int32_t spare1;
    int32_t quality;
    int32_t starsTimesTen;
    uint8_t spare2[37];
    int32_t strength;
    int32_t intellect;
    int32_t leadership;
    int32_t blueSouls; ///< the price; 0 for none in that kind of soul
    int32_t purpleSouls;
    int32_t orangeSouls;
};
#pragma pack(pop)

static_assert(sizeof(SGropShopHero) == 46);
static_assert(sizeof(SHeroSynopsis) == 114);
