// What the main menu asks for: the time-limited activities and what they link to, and the switch of the lord's VIP
// mark. The gift for time spent online has a file of its own.

#include "server/features/Menu.h"

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

struct Activity {
    int32_t id;
    const char* name;
    int32_t iconKind;
    int32_t sortKey;
    int32_t state;
    int32_t effect;
    int32_t countdown;
    const char* about;
};

// The first two share their ids with controls of the menu's row.
constexpr Activity kActivities[] = {
    {1, "擂台争霸", 3, 2, 1, 1, 2 * 3600, "擂台争霸：每晚八时开擂，连胜五场者得元宝五十"},
    {50, "围猎大会", 5, 1, 1, 0, -1, "围猎大会：城外猎场已开，猎得猛虎者重赏"},
    {7, "中秋庆典", 9, 3, 0, 0, -1, "中秋庆典：八月十五开放，敬请期待"},
};

SActivityAnnouncement Announcement(const Activity& activity)
{
    SActivityAnnouncement sent{};
    sent.id = activity.id;
    sent.name = ToGbk(activity.name);
    sent.iconKind = activity.iconKind;
    sent.sortKey = activity.sortKey;
    sent.state = activity.state;
    sent.effect = activity.effect;
    sent.countdown = activity.countdown;
    sent.link = Format("%d?1=%d", Request::AboutActivity, activity.id);
    return sent;
}

const std::array<SActivityAnnouncement, std::size(kActivities)> kAnnouncements = [] {
    std::array<SActivityAnnouncement, std::size(kActivities)> all{};
    std::ranges::transform(kActivities, all.begin(), Announcement);
    return all;
}();

void AnnounceActivities(Session& session)
{
    for (const SActivityAnnouncement& activity : kAnnouncements)
        session.Send(MainId::Activity, ActivityMsg::Add, activity);
}

void AboutActivity(Session& session, int id)
{
    const auto* activity = std::ranges::find(kActivities, id, &Activity::id);
    if (activity == std::end(kActivities))
        return session.Refuse("此活动已经结束"_gbk);
    session.LiftOverlay();
    session.Tell(ToGbk(activity->about));
}

void ShowVipMark(Session& session, int32_t choice)
{
    constexpr int32_t kShow = 1;
    Lord& lord = session.GetLord();
    if (choice == kShow && lord.Prop(en_Creature_PropID_VipLevel) < 1)
        return session.Refuse("成为VIP后方可显示标识"_gbk);
    lord.SetProp(en_Creature_PropID_ShowVipMark, choice == kShow ? 1 : 0);
}

} // namespace

std::span<const SActivityAnnouncement> Activities()
{
    return kAnnouncements;
}

void RegisterMenu(Registry& on)
{
    on.LordEntered(AnnounceActivities);
    on.Request(Request::AboutActivity, AboutActivity);
    on.Command(Command::ShowVip, ShowVipMark);
}

} // namespace server
