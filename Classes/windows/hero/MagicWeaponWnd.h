#pragma once

#include "IHeroSlotChooser.h"
#include "protocol/Things.h"
#include "ui/Paging.h"
#include "ui/XMainWnd.h"

#include <array>
#include <vector>

class IContainer;
class IContainerGoods;
class IHero;
class XViewBoxs;

/// The souls of the heroes in service: four slots on a turning carousel, one for each kind of magic weapon, and
/// below it the weapons of the front slot's kind from both bags, eight boxes a page. A weapon is equipped or
/// unloaded through the equip window, or upgraded through the upgrade window.
class CMagicWeaponWnd : public XMainWnd, public IHeroSlotChooser {
public:
    enum Control {
        kClose = 1,
        kTabs = 2,
        kPrevious = 13,
        kNext = 14,
        kAction = 17,
        kBoxArea = 31,
        kCarousel = 32,
        kUpgradeMode = 33,
        kSecondProp = 34,
        kFirstProp = 35,
        kName = 36,
        kDot = 200, ///< to 203, made by the window
    };
    /// Inside each slot of the carousel: the soul.
    enum SlotChild { kSoul = 7 };
    /// Inside the box area: each page holds its grid; the first box may wear the mark.
    enum Made { kGrid = 0, kEquippedMark = 10 };
    enum Mode { kEquipMode = 0, kUpgradeModeOn = 1 };

    static constexpr int kKinds = 4;
    static constexpr int kHeroTabs = 8;
    static constexpr int kBoxesPerPage = 8;
    static constexpr float kTurnSeconds = 0.5f;
    /// No hero chosen, and no weapon in a slot, which then shows its kind's soul in black.
    static constexpr int kNoHero = -1;
    static constexpr int kNoGoods = -1;

    CMagicWeaponWnd();
    ~CMagicWeaponWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnTouchEnded(const engine::Touch& touch) override;

    /// The hero window's choice: the tab of that hero index is held and shown.
    void OnSelectHoldTagMenu(int heroIndex) override;

    // What a player sees, for the tests and the bench.
    int CurrentSlot() const { return m_slot; }
    int CurrentPage() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int GetMode() const { return m_mode; }
    Uid SelectedWeapon() const { return m_selected; }
    bool IsEquipped() const { return m_equipped; }
    const std::vector<Uid>& ShownList() const { return m_shown; }
    /// The slot tags in carousel order, front first.
    std::array<int, kKinds> SlotOrder() const;
    bool IsTurning() const { return m_turning; }
    bool IsPaging() const;
    /// The grid of that page, 1 and up, or null.
    XViewBoxs* PageGrid(int page) const;

    /// Orders the goods of a list: absent first, then by sort key; equal keys put the one at the higher address
    /// first.
    static bool SortDepend(const IContainerGoods* left, const IContainerGoods* right);
    /// The numeral of a level in the name label, in GBK; a level that has none shows as digits.
    static std::string LevelNumeral(int level);

private:
    /// A listed weapon, found again at each use.
    struct SEntry {
        uint32_t containerId = 0;
        Uid uid = kNoUid;
    };

    void ShowHeroNameBtn();
    void OnClickHeroTagMenu(int tab);
    void ShowSoulRefine(int heroIndex);
    void InitMagicVector();
    void DealWithEquip();
    /// The hero's equipped weapon of each kind, or kNoUid.
    std::array<Uid, kKinds> EquippedWeapons() const;
    void ShowMagicWeaponBox();
    void MarkEquipViewBox();
    void OnClickPacket();
    void UpdateViewState(int index);
    void ShowArmsInfoInSoul(Uid uid);
    void ShowSoulBodySprite(XWindow& slot, int goodsId);
    void ResetSoulInfo();
    void ShowDefaultSoul();
    void SetPageButtons();
    void PlaceDots();
    void ShowDots();

    void InitContainerPos();
    void FadeBackSouls(float seconds);
    void PageSoulAreaLeft();
    void PageSoulAreaRight();
    void TurnCarousel(int step);
    void SoulContainerMoveEnd();
    /// False for goods that are no magic weapon of the four kinds.
    bool RefreshSoulPos(Uid uid);

    void PageNextMagicBox(int pages);
    void PagePreMagicBox(int pages);
    void MovePages(int pages);

    void OnEquip(bool tapped);
    void OnClickRefine();
    void TellUpgradeWindow(Uid uid) const;
    void AskUpgradeContext(Uid uid) const;
    int OnUpgradeResult(Bytes payload);
    void BackToEquipMode();
    void OnShowWeapon(Uid uid);
    void OnContainerChanged(uint32_t containerId);
    void OnClose();

    IHero* CurrentHero() const;
    /// The magic-weapon container of the current hero.
    IContainer* HeroWeapons() const;
    XWindow* Slot(int tag) const;
    XWindow* FrontSlot() const { return Slot(m_order[0]); }
    void SetActionButton(const char* caption);
    void BindContainers();

    std::array<int, kHeroTabs> m_heroIds{};
    int m_heroId = kNoHero; ///< the current hero's database id
    uint32_t m_bagId = 0;
    uint32_t m_vipBagId = 0;
    /// The magic-weapon containers that creation bound, to be unbound.
    std::vector<uint32_t> m_boundWeapons;
    std::array<std::vector<SEntry>, kKinds> m_lists;
    std::vector<Uid> m_shown;
    Uid m_selected = kNoUid;
    Uid m_lastUpgraded = kNoUid;
    int m_mode = kEquipMode;
    bool m_equipped = false;
    std::array<int, kKinds> m_order{1, 2, 3, 4};
    int m_slot = 1;
    int m_page = 1;
    int m_pageCount = 0;
    CPageSlider m_slider;
    bool m_turning = false;
};
