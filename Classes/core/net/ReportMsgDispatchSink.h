/*
 * Declares the sink that answers a message through one of many private handlers, which get only
 * the payload. A static table pairs sub ids with member functions, so a new report needs a
 * declaration here and a row in that table. A receiver for hunt reports is attached from outside.
 * Other code reaches the sink through the global object declared at the end.
 */
#pragma once

#include "IMessageDispatch.h"

class IHuntReportSink;

/// Routes the scene server's reports: answers that change no thing and belong to the window that asked.
/// Each report has its handler; a price question opens the prompt that asks the player, everything else goes to
/// the windows that are open.
class CReportMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    // The sink keeps the bare pointer and owns nothing: the receiver must stay alive while it is
    // set. A later call replaces the earlier receiver, and null detaches it.
    void SetHuntSink(IHuntReportSink* sink) { m_hunt = sink; }

    void OnRecv(Bytes message) override;

private:
    using Handler = void (CReportMsgDispatchSink::*)(Bytes payload);
    // A row holds a pointer to a member function, so calling it needs an object as well:
    // (this->*row.handler)(payload).
    struct SReportHandler {
        uint8_t subId;
        Handler handler;
    };
    // The bound is left open, so the number of rows is known only where the array is defined; a
    // loop over the whole table has to stand after that definition.
    static const SReportHandler m_handlers[];

    void OnRecvColdTime(Bytes payload);
    void OnUpGradeBuildingPriceAndCD(Bytes payload);
    void OnRecvLevyInfo(Bytes payload);
    void OnRecvDisscussPolitical(Bytes payload);
    void OnRecvBuyArenaFightTimesPrice(Bytes payload);
    void OnRecvBuyBuildQueuePrice(Bytes payload);
    void OnRecvBuyTrainTuFeiQueue(Bytes payload);
    void OnRecvGrogShopInfo(Bytes payload);
    void OnRecvHeroSynopsis(Bytes payload);
    void OnRecvBMState(Bytes payload);
    void OnRecvBMGoods(Bytes payload);
    void OnRecvBMClearGoods(Bytes payload);
    void OnRecvLuckDrawSence(Bytes payload);
    void OnRecvLuckDrawResult(Bytes payload);
    void OnRecvGhostTreasuryInit(Bytes payload);
    void OnRecvGhostTreasuryResult(Bytes payload);
    void OnRecvEverydaySignedSence(Bytes payload);
    void OnRecvEverydaySignedResult(Bytes payload);
    void OnRecvArenaAward(Bytes payload);
    void OnRecvDrawRewardTaskSence(Bytes payload);
    void OnRecvBuyArmyOrder(Bytes payload);
    void OnRecvMaster(Bytes payload);
    void OnRecvFailGeneral(Bytes payload);
    void OnRecvBuySubordinateLocNeedGold(Bytes payload);
    void OnRecvBuyBattleTimesPrice(Bytes payload);
    void OnRecvOnLineGiftsPaketSenceContext(Bytes payload);
    void OnRecvOnHook(Bytes payload);
    void OnRecvStartOnHook(Bytes payload);
    void OnRecvStopOnHook(Bytes payload);
    void OnRecvOnHookResult(Bytes payload);
    void OnRecvSpeedOnHookResult(Bytes payload);
    void OnRecvSpeedOnHookNeedGold(Bytes payload);
    void OnRecvBuyPacketGirdNeedGold(Bytes payload);
    void OnRecvBuyHuntTimesNeedGold(Bytes payload);
    void OnRecvHuntPrize(Bytes payload);
    void OnRecvWateringList(Bytes payload);
    void OnRecvBeWaterList(Bytes payload);
    void OnRecvWaterFriend(Bytes payload);
    void OnRecvBatchWater(Bytes payload);
    void OnRecvShakeMoneyTreeNeedGold(Bytes payload);
    void OnRecvShakeMoneyTreeResult(Bytes payload);
    void OnRecvBatchShakeMoneyTreeResult(Bytes payload);
    void OnRecvBatchGhostTreasuryResult(Bytes payload);
    void OnRecvLiveness(Bytes payload);
    void OnRecvClearKillValuePrice(Bytes payload);
    void OnRecvTrainingSceneContext(Bytes payload);

    IHuntReportSink* m_hunt = nullptr;
};

extern CReportMsgDispatchSink g_ReportMsgDispatchSink;
