#pragma once

#include "protocol/DayActivity.h"
#include "ui/XMainWnd.h"

#include <array>

/// The daily activities (window 117), on four tabs: the seven-day check-in with the first prize of each day, and the
/// lottery, the money tree and the hunting game, whose buttons open their own windows.
class CDayActivityWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kCheckInPanel = 3,
        kLotteryPanel = 4,
        kMoneyTreePanel = 5,
        kHuntingPanel = 6,
        kCheckInTab = 8,
        kLotteryTab = 9,
        kMoneyTreeTab = 10,
        kHuntingTab = 11,
    };
    /// In each panel.
    enum PanelControl { kActivityButton = 1, kDays = 2 };
    /// In each tab.
    enum TabControl { kHighlight = 1, kTabLabel = 2 };
    /// The day i's view box in the container of days, and what the window puts into it.
    static constexpr int kFirstDay = 1;
    enum DayTag { kDayLabel = 10, kFrameTag = 11, kIconTag = 12, kCountTag = 13 };
    /// The picture on each activity button.
    static constexpr int kButtonPicture = 100;

    struct SCheckinDay {
        int32_t mayCheckIn = 0;
        int32_t signedIn = 0;
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void onEnter() override;

    int SelectedTab() const { return m_tab; }
    const std::array<SCheckinDay, kCheckInDays>& CheckinResult() const { return m_checkin; }
    const std::array<SEveryDayPrize, kCheckInPrizes>& Prizes() const { return m_prizes; }

private:
    void OnSelectActivityType(int tab);
    void OnCheckin();
    void OnLottery();
    void OnMoneyTree();
    void OnMonster();
    // Activities that this window does not offer.
    void OnProblem() {}
    void OnBlessing() {}
    void OnSilverore() {}
    void OnTeam() {}
    void OnShop() {}

    void OnPrizes(Bytes payload);
    void OnCheckinState(int32_t state);
    void ShowDay(int day);
    void ShowDayLabels();
    void InitCheckinResult();
    void Close();

    int m_tab = 0;
    bool m_askedCheckin = false;
    std::array<SCheckinDay, kCheckInDays> m_checkin{};
    std::array<SEveryDayPrize, kCheckInPrizes> m_prizes{};
};
