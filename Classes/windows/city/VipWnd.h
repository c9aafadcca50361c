#pragma once

#include "core/XmlParser.h"
#include "ui/XMainWnd.h"

#include <string>
#include <vector>

class IEvent;
class XContainer;

/// The VIP window (121): the lord's VIP level, what is still to recharge for the next one and a bar of the recharged
/// sum; six level tabs, each with that level's privileges and gift and a button to claim the gift; a comparison of
/// the levels; and a recharge through the platform's payment. The head is drawn when the window opens.
class CVipWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kRechargeBar = 2,
        kGrade = 3,
        kRecharge = 4,
        kContentTabs = 30,
        kAwardPanel = 31,
        kComparePanel = 32,
    };
    enum ContentTab { kAwardTab = 1, kCompareTab = 2 };
    /// In the award panel: the level panels are its children 1 to 6, and the level tabs its child 23.
    enum AwardControl { kLevelTabs = 23 };
    /// In a level panel.
    enum LevelPanelControl { kClaim = 1 };
    /// In the comparison panel.
    enum CompareControl { kCompareView = 1 };
    /// The pictures that mark the content tabs, children of the window.
    enum TabMark { kAwardHold = 11, kAwardActive = 12, kCompareHold = 21, kCompareActive = 22 };
    /// The head's level line, a child of the window.
    static constexpr int kLevelLineTag = 40;

    static constexpr int kLevels = 6;
    /// Where the level line ends on the right, and its middle.
    static constexpr engine::Point kLevelLineAt{940, 430};

    CVipWnd();
    ~CVipWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// 0 to 5: the shown VIP level less one.
    int ShownIndex() const { return m_shownIndex; }
    /// The level panels found, in order.
    const std::vector<XContainer*>& LevelPanels() const { return m_panels; }

    /// The recharge total that reaches that VIP level, from "scp/vip.xml"; 0 when the table does not say.
    static int RechargeForLevel(int level);

private:
    bool FindPanels();
    void WritePrivileges();
    void WriteGifts();
    void WriteGift(XContainer& panel, const TiXmlElement& item, float x0);

    void ShowHead();
    void ShowLevelLine(int level, int toRecharge);
    void ShowPanel(int index);
    void ScrollCompareToTop();
    void PlaceTabMarks();
    void MarkContentTab(int tab);
    void SetClaimButtons();
    void MarkClaimed(int level);

    void OnContentTab(int tab);
    void OnLevelTab(int tab);
    void OnClaim();
    void OnRecharge();
    void OnLordChanged(const IEvent& event);

    CXmlParser m_gifts;
    CXmlParser m_privileges;
    XContainer* m_awardPanel = nullptr;
    XContainer* m_comparePanel = nullptr;
    std::vector<XContainer*> m_panels;
    int m_shownIndex = 0;
};
