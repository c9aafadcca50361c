#pragma once

#include "core/XmlParser.h"
#include "engine/Sprite.h"
#include "ui/XMainWnd.h"

#include <array>
#include <vector>

class INineGird;
class XViewbox;

/// The formations of the own lord: heroes are moved between the list of those not placed and the nine cells of a
/// formation by two taps, and one formation is chosen to fight. The window keeps hero and formation ids only; each
/// move goes to the server, and the window redraws when the formation comes back.
class CFormationWnd : public XMainWnd {
public:
    enum Control {
        kTabs = 1,
        kUse = 10,
        kList = 11,
        kGrid = 12,
        kClose = 13,
        kFirstListName = 16,
        kFirstGridName = 41,
        kName = 50,
        kEffect = 51,
    };
    static constexpr int kListCells = 8;
    static constexpr int kTabCount = 8;
    /// Highlights go into the grid at this tag plus the cell index; their blinking has this tag.
    static constexpr int kHighlightTag = 999;

    ~CFormationWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// Where a hero stands for the window.
    enum Camp : int { kNowhere = -1, kInFormation = 1, kInList = 2 };
    Camp CampOf(int heroId) const;
    int SelectedHero() const { return m_selected; }
    int CurrentFormationId() const { return m_formationId; }
    const std::vector<int>& UnplacedHeroes() const { return m_unplaced; }
    /// The highlight of that grid cell, or null before it was first shown.
    engine::Sprite* Highlight(int cell) const;

private:
    struct SGridCell {
        int position = -1;
        int heroId = 0;
    };

    INineGird* Current() const;
    void ShowBattleFormation();
    void ShowFormation(INineGird& formation);
    void ShowDescription(const INineGird& formation);
    void FillTabs();
    void OnTab(int tab);
    void DrawGridCells();
    void BuildList();
    void UpdateList();
    void DrawListCells();
    void ShowUseButton();
    void OnUse();
    void OnFormationChanged(const IEvent& event);

    void ShowHighlights(int heroId);
    void CancelHighlights();
    void ClearListSelection();
    void OnGridTap();
    void OnListTap();
    void SendMove(int heroId, int position) const;
    bool IsOwnLordHero(int heroId) const;
    XViewbox* GridCell(int cell) const;
    XViewbox* ListCell(int cell) const;
    void OnClose();

    CXmlParser m_introduce;
    int m_formationId = 0;
    int m_selected = 0;
    std::array<SGridCell, 9> m_grid{};
    std::array<engine::Ref<engine::Sprite>, 9> m_highlights{};
    std::array<int, kListCells> m_listHeroes{};
    std::array<int, kTabCount> m_tabFormations{};
    std::vector<int> m_unplaced;
};
