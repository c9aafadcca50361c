/*
 * Holds what the result windows do alike: sending the player on from a battle, starting its replay
 * and lining up its prizes. Where the player goes is read from the global battle mode and
 * expedition data, not from the result. Closing the window is left to the caller.
 */
#include "windows/hero/FightResultWays.h"

#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Request.h"
#include "ui/XWindow.h"
#include "ui/widgets/XLabel.h"
#include "world/battle/IFightReplay.h"
#include "world/maps/MapState.h"

namespace FightResultWays {
namespace {

constexpr engine::Color kPrizeColor{255, 255, 0};
constexpr int kPrizeFontSize = 24;

} // namespace

void SendBack()
{
    switch (g_iFightMode) {
    case FightMode::Area:
        return SendRequest(Request::LeaveFight, FightLeftFor::Area);
    case FightMode::Gate:
    case FightMode::Campaign:
        return SendRequest(Request::LeaveFight, FightLeftFor::Expedition);
    case FightMode::Arena:
        return SendRequest(Request::BackToArena);
    default:
        return SendRequest(Request::BackToCity);
    }
}

bool AttackAgain()
{
    if (g_iFightMode != FightMode::Gate)
        return false;
    SendRequest(Request::AttackGate, g_ExpedtionData.gateId);
    return true;
}

bool Replay(XWindow* battleWindow)
{
    // The cast gives null both for a missing window and for one that cannot replay, so one test
    // covers the two.
    auto* battle = dynamic_cast<IFightReplay*>(battleWindow);
    if (!battle)
        return false;
    battle->Repeat();
    return true;
}

bool AddPrizes(XWindow& window, const SFightResult& result, const SPrizeRow& row)
{
    engine::Point at = row.first;
    bool shown = false;
    for (const SPrize& prize : row.order) {
        const int value = result.*prize.field;
        if (value <= 0)
            continue;
        // A missing icon does not drop the prize: its number is still written and the row still
        // moves on.
        if (auto icon = engine::Sprite::fromPicture(prize.picture)) {
            icon->setPosition(at);
            window.addChild(icon, 1);
        }
        auto label = XLabel::CreateText(row.plusSign ? Format("+%d", value) : Format("%d", value), kPrizeFontSize,
                                        kPrizeColor, row.textAnchor);
        label->setPosition(at + row.textOffset);
        window.addChild(label, 1);
        // Reached for shown prizes alone, so a prize of 0 leaves no gap. From x 400 with a step of
        // 170, the values 0, 2 and 50 put the 2 at 400 and the 50 at 570.
        at.x += row.step;
        shown = true;
    }
    return shown;
}

} // namespace FightResultWays
