#pragma once

#include "protocol/Secretary.h"
#include "ui/XMainWnd.h"

#include <array>

class IEvent;

/// The grant-task board (window 120): up to four tasks that the server offers. The lord accepts one at a time, may
/// give it up, claims its reward once it is done, buys more accepts with gold and refreshes the offer, free a few
/// times a day and then for gold.
class CGrantTaskWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kFirstPanel = 2, ///< to 5
        kAcceptsLeft = 6,
        kBuyAccepts = 7,
        kCostMark = 8,
        kCost = 9,
        kRefresh = 10
    };
    /// In a task's panel.
    enum PanelControl {
        kName = 1,
        kDescription = 2,
        kProgress = 3,
        kRewardPicture = 4,
        kRewardCount = 5,
        kButton = 6,
        kTaskPicture = 7
    };
    /// What the board is doing: nothing accepted yet, a give-up or a claim sent, one of the offered tasks held.
    enum BoardState { kFresh = -1, kSent = 1, kAccepted = 2 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int CurrentTask() const { return m_currentTask; }
    int State() const { return m_boardState; }
    int RefreshCost() const { return m_refreshCost; }
    /// The offered task of a panel (0 to 3).
    const SGrantTaskOffered& Offered(int panel) const { return m_tasks[panel]; }

    /// The gold that one more accept costs, with that many bought already.
    static int AcceptPrice(int bought) { return 10 * (bought + 1); }

private:
    enum class PanelAction { Accept, GiveUp, Claim };

    int OnOffer(Bytes payload);
    void OnTasksChanged();
    void OnLordChanged(const IEvent& event);
    void InitPanelButtons();
    void ResetPanelButtons();
    void Redraw();
    void ShowGold();
    void ShowGrantTask();
    void ShowAcceptsLeft();
    void ShowHeldTask();
    void ShowButtonState();
    void SetPanelButton(int panel, const char* picture, std::string_view caption, bool on, PanelAction action);

    void OnPanelButton(int panel);
    void OnBuyTaskNum();
    void OnRefreshTask();
    void OnClose();

    static int PanelId(int panel) { return kFirstPanel + panel; }

    int32_t m_refreshCost = 0;
    std::array<SGrantTaskOffered, kGrantTasksOffered> m_tasks{};
    std::array<int32_t, kGrantTasksOffered> m_taskIds{};
    std::array<PanelAction, kGrantTasksOffered> m_actions{};
    int32_t m_currentTask = -1;
    int32_t m_boardState = kFresh;
};
