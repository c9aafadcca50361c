#pragma once

#include "engine/Action.h"
#include "protocol/GhostDraw.h"
#include "ui/XMainWnd.h"

#include <array>
#include <deque>
#include <map>

namespace engine {
class BitmapLabel;
class ParticleEmitter;
class Sprite;
} // namespace engine
class XButton;

/// The ghost draw (window 228), opened from the tavern: the player picks blue or purple souls and breaks jars for
/// them with silver, five small ones in a row or one big jar that draws a batch; the luck hammer draws the same way
/// for gold as well. The server decides every result; the window asks, plays the breaking and counts the souls up.
class CGhostShopWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kLuckHammer = 2,
        kBluePanel = 3,
        kPurplePanel = 4,
        kJarRow = 5, ///< made by the window
        kSwitch = 6,
        kSilverPrice = 7,
        kGoldPrice = 8,
        kBigJarHolder = 9, ///< made by the window
    };
    /// In each soul panel.
    enum PanelControl { kKindButton = 1, kCount = 2 };
    /// In each jar window of the row and in the big jar's window: the button, the broken jar, the amount and the
    /// soul that the jar held.
    enum JarPart { kJarButton = 1, kBrokenJar = 2, kAmount = 3, kSoul = 4 };
    /// The big jar's window in its holder; the small jar pictures there have the tags 1 to 4 and 6 to 9.
    static constexpr int kBigJar = 5;

    CGhostShopWnd();
    ~CGhostShopWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// 0 before a kind is chosen, else `SoulKind`.
    int SelectedKind() const { return m_selectedPanel == 0 ? SoulKind::None : m_selectedPanel - kBluePanel + 1; }
    bool IsBigJar() const { return m_switch != 0; }
    bool IsBusy() const { return m_busy; }
    bool AsksBeforeHammer() const { return m_ask; }
    int SilverPrice() const { return m_silverPrice; }
    int GoldPrice() const { return m_goldPrice; }
    int ShownCount(int kind) const;
    float HammerSpeed() const { return m_hammerSpeed; }
    /// The tag of the jar under way: 0 to 4 in the row, kBigJar, or -1 for none.
    int StruckJar() const { return m_struckJar; }

    /// Prices of one draw from the costs: silver and gold, for the kind, and multiplied for the big jar.
    static std::pair<int, int> PricesOf(const SGhostTreasuryInit& costs, int kind, bool bigJar);
    /// The jar that a luck-hammer draw breaks, from a number of lrand48.
    static int RandomJarOf(long random);

private:
    enum class Look { Closed, Open };

    void OnClose();
    void OnSelectGhostType(int panel);
    void OnSwitch();
    void OnHitJar(XWindow* button);
    void OnHitBigJar();
    /// False, with the floating message that says so, while no soul kind is chosen.
    bool KindChosen();
    /// Breaks that jar (a tag of the row, or the big jar) with silver, unless the window is busy or the lord cannot.
    void StrikeJar(int jar);
    void OnLuckHammer();

    void OnCosts(Bytes payload);
    bool OnResult(Bytes payload);
    bool OnBatchResult(Bytes payload);
    /// A result that cannot be shown ends the draw that it answers.
    void EndDraw();
    /// Whether a result is shown: only one that is awaited and sound, which ends the wait.
    bool TakesResult(bool sound);

    bool CanHitJar() const;
    bool CanLuckHammer() const;
    void ForgetKind();
    void RefreshConsumeLabel();
    void RefreshCount(int kind);

    bool SetUpHammer();
    bool SetUpPanels();
    bool MakeJarRow();
    void MakeVeils();
    bool MakeBigJarHolder();

    XWindow* JarRow() const { return m_jarRow; }
    XWindow* Jar(int tag) const;
    XWindow* BigJar() const;
    void ShowJar(XWindow& jar, Look look);
    void ResetJars();
    void ScaleBigJar(float scale);
    void SlideRowIn();
    void SlideHolderIn();
    void SwitchToBigJar();
    void SwitchToSingleJars();
    /// Sends a pair of small jars out of the big jar, the outermost (4) first, and shrinks the big jar a step.
    void SendPairOut(int pair);

    void OpenJar(const SGhostDrawResultInfo& result);
    void ShowGhostAction();
    void OpenOtherJars();
    void OpenBigJar(const SBatchGhostResult& result);
    void CreateRipple();
    void OpenBatchJarGhostFly();
    void ShowBatchGhostAction();
    void RestoreBigJar();
    /// Moves the oldest amount won of the kind on to be counted up.
    void CountGain(int kind);
    engine::Ref<engine::ParticleEmitter> CreateParticleSystem(int kind, float startSize, float duration) const;
    engine::Ref<engine::Sprite> SoulPicture(int kind) const;
    void ApplyHammerSpeed();
    void FadeVeil(float stays);

    SGhostTreasuryInit m_costs{};
    int m_silverPrice = 0;
    int m_goldPrice = 0;
    int m_selectedPanel = 0;
    int m_struckJar = -1;
    int m_switch = 0;
    /// Set while a draw is asked for or plays. A draw that the server turns down gets only its error text, so the
    /// jars then wait until the window is closed and opened again. The window checks silver, gold and privileges as the
    /// server does before it asks, so that this is rare.
    bool m_busy = false;
    /// Set from a draw's request to its result, so that a result that nobody asked for is not shown.
    bool m_awaitingResult = false;
    bool m_ask = true;
    /// The kind of the big jar's batch under way.
    int m_batchKind = SoulKind::None;
    std::array<int32_t, 3> m_shown{};
    std::array<int32_t, 3> m_pending{};
    std::map<int, std::deque<int32_t>> m_gains;
    float m_hammerSpeed = 1.0f;
    engine::Ref<engine::RunningAction> m_spin;

    engine::Ref<XWindow> m_jarRow;
    engine::Ref<XWindow> m_holder;
    engine::Ref<engine::BitmapLabel> m_bigAmount;
    engine::Ref<engine::Sprite> m_blackVeil;
    engine::Ref<engine::Sprite> m_whiteVeil;
};
