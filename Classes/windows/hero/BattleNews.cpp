/*
 * Shows the gates of the current battle in four entries and lets the player attack one, look at
 * its drops or ask the price of more challenges. Create binds the controls, hides the entries,
 * fills them and then starts the animation that reveals them one by one. One index from 0 to 3
 * ties an entry's control to its slots in the arrays of gate ids, drops and button meanings, which
 * the click handlers read back. The handlers only send requests; the answer returns as a gate
 * update, which can redraw the entries and enables them again.
 */
#include "windows/hero/BattleNews.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IEventServer.h"
#include "ITollGatePart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/AttackLookEquipmentWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/Campaign.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

#include <tinyxml.h>

namespace {

constexpr engine::Color kGrey{100, 100, 100};
constexpr engine::Point kWinStamp{0, 70};

int Prop(const ITollGate& gate, int id)
{
    return gate.GetPropNum(id);
}

} // namespace

CBattleNews::CBattleNews()
{
    // The array has no initializer of its own, so it is filled here. An entry that gets no gate
    // keeps -1, which OnBattle refuses to send.
    m_gateIds.fill(-1);
}

ITollGatePart* CBattleNews::Gates()
{
    return LordPart<ITollGatePart>();
}

int CBattleNews::GetDropIn(int index, int cell) const
{
    // An empty cell has no record in the list, so a search that finds nothing means no drop.
    for (const SBattleNewsEquip& drop : m_drops[index])
        if (drop.cell == cell)
            return drop.goodsId;
    return -1;
}

bool CBattleNews::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The checks run in order and the first that fails ends Create. An event too short to hold a
    // gate id is ignored.
    if (!Build(builder, parent, definition) || !BindClose(kClose)
        || !Listen(Response::OneTollGate, en_Src_Type_ID_Customs, [this](const IEvent& event) {
               if (const auto gateId = DecodeHead<int32_t>(event.GetContext()))
                   OnGateUpdated(*gateId);
           }))
        return false;
    CoverScreen(kBackground);
    for (int i = 0; i < kEntries; ++i) {
        const int entry = kFirstEntry + i;
        // Entries start hidden because PlayEntry makes each one visible when its turn comes.
        SetVisible(entry, false);
        if (!BindClick({entry, kAction}, [this, i] { OnAction(i); })
            || !BindCells({entry, kDrops}, [this, i](int cell) { OnDrop(i, cell); }))
            return false;
    }
    FillEntries();
    PlayEntry();
    return true;
}

void CBattleNews::FillEntries()
{
    ITollGatePart* gates = Gates();
    if (!gates)
        return;
    for (int i = 0; i < kEntries; ++i) {
        // Gates are taken in index order whatever their mode, and the first missing index ends the
        // filling, so later entries keep -1.
        const ITollGate* gate = gates->GetTollGateByIndex(g_BattleData.battleId, ITollGatePart::kAny, i);
        if (!gate)
            break;
        m_gateIds[i] = gate->GetID();
        ShowGate(i, *gate);
    }
}

void CBattleNews::ShowGate(int index, const ITollGate& gate)
{
    // Runs for the first filling and again for updates, so it must set every text and the button
    // anew.
    const int entry = kFirstEntry + index;
    if (XWindow* holder = TryFind<XWindow>({entry, kPictureHolder, kPicture}))
        ShowPicture(*holder, gate);
    SetText({entry, kName}, gate.GetName());
    SetText({entry, kLevel}, Format("LV.%d", Prop(gate, TollGateProp::Level)));
    ShowDrops(index, gate);

    const int hitsLeft = Prop(gate, TollGateProp::HitsLeft);
    const int resetsLeft = LordProp(en_Creature_PropID_BuyBattleTimesMax) - Prop(gate, TollGateProp::ResetsUsed);
    SetText({entry, kHitsLeft}, Format("%d次"_gbk, hitsLeft));
    SetText({entry, kResets}, Format("%d次"_gbk, resetsLeft));
    // Buying is offered only when no hits are left and a reset remains. With a maximum of 3 and 1
    // used, resetsLeft is 2: at 0 hits the button resets, at 2 hits it attacks. With 0 of both it
    // reads as an attack but is off.
    const bool reset = hitsLeft < 1 && resetsLeft >= 1;
    // OnAction reads this flag rather than the caption, so the two must be set together.
    m_buysReset[index] = reset;
    SetText({entry, kAction}, reset ? "重置"_gbk : "挑战"_gbk);
    SetButtonOn({entry, kAction}, hitsLeft >= 1 || resetsLeft >= 1);
}

void CBattleNews::ShowPicture(XWindow& holder, const ITollGate& gate)
{
    // The stamp added below carries this tag, so a redraw removes the old one first, even if no
    // new picture is found.
    holder.removeChildByTag(kPicture);
    auto picture = g_GlobalClient.GetHeroFullBodySprite(Prop(gate, TollGateProp::MonsterPicture));
    if (!picture)
        return;
    // Grey covers both a gate still locked and one already beaten; only the unlocked one gets the
    // stamp.
    if (!gate.CanHit()) {
        picture->setColor(kGrey);
        if (gate.IsUnLock()) {
            // Beaten already.
            if (auto stamp = engine::Sprite::fromPicture("windows/battle/battle_win.png")) {
                stamp->setAnchor({0, 0});
                stamp->setScale(2);
                stamp->setPosition(kWinStamp);
                holder.addChild(stamp, 1, kPicture);
            }
        }
    }
    holder.SetBackGroundBitmap(picture);
    picture->setPosition({holder.contentSize().width / 2, 0});
}

void CBattleNews::ShowDrops(int index, const ITollGate& gate)
{
    // Cleared before the grid is looked up, so no drop of an earlier drawing can be reported.
    m_drops[index].clear();
    auto* grid = TryFind<XViewBoxs>({kFirstEntry + index, kDrops});
    if (!grid)
        return;
    for (const engine::Ref<XViewbox>& cell : grid->GetViewBoxsArray()) {
        cell->SetContextPic(nullptr);
        cell->SetCoverPic(nullptr);
        // The cell's tag serves as the index of the award, and the same tag later leads GetDropIn
        // back to the goods.
        const int goodsId = gate.GetAwardGoodsInfoByIndex(cell->tag());
        if (goodsId <= 0)
            continue;
        // Recorded before the table and pictures are consulted, so a tap still finds the goods
        // when the cell stays blank.
        m_drops[index].push_back({cell->tag(), goodsId});
        const TiXmlElement* goods = XmlTable("scp/goods.xml").GetNodeByProp("id", goodsId);
        if (!goods)
            continue;
        auto frame = g_EquipmentProp.GetSpriteByQuality(IntAttribute(goods, "QualityID", -1));
        auto picture = g_GlobalClient.GetSprite(IntAttribute(goods, "PacketID"));
        // Frame and picture go in together or not at all.
        if (frame && picture) {
            cell->SetContextPic(frame.get());
            cell->SetCoverPic(picture.get());
        }
    }
}

void CBattleNews::PlayEntry()
{
    // All entries share one sequence run by the window, which is what makes them appear in turn.
    std::vector<engine::Action> steps;
    for (int i = 0; i < kEntries; ++i) {
        XWindow* entry = TryFind<XWindow>(kFirstEntry + i);
        if (!entry)
            continue;
        for (engine::Node* node : {static_cast<engine::Node*>(entry), entry->childByTag(kPictureHolder)}) {
            if (!node)
                continue;
            // Grows from its centre, where it stands now.
            const engine::Size size = node->contentSize();
            const engine::Point anchor = node->anchor();
            // Moving the anchor alone would shift the node, so its position moves by the same
            // distance. A 200 by 100 node at (10, 20) with anchor (0, 0) goes to (110, 70) and
            // stays where it was on screen.
            node->setPosition(node->position()
                              + engine::Point{size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y)});
            node->setAnchor({0.5f, 0.5f});
        }
        entry->setScale(4);
        // The callback runs later, so it holds its own reference to the entry.
        const engine::Ref<XWindow> shown = entry;
        // No pause comes before the first entry. Each later one starts 0.6 seconds after the one
        // before: 0.1 for the shrinking and 0.5 of waiting.
        if (!steps.empty())
            steps.push_back(engine::delay(0.5f));
        steps.push_back(engine::call([shown] {
            shown->setVisible(true);
            shown->runAction(engine::scaleTo(0.1f, 1));
        }));
        steps.push_back(engine::delay(0.1f));
    }
    if (!steps.empty())
        runAction(engine::sequence(std::move(steps)));
}

void CBattleNews::EnableEntries(bool enabled)
{
    // Turned off by the DisableEntries event and on again by a gate update.
    for (int entry = kFirstEntry; entry <= kLastEntry; ++entry)
        SetEnabled(entry, enabled);
}

// Touches

void CBattleNews::OnAction(int index)
{
    if (m_buysReset[index])
        OnReset(index);
    else
        OnBattle(index);
}

void CBattleNews::OnBattle(int index)
{
    g_iFightMode = FightMode::Campaign;
    const int gateId = m_gateIds[index];
    if (gateId < 0)
        return;
    // Turned off before the request goes out, so that a second tap does not send it twice.
    SetButtonOn({kFirstEntry + index, kAction}, false);
    SendRequest(Request::AttackBattleGate, gateId);
}

void CBattleNews::OnReset(int index)
{
    // Only rules out a lord with no gold at all; the actual price is what the request asks for.
    if (LordProp(en_Creature_PropID_HoldGold) < 1)
        return ShowFloatMsg(FloatMsgId::NotEnoughGold);
    // OnGateUpdated tests only whether this is set, not which entry it names. Until a first reset
    // is asked for, an update redraws nothing.
    m_resetEntry = index;
    SendRequest(Request::AskReport, ReportMsg::BuyBattleTimesPrice, m_gateIds[index]);
}

void CBattleNews::OnDrop(int index, int cell)
{
    // A tap on a cell without a drop passes -1 on to the card.
    if (auto* card = OpenWnd<CAttackLookEquipmentWnd>(WndId::AttackLookEquipment))
        card->OnEvent(CAttackLookEquipmentWnd::kFromBattleNews, WndArg::Numbers(GetDropIn(index, cell)));
}

void CBattleNews::OnGateUpdated(int gateId)
{
    ITollGatePart* gates = Gates();
    const ITollGate* gate = gates ? gates->GetTollGate(gateId) : nullptr;
    // The update goes to the entry that shows that gate, whichever entry asked for a reset.
    if (gate && m_resetEntry)
        for (int i = 0; i < kEntries; ++i)
            if (m_gateIds[i] == gateId)
                ShowGate(i, *gate);
    EnableEntries(true);
}

int CBattleNews::OnEvent(unsigned event, const WndArg&)
{
    if (event == BattleNewsEvent::DisableEntries)
        EnableEntries(false);
    return 1;
}
