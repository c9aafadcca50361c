#pragma once

#include "protocol/Compose.h"
#include "ui/XMainWnd.h"

#include <array>
#include <vector>

class IContainer;
class IContainerGoods;
class IHero;
class XScrollView;
class XViewBoxs;
class XViewbox;

/// Strengthening: the equipment of one hero, or of the bags, on the left; the chosen item on the right, with what
/// the next step costs, gives and risks. The server states every number.
class CStrengthenWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kTabs = 2,
        kPicture = 11,
        kName = 12,
        kLevel = 13,
        kCost = 14,
        kBaseName = 15, ///< to 17
        kStrengthen = 18,
        kRateBar = 19,
        kUseGold = 20,
        kCoolDown = 21,
        kRate = 22,
        kAppendCaption = 23,
        kAppendName = 24,  ///< to 26
        kBaseValue = 27,   ///< to 29
        kBaseNext = 30,    ///< to 32
        kAppendValue = 33, ///< to 35
        kBaseMarker = 36,  ///< to 38
        kLevelMarker = 39,
        kNextLevel = 40,
        kCoolDownMark = 41,
        kList = 100, ///< made by the window
    };
    /// Tabs 1 to 8 show heroes.
    enum Tab { kLastHeroTab = 8, kBagTab = 9 };
    /// Made inside the list: the grid, and in each row the level label.
    enum Made { kGrid = 1, kRowLevel = 33 };

    static constexpr int kHeroTabs = 8;
    static constexpr int kHeroRows = 5;
    static constexpr int kShownProps = 3;
    static constexpr float kRowHeight = 92;
    static constexpr float kListHeight = 457;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The goods of the rows, in their order.
    std::vector<Uid> ListedGoods() const;
    /// The goods of the selected row, or kNoUid.
    Uid SelectedGoods() const;
    int CoolDownSeconds() const { return m_coolDown; }
    bool UsesGold() const { return m_useGold != 0; }
    XViewBoxs* Grid() const;

private:
    struct SHeroTab {
        int heroId = 0; ///< 0: the tab shows no hero
    };
    /// A row's goods, found again at each use.
    struct SEntry {
        uint32_t containerId = 0;
        Uid uid = kNoUid;
    };

    void FillHeroTabs();
    void OnTab(int tab);
    void ShowHeroList(const IHero& hero);
    void ShowBagList();
    void ShowList(std::vector<SEntry> entries, int rows);
    void BuildGrid(int rows);
    void FillRow(XViewbox& row, const IContainerGoods& goods);
    void RefreshRowLevel(Uid uid);
    /// -1 when the goods are not listed.
    int RowOf(Uid uid) const;
    IContainerGoods* GoodsOf(int row) const;
    void SelectRow(int row);

    void OnRow();
    void OnShowItem(const IContainerGoods* goods);
    void OnShowOwnHero();
    void OnContext(Bytes payload);
    void FillPanel(const SEquipUpgradeLvContext_SC& context, const IContainerGoods& goods);
    void OnResult(Bytes payload);
    void ClearPanel();
    void OnToggleGold();
    void OnStrengthen();
    void OnTick();
    void OnClose();
    void AskContext(uint8_t useGold);

    XScrollView* List() const;
    /// The tab of the hero, or 0.
    int TabOf(int heroId) const;
    /// The tab of the lord's own hero, or 0.
    int OwnHeroTab() const;

    std::array<SHeroTab, kHeroTabs> m_heroTabs{};
    std::vector<SEntry> m_entries;
    int m_selectedRow = -1;
    uint8_t m_useGold = 0;
    int32_t m_coolDown = 0;
    uint8_t m_queryPending = 0;
    uint8_t m_canStrengthen = 0;
    /// Whether the last tick showed a cool-down, so that its end asks for the context once.
    bool m_coolingDown = false;
};
