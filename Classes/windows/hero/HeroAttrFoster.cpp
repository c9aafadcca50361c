// The hero window's foster page: the four foster kinds, their prices, and the result to keep or discard.

#include "windows/hero/HeroAttrShared.h"
#include "windows/hero/HeroAttrWnd.h"

#include "FloatMsgId.h"
#include "IThing.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "world/Lord.h"

#include <iterator>
#include <string_view>
#include <utility>

using heroattr::CellOf;
using heroattr::kRed;

namespace {

// A change of 0 also takes this colour, since OnFosterResult keeps red for changes below zero.
constexpr engine::Color kGainColour{5, 106, 46};
// The lowest hero level that passes in OnFoster: 14 is turned away, 15 goes on.
constexpr int kFosterHeroLevel = 15;
constexpr int kFosterMerit = 500;
// An addition counts as full from the hero's level plus this number, so the limit rises as the
// hero gains levels.
constexpr int kGrowthAboveLevel = 20;
/// Strength, intellect and leadership, as a foster result changes them.
constexpr int kFosterChanges = static_cast<int>(std::size(SCultrueResult{}.changes));
/// Gold for the foster kinds from the second on.
constexpr int kFosterGold[] = {2, 20, 100};
/// The attributes of the foster page and their foster additions.
constexpr std::pair<int, int> kFosterAttributes[] = {
    {en_Creature_PropID_Strength, en_Creature_PropID_Strength_Grow},
    {en_Creature_PropID_Intellect, en_Creature_PropID_Intellect_Grow},
    {en_Creature_PropID_LeaderAbility, en_Creature_PropID_LeaderAbility_Grow},
};

} // namespace

// Draws the page for the selected hero, then asks the server for that hero's foster result. Which
// buttons show is settled later, in OnFosterResult.
void CHeroAttrWnd::OpenFoster()
{
    ShowPage(kFosterPage);
    auto* kinds = Find<XViewBoxs>({kFosterPage, kKinds});
    if (!kinds)
        return;
    // Entry i belongs to the cell at index i. The loop below runs to FosterKind::Count, so a
    // further kind needs an entry here, or the read would pass the end of the array.
    const char* pictures[] = {
        "equip_foster_1.png",
        "equip_foster_2.png",
        LordHasVipTraits(TrainingVip::WhiteGoldFoster) ? "equip_foster_3_unlock.png" : "equip_foster_3_lock.png",
        LordHasVipTraits(TrainingVip::SupremeFoster) ? "equip_foster_4_unlock.png" : "equip_foster_4_lock.png",
    };
    for (int i = 0; i < FosterKind::Count; ++i)
        if (XViewbox* cell = CellOf(kinds, i))
            cell->SetContextPic(g_GlobalClient.GetSprite(std::string_view(pictures[i])));
    // Takes over the cell that the grid still has selected, which sets m_fosterKind and the boxes
    // afresh and writes the attributes.
    OnKindCell();
    if (const IHero* hero = SelectedHero())
        SendCommand(Command::CultureResult, int32_t{hero->GetHeroDBID()});
}

// Reads the choice from the grid, so it serves both a touch and the opening of the page.
void CHeroAttrWnd::OnKindCell()
{
    auto* kinds = Find<XViewBoxs>({kFosterPage, kKinds});
    if (!kinds)
        return;
    // All boxes turn plain first, because just the chosen one is given the checked picture below.
    for (const auto& cell : kinds->GetViewBoxsArray())
        cell->SetBackGroundBitmap(g_GlobalClient.GetSprite(std::string_view("equip_foster_box.png")));
    XViewbox* selected = kinds->GetSelected();
    // A cell's tag is its kind less one.
    const int kind = selected ? selected->tag() + 1 : FosterKind::None;
    const bool locked = (kind == FosterKind::WhiteGold && !LordHasVipTraits(TrainingVip::WhiteGoldFoster))
                        || (kind == FosterKind::Supreme && !LordHasVipTraits(TrainingVip::SupremeFoster));
    // Without a cell, or with a locked one, m_fosterKind goes back to None, and OnFoster then asks
    // for a choice instead of sending a kind the lord has not unlocked. The VIP prompt opens for a
    // locked kind alone.
    if (!selected || locked) {
        m_fosterKind = FosterKind::None;
        kinds->shut();
        if (locked)
            if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
                prompt->PromptBuyVip();
    } else {
        selected->SetBackGroundBitmap(g_GlobalClient.GetSprite(std::string_view("equip_foster_box_checked.png")));
        m_fosterKind = kind;
    }
    ShowAttributes();
}

// For a hero of level 30 the limit is 50: a strength of 120 with an addition of 35 reads 120(+35),
// and with an addition of 50 it gains the mark for full.
void CHeroAttrWnd::ShowAttributes()
{
    const IHero* hero = SelectedHero();
    if (!hero)
        return;
    const int full = PropOf(hero, en_Creature_PropID_Level) + kGrowthAboveLevel;
    // The text controls are numbered in sequence, in the order of kFosterAttributes.
    int child = kFirstAttribute;
    for (const auto& [base, growth] : kFosterAttributes) {
        const int grown = PropOf(hero, growth);
        const int value = PropOf(hero, base);
        SetText({kFosterPage, child++},
                grown >= full ? Format("%d(+%d满)"_gbk, value, grown) : Format("%d(+%d)", value, grown));
    }
}

// The checks run in the order level, choice, price, and the first that fails gives its message and
// ends the call.
void CHeroAttrWnd::OnFoster()
{
    const IHero* hero = SelectedHero();
    if (!hero)
        return;
    if (PropOf(hero, en_Creature_PropID_Level) < kFosterHeroLevel)
        return ShowFloatMsg(FloatMsgId::HeroTooLowToFoster);
    // This must stay ahead of the gold check, where None would index kFosterGold out of range.
    if (m_fosterKind == FosterKind::None)
        return ShowFloatMsg(FloatMsgId::SelectFosterKind);
    if (m_fosterKind == FosterKind::Ordinary) {
        if (LordProp(en_Creature_PropID_ArmyMerit) < kFosterMerit)
            return ShowFloatMsg(FloatMsgId::NotEnoughMerit);
        // The ordinary kind costs merit and is sent at once, while the gold kinds go through a
        // prompt.
        SendCommand(Command::Culture, SHeroChoice{hero->GetHeroDBID(), FosterKind::Ordinary});
        return;
    }
    // Enhanced reads entry 0 and needs 2 gold; the kinds after it need 20 and 100.
    if (LordProp(en_Creature_PropID_HoldGold) < kFosterGold[m_fosterKind - FosterKind::Enhanced])
        return ShowFloatMsg(FloatMsgId::NotEnoughGold);
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->StartFoster(m_fosterKind, hero->GetHeroDBID());
}

// Moves the page between two states: a result waiting to be kept or discarded, and, for kind None,
// a page ready to foster again.
void CHeroAttrWnd::OnFosterResult(Bytes payload)
{
    // A list of records, of which the first counts; an empty one says nothing.
    const auto results = DecodeArray<SCultrueResult>(payload);
    if (!results || results->empty())
        return;
    const SCultrueResult* result = &results->front();
    // The answer may come after the player has turned to another hero, so it must match the
    // selected one. The range check keeps the cell index below within the known kinds.
    if (result->heroId != GetSelectedHeroId() || result->kind < FosterKind::None || result->kind > FosterKind::Supreme)
        return;
    auto* kinds = Find<XViewBoxs>({kFosterPage, kKinds});
    if (!kinds)
        return;
    if (result->kind != FosterKind::None) {
        // The kind comes from the result, so a page opened on a waiting result shows the kind that
        // produced it.
        m_fosterKind = result->kind;
        XViewbox* cell = CellOf(kinds, result->kind - 1);
        if (cell && kinds->GetSelected() != cell) {
            for (const auto& each : kinds->GetViewBoxsArray())
                each->SetBackGroundBitmap(g_GlobalClient.GetSprite(std::string_view("equip_foster_box.png")));
            kinds->SetSelected(cell);
            cell->SetBackGroundBitmap(g_GlobalClient.GetSprite(std::string_view("equip_foster_box_checked.png")));
        }
        // The kinds stay disabled while a result waits; a later result of kind None enables them
        // again.
        kinds->SetWndTraits(WndTraits::Enabled, false);
        for (int i = 0; i < kFosterChanges; ++i) {
            const int change = result->changes[i];
            if (change < 0)
                SetText({kFosterPage, kFirstChange + i}, Format("%d", change), kRed);
            else
                SetText({kFosterPage, kFirstChange + i}, Format("+%d", change), kGainColour);
        }
        SetVisible({kFosterPage, kKeep}, true);
        SetVisible({kFosterPage, kDiscard}, true);
        SetVisible({kFosterPage, kFoster}, false);
    } else {
        kinds->SetWndTraits(WndTraits::Enabled, true);
        for (int i = 0; i < kFosterChanges; ++i)
            SetText({kFosterPage, kFirstChange + i}, "");
        SetVisible({kFosterPage, kKeep}, false);
        SetVisible({kFosterPage, kDiscard}, false);
        SetVisible({kFosterPage, kFoster}, true);
    }
    // Runs for both states, so the values and additions shown are read from the hero again after
    // each accepted result.
    ShowAttributes();
}
