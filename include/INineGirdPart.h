#pragma once

#include "EventSource.h"
#include "IThingPart.h"
#include "protocol/Formations.h"

namespace GirdState {
enum : int { None = -1, Closed = 0, Locked = 1, Open = 2 };
}

/// One formation: nine cells on a three by three grid, of which only the open ones hold heroes.
/// Heroes go by their database id. Its context is an `SNineGirdRecord`.
class INineGird : public IEventSource {
public:
    virtual IThing* GetMaster() const = 0;
    /// A `NineGirdProp`; -1 for an unknown id.
    virtual int GetPropNum(int id) const = 0;
    virtual void SetPropNum(int id, int value) = 0;
    /// Empty for anything but `NineGirdProp::Name`.
    virtual std::string_view GetPropStr(int id) const = 0;
    virtual bool OnGetPrivateContext(Buffer& out) const = 0;
    virtual bool OnGetPublicContext(Buffer& out) const = 0;
    virtual bool OnSetPrivateContext(Bytes context) = 0;
    virtual bool OnSetPublicContext(Bytes context) = 0;

    virtual bool IsPosVaild(int gridId) const = 0;
    /// A `GirdState`.
    virtual int GetGirdState(int gridId) const = 0;
    /// Replaces whoever stands there.
    virtual bool AddHero(int gridId, int heroId) = 0;
    /// Swaps the hero with whoever stands there.
    virtual bool MoveHero(int heroId, int gridId) = 0;
    virtual bool RemovHero(int heroId) = 0;
    virtual bool IsInNineGird(int heroId) const = 0;
    /// -1 when the hero is in no open cell.
    virtual int GetHeroPos(int heroId) const = 0;
    /// 0 when nobody stands there.
    virtual int GetHeroByPos(int gridId) const = 0;
    /// The grid position of the n-th cell; -1 when there is no such cell.
    virtual int GetGirdIdByTag(int cellIndex) const = 0;
};

/// The lord's formations, in ascending order of id.
class INineGirdPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::NineGird;

    /// An empty formation of this lord, to be filled and then added.
    virtual std::unique_ptr<INineGird> CreateNineGrid() const = 0;
    /// False for another lord's formation and when one with that id is held.
    virtual bool AddNineGird(std::unique_ptr<INineGird> formation) = 0;
    virtual INineGird* GetBattleNineGird() const = 0;
    /// An id that is not held changes nothing.
    virtual void SetBattleNineGird(int id) = 0;
    virtual int GetNineGirdNum() const = 0;
    virtual INineGird* GetNineGirdByIndex(int index) const = 0;
    virtual INineGird* GetNineGird(int id) const = 0;

    // The operations of the formation with that id.
    virtual bool AddHero(int id, int gridId, int heroId) = 0;
    virtual bool MoveHero(int id, int heroId, int gridId) = 0;
    virtual bool RemovHero(int id, int heroId) = 0;
    virtual bool IsInNineGird(int id, int heroId) const = 0;
    virtual int GetHeroPos(int id, int heroId) const = 0;
    virtual int GetHeroByPos(int id, int gridId) const = 0;
};
