#pragma once

// The battle window (300), the stage of every battle. A fight scene hands it the battle record; it lays out both
// sides with their names, levels and heads, plays the battle through its play manager, offers the speed and skip
// buttons, warns before an expedition battle when the heroes are weak, and at the end announces the result and
// opens the result window.

#include "ui/XMainWnd.h"
#include "world/battle/FightPlayMgr.h"
#include "world/battle/IFightReplay.h"
#include "world/battle/IPKFightSink.h"

#include <vector>

class XLabel;
class XViewbox;

/// The speed-up switch of battles, 0 or 1. It keeps its value from one battle to the next.
inline int g_bQuicken = 0;

/// Events that scripts and other windows may send to window 300.
namespace RingEvent {
enum Id : unsigned {
    Quicken = 64, ///< as the speed button
    Hold = 65,    ///< the end of the battle opens no result window
    ShowResult = 66,
};
}

class CRingWnd : public XMainWnd, public IPKFightSink, public IFightReplay {
public:
    enum Control { kQuicken = 1, kJump = 2, kWarning = 7 };
    /// The picture on each of the two buttons.
    static constexpr int kButtonPictureTag = 100;
    /// Window 301 shows a grade below this, window 310 the others.
    static constexpr int kFirstLostGrade = 6;
    static constexpr int kSpeechBubbleTag = 1130;

    CRingWnd();
    ~CRingWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    // IPKFightSink
    void OnRecv(Bytes record) override;
    void SetMapID(int mapId) override { m_mapId = mapId; }
    void OnFightPerOk() override;
    void OnFightEnd() override;

    /// Plays the battle again; the replay buttons of the result windows call this.
    void Repeat() override;
    /// Lets go of the play manager.
    void Release();

    /// Opens the prompt that asks the player to buy a VIP level.
    void PromptBuyVip();
    /// Lets a random field creature cry out for five seconds.
    void ShowSpeechBubble();

    int GetMapID() const { return m_mapId; }
    CFightPlayMgr* GetPlayMgr() const { return m_manager; }
    /// The database ids of the heroes that the lord has in its battle formation.
    const std::vector<int>& GetBattleHeroes() const { return m_heroes; }
    /// The label of the left or right side's name, once the battle is laid out.
    XLabel* SideName(int camp) const;
    XLabel* SideLevel(int camp) const;
    XViewbox* SideHead(int camp) const;

    /// The warning against weak heroes before an expedition battle; empty for none.
    std::string WarningText() const;

private:
    void CollectBattleHeroes();
    void ShowWarning();
    void LayOutSide(const CFightMatrix& side, int camp);
    void OnQuicken();
    void OnJump();
    void ApplySpeed();
    void OpenResultWnd();
    void PlayResultSound() const;

    engine::Ref<CFightPlayMgr> m_manager;
    int m_mapId = 0;
    engine::Ref<XViewbox> m_heads[2];
    engine::Ref<XLabel> m_names[2];
    engine::Ref<XLabel> m_levels[2];
    std::vector<int> m_heroes;
    bool m_hold = false;
};
