// The counting house of the city: its keeper quotes what things cost in gold, and the client's confirm dialog
// asks the player before the gold is paid.

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Pictures.h"
#include "server/Server.h"
#include "server/features/Arena.h"
#include "server/lord/Gates.h"
#include "server/lord/Goods.h"

#include <chrono>

namespace server {
namespace {

// Window and ClosedWindow must use the same id, since the empty window closes the full one by
// taking its place.
constexpr int kWindowId = 41;
// Both the quote and the sale read these prices, so a change here keeps the two in step.
constexpr int kCoolDownGoldPerMinute = 1;
constexpr int kLeastCoolDownGold = 2;
constexpr int kBuildQueueGold = 50;
constexpr int kTrainingQueueGold = 30;
constexpr int kPrisonCellGold = 100;
constexpr int kBattleTimesGold = 20;
constexpr int kOnHookGold = 15;
constexpr int kGoldPerBagCell = 2;
constexpr int kKillValueGold = 10;

/// What the keeper offers: a caption and the report that asks its price, with the report's argument (0 for none).
struct Offer {
    const char* caption;
    ReportMsg::Id report;
    int argument = 0;
};

/// Three rows of three, from the top left.
constexpr Offer kOffers[] = {
    {"清除冷却", ReportMsg::ColdTime, en_ColdID_FirstBuildingQueue},
    {"购买建筑队", ReportMsg::BuyBuildQueuePrice},
    {"训练队列", ReportMsg::BuyTrainTuFeiQueue},
    {"开启牢房", ReportMsg::BuySubordinateLocNeedGold},
    {"竞技次数", ReportMsg::BuyArenaFightTimesPrice},
    {"重置战役", ReportMsg::BuyBattleTimesPrice, 1},   // a gate
    {"完成挂机", ReportMsg::SpeedOnHookNeedGold, 1},   // an on-hook
    {"开启格子", ReportMsg::BuyPacketGirdNeedGold, 2}, // cells
    {"清除杀戮", ReportMsg::ClearKillValuePrice},
};

/// The question that asks an offer's price, as it stands in XML.
std::string Question(const Offer& offer)
{
    // Key 1 carries the report whose price is wanted and key 2 its argument, if there is one:
    // resetting a battle asks with 2=1, for gate 1. The ampersand is written as an entity because
    // the question ends up inside an XML attribute.
    const std::string question = Format("%d?1=%d", Request::AskReport, static_cast<int>(offer.report));
    return offer.argument == 0 ? question : question + Format("&amp;2=%d", offer.argument);
}

// Builds the whole window as XML text. The title has id 1, the nine offers take ids 2 to 10 in
// table order, and the leave link comes after them with 11, so a longer table moves the later ids
// by itself.
std::string Window()
{
    constexpr int kColumns = 3;
    constexpr int kLeft = 70;
    constexpr int kColumnStep = 179;
    constexpr int kTop = 170;
    constexpr int kRowStep = 70;
    std::string xml = Format(R"(<b id="%d" r="205,173,614,294" s="%d" z="20">)", kWindowId, Picture::Dialog)
                      + R"(<h id="1" r="307,256,0,0" c="钱庄" fs="28" fc="150,36,26"/>)";
    for (int index = 0; index < std::ssize(kOffers); ++index) {
        // The column is the remainder and the row the quotient of the index by three. Larger y is
        // higher up, so rows step downwards by subtraction: index 4, the middle one, lands at x =
        // 70 + 179 = 249 and y = 170 - 70 = 100. A tenth offer would start a fourth row at y =
        // -40.
        const int x = kLeft + index % kColumns * kColumnStep;
        const int y = kTop - index / kColumns * kRowStep;
        xml += Format(R"(<ae id="%d" r="%d,%d,116,52" ui="%d" f="SimHei" fs="20" fc="255,240,200" c="%s" eu="%s"/>)",
                      index + 2, x, y, Picture::RedButton, kOffers[index].caption, Question(kOffers[index]));
    }
    xml += Format(R"(<af id="%d" r="560,256,0,0" c="离开" f="SimHei" fs="22" fc="150,36,26" eu="%d"/>)",
                  std::ssize(kOffers) + 2, Request::LeaveBank);
    // The text is converted once, as a whole, so captions and markup are joined beforehand in the
    // source's own encoding.
    return ToGbk(xml + "</b>");
}

// A started minute counts as a full one: 3 minutes 10 seconds cost 4 gold. The minimum raises 30
// seconds from 1 to 2 gold, and a cool-down that has already run out also costs 2. Quote and sale
// each work this out when they are called, so the gold taken may be less than the quote if minutes
// have passed in between.
int CoolDownGold(const Lord& lord, unsigned coolDown)
{
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(lord.ColdTimeLeft(coolDown)).count();
    return std::max<int>(kLeastCoolDownGold, static_cast<int>(minutes) * kCoolDownGoldPerMinute);
}

/// An empty window in place of the counting house's, which closes it.
std::string ClosedWindow()
{
    return Format(R"(<b id="%d" r="0,0,0,0"/>)", kWindowId);
}

/// Sends the price, which opens the client's confirm dialog in place of the counting house, and ends the wait of
/// the touch that asked.
template <class... Fields>
void Quote(Session& session, ReportMsg::Id report, Fields... fields)
{
    // The counting house is closed before the report goes out, since the report opens the confirm
    // dialog in its place.
    session.ShowWindow(ClosedWindow());
    session.Report(report, fields...);
    session.LiftOverlay();
}

/// Takes the gold, or refuses; then says what was bought.
void Sell(Session& session, int gold, std::string_view done)
{
    if (session.GetLord().Pay(en_Creature_PropID_HoldGold, gold))
        session.Tell(done);
}

/// Takes the gold for one more of what the lord counts in `count`, up to what it may have in `most`; then says so.
void SellOneMore(Session& session, int count, int most, int gold, std::string_view full, std::string_view done)
{
    // The arguments count and most are property ids, not amounts. The limit is tested before the
    // payment, so a lord who already has the most pays nothing: with 2 of 3 the sale goes through,
    // with 3 of 3 it is refused.
    Lord& lord = session.GetLord();
    if (lord.Prop(count) >= lord.Prop(most))
        return void(session.Refuse(full));
    if (lord.Pay(en_Creature_PropID_HoldGold, gold)) {
        lord.AddProp(count, 1);
        session.Tell(done);
    }
}

// Answers the questions that the window's buttons ask. Quoting takes no gold and remembers
// nothing; the purchase arrives later as a request or command of its own. Where a price belongs to
// a gate, an on-hook or a number of cells, that subject goes back to the client together with the
// price.
void QuotePrices(Registry& on)
{
    on.Price(ReportMsg::ColdTime, [](Session& session, int coolDown) {
        const SCoolDownPrice price{static_cast<uint16_t>(coolDown), CoolDownGold(session.GetLord(), coolDown)};
        Quote(session, ReportMsg::ColdTime, price);
    });
    on.Price(ReportMsg::BuyBuildQueuePrice,
             [](Session& session) { Quote(session, ReportMsg::BuyBuildQueuePrice, int32_t{kBuildQueueGold}); });
    on.Price(ReportMsg::BuyTrainTuFeiQueue,
             [](Session& session) { Quote(session, ReportMsg::BuyTrainTuFeiQueue, int32_t{kTrainingQueueGold}); });
    on.Price(ReportMsg::BuySubordinateLocNeedGold,
             [](Session& session) { Quote(session, ReportMsg::BuySubordinateLocNeedGold, int32_t{kPrisonCellGold}); });
    // This price is shared through Arena.h because the gold is taken by the arena's Challenge,
    // when the player buys the fight, and not by this file.
    on.Price(ReportMsg::BuyArenaFightTimesPrice,
             [](Session& session) { Quote(session, ReportMsg::BuyArenaFightTimesPrice, int32_t{kArenaFightGold}); });
    on.Price(ReportMsg::BuyBattleTimesPrice, [](Session& session, int gate) {
        Quote(session, ReportMsg::BuyBattleTimesPrice, SSubjectPrice{gate, kBattleTimesGold});
    });
    on.Price(ReportMsg::SpeedOnHookNeedGold, [](Session& session, int onHook) {
        Quote(session, ReportMsg::SpeedOnHookNeedGold, SSubjectPrice{onHook, kOnHookGold});
    });
    // The argument is a number of cells, so the price grows with it: the two cells that the window
    // offers cost 4 gold.
    on.Price(ReportMsg::BuyPacketGirdNeedGold, [](Session& session, int cells) {
        Quote(session, ReportMsg::BuyPacketGirdNeedGold, SSubjectPrice{cells, cells * kGoldPerBagCell});
    });
    on.Price(ReportMsg::ClearKillValuePrice,
             [](Session& session) { Quote(session, ReportMsg::ClearKillValuePrice, int32_t{kKillValueGold}); });
}

// Each handler works out its price anew from the constants and the lord's state, and does not
// depend on an earlier quote. Pay comes first, and the goods follow only when it succeeds.
void SellWhatWasQuoted(Registry& on)
{
    on.Request(Request::ClearCoolDown, [](Session& session, int coolDown) {
        Lord& lord = session.GetLord();
        // The price depends on the time still left, so it has to be worked out before the
        // cool-down is cleared.
        if (lord.Pay(en_Creature_PropID_HoldGold, CoolDownGold(lord, coolDown))) {
            // Starting the same cool-down with a length of zero replaces the running one and so
            // ends it.
            lord.StartColdTime(static_cast<unsigned>(coolDown), Time{});
            session.Tell("冷却时间已清除"_gbk);
        }
    });
    on.Request(Request::BuyBuildingQueue, [](Session& session) {
        SellOneMore(session, en_Creature_PropID_BuildingQueueNum, en_Creature_PropID_BuildingQueueNumMax,
                    kBuildQueueGold, "建筑队已满"_gbk, "建筑队已增加"_gbk);
    });
    on.Request(Request::BuyTrainingQueue, [](Session& session) {
        SellOneMore(session, en_Creature_PropID_TrainQueueNum, en_Creature_PropID_TrainQueueNumMax, kTrainingQueueGold,
                    "训练队列已满"_gbk, "训练队列已增加"_gbk);
    });
    on.Request(Request::OpenPrisonCell, [](Session& session) {
        SellOneMore(session, en_Creature_PropID_SubordinateNum, en_Creature_PropID_SubordinateNumMax, kPrisonCellGold,
                    "牢房已全部开启"_gbk, "牢房已开启"_gbk);
    });
    on.Request(Request::ResetBattleGate, [](Session& session, int gate) {
        if (session.GetLord().Pay(en_Creature_PropID_HoldGold, kBattleTimesGold)) {
            ResetGate(session.GetLord(), gate);
            session.Tell("战役挑战次数已重置"_gbk);
        }
    });
    on.Request(Request::FinishOnHook, [](Session& session, int) { Sell(session, kOnHookGold, "挂机已完成"_gbk); });
    on.Command(Command::BuyPacketGird, [](Session& session, uint32_t bag, int32_t cells) {
        Lord& lord = session.GetLord();
        // Only the ordinary bag grows here, so the id of any other bag is refused. Counts below 1
        // must stop here too, as they would make the price zero or negative.
        if (bag != lord.bag.id || cells <= 0)
            return session.Refuse("背包有误"_gbk);
        // The count is widened before the multiplication, so a very large one cannot overflow an
        // int and come out cheap.
        if (lord.Pay(en_Creature_PropID_HoldGold, int64_t{cells} * kGoldPerBagCell))
            GrowBag(lord, cells);
    });
}

} // namespace

// Connects the keeper, the leave link, the quotes and the sales. The quotes must cover every
// report in kOffers, since each button asks for one of them.
void RegisterBank(Registry& on)
{
    on.MeetNpc(Npc::Banker, [](Session& session) { session.ShowWindow(Window()); });
    // Leaving also has to lift the overlay, as Quote does, or the touch on the link would be left
    // waiting.
    on.Request(Request::LeaveBank, [](Session& session) {
        session.ShowWindow(ClosedWindow());
        session.LiftOverlay();
    });
    QuotePrices(on);
    SellWhatWasQuoted(on);
}

} // namespace server
