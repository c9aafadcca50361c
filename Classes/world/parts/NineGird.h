/*
 * A lord's formation record that places heroes on numbered grid cells. IsPosVaild accepts a cell
 * only when GetGirdState reports Open for it, so any other state counts as unusable and both
 * answers come from one source.
 */
#pragma once

#include "INineGirdPart.h"
#include "world/parts/LordRecord.h"

class CNineGird final : public TLordRecord<INineGird, SNineGirdRecord> {
public:
    CNineGird();

    int GetPropNum(int id) const override;
    void SetPropNum(int id, int value) override;
    std::string_view GetPropStr(int id) const override;

    bool IsPosVaild(int gridId) const override { return GetGirdState(gridId) == GirdState::Open; }
    int GetGirdState(int gridId) const override;
    bool AddHero(int gridId, int heroId) override;
    bool MoveHero(int heroId, int gridId) override;
    bool RemovHero(int heroId) override;
    bool IsInNineGird(int heroId) const override;
    int GetHeroPos(int heroId) const override;
    int GetHeroByPos(int gridId) const override;
    int GetGirdIdByTag(int cellIndex) const override;
};
