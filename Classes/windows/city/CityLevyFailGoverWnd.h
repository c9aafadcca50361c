#pragma once

#include "IColdTimePart.h"
#include "core/XmlParser.h"
#include "protocol/Levy.h"
#include "protocol/Wire.h"
#include "ui/XMainWnd.h"

#include <cstdint>
#include <optional>

class IEvent;

/// The levy and governor office (window 235), opened by the city's upgrade windows. The levy tab collects the tax
/// and answers the political discussions; the governor tab shows the lord's rank, its salary, the next rank and the
/// robes of four ranks. The server rules every number; the window asks and shows.
class CCityLevyFailGoverWnd : public XMainWnd, public IColdTimeObserver {
public:
    enum Control { kTabs = 2, kLevyPanel = 4, kGovernorPanel = 5, kClose = 7 };
    enum Tab { kLevyTab = 1, kGovernorTab = 2 };
    /// In the levy panel.
    enum LevyControl {
        kRateWord = 1,
        kRate = 2,
        kValueB = 3,
        kPercentC = 4,
        kBuildingLevel = 5,
        kValueA = 6,
        kLevies = 7,
        kCaption = 9,
        kContent = 10,
        kAnswers = 11,
        kDiscussions = 12,
        kCoolDown = 13,
        kDiscuss = 14,
        kLevy = 15,
        kClearCoolDown = 17,
    };
    /// In the governor panel.
    enum GovernorControl {
        kName = 1,
        kRepute = 2,
        kTitle = 3,
        kArenaRanking = 4,
        kLevel = 5,
        kCountry = 6,
        kArea = 7,
        kSalarySilver = 8,
        kSalaryGold = 9,
        kNextTitle = 11,
        kNextRepute = 12,
        kNextSalarySilver = 13,
        kNextSalaryGold = 14,
        kNextAnswerTimes = 15,
        kNextAttack = 16,
        kNextDefence = 17,
        kReceiveSalary = 18,
        kPromotion = 19,
        kHead = 20,
    };
    /// The building type whose level the levy tab shows.
    static constexpr int kLevyBuildingType = 7;

    ~CCityLevyFailGoverWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnStart(unsigned coldId, int timeLeft) override;

    int QuestionId() const { return m_questionId; }
    bool CanDiscuss() const { return m_discussionAvailable != 0; }
    /// The word for an area rate in percent.
    static std::string_view RateWord(int rate);
    /// The figures that a levy record shows; a record shorter than 20 bytes reads as zeros.
    static SLevyInfo ReadLevyInfo(Bytes payload);

    void OnLevy();
    void OnClearCD();
    void OnDiscussPolitical();
    void OnReceiveMoney();
    void OnPromotion();

private:
    void OnExit();
    void OnSelectMenuButton(int tab);
    void OnPropertyChanged(const IEvent& event);

    /// Without a record only the panel is shown.
    void ShowLevyTab(std::optional<Bytes> record);
    void ShowGovernorTab();
    void ShowLevyInfo(const SLevyInfo& info);
    void ShowDiscussion();
    void RefreshDiscussionCounter();
    void RefreshGovernorBasic();
    void RefreshHead();
    void RefreshSalary();
    void RefreshNextTitle();
    void BuildRobeFigures();
    void AddRobeFigure(int pictureId, engine::Point place);

    bool IsCoolDownLocked() const;
    int DiscussionsLeft() const;
    void StopWatchingCoolDown();

    CXmlParser m_heroActions;
    int32_t m_questionId = 0;
    int32_t m_discussionAvailable = 0;
    bool m_watchingCoolDown = false;
};
