/*
 * Keeps a lord's friend, enemy and blacklist entries in separate lists by kind and tells the
 * client about changes. An entry is a snapshot of the other lord, made by FriendRecord or, for a
 * veteran's invented acquaintances, by StartFriends. AddFriend guards the two rules that the rest
 * relies on: an id occurs once in a list, and a list stays short enough for its one-byte count.
 */
#include "server/lord/Friends.h"

#include "core/text/Gbk.h"
#include "server/lord/Profile.h"

#include <algorithm>

namespace server {
namespace {

/// A list message counts its entries in one byte.
constexpr size_t kMaxListSize = 255;

/// Lords that exist only in the veteran's lists.
struct Acquaintance {
    int kind;
    const char* name;
    uint8_t figure;
    uint8_t level;
    uint8_t country;
    bool online;
};

// Ids follow the table's order, 9001 to 9005, so a row put in the middle shifts those after it.
constexpr int kFirstAcquaintanceId = 9001;

constexpr Acquaintance kAcquaintances[] = {
    {FriendKind::Friend, "陆青禾", 2, 58, 3, true},     {FriendKind::Friend, "沈长风", 1, 64, 1, true},
    {FriendKind::Friend, "顾云书", 3, 47, 2, false},    {FriendKind::Enemy, "韩铁衣", 1, 62, 1, true},
    {FriendKind::Blacklist, "柳如烟", 4, 35, 3, false},
};

} // namespace

SFriendClientContext FriendRecord(const Lord& other)
{
    // The record has one byte for each of these properties, so a larger value loses its upper
    // bits.
    const auto byte = [&](int id) { return static_cast<uint8_t>(other.Prop(id)); };
    return {
        .id = other.Id(),
        .head = other.Prop(en_Creature_PropID_HeadID),
        .name = other.context.shown.name,
        .level = byte(en_Creature_PropID_Level),
        .sex = byte(en_Creature_PropID_Sex),
        .vipLevel = byte(en_Creature_PropID_VipLevel),
        .country = byte(en_Creature_PropID_CountryID),
        .occupation = byte(en_Creature_PropID_OccupationID),
        .officialTitle = byte(en_Creature_PropID_OfficialTitleID),
        .online = other.GetSession() != nullptr,
    };
}

// Looks into the list of that kind alone; the same id may stand in another one. A kind without a
// list counts as empty.
bool HasFriend(const Lord& lord, int kind, int id)
{
    const auto* list = Find(lord.friends, kind);
    return list && std::ranges::any_of(*list, [=](const auto& entry) { return entry.id == id; });
}

bool AddFriend(Lord& lord, int kind, const SFriendClientContext& entry)
{
    // Without the limit, a list of 256 entries would be announced by SendFriends with a count of
    // 0.
    if (HasFriend(lord, kind, entry.id) || lord.friends[kind].size() >= kMaxListSize)
        return false;
    lord.friends[kind].push_back(entry);
    lord.Act(Action::AddFriend, SFriendAdded{static_cast<uint8_t>(kind), entry});
    return true;
}

void RemoveFriend(Lord& lord, int kind, int id)
{
    if (auto* list = Find(lord.friends, kind))
        std::erase_if(*list, [=](const auto& entry) { return entry.id == id; });
    // Sent even when no entry was found, so the client drops its own in either case.
    lord.Act(Action::DelFriend, SDelFriend{id, kind});
}

void StartFriends(Lord& lord)
{
    if (!lord.identity.veteran)
        return;
    int id = kFirstAcquaintanceId;
    for (const Acquaintance& other : kAcquaintances) {
        SFriendClientContext entry{};
        entry.id = id++;
        entry.head = kHeadPictures + other.figure;
        entry.name = ToGbk(other.name);
        entry.level = other.level;
        entry.sex = SexOfFigure(other.figure);
        entry.country = other.country;
        entry.occupation = OccupationOfFigure(other.figure);
        entry.officialTitle = 2;
        entry.online = other.online;
        // Through AddFriend, so a second start adds nothing: the ids are the same and are refused.
        AddFriend(lord, other.kind, entry);
    }
}

void SendFriends(Lord& lord)
{
    for (const int kind : kFriendKinds) {
        // The lookup makes an empty list where there is none, so the client gets a message with
        // count 0 for that kind too.
        const auto& list = lord.friends[kind];
        lord.Act(Action::FriendList, SFriendListHead{static_cast<uint8_t>(kind), static_cast<uint8_t>(list.size())},
                 list);
    }
}

} // namespace server
