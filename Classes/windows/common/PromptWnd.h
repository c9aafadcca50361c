#pragma once

#include "core/text/Gbk.h"
#include "protocol/Prices.h"
#include "ui/XMainWnd.h"

/// The game's one confirm dialog. Whoever opens it asks one of its questions, by a call or by a window event
/// (`PromptEvent`); confirming does what the question says.
class CPromptWnd : public XMainWnd {
public:
    enum Control { kBackdrop = 1, kConfirm = 2, kClose = 3, kText = 4, kDontAsk = 100, kDontAskCaption = 101 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void OnHideBg() { SetVisible(kBackdrop, false); }
    void OnShowBg() { SetVisible(kBackdrop, true); }

    void PromptBuyVip();
    void PromptReCharge();
    void BuyGrantTaskNum(int price);
    void BuyRefreshGrantTaskNum(int price);
    /// Asks about the master that `PromptEvent::MasterId` names.
    void RemoveFailRelation(int price);
    void ReleaseFail(int generalId);
    void SaleEquipment(SSellGoods goods);
    void SaleBlackEquipment();
    void UnLockBlackBox(int boxId);
    void RefreshReward();
    void BuyDrawTimes();
    void BuyHuntTimes(int price);
    void StartTraining(int32_t mode, int32_t heroId);
    void LuckyHammer(int price, int bigJar, int soulKind);
    void StartFoster(int32_t kind, int32_t heroId);
    void OnOneKeySaleEquip();
    void OnPromptTollGateMastleCheck(std::string_view text);
    void StopHook();

    /// Keeps the state of the "do not ask again" box after each tap on it.
    void OnConfirmPromptNotAlert();
    /// Tells the magic weapon upgrade window to pay the missing material with gold, then closes.
    void OnConfirmPromptGoldReplace();

private:
    using Deed = std::function<void()>;

    /// Replaces all that an earlier question left. Confirming closes the prompt and does the deed.
    void Ask(std::string_view text, Deed deed);
    /// The same, but the deed is only done if the lord has the gold when the player confirms.
    void AskPriced(std::string_view text, int price, Deed deed);
    void AskToRecharge(std::string_view text);
    /// Starts a payment; the prompt stays open.
    static void ReCharge();
    /// Makes the backdrop cover the design area.
    void ScaleBG();
    static int GetPacketGoodsNum();
    void ShowNotPromptCheckBox(Deed onClick = {});

    /// False for a payload that does not fit its event.
    bool OnQuote(unsigned event, const WndArg& arg);
    bool OnCoolDownPrice(Bytes payload);
    bool OnPlainPrice(Bytes payload, const GbkLiteral& question, Deed deed);
    bool OnPrisonCellPrice(Bytes payload);
    bool OnBattleTimesPrice(Bytes payload);
    bool OnOnHookPrice(Bytes payload);
    bool OnBagCellsPrice(Bytes payload);
    bool OnArmyOrdersPrice(Bytes payload);
    void OnMaterialPrice(int price);
    void RefreshInfo(int cellIndex);

    /// Gives an event to a window of this desktop, if it is open.
    void Tell(unsigned windowId, unsigned event, const WndArg& arg = {}) const;

    Deed m_onConfirm;
    int m_masterId = -1;
    int m_dontAskState = 0; ///< A `RadioState`.
};
