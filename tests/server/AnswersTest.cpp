/*
 * Checks that the practice server has a handler for what the client sends, by asking a
 * server::Registry that RegisterFeatures has filled. Each test works in two directions: it walks
 * hand-written tables and asks the registry about each row, then scans the client's sources with
 * regular expressions and expects the names found there in the same tables. A new row thus needs a
 * handler, and a newly found name needs a row. The names must be spelled as in the client's code,
 * since they are compared as text.
 */
#include "protocol/Actions.h"
#include "protocol/Chat.h"
#include "protocol/Compose.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "server/Server.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

// Every request that the client can send on the scene link has a feature of the practice server that takes it.
// The tables list them by name; the scan of the client's code keeps the tables whole.

namespace {

namespace fs = std::filesystem;

struct SNamed {
    const char* name;
    int id;
};

// The name is turned into text without its qualifier, which is just what the first group of the
// scan's patterns gives: NAMED(Request, Levy) becomes {"Levy", Request::Levy}. Writing the name
// once keeps text and id from drifting apart.
#define NAMED(space, name)                                                                                             \
    SNamed                                                                                                             \
    {                                                                                                                  \
        #name, space::name                                                                                             \
    }

// AskReport has no row here, because it is looked up together with a report id from kReports; the
// scan of the requests lets that one name pass.
const SNamed kRequests[] = {
    NAMED(Request, EnterWorldMap),
    NAMED(Request, AskBuildingUpgrade),
    NAMED(Request, AttackGate),
    NAMED(Request, AttackBattleGate),
    NAMED(Request, ClearCoolDown),
    NAMED(Request, BuyBuildingQueue),
    NAMED(Request, Levy),
    NAMED(Request, ReceiveSalary),
    NAMED(Request, AskDiscussion),
    NAMED(Request, AnswerDiscussion),
    NAMED(Request, AskHeroDetails),
    NAMED(Request, BackToCity),
    NAMED(Request, DrawBlackMarketBox),
    NAMED(Request, UnlockBlackMarketBox),
    NAMED(Request, KeepBlackMarketGoods),
    NAMED(Request, SellBlackMarketGoods),
    NAMED(Request, AskLottery),
    NAMED(Request, DrawLottery),
    NAMED(Request, TakeLotteryPrize),
    NAMED(Request, RefreshLottery),
    NAMED(Request, AskGhostDraw),
    NAMED(Request, StrikeJar),
    NAMED(Request, StrikeJarWithHammer),
    NAMED(Request, Pillage),
    NAMED(Request, AskCheckIn),
    NAMED(Request, CheckIn),
    NAMED(Request, AskArenaAward),
    NAMED(Request, TakeArenaAward),
    NAMED(Request, Challenge),
    NAMED(Request, LeaveFight),
    NAMED(Request, BackToArena),
    NAMED(Request, AcceptGrantTask),
    NAMED(Request, GiveUpGrantTask),
    NAMED(Request, ClaimGrantTask),
    NAMED(Request, RefreshGrantTasks),
    NAMED(Request, BuyGrantTaskTimes),
    NAMED(Request, ClaimVipGift),
    NAMED(Request, BuyArmyOrders),
    NAMED(Request, BuyTrainingQueue),
    NAMED(Request, AskMasterOrVassals),
    NAMED(Request, ReleaseVassal),
    NAMED(Request, CollectFromVassal),
    NAMED(Request, BuyOffMaster),
    NAMED(Request, OpenPrisonCell),
    NAMED(Request, WatchStrategy),
    NAMED(Request, ResetBattleGate),
    NAMED(Request, AskOnlineGift),
    NAMED(Request, TakeOnlineGift),
    NAMED(Request, AskOnHook),
    NAMED(Request, StartOnHook),
    NAMED(Request, StopOnHook),
    NAMED(Request, FinishOnHook),
    NAMED(Request, StartHunt),
    NAMED(Request, ReportHuntScore),
    NAMED(Request, AskFriendTrees),
    NAMED(Request, WaterOwnTree),
    NAMED(Request, WaterFriendTree),
    NAMED(Request, WaterAllTrees),
    NAMED(Request, AskWateringRecords),
    NAMED(Request, ShakeTree),
    NAMED(Request, AskSecretary),
    NAMED(Request, ClaimSecretaryPrize),
    NAMED(Request, ShakeTreeInBatch),
    NAMED(Request, ClearKillValue),
    NAMED(Request, Revolt),
    NAMED(Request, Appeal),
    NAMED(Request, AboutActivity),
    NAMED(Request, RunErrand),
    NAMED(Request, LeaveBank),
};

/// The reports that the client asks for by Request::AskReport, the script's task board among them.
const SNamed kReports[] = {
    NAMED(ReportMsg, ColdTime),
    NAMED(ReportMsg, LevyInfo),
    NAMED(ReportMsg, BuyArenaFightTimesPrice),
    NAMED(ReportMsg, BuyBuildQueuePrice),
    NAMED(ReportMsg, BuyTrainTuFeiQueue),
    NAMED(ReportMsg, DrawRewardTaskSence),
    NAMED(ReportMsg, BuyArmyOrder),
    NAMED(ReportMsg, BuySubordinateLocNeedGold),
    NAMED(ReportMsg, BuyBattleTimesPrice),
    NAMED(ReportMsg, SpeedOnHookNeedGold),
    NAMED(ReportMsg, BuyPacketGirdNeedGold),
    NAMED(ReportMsg, BuyHuntTimesNeedGold),
    NAMED(ReportMsg, ShakeMoneyTreeNeedGold),
    NAMED(ReportMsg, ClearKillValuePrice),
};

// A command is no message of its own: its id travels as the first two bytes behind
// ThingMsg::Command, so the registry is asked with that head and a payload made from the row.
const SNamed kCommands[] = {
    NAMED(Command, Move),
    NAMED(Command, Upgrade),
    NAMED(Command, AddFriend),
    NAMED(Command, DelFriend),
    NAMED(Command, FriendList),
    NAMED(Command, LookAtActorInfo),
    NAMED(Command, BuyHero),
    NAMED(Command, RecruitHero),
    NAMED(Command, UnrecruitHero),
    NAMED(Command, BuyPacketGird),
    NAMED(Command, SellGoods),
    NAMED(Command, SplitGoods),
    NAMED(Command, Culture),
    NAMED(Command, CultureResult),
    NAMED(Command, CultureSureResult),
    NAMED(Command, CultureGiveUpResult),
    NAMED(Command, StartTraining),
    NAMED(Command, StopTraining),
    NAMED(Command, WatchTraining),
    NAMED(Command, SetActiveSkill),
    NAMED(Command, OptionFormation),
    NAMED(Command, SetBattleFormation),
    NAMED(Command, UpgradeScience),
    NAMED(Command, UpgradeOfficialTitle),
    NAMED(Command, MailDetailedInfo),
    NAMED(Command, DelMail),
    NAMED(Command, SendMail),
    NAMED(Command, TakeMailRes),
    NAMED(Command, MeetTaskNpc),
    NAMED(Command, ShowVip),
    NAMED(Command, SetNewbieGuideStep),
    NAMED(Command, TaskOption),
    // What the lord's data is asked for by, one category after another while it loads.
    NAMED(Command, Hero),
    NAMED(Command, NineGird),
    NAMED(Command, Building),
    NAMED(Command, ScienceInfo),
    NAMED(Command, TaskInfo),
    NAMED(Command, MailList),
    NAMED(Command, MoneyTree),
    NAMED(Command, WorldMapInfo),
    NAMED(Command, CityTollGateWithDetail),
    NAMED(Command, StatusList),
};

struct SMessageName {
    const char* name;
    SMessageHead head;
    // A negative value means that the registry is asked with an empty payload. Other values are
    // cut to one byte, so they must lie between 0 and 255.
    int kind = -1; ///< the first byte, where it chooses the feature
};

// Unlike NAMED, the text keeps the qualifier, as in "AreaMsg::AskInfo", because the scan for
// messages captures it too. The kind is left out and keeps its default of -1.
#define MESSAGE(main, space, sub)                                                                                      \
    SMessageName                                                                                                       \
    {                                                                                                                  \
        #space "::" #sub,                                                                                              \
        {                                                                                                              \
            MainId::main, space::sub                                                                                   \
        }                                                                                                              \
    }
// Two rows can bear one name here, such as Perform with Equipment and with MagicWeapon. The
// registry is asked for both, while Names folds them into one entry, which is enough for the scan.
#define COMPOSE(sub, kind)                                                                                             \
    SMessageName                                                                                                       \
    {                                                                                                                  \
        "ComposeMsg::" #sub, {MainId::Compose, ComposeMsg::sub}, ComposeKind::kind                                     \
    }

// The ChatKind rows are checked against the registry only: the scan takes names whose qualifier
// ends in Msg, so it never reports a chat kind.
const SMessageName kMessages[] = {
    MESSAGE(Area, AreaMsg, AskInfo),
    MESSAGE(Area, AreaMsg, MoveIn),
    MESSAGE(Area, AreaMsg, Enter),
    MESSAGE(Area, AreaMsg, AskPage),
    MESSAGE(Area, AreaMsg, Develop),
    MESSAGE(Area, AreaMsg, AskLocation),
    MESSAGE(Area, AreaMsg, Restore),
    MESSAGE(Sort, SortMsg, AskPower),
    MESSAGE(Sort, SortMsg, AskLotteryPoints),
    MESSAGE(Sort, SortMsg, AskLotteryAwards),
    MESSAGE(Sort, SortMsg, AskArenaOpponents),
    MESSAGE(Sort, SortMsg, AskArenaHeroes),
    MESSAGE(Sort, SortMsg, AskGateStars),
    MESSAGE(Sort, SortMsg, AskHunting),
    MESSAGE(Sort, SortMsg, AskGoldSpent),
    MESSAGE(Sort, SortMsg, AskWealth),
    MESSAGE(Sort, SortMsg, AskReputation),
    MESSAGE(Yamen, YamenMsg, AskWanted),
    MESSAGE(Yamen, YamenMsg, Accept),
    MESSAGE(Yamen, YamenMsg, AskArrested),
    MESSAGE(Yamen, YamenMsg, AskAccepted),
    MESSAGE(Container, ContainerMsg, MoveGoods),
    MESSAGE(Container, ContainerMsg, MoveAllGoods),
    MESSAGE(Container, ContainerMsg, DestroyGoods),
    MESSAGE(Container, ContainerMsg, Open),
    MESSAGE(Container, ContainerMsg, Close),
    MESSAGE(Container, ContainerMsg, UseGoods),
    MESSAGE(Chat, ChatKind, World),
    MESSAGE(Chat, ChatKind, Private),
    MESSAGE(Chat, ChatKind, Country),
    COMPOSE(Perform, Equipment),
    COMPOSE(AskContext, Equipment),
    COMPOSE(Perform, MagicWeapon),
    COMPOSE(AskContext, MagicWeapon),
};

class Answers : public testing::Test {
protected:
    Answers() { server::RegisterFeatures(m_registry); }

    /// The names that the client's code sends in the way that `pattern` matches (its first group is the name).
    static std::set<std::string> SentNames(const std::string& pattern)
    {
        std::set<std::string> names;
        const std::regex sent(pattern);
        // The walk throws when the directory doesn't exist, so a wrong source path fails the test
        // instead of passing it with nothing scanned.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MARROWIND_SOURCE_DIR) / "Classes")) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path());
            std::ostringstream text;
            // The file is read whole and not line by line, so that \s* in the patterns can match a
            // call broken over two lines. An empty file leaves the text empty and gives no match.
            text << file.rdbuf();
            const std::string code = text.str();
            // The iterator points into `code` and to the pattern, which is why both have names and
            // live through the loop. A default-made iterator marks the end, and group 1 is what
            // goes into the set.
            for (std::sregex_iterator it(code.begin(), code.end(), sent), end; it != end; ++it)
                names.insert((*it)[1]);
        }
        return names;
    }

    template <class Table>
    static std::set<std::string> Names(const Table& table)
    {
        std::set<std::string> names;
        for (const auto& row : table)
            names.insert(row.name);
        return names;
    }

    server::Registry m_registry;
};

TEST_F(Answers, EveryInteractRequestAndReportTheClientAsksForHasAHandler)
{
    for (const SNamed& request : kRequests)
        EXPECT_TRUE(m_registry.AnswersRequest(request.id)) << "Request::" << request.name;
    for (const SNamed& report : kReports)
        EXPECT_TRUE(m_registry.AnswersRequest(Request::AskReport, report.id)) << "ReportMsg::" << report.name;
    // These two must be refused, or the checks above would prove nothing: a registry that says yes
    // to any id would pass them as well.
    EXPECT_FALSE(m_registry.AnswersRequest(Request::AskReport, ReportMsg::HeroSynopsis)) << "a report only sent";
    EXPECT_FALSE(m_registry.AnswersRequest(9999));

    const auto requests = Names(kRequests);
    // The pattern takes a call whose name starts with Send and whose first argument is spelled
    // out, so a call such as SendRequest(Request::Levy) yields "Levy". Spaces and line breaks
    // after the bracket are allowed.
    for (const std::string& name : SentNames(R"(Send\w*\(\s*Request::(\w+))"))
        EXPECT_TRUE(name == "AskReport" || requests.contains(name))
            << "the client sends Request::" << name << "; add it to the table";
    const auto reports = Names(kReports);
    for (const std::string& name : SentNames(R"(Request::AskReport,\s*int\{ReportMsg::(\w+)\})"))
        EXPECT_TRUE(reports.contains(name)) << "the client asks for ReportMsg::" << name << "; add it to the table";
}

TEST_F(Answers, EveryMessageAndCommandTheClientSendsHasAHandler)
{
    for (const SNamed& command : kCommands) {
        const uint16_t id = static_cast<uint16_t>(command.id);
        uint8_t payload[sizeof id];
        // The bytes go out in the machine's own order: on a little-endian machine id 0x0102
        // becomes 02 01.
        std::memcpy(payload, &id, sizeof id);
        EXPECT_TRUE(m_registry.Answers({MainId::Thing, ThingMsg::Command}, Bytes(payload)))
            << "Command::" << command.name;
    }
    for (const SMessageName& message : kMessages) {
        // For a row without a kind, -1 turns into 255 here, but that byte is never used, because
        // the sign of the original value picks the empty payload in the next line.
        const uint8_t kind[] = {static_cast<uint8_t>(message.kind)};
        EXPECT_TRUE(m_registry.Answers(message.head, message.kind < 0 ? Bytes() : Bytes(kind))) << message.name;
    }
    // The head is one that the table uses with two kinds, so a refusal shows that the first byte
    // takes part in the choice.
    const uint8_t noKind[] = {0xee};
    EXPECT_FALSE(m_registry.Answers({MainId::Compose, ComposeMsg::Perform}, Bytes(noKind)));

    const auto commands = Names(kCommands);
    // Commands are found in two forms: as the argument of SendCommand, or as the second field of a
    // row that starts with a LoadTrait. The outer group doesn't capture, so the name stays group
    // 1.
    for (const std::string& name : SentNames(R"((?:SendCommand\(|\{LoadTrait::\w+,)\s*Command::(\w+))"))
        EXPECT_TRUE(commands.contains(name)) << "the client sends Command::" << name << "; add it to the table";
    // The lookahead in the pattern below drops the two qualifiers before anything is captured,
    // while other qualifiers stay in the name to match the text that MESSAGE and COMPOSE make.
    const auto messages = Names(kMessages);
    // The login messages that go on the scene link are the gate's, before a lord plays; commands are above.
    for (const std::string& name : SentNames(R"(SendToScene\(\s*MainId::\w+,\s*((?!LoginMsg|ThingMsg)\w+Msg::\w+))"))
        EXPECT_TRUE(messages.contains(name)) << "the client sends " << name << "; add it to the table";
}

} // namespace
