#pragma once

#include "core/XmlParser.h"
#include "ui/Paging.h"
#include "ui/XMainWnd.h"
#include "ui/widgets/XViewbox.h"

#include <vector>

class IScience;

/// One cell of the science list: the science it shows, 0 for an empty cell, with its caption and the cell.
struct SScienceContext {
    int scienceId = 0;
    engine::WeakRef<XLabel> label;
    engine::WeakRef<XViewbox> cell;
};

/// The lord's sciences in pages of seven, by type, with the effect of the chosen one now and at its next level, what
/// the next level needs, and the button that asks the server for it.
class CScienceWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kTabs = 2,
        kDetails = 3,
        kUpgrade = 7,
        kPages = 8,
        kPrevious = 10,
        kNext = 11,
        // Below the details.
        kIcon = 1,
        kEffectName = 2,
        kEffect = 3,
        kLevel = 4,
        kNeedBuilding = 5,
        kDescription = 6,
        kNextLevel = 7,
        kName = 8,
        kHeroSlot = 9,
        // Below the next level's panel.
        kNextEffectName = 1,
        kNextEffectNow = 2,
        kNextEffect = 3,
        kNextLevelNow = 4,
        kNextLevelTo = 5,
        kNextMerit = 6,
        // Made by the window: the grid of a page, and its cells 0 to 6.
        kPageGrid = 9,
        kFirstCell = 0, ///< of a page's grid, and the one cell of the icon
    };
    static constexpr int kCellsPerPage = 7;

    ~CScienceWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int SelectedType() const { return m_type; }
    int SelectedScience() const { return m_selected; }
    int PageCount() const { return m_pageCount; }
    int Page() const { return m_page; }
    /// The science of each cell, page by page; 0 for an empty cell.
    std::vector<int> CellSciences() const;

private:
    void OnTabChanged(int tab);
    void BuildList();
    void BuildPages();
    void SetPageButtons();
    bool FillCell(int index, const IScience& science);
    void TurnPage(PageTurn turn);
    void SelectFirstOfPage();
    void OnCell(int page, int cell);
    void ClearDetails();
    void ShowScience(int id);
    void OnUpgrade();
    void OnScienceChanged(const IEvent& event);

    CXmlParser m_introduce;
    CXmlParser m_scienceUp;
    std::vector<SScienceContext> m_cells;
    int m_type = 0;
    int m_pageCount = 0;
    int m_page = 0;
    int m_selected = 0;
    CPageSlider m_slider{*this};
};

/// The text that tells at which level of a science the next hero slot opens; empty when none will.
std::string HeroSlotText(int scienceId, int level);
/// What one level of a science adds.
int EffectPerLevel(int scienceId, int propertyValue);
