/*
 * Keeps a list of heroes and finds them by uid, index or DBID, with a second view of just those in
 * service. InService builds the test for that view, and both recruit methods use it.
 * GetRecruitHeroNum and GetHeroByIndex may also clear entries out of the list, so they are not
 * const and indexes taken earlier may no longer fit.
 */
#include "IHeroPart.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"
#include "world/parts/ThingList.h"

namespace {

// In service means a recruit flag other than 0; WithoutOwnHero also leaves out heroes whose
// IsActorHero is 1.
auto InService(int kind)
{
    return [kind](const IHero& hero) {
        return hero.GetPropNum(en_Creature_PropID_RecruitFlag) != 0
               && (kind != RecruitKind::WithoutOwnHero || hero.GetPropNum(en_Creature_PropID_IsActorHero) != 1);
    };
}

class CHeroPart final : public TPart<IHeroPart> {
public:
    bool IsExist(const IThing* thing) const override { return m_heroes.Has(thing); }
    bool AddHero(const IThing* hero) override { return m_heroes.Add(hero); }
    bool RemoveHero(const IThing* hero) override { return m_heroes.Remove(hero); }
    int GetHeroNum() const override { return m_heroes.Size(); }
    IHero* GetHero(Uid uid) const override { return m_heroes.WithUid(uid); }
    int GetIndex(Uid uid) const override { return m_heroes.IndexOf(uid); }

    IHero* GetHeroByIndex(int index) override
    {
        IHero* hero = m_heroes.At(index);
        if (!hero)
            m_heroes.RemoveAt(index);
        return hero;
    }

    int GetRecruitHeroNum(int kind) override
    {
        m_heroes.RemoveGone();
        return m_heroes.Count(InService(kind));
    }

    // The index goes with a GetRecruitHeroNum of the same kind, not with GetIndex.
    IHero* GetRecruitHeroByIndex(int index, int kind) const override { return m_heroes.Where(InService(kind), index); }

    IHero* GetHeroByDBID(int dbId) const override
    {
        return m_heroes.Where([dbId](const IHero& hero) { return hero.GetHeroDBID() == dbId; });
    }

private:
    TThingList<IHero> m_heroes;
};

} // namespace

std::unique_ptr<IThingPart> MakeHeroPart()
{
    return std::make_unique<CHeroPart>();
}
