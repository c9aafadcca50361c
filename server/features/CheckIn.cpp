// The seven-day check-in: each day of the practice server's week has five prizes, and a lord signs in for the next
// day once a day. The practice server has no calendar: a lord may sign in once for each time it enters the game, and
// the veteran has signed in for two days already.

#include "core/text/Gbk.h"
#include "protocol/DayActivity.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Goods.h"
#include "server/lord/Profile.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

using DayPrizes = std::array<SEveryDayPrize, kCheckInPrizesPerDay>;

constexpr std::array<DayPrizes, kCheckInDays> kPrizes{{
    {{{en_ResType_Silver, 0, 10000}, {en_ResType_ArmyOrder, 0, 5}, {}, {}, {}}},
    {{{en_ResType_Repute, 0, 300}, {en_ResType_Silver, 0, 5000}, {}, {}, {}}},
    {{{en_ResType_ArmyOrder, 0, 10}, {en_ResType_Silver, 0, 8000}, {}, {}, {}}},
    {{{en_ResType_BlueGhost, 0, 200}, {en_ResType_Silver, 0, 10000}, {}, {}, {}}},
    {{{en_ResType_Gold, 0, 50}, {en_ResType_Goods, 1103, 2}, {}, {}, {}}},
    {{{en_ResType_PurpleGhost, 0, 100}, {en_ResType_Gold, 0, 20}, {en_ResType_Silver, 0, 20000}, {}, {}}},
    {{{kResTypeHero, kHeadPictures + 19, 1}, {en_ResType_OrangeGhost, 0, 30}, {en_ResType_Gold, 0, 100}, {}, {}}},
}};

struct CheckIn {
    int signedDays = -1; ///< unset until the lord first asks
    bool signedToday = false;
};

CheckIn& CheckInOf(Lord& lord)
{
    CheckIn& checkIn = lord.State<CheckIn>();
    if (checkIn.signedDays < 0)
        checkIn.signedDays = lord.identity.veteran ? 2 : 0;
    return checkIn;
}

int32_t StateOf(const CheckIn& checkIn)
{
    int32_t state = 0;
    for (int day = 0; day < checkIn.signedDays; ++day)
        state |= 1 << (2 * day);
    if (!checkIn.signedToday && checkIn.signedDays < kCheckInDays)
        state |= 1 << (2 * checkIn.signedDays + 1);
    return state;
}

void SendCheckIn(Session& session)
{
    std::vector<SEveryDayPrize> table;
    for (const DayPrizes& day : kPrizes)
        table.insert(table.end(), day.begin(), day.end());
    session.Report(ReportMsg::EverydaySignedSence, table);
    session.Report(ReportMsg::EverydaySignedResult, StateOf(CheckInOf(session.GetLord())));
}

void SignIn(Session& session)
{
    Lord& lord = session.GetLord();
    CheckIn& checkIn = CheckInOf(lord);
    if (checkIn.signedDays >= kCheckInDays)
        return session.Refuse("七日签到已经全部完成"_gbk);
    if (checkIn.signedToday)
        return session.Refuse("今天已经签到过了"_gbk);
    const DayPrizes& prizes = kPrizes[static_cast<size_t>(checkIn.signedDays)];
    const auto goods =
        std::ranges::count_if(prizes, [](const SEveryDayPrize& prize) { return prize.type == en_ResType_Goods; });
    if (CountFreeSlots(lord) < goods)
        return session.Refuse("背包已满"_gbk);
    std::vector<SEveryDayPrize> given;
    std::ranges::copy_if(prizes, std::back_inserter(given), [](const SEveryDayPrize& prize) { return prize.type > 0; });
    lord.Award(given);
    ++checkIn.signedDays;
    checkIn.signedToday = true;
    session.Report(ReportMsg::EverydaySignedResult, StateOf(checkIn));
}

/// A new entry is a new day.
void NewDay(Session& session)
{
    session.GetLord().State<CheckIn>().signedToday = false;
}

} // namespace

void RegisterCheckIn(Registry& on)
{
    on.LordEntered(NewDay);
    on.Request(Request::AskCheckIn, SendCheckIn);
    on.Request(Request::CheckIn, SignIn);
}

} // namespace server
