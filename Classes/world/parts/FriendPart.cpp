/*
 * Keeps lists of lords, one per kind, and fills, searches, refreshes and sorts them. AddFriend
 * widens the incoming record into an SFriendContext and appends it; Refresh later overwrites the
 * changing fields wherever that lord is listed. Const look-ups go through List, which never
 * creates a list, while changes use m_lists[kind]. GetFriendInfo points into the vector, so its
 * result must not be kept across an add, a removal or a sort.
 */
#include "IFriendPart.h"
#include "world/parts/Lookup.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

SFriendContext Widen(const SFriendClientContext& entry)
{
    return {
        .id = entry.id,
        .head = entry.head,
        .name = decltype(SFriendContext::name)::Of(entry.name.Text()),
        .level = entry.level,
        .sex = entry.sex,
        .vipLevel = entry.vipLevel,
        .country = entry.country,
        .occupation = entry.occupation,
        .officialTitle = entry.officialTitle,
        .online = entry.online,
    };
}

class CFriendPart final : public TPart<IFriendPart> {
public:
    bool AddFriend(int kind, const SFriendClientContext& entry) override
    {
        if (IsExist(kind, entry.id))
            return false;
        m_lists[kind].push_back(Widen(entry));
        return true;
    }

    bool RemoveFriend(int kind, int id) override
    {
        // IsExist goes first, so that an unknown kind doesn't gain an empty list.
        return IsExist(kind, id) && std::erase_if(m_lists[kind], [id](const auto& entry) { return entry.id == id; });
    }

    int GetFriendNum(int kind) const override { return static_cast<int>(List(kind).size()); }
    const SFriendContext* GetFriendInfo(int kind, int index) const override { return Nth(List(kind), index); }
    bool IsExist(int kind, int id) const override
    {
        return std::ranges::count(List(kind), id, &SFriendContext::id) > 0;
    }

    void Refresh(const SRefreshFriendContext& news) override
    {
        // One lord may stand in several lists, as AddFriend checks for duplicates within one kind.
        for (const int kind : kFriendKinds) {
            for (SFriendContext& entry : m_lists[kind]) {
                if (entry.id != news.id)
                    continue;
                entry.level = news.level;
                entry.vipLevel = news.vipLevel;
                entry.officialTitle = news.officialTitle;
                entry.online = news.online;
            }
        }
    }

    void Sort(int kind) override
    {
        // Descending throughout: online first, then the higher level, then the later name. A lord
        // online at level 5 comes before one offline at level 90.
        std::ranges::sort(m_lists[kind], std::greater(), [](const SFriendContext& entry) {
            return std::tuple(entry.online, entry.level, entry.name.View());
        });
    }

private:
    const std::vector<SFriendContext>& List(int kind) const
    {
        static const std::vector<SFriendContext> kEmpty;
        const auto found = m_lists.find(kind);
        return found == m_lists.end() ? kEmpty : found->second;
    }

    std::map<int, std::vector<SFriendContext>> m_lists;
};

} // namespace

std::unique_ptr<IThingPart> MakeFriendPart()
{
    return std::make_unique<CFriendPart>();
}
