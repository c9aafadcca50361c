/*
 * Keeps a lord's formations in a map ordered by id and passes hero placement on to the formation
 * named by the caller. The map owns the formations, and the getters lend raw pointers that last as
 * long as the entry. The battle formation is not remembered here: it is found by scanning the
 * InBattle property, so the formations themselves hold that state.
 */
#include "world/parts/Lookup.h"
#include "world/parts/NineGird.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <map>

namespace {

bool IsInBattle(const INineGird& formation)
{
    return formation.GetPropNum(NineGirdProp::InBattle) == 1;
}

class CNineGirdPart final : public TPart<INineGirdPart> {
public:
    std::unique_ptr<INineGird> CreateNineGrid() const override { return MakeLordRecord<CNineGird>(GetMaster()); }
    int GetNineGirdNum() const override { return static_cast<int>(m_formations.size()); }
    INineGird* GetNineGird(int id) const override { return OwnedUnder(m_formations, id); }

    bool AddNineGird(std::unique_ptr<INineGird> formation) override
    {
        // A formation made for another master is refused. std::move is only a cast here, so the id
        // can still be read in the same call. When the id is taken, nothing is replaced and the
        // refused formation dies with the parameter.
        return formation && formation->GetMaster() == GetMaster()
               && m_formations.try_emplace(formation->GetPropNum(NineGirdProp::Id), std::move(formation)).second;
    }

    INineGird* GetNineGirdByIndex(int index) const override
    {
        const auto* entry = Nth(m_formations, index);
        return entry ? entry->second.get() : nullptr;
    }

    INineGird* GetBattleNineGird() const override
    {
        for (const auto& [id, formation] : m_formations)
            if (IsInBattle(*formation))
                return formation.get();
        return nullptr;
    }

    void SetBattleNineGird(int id) override
    {
        INineGird* chosen = GetNineGird(id);
        // An unknown id returns before anything is cleared, so the present choice stays.
        if (!chosen)
            return;
        // Each pass must really clear the mark it found, or the loop would not end. With 1 and 3
        // marked and 2 chosen, it clears 1, then 3, and then 2 is marked.
        while (INineGird* old = GetBattleNineGird())
            old->SetPropNum(NineGirdProp::InBattle, 0);
        chosen->SetPropNum(NineGirdProp::InBattle, 1);
    }

    bool AddHero(int id, int gridId, int heroId) override
    {
        INineGird* formation = GetNineGird(id);
        return formation && formation->AddHero(gridId, heroId);
    }

    bool MoveHero(int id, int heroId, int gridId) override
    {
        INineGird* formation = GetNineGird(id);
        return formation && formation->MoveHero(heroId, gridId);
    }

    bool RemovHero(int id, int heroId) override
    {
        INineGird* formation = GetNineGird(id);
        return formation && formation->RemovHero(heroId);
    }

    bool IsInNineGird(int id, int heroId) const override
    {
        const INineGird* formation = GetNineGird(id);
        return formation && formation->IsInNineGird(heroId);
    }

    int GetHeroPos(int id, int heroId) const override
    {
        const INineGird* formation = GetNineGird(id);
        // -1 stands for a missing formation here, while GetHeroByPos answers 0 for it.
        return formation ? formation->GetHeroPos(heroId) : -1;
    }

    int GetHeroByPos(int id, int gridId) const override
    {
        const INineGird* formation = GetNineGird(id);
        return formation ? formation->GetHeroByPos(gridId) : 0;
    }

private:
    std::map<int, std::unique_ptr<INineGird>> m_formations;
};

} // namespace

std::unique_ptr<IThingPart> MakeNineGirdPart()
{
    return std::make_unique<CNineGirdPart>();
}
