// The ghost draw of the tavern: jars broken for silver win hero souls. The five jars of a single draw always hold
// the same amounts of their kind; a plain draw wins one of the three smaller ones in turn, the luck hammer one of
// the two greater. The big jar draws as many jars at once as its factor says.

#include "protocol/GhostDraw.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <array>
#include <cstring>

namespace server {
namespace {

constexpr SGhostTreasuryInit kCosts{
    .blueSilver = 100, .purpleSilver = 150, .blueHammerGold = 20, .purpleHammerGold = 30, .bigJarFactor = 10};

constexpr std::array<int32_t, kGhostJars> kBlueAmounts{10, 20, 30, 60, 100};
constexpr std::array<int32_t, kGhostJars> kPurpleAmounts{5, 10, 15, 30, 50};
constexpr int kPlainWins = 3;
constexpr int kHammerWins = 2;

/// How many draws the lord has made, which decides the next jar won.
struct Draws {
    int plain = 0;
    int hammer = 0;
};

int SoulsProp(int kind)
{
    return kind == SoulKind::Blue ? en_Creature_PropID_BlueGhostNum : en_Creature_PropID_PurpleGhostNum;
}

void Draw(Session& session, int bigJar, int kind, bool withHammer)
{
    Lord& lord = session.GetLord();
    if ((kind != SoulKind::Blue && kind != SoulKind::Purple) || (bigJar != 0 && bigJar != 1))
        return session.Refuse("没有这种将魂"_gbk);
    if (bigJar && !(lord.vipTraits & GhostDrawVip::BigJar))
        return session.Refuse("VIP等级不足，无法砸大坛"_gbk);
    if (withHammer && !(lord.vipTraits & GhostDrawVip::LuckHammer))
        return session.Refuse("VIP等级不足，无法使用幸运之锤"_gbk);
    const bool blue = kind == SoulKind::Blue;
    const int64_t jars = bigJar ? kCosts.bigJarFactor : 1;
    const int64_t silver = (blue ? kCosts.blueSilver : kCosts.purpleSilver) * jars;
    const int64_t gold = withHammer ? (blue ? kCosts.blueHammerGold : kCosts.purpleHammerGold) * jars : 0;
    if (!lord.CanPay(en_Creature_PropID_HoldSilver, silver) || !lord.CanPay(en_Creature_PropID_HoldGold, gold))
        return;
    lord.Pay(en_Creature_PropID_HoldSilver, silver);
    lord.Pay(en_Creature_PropID_HoldGold, gold);

    Draws& draws = lord.State<Draws>();
    const int won = withHammer ? kPlainWins + draws.hammer++ % kHammerWins : draws.plain++ % kPlainWins;
    const auto& amounts = blue ? kBlueAmounts : kPurpleAmounts;
    const int32_t amount = static_cast<int32_t>(amounts[won] * jars);
    lord.AddProp(SoulsProp(kind), amount);
    if (bigJar) {
        const uint8_t drawKind = withHammer ? GhostDrawKind::LuckHammer : GhostDrawKind::Plain;
        return session.Report(ReportMsg::BatchGhostTreasuryResult,
                              SBatchGhostResult{drawKind, static_cast<uint8_t>(kind), amount});
    }
    SGhostDrawResultInfo result{0, static_cast<uint8_t>(kind), static_cast<uint8_t>(won), {}};
    std::memcpy(result.amounts, amounts.data(), sizeof(result.amounts));
    session.Report(ReportMsg::GhostTreasuryResult, result);
}

} // namespace

void RegisterGhostDraw(Registry& on)
{
    on.Request(Request::AskGhostDraw, [](Session& session) { session.Report(ReportMsg::GhostTreasuryInit, kCosts); });
    on.Request(Request::StrikeJar, [](Session& session, const Query& query) {
        Draw(session, query.Get(1), query.Get(2), /*withHammer*/ false);
    });
    on.Request(Request::StrikeJarWithHammer, [](Session& session, const Query& query) {
        Draw(session, query.Get(1), query.Get(2), /*withHammer*/ true);
    });
}

} // namespace server
