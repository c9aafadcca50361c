#pragma once

#include "IEventServer.h"
#include "protocol/Lottery.h"
#include "ui/XMainWnd.h"

#include <array>
#include <vector>

class IEvent;
class XButton;
class XViewBoxs;
class XViewbox;

/// The lottery (window 318): eight prize boxes in a ring. The server decides each draw; the window runs a highlight
/// round the ring that starts slowly, speeds up and slows down again to stop on the box drawn, and the same button
/// then takes the prize. A few draws a day are free, and more are bought; the goods are refreshed for gold or by
/// themselves when their time is up. Beside the ring stand the lord's lottery points and the ranking by them.
class CActivityLotteryWnd : public XMainWnd {
public:
    enum Control {
        kCheckReward = 11,
        kFreeDraws = 12,
        kRing = 15,
        kStart = 16,
        kPoints = 17,
        kRefresh = 18,
        kClose = 19,
        kFirstCount = 20,
        kRanking = 36,
        kCountdown = 40,
    };
    /// In each row of the ranking.
    enum RowControl { kPlace = 1, kName = 2, kRankPoints = 3 };
    /// The start button's picture child.
    static constexpr int kStartPicture = 100;
    static constexpr int kRollMinimum = 20;
    static constexpr int kMostAwards = 2;

    struct LotteryBox {
        engine::Ref<XViewbox> cell;
        engine::Ref<engine::Sprite> frame; ///< the selection frame; null until the goods are shown in full
        uint8_t type = 0;
        uint16_t goodsId = 0;
        int32_t count = 0;
        uint16_t points = 0;
    };

    CActivityLotteryWnd();
    ~CActivityLotteryWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    const std::array<LotteryBox, kLotteryBoxes>& Boxes() const { return m_boxes; }
    const std::vector<SLuckDrawRankRow>& Ranking() const { return m_ranking; }
    int Target() const { return m_target; }
    int Countdown() const { return m_countdown; }
    int RollStep() const { return m_rollStep; }
    int HighlightIndex() const { return m_highlight; }
    bool IsBusy() const { return m_busy; }
    bool IsRolling() const { return m_rollStep > 0; }
    int AwardCount() const { return m_awardCount; }

    /// Where box i of the ring stands in the grid.
    static engine::Point BoxPosition(int box);
    /// The interval before the step that the roll step counts.
    static float StepInterval(int rollStep);

private:
    void OnLottery();
    void OnRefreshGoods();
    void OnCheckReward();
    void OnClose();

    bool OnState(Bytes payload);
    bool OnResult(Bytes payload);
    bool OnRanking(Bytes payload);
    bool OnAwards(const WndArg& arg);
    void OnLordChanged(const IEvent& event);

    bool BuildRing();
    void ShowGoods();
    void ClearGoods();
    void Step();
    void OfferPrize();
    void TakePrize();
    void Tick();
    void RefreshFreeDraws();
    void RefreshPoints();
    void RefreshStartPictures();
    void SetBoxLit(int box, bool lit);
    void EnableStart();
    void Announce();
    int FreeDrawsLeft() const;

    std::array<LotteryBox, kLotteryBoxes> m_boxes;
    std::vector<SLuckDrawRankRow> m_ranking;
    int32_t m_target = -2;
    int32_t m_countdown = 0;
    int32_t m_rollStep = 0;
    int32_t m_rollMinimum = kRollMinimum;
    int32_t m_highlight = 0;
    bool m_busy = false;
    bool m_goodsShown = false;
    uint8_t m_awardCount = 0;
    std::array<SLuckDrawAward, kMostAwards> m_awards{};
};
