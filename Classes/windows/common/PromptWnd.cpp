/*
 * Shows one question at a time and runs a deed when the player confirms. Ask stores in m_onConfirm
 * a wrapper that closes the prompt and then runs the deed, and AskPriced puts a gold check before
 * the deed. Questions arrive as direct calls or as events, whose payloads OnEvent has OnQuote
 * decode. Some questions replace m_onConfirm or add a checkbox, and must do so after Ask, which
 * overwrites the one and removes the other. The checkbox's state is copied to m_dontAskState,
 * where the deeds read it.
 */
#include "windows/common/PromptWnd.h"

#include "FloatMsgId.h"
#include "IContainerHolder.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/DesignArea.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "wndevents/Activity.h"
#include "wndevents/Arena.h"
#include "wndevents/Bag.h"
#include "wndevents/Campaign.h"
#include "wndevents/Chat.h"
#include "wndevents/City.h"
#include "wndevents/MagicWeapon.h"
#include "wndevents/Prompt.h"
#include "wndevents/Tavern.h"
#include "wndevents/Yamen.h"
#include "world/Lord.h"

namespace {

// RefreshReward and BuyDrawTimes spell out 20 and 50 in their questions, so these prices and those
// texts have to change together.
constexpr int kLotteryRefreshPrice = 20;
constexpr int kLotteryDrawPrice = 50;

/// Tells the player when the lord has less.
bool HasGold(int price)
{
    const bool enough = LordProp(en_Creature_PropID_HoldGold) >= price;
    if (!enough)
        ShowFloatMsg(FloatMsgId::NotEnoughGold);
    return enough;
}

const IContainer* Bag()
{
    return LordContainer(PartId::Packet);
}

void BuyBagCells(int32_t cells)
{
    // The bag is looked up when the player confirms, not when the question is put; without one
    // nothing is sent.
    if (const IContainer* bag = Bag())
        SendCommand(Command::BuyPacketGird, bag->GetID(), cells);
}

} // namespace

bool CPromptWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // Reads m_onConfirm at each click, so the button is bound once and later questions only
    // exchange the deed. With no deed stored, confirming just closes the prompt.
    const auto onConfirm = [this] {
        // A copy, since the deed may ask the next question.
        if (const Deed confirm = m_onConfirm)
            confirm();
        else
            RemoveWindow();
    };
    // The prompt leaves the desktop at once, so that the next question never lands on one that is closing.
    return parent && Build(builder, parent, definition) && BindClick(kConfirm, onConfirm)
           && BindClick(kClose, [this] { RemoveWindow(); });
}

void CPromptWnd::Ask(std::string_view text, Deed deed)
{
    // A checkbox left by an earlier question would otherwise stay under one that has no use for
    // it.
    removeChildByTag(kDontAsk);
    removeChildByTag(kDontAskCaption);
    SetText(kText, text);
    // Set each time, because AskToRecharge changes the caption.
    SetText(kConfirm, "确定"_gbk);
    // Closes before the deed runs: a deed may ask the next question on this same prompt, and
    // closing afterwards would take that one away. Deeds that capture this rely on the object
    // outliving RemoveWindow.
    m_onConfirm = [this, deed = std::move(deed)] {
        RemoveWindow();
        deed();
    };
}

// The gold is checked on confirming, not on asking, so it counts what the lord holds at that
// moment. With 49 gold for a price of 50 the prompt closes, the message floats up and the deed is
// not run.
void CPromptWnd::AskPriced(std::string_view text, int price, Deed deed)
{
    Ask(text, [price, deed = std::move(deed)] {
        if (HasGold(price))
            deed();
    });
}

void CPromptWnd::AskToRecharge(std::string_view text)
{
    // The empty deed only fills the place until m_onConfirm is replaced below. The replacement
    // does not close the prompt itself.
    Ask(text, {});
    SetText(kConfirm, "充值"_gbk);
    m_onConfirm = [] { ReCharge(); };
}

void CPromptWnd::ReCharge()
{
    RequestThirdPartyPay();
}

// Stretches the backdrop over the whole design area, each axis by its own factor, so one half the
// design width is scaled by 2 across. A side of 0 is left out, as it would divide by zero.
void CPromptWnd::ScaleBG()
{
    if (engine::Node* backdrop = FindWindowByID(kBackdrop);
        backdrop && backdrop->contentSize().width > 0 && backdrop->contentSize().height > 0)
        backdrop->setScale(kDesignWidth / backdrop->contentSize().width,
                           kDesignHeight / backdrop->contentSize().height);
}

// Has to follow Ask, which removes the box and its caption by their tags. onClick may be empty,
// for questions that need the state only on confirming.
void CPromptWnd::ShowNotPromptCheckBox(Deed onClick)
{
    const auto box = XRadio::Create();
    box->SetBitmapSelect(g_GlobalClient.GetSprite("common/radiocheck_btn.png"));
    box->SetBitmapUnSelect(g_GlobalClient.GetSprite("common/radio_btn.png"));
    box->SetRadioState(RadioState::NotSelected);
    box->SetWindowPos({{425, 290}, {48, 39}});
    box->UpdateLayout();
    box->SetWndTraits(WndTraits::Enabled, true);
    addChild(box, 0, kDontAsk);
    // Starts afresh with each question, so that a tick from the last one is not carried over.
    m_dontAskState = RadioState::NotSelected;
    BindClick(kDontAsk, [this, onClick = std::move(onClick)] {
        // Stores the state before onClick runs, because LuckyHammer's callback passes
        // m_dontAskState on.
        OnConfirmPromptNotAlert();
        if (onClick)
            onClick();
    });

    const auto caption = XLabel::Create();
    caption->SetFontName(Typeface::kPlain);
    caption->SetFontSize(20);
    caption->SetFontColor({255, 0, 0});
    caption->setAnchor({0, 0.5f});
    caption->setPosition({470, 303});
    // This setter takes UTF-8, so the literal goes without the _gbk used for the questions.
    caption->setUtf8String("下次不再提示");
    addChild(caption, 0, kDontAskCaption);
}

void CPromptWnd::Tell(unsigned windowId, unsigned event, const WndArg& arg) const
{
    if (XWindow* window = FindWnd(windowId))
        window->OnEvent(event, arg);
}

// The questions that other windows ask

void CPromptWnd::PromptBuyVip()
{
    AskToRecharge("您的VIP等级不够，请先充值VIP！"_gbk);
}

void CPromptWnd::PromptReCharge()
{
    AskToRecharge("您的元宝不足,是否立即去充值?"_gbk);
}

void CPromptWnd::BuyGrantTaskNum(int price)
{
    AskPriced(Format("是否需要花费%d元宝购买今日可接任务次数？"_gbk, price), price,
              [] { SendRequest(Request::BuyGrantTaskTimes); });
}

void CPromptWnd::BuyRefreshGrantTaskNum(int price)
{
    AskPriced(Format("您当天的免费刷新次数已用完，是否需要花费%d元宝刷新任务？"_gbk, price), price,
              [] { SendRequest(Request::RefreshGrantTasks); });
}

void CPromptWnd::RemoveFailRelation(int price)
{
    // m_masterId is read when the player confirms, not when the question is put.
    // PromptEvent::MasterId has to have set it by then.
    Ask(Format("是否花费%d元宝解除败将关系？"_gbk, price), [this] {
        Tell(WndId::Master, MasterEvent::Close);
        SendRequest(Request::BuyOffMaster, m_masterId);
    });
}

void CPromptWnd::ReleaseFail(int generalId)
{
    Ask("是否确定释放败将？"_gbk, [this, generalId] {
        Tell(WndId::Failman, VassalEvent::Close);
        SendRequest(Request::ReleaseVassal, generalId);
    });
}

void CPromptWnd::SaleEquipment(SSellGoods goods)
{
    Ask("是否确定出售此装备？"_gbk, [goods] { SendCommand(Command::SellGoods, goods); });
}

void CPromptWnd::SaleBlackEquipment()
{
    Ask("是否确定出售此装备？"_gbk, [] { SendRequest(Request::SellBlackMarketGoods); });
}

void CPromptWnd::UnLockBlackBox(int boxId)
{
    // Both the price and the name come from the table by the box's id. An unknown id leaves
    // nothing to ask, so the prompt closes.
    const TiXmlElement* box = XmlTable("scp/blackmarket.xml").GetNodeByProp("id", boxId);
    if (!box)
        return RemoveWindow();
    const int price = IntAttribute(box, "Gold");
    AskPriced(Format("是否花费%d元宝解锁%s？"_gbk, price, GbkAttribute(box, "name")), price,
              [boxId] { SendRequest(Request::UnlockBlackMarketBox, boxId); });
}

void CPromptWnd::RefreshReward()
{
    AskPriced("是否花费20元宝刷新抽奖物品？"_gbk, kLotteryRefreshPrice, [] { SendRequest(Request::RefreshLottery); });
}

void CPromptWnd::BuyDrawTimes()
{
    AskPriced("是否确定花费50元宝进行抽奖？"_gbk, kLotteryDrawPrice, [] {
        SendRequest(Request::DrawLottery, /*bought*/ 1);
        NotifyWnd(WndId::ActivityLottery, LotteryEvent::DrawBought);
    });
}

void CPromptWnd::BuyHuntTimes(int price)
{
    AskPriced(Format("是否确定花费%d元宝开始狩猎？"_gbk, price), price, [] { SendRequest(Request::StartHunt); });
}

void CPromptWnd::StartTraining(int32_t mode, int32_t heroId)
{
    struct Terms {
        int32_t mode;
        int price;
        int hours;
    };
    // Mode 3 is offered as 5 gold for 24 hours, and mode 4 as 20 gold for 48.
    static constexpr Terms kPaidModes[] = {{3, 5, 24}, {4, 20, 48}};
    const auto* paid = std::ranges::find(kPaidModes, mode, &Terms::mode);
    const Terms terms = paid != std::end(kPaidModes) ? *paid : Terms{};

    // Goes through Ask, not AskPriced, so the gold is not checked here before the command is sent.
    Ask(Format("是否确定花费%d元宝开始训练%d小时？"_gbk, terms.price, terms.hours),
        [=] { SendCommand(Command::StartTraining, heroId, mode); });
}

void CPromptWnd::LuckyHammer(int price, int bigJar, int soulKind)
{
    // Ask's own wrapper closes the prompt before it runs the deed, too early for the check below,
    // so m_onConfirm is replaced whole and closes the prompt itself.
    Ask(Format("是否花费%d元宝使用幸运之锤?"_gbk, price), {});
    m_onConfirm = [=, this] {
        // Without a link for the request the question stays, and the ghost draw is not told of a blow never struck.
        if (!g_GlobalClient.GetInteractClient())
            return;
        RemoveWindow();
        SendRequest(Request::StrikeJarWithHammer, bigJar, soulKind);
        NotifyWnd(WndId::GhostShop, GhostShopEvent::DrawBought);
    };
    // Each click on the box reports its new state to the ghost shop at once, whether or not the
    // player then confirms.
    ShowNotPromptCheckBox(
        [this] { Tell(WndId::GhostShop, GhostShopEvent::AskAgain, WndArg::Numbers(0, m_dontAskState)); });
}

void CPromptWnd::StartFoster(int32_t kind, int32_t heroId)
{
    struct Terms {
        int32_t kind;
        int price;
        const GbkLiteral& name;
        const GbkLiteral& question;
    };
    // The questions take the price, the hero's name and the name of the training in that order, so
    // kind 3 reads as 20 gold, then the hero, then its training.
    const Terms paidKinds[] = {
        {2, 2, "加强培养"_gbk, "是否确定花费%d元宝对%s进行%s（增长属性有较大几率出现负数）？"_gbk},
        {3, 20, "白金培养"_gbk, "是否确定花费%d元宝对%s进行%s（增长属性有较低几率出现负数）？"_gbk},
        {4, 100, "至尊培养"_gbk, "是否确定花费%d元宝对%s进行%s（增长属性无负数）？"_gbk},
    };
    const Terms* terms = std::ranges::find(paidKinds, kind, &Terms::kind);
    const IHero* hero = FindHero(heroId);
    // Without the hero or a paid kind there is no question to put, so the prompt closes without
    // sending anything.
    if (!hero || terms == std::end(paidKinds))
        return RemoveWindow();

    // The lord's own hero is called by a fixed word for the main character instead of by its name.
    const bool isLord = PropOf(hero, en_Creature_PropID_IsActorHero) == 1;
    const std::string_view name = isLord ? std::string_view("主角"_gbk) : hero->GetName();
    Ask(Format(terms->question, terms->price, name, terms->name), [=] { SendCommand(Command::Culture, heroId, kind); });
}

void CPromptWnd::OnOneKeySaleEquip()
{
    Ask("是否一键出售所有绿色品质装备？"_gbk, [this] { Tell(WndId::PackSack, BagEvent::SellGreen); });
}

// Confirming does nothing if the customs window has closed in the meantime.
void CPromptWnd::OnPromptTollGateMastleCheck(std::string_view text)
{
    Ask(text, [this] {
        if (!FindWnd(WndId::Customs))
            return;
        // An unticked box keeps the warning on. The state comes from the member, since the prompt
        // has already been closed when the deed runs.
        g_GlobalClient.SetWarnsOfHeroLevel(m_dontAskState == RadioState::NotSelected);
        Tell(WndId::Customs, CustomsEvent::Attack);
    });
    ShowNotPromptCheckBox();
}

void CPromptWnd::StopHook()
{
    Ask("关闭窗口将退出挂机，确定关闭吗？"_gbk, [this] { Tell(WndId::Chat, ChatEvent::EndOnHook); });
}

// The questions that come as events, most of them with a price quoted by the server

int CPromptWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // A payload that cannot be read closes the prompt only if no deed is stored; a question
    // already put stays open. The result, 1 or 0, tells the caller whether the event fitted.
    const bool fits = OnQuote(event, arg);
    if (!fits && !m_onConfirm)
        RemoveWindow();
    return fits;
}

bool CPromptWnd::OnQuote(unsigned event, const WndArg& arg)
{
    const Bytes payload = arg.Payload();
    switch (event) {
    case PromptEvent::ClearCoolDownPrice:
        return OnCoolDownPrice(payload);
    case PromptEvent::BuildQueuePrice:
        return OnPlainPrice(payload, "是否确定花费%d元宝购买建筑队？"_gbk,
                            [] { SendRequest(Request::BuyBuildingQueue); });
    // Second half of clearing the kill value: the yamen's window asked for this price, and on
    // confirming it is told to send the request itself and to refresh its list.
    case PromptEvent::ClearKillValuePrice:
        return OnPlainPrice(payload, "是否确定花费%d元宝清除杀戮值？"_gbk,
                            [this] { Tell(WndId::Yamen, YamenEvent::ClearKillValue); });
    case PromptEvent::TrainingQueuePrice:
        return OnPlainPrice(payload, "是否需要花费%d元宝购买训练队列？"_gbk,
                            [] { SendRequest(Request::BuyTrainingQueue); });
    case PromptEvent::ArenaFightPrice:
        return OnPlainPrice(payload, "是否需要花费%d元宝购买竞技次数？"_gbk,
                            [this] { Tell(WndId::Arena, ArenaEvent::FightBought); });
    case PromptEvent::PrisonCellPrice:
        return OnPrisonCellPrice(payload);
    case PromptEvent::BattleTimesPrice:
        return OnBattleTimesPrice(payload);
    case PromptEvent::FinishOnHookPrice:
        return OnOnHookPrice(payload);
    case PromptEvent::BagCellsPrice:
        return OnBagCellsPrice(payload);
    case PromptEvent::ArmyOrdersPrice:
        return OnArmyOrdersPrice(payload);
    case PromptEvent::ReplaceMaterialPrice:
        // The price itself, with the length of a 32-bit number.
        if (arg.Second() != sizeof(int32_t))
            return false;
        OnMaterialPrice(arg.First());
        return true;
    case PromptEvent::MasterId:
        m_masterId = arg.First();
        return true;
    case PromptEvent::BuyVip:
        PromptBuyVip();
        return true;
    // An unknown event counts as fitting, so it does not close the prompt.
    default:
        return true;
    }
}

bool CPromptWnd::OnPlainPrice(Bytes payload, const GbkLiteral& question, Deed deed)
{
    // The payload is the price alone, used both in the question and for the gold check. If it
    // cannot be read, nothing is asked and the caller learns of it from the result.
    const auto price = Decode<int32_t>(payload);
    if (price)
        AskPriced(Format(question, *price), *price, std::move(deed));
    return price.has_value();
}

bool CPromptWnd::OnCoolDownPrice(Bytes payload)
{
    const auto quote = Decode<SCoolDownPrice>(payload);
    if (!quote)
        return false;
    // Shown only once the quote has been read, so a broken one does not bring up the prompt.
    setVisible(true);
    AskPriced(Format("是否花费%d元宝清除冷却时间？"_gbk, quote->gold), quote->gold,
              [quote] { SendRequest(Request::ClearCoolDown, quote->coolDownId); });
    return true;
}

bool CPromptWnd::OnPrisonCellPrice(Bytes payload)
{
    // Here the gold is checked before asking as well: a lord with too little gets the message and
    // no question. That still counts as a fitting event. An unreadable price falls through to
    // OnPlainPrice, which returns false.
    if (const auto price = Decode<int32_t>(payload); price && !HasGold(*price)) {
        RemoveWindow();
        return true;
    }
    return OnPlainPrice(payload, "是否确定花费%d元宝开启此牢房？"_gbk, [] { SendRequest(Request::OpenPrisonCell); });
}

bool CPromptWnd::OnBattleTimesPrice(Bytes payload)
{
    const auto quote = Decode<SSubjectPrice>(payload);
    if (!quote)
        return false;
    OnHideBg();
    // The quote is captured by value, as the payload may be gone when the player confirms.
    AskPriced(Format("是否确定花费%d元宝购买战役挑战次数？"_gbk, quote->gold), quote->gold, [this, quote] {
        // The battle news waits for the gate's update; the counting house sells the same without it.
        Tell(WndId::BattleNews, BattleNewsEvent::DisableEntries);
        SendRequest(Request::ResetBattleGate, quote->subject);
    });
    return true;
}

bool CPromptWnd::OnOnHookPrice(Bytes payload)
{
    const auto quote = Decode<SSubjectPrice>(payload);
    if (!quote)
        return false;
    OnHideBg();
    AskPriced(Format("是否确定花费%d元宝立即完成挂机？"_gbk, quote->gold), quote->gold,
              [quote] { SendRequest(Request::FinishOnHook, quote->subject); });
    return true;
}

bool CPromptWnd::OnBagCellsPrice(Bytes payload)
{
    const auto quote = Decode<SSubjectPrice>(payload);
    if (!quote)
        return false;
    // For this quote the subject is the number of cells to open, used in the question and in the
    // command alike.
    const int32_t cells = quote->subject;
    AskPriced(Format("是否确定花费%d元宝开启%d个格子？"_gbk, quote->gold, cells), quote->gold,
              [cells] { BuyBagCells(cells); });
    return true;
}

/// Works out the price of bag cells without asking the server.
void CPromptWnd::RefreshInfo(int cellIndex)
{
    GetPacketGoodsNum();
    constexpr int kFreeCells = 15;
    const int size = Bag() ? Bag()->GetSize() : 0;
    // Counts the cells from the first closed one up to and including the one touched, where
    // cellIndex starts at 0 behind the 15 free cells. With a bag of 20 and cellIndex 6 that is 6 +
    // 15 + 1 - 20 = 2.
    const int cells = cellIndex + kFreeCells + 1 - size;
    // The sum of a rising price, where the cell with index n costs 2n. In the same example cells 5
    // and 6 cost 10 + 12 = 22, which is 2 * (6 + 20 - 15).
    const int price = cells * (cellIndex + size - kFreeCells);
    AskPriced(Format("是否花费%d元宝开启%d个格子?"_gbk, price, cells), price, [cells] { BuyBagCells(cells); });
}

int CPromptWnd::GetPacketGoodsNum()
{
    const IContainer* bag = Bag();
    return bag ? bag->GetGoodsNumber() : 0;
}

bool CPromptWnd::OnArmyOrdersPrice(Bytes payload)
{
    const auto quote = Decode<SArmyOrdersPrice>(payload);
    if (!quote)
        return false;
    // Put through Ask, so there is no gold check on this side; the request carries the count, not
    // the price.
    Ask(Format("是否确定花费%d元宝购买%d个军令？"_gbk, quote->gold, quote->count), [quote] {
        SendRequest(Request::BuyArmyOrders, quote->count);
        ShowFloatMsg(FloatMsgId::ArmyOrdersBought);
    });
    return true;
}

void CPromptWnd::OnMaterialPrice(int price)
{
    Ask(Format("是否确定花费%d元宝替换材料？"_gbk, price), {});
    // Replaces Ask's wrapper around the empty deed, so the handler has to close the prompt itself.
    m_onConfirm = [this] { OnConfirmPromptGoldReplace(); };
    ShowNotPromptCheckBox();
}

void CPromptWnd::OnConfirmPromptNotAlert()
{
    // Without a box the last stored state stands.
    if (const auto* box = TryFind<XRadio>(kDontAsk))
        m_dontAskState = box->GetRadioState();
}

void CPromptWnd::OnConfirmPromptGoldReplace()
{
    // Sends the state with the length of a 32-bit number as the second value, the same form in
    // which ReplaceMaterialPrice brings its price.
    Tell(WndId::MagicWeaponUpgrade, MagicWeaponUpgradeEvent::Confirmed,
         WndArg::Numbers(m_dontAskState, sizeof(int32_t)));
    RemoveWindow();
}
