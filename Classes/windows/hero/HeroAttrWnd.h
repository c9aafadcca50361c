#pragma once

#include "core/XmlParser.h"
#include "engine/Texture.h"
#include "protocol/Training.h"
#include "ui/XMainWnd.h"

#include <array>
#include <string>
#include <vector>

class IContainer;
class IContainerGoods;
class IHero;
class XViewBoxs;
class XViewbox;

/// The hero window (103): the lord's heroes in service, the chosen hero's figure, properties, skills and
/// equipment, the bag's equipment to put on, and pages to train, foster and dismiss the hero. It is built
/// hidden and kept; its close button only hides it, and other windows show it and steer it with `HeroEvent`s.
class CHeroAttrWnd : public XMainWnd {
public:
    static constexpr int kHeroSlots = 8;
    static constexpr int kSkillCells = 4;
    static constexpr int kWornCells = 6;
    static constexpr int kBagCells = 16;

    enum Control {
        kFigure = 1, ///< its child 1 carries the full-body picture
        kName = 2,
        kTitle = 3,
        kBattleValue = 4,
        kLevel = 5,
        kTrainingState = 6,
        kOccupation = 7,
        kExp = 8,
        kPropertyOrnament = 9,
        kPageTabs = 10,
        kMagicWeapons = 11,
        kPropertyPage = 15,
        kTrainingPage = 16,
        kEquipmentPage = 17,
        kDismissPage = 18,
        kFosterPage = 19,
        kVip = 20,
        kClose = 21,
        kHeroList = 23,
        kWorn = 24,
    };
    /// The page tabs of control 10.
    enum Tab { kPropertyTab = 1, kEquipmentTab = 2, kTrainingTab = 3, kFosterTab = 4, kDismissTab = 5 };
    /// Below the property page.
    enum PropertyControl { kSkillName = 7, kSkillText = 8, kFirstValue = 9, kSkills = 22 };
    /// Below the equipment page.
    enum EquipmentControl { kPrevious = 1, kNext = 2, kPageNumber = 3, kBagGrid = 4 };
    /// Below the training page and its mode items.
    enum TrainingControl {
        kQueues = 1,
        kBuyQueue = 2,
        kModes = 3,
        kModeButton = 1,
        kModeTime = 2,
        kModeLastInner = 3, ///< of the last mode: holds the experience lines and the bonus
        kModeLastLocked = 4,
        kModeIdle = 5,
        kModeExp = 6,
        kModeExpCaption = 7,
        kModeClosed = 8,
        kModeBonus = 1, ///< inside kModeLastInner
    };
    /// Below the foster page.
    enum FosterControl {
        kFoster = 1,
        kKeep = 2,
        kDiscard = 3,
        kKinds = 4,
        kFirstAttribute = 5,
        kFirstChange = 8,
    };
    /// Below the figure.
    enum FigureControl { kFigureHolder = 1 };
    /// Below the dismissal page.
    enum DismissControl { kDismiss = 1 };
    enum TrainingState { kResting = 0, kTraining = 1, kUnknown = 2 };

    CHeroAttrWnd();
    ~CHeroAttrWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// Shows the equipment page, and pages on until the page that holds the item is shown with it marked.
    void GotoEquipment(Uid uid);
    /// Selects the first hero and shows its properties and equipment.
    void InitShow();

    int GetSelectedSlot() const { return m_selected; }
    /// The database id of the selected hero, or 0.
    int GetSelectedHeroId() const;
    int GetEquipmentPage() const { return m_page; }
    int GetEquipmentPageCount() const;
    size_t GetEquipmentCount() const { return m_equipment.size(); }
    int GetTrainingState() const { return m_trainingState; }
    int GetTrainingMode() const { return m_mode; }
    int GetFosterKind() const { return m_fosterKind; }

private:
    struct HeroSlot {
        int heroId = 0;
        std::string name;         ///< GBK
        uint32_t equipmentId = 0; ///< the hero's equipment container
    };

    bool BindControls();
    bool Subscribe();

    // Heroes
    void FillHeroSlots();
    void ClearHeroSlots();
    void RebuildHeroSlots();
    void ShowHeroList();
    void OnHeroTab(int item);
    void SelectHero(int item);
    IHero* SelectedHero() const;
    void ShowProperties();
    void ShowSkills();
    /// Names the skill and moves its name under the cell.
    void DescribeSkill(int cell, int skillId);
    void OnSkillCell(int cell);
    void ShowExp();

    // Equipment
    void ClearWornCells();
    void ShowWornCells();
    void OnWornCell(int cell);
    void RebuildEquipmentList();
    void SortEquipmentList();
    void ClearBagCells();
    /// Shows the equipment page with the list sorted.
    void ShowEquipmentPage();
    /// Fills the cells of the current page, in the list's order, and the page bar.
    void FillBagPage();
    void ShowPageBar();
    void TurnPage(int by);
    void OnBagCell(int cell);
    void OpenCard(Uid uid, int action);
    void BindContainers();
    void UnbindContainers();
    void OnContainerChanged(uint32_t containerId);

    // Pages
    void OnPageTab(int tab);
    void SelectTab(int tab);
    void ShowPage(int page);
    void ReopenCurrentTab();
    void OnDismiss();
    void OnMagicWeapons();
    void OnClose();

    // Training
    void CopyTrainingScene();
    void OpenTraining();
    void ShowQueues(bool hideFullBuyButton);
    int HeroesInTraining() const;
    void SetTrainingState(int state);
    void ShowTrainingScene();
    void StartCountdown();
    void TickCountdown();
    void OnModeButton(int mode);
    void OnBuyQueue();
    void OnTrainingFlag();
    void OnTrainingInfo(Bytes payload);

    // Fostering
    void OpenFoster();
    void OnKindCell();
    void ShowAttributes();
    void OnFoster();
    void OnFosterResult(Bytes payload);

    void OnPropertyChanged(const IEvent& event);

    CXmlParser m_introduce;
    std::array<HeroSlot, kHeroSlots> m_heroes{};
    int m_selected = 0;
    std::array<int, kSkillCells> m_skills{};
    std::array<Uid, kWornCells> m_worn{};
    std::array<bool, kWornCells> m_wornGlow{};
    std::array<Uid, kBagCells> m_bagCells{};
    std::vector<Uid> m_equipment; ///< the bag's equipment, then the VIP bag's
    int m_page = 1;
    bool m_found = false;
    Uid m_sought = 0;
    int m_pageShown = kPropertyPage;
    int m_lastTab = kPropertyTab;
    uint32_t m_bagId = 0;
    uint32_t m_vipBagId = 0;

    SHeroTrainingInfo m_trainingInfo{};
    int m_mode = TrainingMode::None;
    int m_trainingState = kUnknown;
    int m_secondsLeft = 0;
    STrainingSceneContext m_scene{};
    int m_fosterKind = FosterKind::None;
};

/// The experience that a mode earns in all, or that is left of it: 0 for a step shorter than a second.
int TotalTrainingExp(const STrainingTerms& terms);
int TrainingExpLeft(const STrainingTerms& terms, int secondsLeft);
