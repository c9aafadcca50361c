#pragma once

#include "IThingPart.h"

class IHero;

/// Which of the heroes in service are meant.
namespace RecruitKind {
enum : int { All = 0, WithoutOwnHero = 1 };
}

/// The heroes that a lord owns, by UID, in the order they came.
class IHeroPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Hero;

    virtual bool IsExist(const IThing* thing) const = 0;
    /// False for anything but a hero.
    virtual bool AddHero(const IThing* hero) = 0;
    /// Takes the hero off the list; it stays in the world.
    virtual bool RemoveHero(const IThing* hero) = 0;
    virtual int GetHeroNum() const = 0;
    /// A hero that has left the world is dropped from the list, and null is the answer.
    virtual IHero* GetHeroByIndex(int index) = 0;
    /// Counts the heroes in service, and drops those that have left the world.
    virtual int GetRecruitHeroNum(int kind) = 0;
    virtual IHero* GetRecruitHeroByIndex(int index, int kind) const = 0;
    virtual IHero* GetHero(Uid uid) const = 0;
    virtual IHero* GetHeroByDBID(int dbId) const = 0;
    /// -1 when the UID is not listed.
    virtual int GetIndex(Uid uid) const = 0;
};
