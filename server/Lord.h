#pragma once

#include "protocol/Actions.h"
#include "protocol/ColdTime.h"
#include "protocol/Formations.h"
#include "protocol/Friends.h"
#include "protocol/Properties.h"
#include "protocol/Sciences.h"
#include "protocol/Tasks.h"
#include "protocol/TollGates.h"
#include "protocol/WorldMap.h"
#include "server/Identity.h"
#include "server/Session.h"
#include "server/lord/Holdings.h"

#include <any>
#include <list>
#include <map>
#include <span>
#include <typeindex>

namespace server {

/// A lord and all it owns. The data is open to the features; the operations here and in server/lord/ change it
/// and tell the client in one step. They work on a lord that is offline too, and then tell nobody.
class Lord {
public:
    /// A lord with its starting data: plenty of everything for a veteran, the bare minimum otherwise.
    explicit Lord(const Identity& who);
    Lord(const Lord&) = delete;
    Lord& operator=(const Lord&) = delete;

    int Id() const { return identity.id; }
    const std::string& Name() const { return identity.name; }

    // Properties, by `en_Creature_PropID_`

    int Prop(int id) const;
    void SetProp(int id, int value);
    /// Stops at 0 and at the greatest 32-bit number.
    void AddProp(int id, int64_t amount);
    /// Whether the lord holds that much gold, silver, merit...; if not, the request is refused and says what lacks.
    bool CanPay(int id, int64_t amount);
    /// Takes the amount, or refuses the request: `if (!lord.Pay(en_Creature_PropID_HoldGold, 20)) return;`
    bool Pay(int id, int64_t amount);
    /// Gives a prize of any type. False, with a word to the player, when goods find no room.
    bool Give(SResItem prize);
    /// Gives the prizes and lets the client float up those that were given.
    void Award(std::span<const SResItem> prizes);

    void SetVipTraits(uint32_t traits);
    void SetLivenessTaken(uint32_t prizes);
    /// Resends the whole context after `context` was changed by hand.
    void SendContext();

    // Cool-downs, by `en_ColdID_`

    /// Replaces what was left of it; a time of 0 clears it.
    void StartColdTime(unsigned id, Time time, uint16_t state = ColdState::Blocking);
    Time ColdTimeLeft(unsigned id) const;
    bool IsBlocked(unsigned id) const;
    void SendColdTimes();

    // The client

    /// Null while the lord is offline.
    Session* GetSession() const { return m_session; }
    void SetSession(Session* session);
    /// The server's clock; 0 for a lord that has never played.
    Time Now() const;

    void Send(Bytes message);
    void Tell(std::string_view text);
    /// A system message on a `SystemChannel`; `value` is how often the roll line runs it.
    void Announce(uint32_t channel, std::string_view text, int32_t value = 0);
    /// Refuses the request at hand. Always false, for `return lord.Refuse(...)`.
    bool Refuse(std::string_view reason);

    /// An action of the lord itself: `lord.Act(Action::OpenWnd, uint32_t{WndId::GrantTask})`.
    template <class... Fields>
    void Act(uint16_t action, Fields... fields)
    {
        ActOn(uid, action, fields...);
    }

    /// An action of one of its things.
    template <class... Fields>
    void ActOn(Uid thing, uint16_t action, Fields... fields)
    {
        Send(Pack(SMessageHead{MainId::Thing, ThingMsg::Action}, SThingActionHead{thing, action}, fields...));
    }

    /// Makes the client create the thing, or replace its context.
    void SendThing(ThingClassId thingClass, Uid thing, Bytes thingContext,
                   ThingMsg::Id view = ThingMsg::PrivateContext);

    // For features

    /// The lord's one `T`, made at its first use: where a feature keeps what it remembers of this lord.
    template <class T>
    T& State()
    {
        std::any& slot = m_states[typeid(T)];
        return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

    /// Unique over all lords.
    Uid NewUid();
    Container NewContainer(Container::Kind kind, size_t size);
    static int OwnerOfContainer(uint32_t containerId);

    const Identity identity;
    const Uid uid;
    SActorPrivateContext context{};
    uint32_t vipTraits = 0;
    uint32_t livenessTaken = 0;
    int64_t goldSpent = 0; ///< all the gold that Pay has taken

    Container bag;
    Container vipBag;
    Container seedBag;
    std::list<Hero> heroes;            ///< the lord's own hero first
    std::map<int, Building> buildings; ///< by `en_BuildingID_`
    std::optional<MoneyTree> moneyTree;
    std::map<int, SScienceRecord> sciences;
    std::map<int, SNineGirdRecord> formations;
    std::map<int, STollGateWithDetail> gates;
    std::map<int, SWorldMapRecord> cities;
    std::map<int, SActorTaskClient> tasks;
    STaskStates tasksDone{};
    std::map<int, Mail> mails;
    std::map<int, std::vector<SFriendClientContext>> friends; ///< by `FriendKind`
    std::map<int, SStatusContext> statuses;                   ///< by `StatusType`

private:
    struct ColdTime {
        Time end;
        uint16_t state;
    };

    Session* m_session = nullptr;
    const Server* m_clock = nullptr;
    uint32_t m_things = 0;
    uint32_t m_containers = 0;
    std::map<unsigned, ColdTime> m_coldTimes;
    std::map<std::type_index, std::any> m_states;
};

/// The values of a map, for a message that carries a list of them.
template <class Record>
std::vector<Record> Records(const std::map<int, Record>& byId)
{
    std::vector<Record> records;
    for (const auto& entry : byId)
        records.push_back(entry.second);
    return records;
}

/// The entry with that id, or null: `Find(lord.gates, id)`.
template <class Map>
auto* Find(Map& byId, int id)
{
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
}

} // namespace server
