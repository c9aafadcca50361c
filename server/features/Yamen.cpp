// The yamen: the board of wanted players, the lord's pursuits, and the lords that it has arrested. A pursued player
// is caught a little later, and the city then shows the name at its prison.

#include "server/lord/Yamen.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>
#include <chrono>

namespace server {
namespace {

/// As the counting house quotes it.
constexpr int kKillValueGold = 10;
// The length of the countdown that BookOf starts and SendArrested reports.
constexpr Time kKillValueLasts = std::chrono::hours(1);
// The delay between an accepted pursuit and its Catch.
constexpr Time kCaughtAfter = std::chrono::seconds(5);
// Board divides the lord's kill value by this: 39 still gives red level 1 through the clamp, 80
// gives 2, and 200 or more gives 5.
constexpr int kKillValuePerRedLevel = 40;
constexpr int kMostRedLevel = 5;
/// The wide wanted posters of the art, one after another.
constexpr int32_t kFirstPoster = 7381;
// Posters repeat by index, so the fifth outlaw shows the first poster again.
constexpr int kPosters = 4;
// An outlaw's id is this plus its index in kOutlaws; Catch subtracts it again to find the entry.
constexpr int32_t kFirstWantedId = 8001;

// The rewards on a poster are computed from the red level and the level, so they are not stored
// here.
struct Outlaw {
    const char* name;
    int32_t redLevel;
    int32_t level;
    int32_t country;
};

// Position matters: it fixes the id, the poster and the crime, so an entry inserted in the middle
// shifts all those after it. Names must stay unique, because Board recognises an arrested outlaw
// by name.
constexpr Outlaw kOutlaws[] = {
    {"赵无极", 5, 71, 1}, {"钱不二", 4, 66, 2}, {"孙寒山", 3, 58, 3}, {"李铁手", 2, 52, 1}, {"周子冲", 1, 47, 2},
    {"吴青锋", 5, 69, 3}, {"郑飞燕", 4, 63, 1}, {"王霸天", 3, 60, 2}, {"冯九娘", 2, 44, 3}, {"陈破军", 1, 39, 1},
    {"褚老七", 3, 55, 2}, {"卫长风", 4, 61, 3}, {"蒋无常", 2, 50, 1}, {"沈落雁", 5, 73, 2}, {"韩铁衣", 1, 36, 3},
    {"杨断刀", 3, 57, 1}, {"朱红袖", 2, 49, 2}, {"秦独眼", 4, 65, 3}, {"尤三姐", 1, 41, 1}, {"许半仙", 2, 46, 2},
    {"何不语", 3, 54, 3}, {"吕千斤", 5, 70, 1}, {"施夜行", 4, 62, 2}, {"张麻子", 1, 33, 3}, {"孔一刀", 2, 48, 1},
    {"曹黑虎", 3, 59, 2},
};

// Chosen by the outlaw's index modulo the number of crimes, so the same outlaw is always charged
// with the same one.
constexpr const char* kCrimes[] = {"劫掠商旅", "私贩盐铁", "夜闯军营", "聚众为匪"};

// The functions here reach the book through this one, so the kill value's countdown is running
// before they read it. A default Time means that it has not started yet.
YamenBook& BookOf(Session& session)
{
    YamenBook& book = session.GetLord().State<YamenBook>();
    if (book.killValueEnds == Time{})
        book.killValueEnds = session.GetServer().Now() + kKillValueLasts;
    return book;
}

// For the first outlaw, red level 5 and level 71, this gives 10000 silver, 250 repute and 7100
// second silver.
SWantedContext Poster(const Outlaw& outlaw, int index, bool pursued)
{
    SWantedContext wanted{};
    wanted.redLevel = outlaw.redLevel;
    wanted.playerId = kFirstWantedId + index;
    wanted.name = ToGbk(outlaw.name);
    wanted.headImage = kFirstPoster + index % kPosters;
    wanted.level = outlaw.level;
    wanted.country = outlaw.country;
    wanted.silver = outlaw.redLevel * 2000;
    wanted.repute = outlaw.redLevel * 50;
    wanted.secondSilver = outlaw.level * 100;
    wanted.accepted = pursued ? 1 : 0;
    return wanted;
}

/// Every wanted player who is still at large, the lord itself first while its kill value makes it wanted too.
std::vector<SWantedContext> Board(Session& session)
{
    Lord& lord = session.GetLord();
    const YamenBook& book = BookOf(session);
    std::vector<SWantedContext> board;
    // A kill value of 90 lists the lord at red level 2 with 9000 silver, 90 repute and 4500 second
    // silver. The accepted flag stays 0, which keeps this entry out of the pursued list.
    if (const int kill = lord.Prop(en_Creature_PropID_KillValue); kill > 0) {
        SWantedContext own{};
        own.redLevel = std::clamp(kill / kKillValuePerRedLevel, 1, kMostRedLevel);
        own.playerId = lord.Id();
        own.name = lord.Name();
        own.headImage = kFirstPoster;
        own.level = lord.Prop(en_Creature_PropID_Level);
        own.country = lord.context.shown.countryId;
        own.silver = kill * 100;
        own.repute = kill;
        own.secondSilver = kill * 50;
        board.push_back(own);
    }
    for (int index = 0; index < std::ssize(kOutlaws); ++index) {
        const int32_t id = kFirstWantedId + index;
        // Arrest records are filled without the outlaw's id, so the name is compared, with both
        // sides in GBK.
        const bool arrested = std::ranges::any_of(book.arrested, [&](const SArrestedContext& each) {
            return each.name.View() == ToGbk(kOutlaws[index].name);
        });
        if (!arrested)
            board.push_back(Poster(kOutlaws[index], index, book.pursued.contains(id)));
    }
    return board;
}

// Pages count from 0. Page numbers and sizes out of range are corrected rather than refused, so
// the client gets a valid page for whatever it asks.
void SendPage(Session& session, YamenMsg::Id answer, std::vector<SWantedContext> list, int32_t page, int32_t perPage)
{
    if (perPage <= 0 || perPage > kWantedPerPage)
        perPage = kWantedPerPage;
    // Rounds up: 26 entries at 4 a page give 7 pages, and the last holds 2. An empty list still
    // counts as one page, which keeps the clamp below valid.
    const int32_t pages = std::max<int32_t>(1, static_cast<int32_t>((std::ssize(list) + perPage - 1) / perPage));
    page = std::clamp(page, 0, pages - 1);
    const auto first = list.begin() + std::min<ptrdiff_t>(std::ssize(list), ptrdiff_t{page} * perPage);
    const auto last = first + std::min<ptrdiff_t>(list.end() - first, perPage);
    session.Send(MainId::Yamen, answer, SWantedPageHead{page, pages}, std::vector(first, last));
}

void SendWanted(Session& session, int32_t page, int32_t perPage)
{
    SendPage(session, YamenMsg::Wanted, Board(session), page, perPage);
}

void SendPursued(Session& session, int32_t page, int32_t perPage)
{
    std::vector<SWantedContext> board = Board(session);
    // Filtered before paging, so the page count covers the pursued players alone.
    std::erase_if(board, [](const SWantedContext& wanted) { return wanted.accepted <= 0; });
    SendPage(session, YamenMsg::Accepted, std::move(board), page, perPage);
}

// Sent when the lord enters and again after each arrest, always as the full list of names.
void SendArrestedShow(Session& session)
{
    std::vector<SArrestedShowContext> names;
    for (const SArrestedContext& arrested : BookOf(session).arrested)
        names.push_back({arrested.name});
    session.Send(MainId::Yamen, YamenMsg::ArrestedShow, names);
}

void SendArrested(Session& session)
{
    const YamenBook& book = BookOf(session);
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(book.killValueEnds - session.GetServer().Now());
    // Without a kill value there is no countdown to show, and an end already passed reads 0 rather
    // than a negative number.
    const int32_t seconds = session.GetLord().Prop(en_Creature_PropID_KillValue) > 0
                                ? static_cast<int32_t>(std::max<int64_t>(0, left.count()))
                                : 0;
    session.Send(MainId::Yamen, YamenMsg::Arrested,
                 SArrestedHead{session.GetLord().Prop(en_Creature_PropID_KillValue), seconds}, book.arrested);
}

void Catch(Session& session, int32_t id)
{
    YamenBook& book = BookOf(session);
    // Taking the id out of the set claims the pursuit: an id no longer there ends the call before
    // anything is paid or recorded.
    if (!book.pursued.erase(id))
        return;
    // In range because Pursue admits only ids found on the board and turns away the lord's own,
    // which leaves those of kOutlaws.
    const int index = id - kFirstWantedId;
    const Outlaw& outlaw = kOutlaws[index];
    SArrestedContext arrested{};
    arrested.redLevel = outlaw.redLevel;
    arrested.name = ToGbk(outlaw.name);
    arrested.country = outlaw.country;
    arrested.level = outlaw.level;
    arrested.text = ToGbk(kCrimes[index % std::size(kCrimes)]);
    // The newest arrest goes to the front of the list.
    book.arrested.insert(book.arrested.begin(), arrested);
    // The same silver that the poster showed: red level 3 pays 6000.
    session.GetLord().AddProp(en_Creature_PropID_HoldSilver, int64_t{outlaw.redLevel} * 2000);
    session.Tell(Format("%s已被缉拿归案"_gbk, arrested.name.Str()));
    SendArrestedShow(session);
    // An open yamen lists the arrest at once.
    SendArrested(session);
}

void Pursue(Session& session, int32_t id)
{
    // Searching the current board rather than kOutlaws also rejects outlaws who are already
    // arrested.
    const std::vector<SWantedContext> board = Board(session);
    // The records are packed: their fields are compared by value.
    const auto wanted = std::ranges::find_if(board, [id](const SWantedContext& each) { return each.playerId == id; });
    if (wanted == board.end())
        return session.Refuse("榜上并无此人"_gbk);
    if (id == session.GetLord().Id())
        return session.Refuse("不能追捕自己"_gbk);
    // The insert doubles as the test for a pursuit under way, so one pursuit starts one timer.
    if (!BookOf(session).pursued.insert(id).second)
        return session.Refuse("已在追捕此人"_gbk);
    session.Send(MainId::Yamen, YamenMsg::AcceptResult, id);
    // Captures the id alone and takes the session as it is passed when the timer fires; nothing
    // refers to the local board, which is gone by then.
    session.After(kCaughtAfter, [id](Session& later) { Catch(later, id); });
}

void ClearKillValue(Session& session)
{
    Lord& lord = session.GetLord();
    // Tested before paying, so a lord with nothing to clear loses no gold.
    if (lord.Prop(en_Creature_PropID_KillValue) <= 0)
        return session.Refuse("并无杀戮值"_gbk);
    // The kill value stays as it is unless the payment succeeds.
    if (!lord.Pay(en_Creature_PropID_HoldGold, kKillValueGold))
        return;
    lord.SetProp(en_Creature_PropID_KillValue, 0);
    session.Tell("杀戮值已清除"_gbk);
}

} // namespace

void RegisterYamen(Registry& on)
{
    // Gives the city its prison names on entry, before any yamen window is opened.
    on.LordEntered(SendArrestedShow);
    on.MeetNpc(Npc::YamenOfficer,
               [](Session& session) { session.GetLord().Act(Action::OpenWnd, uint32_t{WndId::Yamen}); });
    on.Message(MainId::Yamen, YamenMsg::AskWanted, SendWanted);
    on.Message(MainId::Yamen, YamenMsg::AskAccepted, SendPursued);
    on.Message(MainId::Yamen, YamenMsg::Accept, Pursue);
    on.Message(MainId::Yamen, YamenMsg::AskArrested, SendArrested);
    on.Request(Request::ClearKillValue, ClearKillValue);
}

} // namespace server
