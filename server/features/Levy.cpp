// The governor's office of the city: the levy of the city's tax with its cool-down, the political discussions, the
// daily salary of the lord's rank and the promotion to the next rank.

#include "protocol/Levy.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <array>
#include <chrono>

namespace server {
namespace {

using std::chrono::minutes;

/// The repute that each rank needs, from rank 1; the client's rank table says the same.
constexpr std::array<int, 12> kNeedRepute{0, 500, 1500, 3000, 5000, 7500, 10500, 14000, 18000, 22500, 27500, 33000};
constexpr int kSalarySilverPerRank = 2000;
constexpr int kSalaryGoldPerRank = 5;

constexpr int kLevySilver = 1000;
constexpr int kLevySilverPerMarketLevel = 100;
constexpr int kForcedLevyGold = 10;
constexpr int kMoraleBonusPercent = 20;
/// Each levy adds this to the cool-down; above the limit, the next levy waits.
constexpr minutes kLevyCoolDown{10};
constexpr minutes kLevyCoolDownLimit{25};

/// The questions of the discussion table, asked in turn.
constexpr int kQuestions = 4;
constexpr int kAnswerSilver = 1000;
constexpr int kAnswerRepute = 50;

struct Office {
    int question = 0; ///< the question asked last, 0 before any
};

/// The area rate in percent: the three capitals and the rich plains of the east are told apart.
int AreaRate(int area)
{
    if (area >= 1 && area <= 3)
        return 100;
    if (area == 4)
        return 150;
    return 90;
}

int MarketLevel(const Lord& lord)
{
    const auto market = lord.buildings.find(en_BuildingID_Mark);
    return market == lord.buildings.end() ? 0 : market->second.context.level;
}

SLevyInfo LevyInfo(const Lord& lord)
{
    return {.valueA = kLevySilver + kLevySilverPerMarketLevel * MarketLevel(lord),
            .forcedLevyGold = kForcedLevyGold,
            .areaRate = AreaRate(lord.Prop(en_Creature_PropID_AreaID)),
            .valueB = kLevySilver * kMoraleBonusPercent / 100,
            .percentC = kMoraleBonusPercent};
}

void Levy(Session& session)
{
    Lord& lord = session.GetLord();
    if (lord.Prop(en_Creature_PropID_AssessUponTimesCur) >= lord.Prop(en_Creature_PropID_AssessUponTimesMax))
        return session.Refuse("今日征收次数已使用完。"_gbk);
    if (lord.IsBlocked(en_ColdID_AssessUpon))
        return session.Refuse("征收冷却中"_gbk);
    const SLevyInfo info = LevyInfo(lord);
    const int silver = info.valueA * info.areaRate / 100 + info.valueB;
    lord.AddProp(en_Creature_PropID_HoldSilver, silver);
    lord.AddProp(en_Creature_PropID_AssessUponTimesCur, 1);
    const Time left = lord.ColdTimeLeft(en_ColdID_AssessUpon) + kLevyCoolDown;
    lord.StartColdTime(en_ColdID_AssessUpon, left,
                       left > kLevyCoolDownLimit ? ColdState::Blocking : ColdState::Running);
    session.Tell(Format("征收获得%d银币"_gbk, silver));
    session.Report(ReportMsg::LevyInfo, LevyInfo(lord));
    // A server's window may send the levy from a link, which waits for an answer.
    session.LiftOverlay();
}

void AskQuestion(Session& session)
{
    Lord& lord = session.GetLord();
    Office& office = lord.State<Office>();
    if (office.question == 0)
        office.question = 1;
    session.Report(ReportMsg::DisscussPolitical, int32_t{office.question});
}

void Answer(Session& session, int question, int answer)
{
    Lord& lord = session.GetLord();
    Office& office = lord.State<Office>();
    if (question == 0 || question != office.question)
        return session.Refuse("议题已过"_gbk);
    if (answer != DiscussAnswer::A && answer != DiscussAnswer::B)
        return session.Refuse("没有这个对策"_gbk);
    if (lord.Prop(en_Creature_PropID_YiZhengTimes) >= lord.Prop(en_Creature_PropID_YiZhengTimesMax))
        return session.Refuse("今日议政次数已用完"_gbk);
    lord.AddProp(en_Creature_PropID_YiZhengTimes, 1);
    // The first answer eases the people, the second fills the treasury.
    if (answer == DiscussAnswer::A) {
        lord.AddProp(en_Creature_PropID_ReputeValue, int64_t{kAnswerRepute} * 2);
        lord.AddProp(en_Creature_PropID_HoldSilver, kAnswerSilver);
        session.Tell(Format("议政完毕，获得%d声望、%d银币"_gbk, kAnswerRepute * 2, kAnswerSilver));
    } else {
        lord.AddProp(en_Creature_PropID_ReputeValue, kAnswerRepute);
        lord.AddProp(en_Creature_PropID_HoldSilver, int64_t{kAnswerSilver} * 3);
        session.Tell(Format("议政完毕，获得%d声望、%d银币"_gbk, kAnswerRepute, kAnswerSilver * 3));
    }
    office.question = office.question % kQuestions + 1;
    session.Report(ReportMsg::DisscussPolitical, int32_t{office.question});
}

void ReceiveSalary(Session& session)
{
    Lord& lord = session.GetLord();
    const int rank = lord.Prop(en_Creature_PropID_OfficialTitleID);
    if (rank < 1 || rank > std::ssize(kNeedRepute))
        return session.Refuse("主公尚无官职"_gbk);
    if (lord.Prop(en_Creature_PropID_ReceiveSalaryTimes) >= lord.Prop(en_Creature_PropID_ReceiveSalaryTimesMax))
        return session.Refuse("今日俸禄已领取"_gbk);
    lord.AddProp(en_Creature_PropID_ReceiveSalaryTimes, 1);
    lord.AddProp(en_Creature_PropID_HoldSilver, int64_t{kSalarySilverPerRank} * rank);
    lord.AddProp(en_Creature_PropID_HoldGold, int64_t{kSalaryGoldPerRank} * rank);
    session.Tell(Format("领取俸禄%d银币、%d元宝"_gbk, kSalarySilverPerRank * rank, kSalaryGoldPerRank * rank));
}

void Promote(Session& session)
{
    Lord& lord = session.GetLord();
    const int next = lord.Prop(en_Creature_PropID_OfficialTitleID) + 1;
    if (next < 1 || next > std::ssize(kNeedRepute))
        return session.Refuse("已达当前最高官职"_gbk);
    if (lord.Prop(en_Creature_PropID_ReputeValue) < kNeedRepute[static_cast<size_t>(next - 1)])
        return session.Refuse("声望不足"_gbk);
    lord.SetProp(en_Creature_PropID_OfficialTitleID, next);
    session.Tell("官职晋升"_gbk);
}

} // namespace

void RegisterLevy(Registry& on)
{
    on.Price(ReportMsg::LevyInfo,
             [](Session& session) { session.Report(ReportMsg::LevyInfo, LevyInfo(session.GetLord())); });
    on.Request(Request::Levy, Levy);
    on.Request(Request::AskDiscussion, AskQuestion);
    on.Request(Request::AnswerDiscussion,
               [](Session& session, const Query& query) { Answer(session, query.Get(1), query.Get(2)); });
    on.Request(Request::ReceiveSalary, ReceiveSalary);
    on.Command(Command::UpgradeOfficialTitle, Promote);
}

} // namespace server
