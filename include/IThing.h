#pragma once

#include "EventSource.h"
#include "IThingClass.h"
#include "protocol/Properties.h"
#include "protocol/Things.h"

#include <memory>
#include <optional>
#include <string_view>

class ICreatureActState;
class IMapItem;
class IMapItemVisitor;
class IThingPart;

/// Flag of `IThing::SetPropNum`: announce a changed value with the property-change response.
constexpr int kAnnounceChange = 1;

/// The client's mirror of one object of the scene server. The server may destroy it at any message, so keep its UID
/// or a weak pointer, never the pointer itself.
class IThing : public IEventSource, public std::enable_shared_from_this<IThing> {
public:
    Uid GetUID() const { return m_uid; }
    void SetUID(Uid uid) { m_uid = uid; }
    uint16_t GetMapID() const { return static_cast<uint16_t>(m_uid >> 48); }

    virtual const IThingClass* GetThingClass() const = 0;

    /// Take the owner's, or the public, context; one of the wrong length is refused and changes nothing.
    virtual bool OnSetPrivateContext(Bytes context) = 0;
    virtual bool OnSetPublicContext(Bytes context) = 0;

    /// No class of thing takes commands on the client; answers 0.
    virtual int OnCommand(unsigned id, Bytes data) = 0;
    /// Puts an action of this thing to the vote and, unless it is vetoed, fires it.
    virtual void OnMessage(unsigned id, Bytes data = {}) = 0;
    /// Fires a response with this thing as its source.
    virtual void OnResponse(unsigned id, Bytes data = {}) = 0;

    /// Only lords and heroes keep parts, one for each part id. A refused part stays with the caller.
    virtual bool AddPart(std::unique_ptr<IThingPart>&& part) = 0;
    virtual bool RemovePart(unsigned partId) = 0;
    virtual IThingPart* GetPart(unsigned partId) const = 0;

    /// The source type under which the thing fires its events.
    virtual uint8_t GetEventSrcTypeID() const = 0;

    /// Ids that are not writable for the thing's class change nothing.
    virtual int SetPropNum(int id, int value, int flags) = 0;
    /// An id that the class does not serve reads as 0 for a lord and as -1 for every other thing.
    virtual int GetPropNum(int id) const = 0;
    /// No text is writable; answers -1.
    virtual int SetPropStr(int id, std::string_view text) = 0;
    /// Only the names of buildings and money trees are served this way.
    virtual std::optional<std::string_view> GetPropStr(int id) const = 0;

    /// Announces the thing's end, and takes it off the map and out of the game world with all its parts.
    virtual void Release() = 0;

private:
    Uid m_uid = 0;
};

/// A thing that can be shown on the city map.
class IMapThing : public IThing {
public:
    virtual void Accept(IMapItemVisitor& visitor) = 0;
    /// The map owns the item; thing and item each forget the other when either goes.
    virtual void SetMapItem(IMapItem* item) = 0;
    virtual IMapItem* GetMapItem() const = 0;
};

class ICreature : public IMapThing {
public:
    virtual std::string_view GetName() const = 0;
    virtual void SetName(std::string_view name) = 0;

    /// Only lords have act states.
    virtual bool GotoActState(unsigned stateId, Bytes data = {}) = 0;
    virtual ICreatureActState* GetCurActState() const = 0;

    /// The tile on which the figure stands now, or the stored tile while the creature is off the map.
    virtual tagPOINTS GetLoc() = 0;
    /// Stores the tile without moving the figure.
    virtual void SetLoc(tagPOINTS tile) = 0;

    /// Puts the creature on the current city map.
    virtual bool Roust() = 0;
    virtual bool IsRoust() const = 0;
    virtual bool UnRoust() = 0;
};

/// A player's lord.
class IActor : public ICreature {
public:
    /// The categories of data that have arrived. The test asks for any bit of the mask.
    virtual void SetLoadingTraits(uint32_t bits) = 0;
    virtual bool IsLoadingTraits(uint32_t mask) const = 0;
    /// The VIP privileges. The test asks for every bit of the mask.
    virtual void SetVipTraits(uint32_t bits) = 0;
    virtual bool IsVipTraits(uint32_t mask) const = 0;
    /// The liveness prizes claimed today. The test asks for every bit of the mask.
    virtual void SetLivenessTakenTraits(uint32_t bits) = 0;
    virtual bool IsLivenessTakenTraits(uint32_t mask) const = 0;

    virtual void SetNameColor(uint8_t red, uint8_t green, uint8_t blue) = 0;
};

class IHero : public ICreature {
public:
    virtual int GetHeroDBID() const = 0;
};

class ITaskNpc : public ICreature {};

class IBuilding : public IThing {
public:
    virtual int GetBuildDBID() const = 0;
    /// The owner's actor id.
    virtual int GetMasterID() const = 0;
};

class IMoneyTree : public IThing {
public:
    virtual int GetMoneyTreeDBID() const = 0;
    /// The owner's actor id.
    virtual int GetMasterID() const = 0;
};
