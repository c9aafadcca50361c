#pragma once

#include "core/XmlParser.h"
#include "engine/Action.h"
#include "ui/XMainWnd.h"

#include <array>
#include <optional>

class ITollGate;
class ITollGatePart;
class XButton;

/// The gate map of one expedition city (window 303): up to ten gates of the chosen mode on two sliding pages of
/// five, each with its guard, stars and lock; the three mode tabs; and, for the selected gate, its details and the
/// attack, strategy and on-hook actions.
class CCustomsWnd : public XMainWnd {
public:
    enum Control {
        kBackground = 1,
        kClose = 2,
        kFirstPage = 3,
        kSecondPage = 4,
        kActions = 5,
        kShowFirst = 6,
        kShowSecond = 7,
        kDetailHolder = 8,
        kGateName = 9,
        kDetailBack = 10,
        kModes = 11,
    };
    /// Of the action panel.
    enum ActionControl { kStrategy = 1, kOnHook = 2 };
    /// Of the detail panel, the holder's child 1.
    enum DetailControl {
        kDetail = 1,
        kHits = 1,
        kShownNumber = 2,
        kDropName = 3,
        kDropBox = 4,
        kNoDrop = 5,
        kDropMark = 6
    };
    /// Of a gate slot.
    enum SlotControl { kGatePicture = 1, kAttack = 2, kStars = 3 };
    static constexpr int kSlots = 5;
    static constexpr int kPages = 2;

    CCustomsWnd();
    ~CCustomsWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

    /// 1 while the first page shows.
    int GetPageFlag() const { return m_firstPageShown; }
    int GetSelectedGate() const;
    /// The gate shown in that slot (page 0 or 1, slot 1 to 5), 0 for none.
    int GetGateIn(int page, int slot) const { return m_gateIds[page][slot - 1]; }
    int GetUnlockAnimationMode() const { return m_unlockMode; }

    /// Stars of a rating: 5 for the best (1) down to 1 for 5; none for any other value.
    static int StarsOf(int rating);
    /// The page (0 or 1) and slot (1 to 5) of a gate id, by its last digit.
    static std::pair<int, int> SlotOf(int gateId);

private:
    struct SSlot {
        int page;
        int slot;
        friend bool operator==(const SSlot&, const SSlot&) = default;
    };

    bool BuildSlots();
    void ShowCityPicture();
    XWindow* Slot(SSlot slot) const;
    XWindow* GatePicture(SSlot slot) const;
    XButton* AttackButton(SSlot slot) const;
    static ITollGatePart* Gates();
    ITollGate* GateOf(SSlot slot) const;

    /// Two pages of slots hold the gates of a mode in their order.
    static constexpr int kMostGates = 2 * kSlots;
    static SSlot SlotOfIndex(int index) { return index < kSlots ? SSlot{0, index + 1} : SSlot{1, index - kSlots + 1}; }

    bool FillGates();
    void RefreshGates(int mode);
    void ShowGate(SSlot slot, const ITollGate& gate);
    /// A slot that the mode shown has no gate for.
    void EmptySlot(SSlot slot);
    /// Puts the gate's guard into the slot's picture; false when the picture cannot be made.
    bool AddMonster(SSlot slot, const ITollGate& gate);
    engine::Ref<engine::Sprite> MonsterPicture(int pictureId) const;
    int DefaultGate(int mode) const;
    bool RestoreGate(int remembered);
    void SelectGateById(int gateId);
    void SelectSlot(SSlot slot);
    /// The marked gate loses its mark and attack button, the panels leave, and no gate is selected.
    void ClearSelection();
    void ClearDetails();
    void FillDetails();
    void PlacePages();
    /// Marks the page that holds the gate as the one shown, and answers where the first page then stands.
    float ShowPageOf(int gate);
    void RefreshArrows();
    void SlidePages(bool toFirst);
    void RefreshModeLocks();
    void PlayUnlockAnimation();

    void OnTab(int tab);
    /// Holds the tab of that mode and taps it, as a touch would.
    void TapModeTab(int mode);
    void OnAttack();
    void SendAttack();
    void OnStrategy();
    void OnOnHook();
    void OnDropBox();
    void OnClose();

    /// The four moves that the window keeps, by their numbers.
    enum PanelMove { kDetailIn = 1, kDetailOut = 2, kActionsIn = 3, kActionsOut = 4 };
    void RunNumbered(engine::Node* node, PanelMove move);

    CXmlParser m_heroActions;
    std::array<std::array<int, kSlots>, kPages> m_gateIds{};
    std::optional<SSlot> m_selected;
    std::optional<SSlot> m_pressedAttack;
    std::array<engine::Action, 4> m_actions;
    int m_firstPageShown = 1;
    bool m_moving = false;
    bool m_placed = false;
    float m_touchBeganX = 0;
    int m_dropGoodsId = -1;
    int m_unlockMode = 0;
};
