/*
 * Keeps one lord's data and tells the client of changes as they are made. The constructor fills
 * the lord through the Start functions while it has neither session nor clock, so messages go
 * nowhere and times count from 0. SetSession then ties it to a client and, on the first visit, to
 * the server's clock, which it keeps when the session goes. Payments and resource prizes end in
 * AddProp, and the messages built here pass through Send, which drops them while the lord is
 * offline.
 */
#include "server/Lord.h"

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/ActionData.h"
#include "protocol/Reward.h"
#include "server/Server.h"
#include "server/lord/Buildings.h"
#include "server/lord/Formations.h"
#include "server/lord/Friends.h"
#include "server/lord/Gates.h"
#include "server/lord/Goods.h"
#include "server/lord/Heroes.h"
#include "server/lord/Mail.h"
#include "server/lord/MoneyTree.h"
#include "server/lord/Profile.h"
#include "server/lord/Properties.h"
#include "server/lord/Sciences.h"
#include "server/lord/Statuses.h"
#include "server/lord/Tasks.h"
#include "server/lord/WorldMap.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

// A UID is the map id, the owner's id and a count of the owner's things; the lord itself is thing 0.
constexpr int kMapShift = 48;
// Thing 5 of lord 3 has 3 << 24 | 5 below the map id. More than 2^24 - 1 things would carry into
// the owner's id.
constexpr int kOwnerShift = 24;

// Lord 3 gets containers 30001, 30002 and so on, from which OwnerOfContainer gets 3 back by
// division. This holds up to 9999 containers a lord.
constexpr uint32_t kContainersPerLord = 10000;

struct Resource {
    int type;
    int propId;
    const char* name;
};

constexpr Resource kResources[] = {
    {en_ResType_Silver, en_Creature_PropID_HoldSilver, "银币"},
    {en_ResType_Repute, en_Creature_PropID_ReputeValue, "声望"},
    {en_ResType_ArmyMerit, en_Creature_PropID_ArmyMerit, "军功"},
    {en_ResType_ArmyOrder, en_Creature_PropID_ArmyOrder, "军令"},
    {en_ResType_BlueGhost, en_Creature_PropID_BlueGhostNum, "蓝魂"},
    {en_ResType_PurpleGhost, en_Creature_PropID_PurpleGhostNum, "紫魂"},
    {en_ResType_Gold, en_Creature_PropID_HoldGold, "元宝"},
    {en_ResType_OrangeGhost, en_Creature_PropID_OrangeGhostNum, "橙魂"},
};

// The key picks the column to search: Give looks up by type, CanPay by propId.
const Resource* FindResource(int Resource::*key, int value)
{
    const auto found = std::ranges::find(kResources, value, key);
    return found == std::end(kResources) ? nullptr : found;
}

} // namespace

Lord::Lord(const Identity& who)
    : identity(who), uid(Uid{kCityMapId} << kMapShift | static_cast<Uid>(who.id) << kOwnerShift)
{
    for (const auto start :
         {StartProfile, StartHeroes, StartGoods, StartBuildings, StartMoneyTree, StartFormations, StartSciences,
          StartGates, StartWorldMap, StartTasks, StartMail, StartFriends, StartStatuses})
        start(*this);
}

int Lord::Prop(int id) const
{
    return ReadProperty(context, id).value_or(0);
}

void Lord::SetProp(int id, int value)
{
    ChangeProperty(*this, en_ThingActor, uid, context, id, value);
}

void Lord::AddProp(int id, int64_t amount)
{
    // The sum is made in 64 bits and clamped before the cast: 10 less 15 gives 0, and
    // 2,000,000,000 plus 1,000,000,000 gives 2,147,483,647.
    SetProp(id, static_cast<int>(std::clamp<int64_t>(Prop(id) + amount, 0, std::numeric_limits<int>::max())));
}

bool Lord::CanPay(int id, int64_t amount)
{
    // A negative amount is refused, because Pay would otherwise add it to the holding.
    if (amount >= 0 && amount <= Prop(id))
        return true;
    const Resource* resource = FindResource(&Resource::propId, id);
    return Refuse(ToGbk(resource ? resource->name : "数量") + "不足"_gbk);
}

bool Lord::Pay(int id, int64_t amount)
{
    if (!CanPay(id, amount))
        return false;
    AddProp(id, -amount);
    if (id == en_Creature_PropID_HoldGold)
        goldSpent += amount;
    return true;
}

bool Lord::Give(SResItem prize)
{
    if (prize.type == en_ResType_Goods)
        return GiveGoods(*this, prize.value, prize.count);
    // For a hero the value is its number plus kHeadPictures, and the count is not used.
    if (prize.type == kResTypeHero)
        return GiveHero(*this, prize.value - kHeadPictures) != nullptr;
    const Resource* resource = FindResource(&Resource::type, prize.type);
    if (resource)
        AddProp(resource->propId, prize.count);
    return resource != nullptr;
}

void Lord::Award(std::span<const SResItem> prizes)
{
    std::string floats;
    for (const SResItem& prize : prizes) {
        // A prize that cannot be given is left out of the message, and the rest still follow.
        if (!Give(prize))
            continue;
        if (prize.type == en_ResType_Goods)
            floats += Format(R"(<A type="%d" id="%d" c="255,230,160"/>)", prize.type, prize.value);
        else if (prize.type != kResTypeHero) // a hero would float with its name and head, which no award gives yet
            floats += Format(R"(<A type="%d" num="%d" c="255,230,160"/>)", prize.type, prize.count);
    }
    if (!floats.empty())
        Announce(SystemChannel::Award, floats);
}

void Lord::SetVipTraits(uint32_t traits)
{
    vipTraits = traits;
    Act(Action::VipTraits, traits);
}

void Lord::SetLivenessTaken(uint32_t prizes)
{
    livenessTaken = prizes;
    Act(Action::LivenessTakenTraits, prizes);
}

void Lord::SendContext()
{
    SendThing(en_ThingActor, uid, AsBytes(context));
}

void Lord::StartColdTime(unsigned id, Time time, uint16_t state)
{
    // With no time left the state becomes Running, so the client is not told of a block that has
    // already ended.
    if (time <= Time::zero())
        state = ColdState::Running;
    m_coldTimes[id] = {Now() + time, state};
    Act(Action::ColdTime, SColdTimeClientContext{static_cast<uint16_t>(id), static_cast<int32_t>(time.count()), state});
}

Time Lord::ColdTimeLeft(unsigned id) const
{
    const auto found = m_coldTimes.find(id);
    return found == m_coldTimes.end() ? Time::zero() : std::max(found->second.end - Now(), Time::zero());
}

bool Lord::IsBlocked(unsigned id) const
{
    // Time left means that the entry exists, so at cannot throw; the order of the two tests
    // matters.
    return ColdTimeLeft(id) > Time::zero() && m_coldTimes.at(id).state == ColdState::Blocking;
}

void Lord::SendColdTimes()
{
    std::vector<SColdTimeClientContext> running;
    // What is sent is the time left, not the end, and cool-downs that have run out are skipped.
    for (const auto& [id, coldTime] : m_coldTimes)
        if (const Time left = ColdTimeLeft(id); left > Time::zero())
            running.push_back({static_cast<uint16_t>(id), static_cast<int32_t>(left.count()), coldTime.state});
    if (!running.empty())
        Act(Action::ColdTime, running);
}

void Lord::SetSession(Session* session)
{
    m_session = session;
    if (!session || m_clock)
        return;
    // Cool-downs that the lord started with run from its first visit.
    m_clock = &session->GetServer();
    // The clock must be set first, as Now reads it. A cool-down of 60 started before the first
    // visit ends at 60; a visit at 1000 moves that to 1060. The early return above keeps later
    // visits from moving it again.
    for (auto& entry : m_coldTimes)
        entry.second.end += Now();
}

Time Lord::Now() const
{
    return m_clock ? m_clock->Now() : Time::zero();
}

void Lord::Send(Bytes message)
{
    if (m_session)
        m_session->Send(message);
}

void Lord::Tell(std::string_view text)
{
    if (m_session)
        m_session->Tell(text);
}

void Lord::Announce(uint32_t channel, std::string_view text, int32_t value)
{
    Act(Action::SystemMessage, SSystemMessageHead{value, channel, static_cast<int32_t>(text.size())}, TextBytes(text));
}

bool Lord::Refuse(std::string_view reason)
{
    if (m_session)
        m_session->Refuse(reason);
    return false;
}

void Lord::SendThing(ThingClassId thingClass, Uid thing, Bytes thingContext, ThingMsg::Id view)
{
    Send(Pack(SMessageHead{MainId::Thing, view}, SThingContextHead{static_cast<uint16_t>(thingClass), thing},
              thingContext));
}

Uid Lord::NewUid()
{
    // The count goes up first, since uid itself is the lord.
    return uid + ++m_things;
}

Container Lord::NewContainer(Container::Kind kind, size_t size)
{
    Container container;
    container.id = static_cast<uint32_t>(Id()) * kContainersPerLord + ++m_containers;
    container.kind = kind;
    container.slots.resize(size);
    return container;
}

int Lord::OwnerOfContainer(uint32_t containerId)
{
    return static_cast<int>(containerId / kContainersPerLord);
}

} // namespace server
