#pragma once

#include "IColdTimePart.h"
#include "protocol/Arena.h"
#include "ui/XMainWnd.h"

#include <array>
#include <map>

class IEvent;

/// The arena (window 305): the player's rank and record, up to four opponents above him to challenge, the fights
/// left for the day, the rest between fights, and the ways to the hero ranking and the daily award.
class CArenaWnd : public XMainWnd, public IColdTimeObserver {
public:
    enum Control {
        kClose = 1,
        kBattle = 2,
        kAward = 3,
        kHeroes = 4,
        kHead = 5,
        kName = 6,
        kLevel = 7,
        kRank = 8,
        kRepute = 9,
        kWins = 10,
        kFightsLeft = 11,
        kCoolDown = 12,
        kVip = 13,
        kFirstOpponent = 14, ///< 14 to 17, made when the list comes
    };
    /// In an opponent's node.
    enum OpponentControl { kCover = 1 };

    ~CArenaWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnStart(unsigned coldId, int timeLeft) override;

    /// Challenges the selected opponent; `bought` when the player has agreed to pay for the fight.
    void Battle(int bought);

    int Rank() const { return m_rank; }
    const std::map<int, SArenaAttackList>& Opponents() const { return m_opponents; }
    const std::array<SArenaAwardInfo, Arena::kAwards>& Awards() const { return m_awards; }
    /// The tag of the selected opponent's node, or 0.
    int Selected() const { return m_selected; }
    /// Fights allowed less fights used, never below 0.
    static int FightsLeft();

private:
    int OnOpponents(Bytes payload);
    void OnAward(Bytes payload);
    void OnLordChanged(const IEvent& event);
    void ClearOpponents();
    void MakeOpponent(int index, const SArenaAttackList& entry);
    void Select(int tag);
    void FillPlayer();
    void ReadLastDayRanking();
    void AddFire();
    void OnClose();
    void OpenHeroes();
    void OpenAward();
    void StopWatchingCoolDown();

    int m_rank = -1;
    std::map<int, SArenaAttackList> m_opponents;
    std::array<SArenaAwardInfo, Arena::kAwards> m_awards{};
    int m_selected = 0;
    int m_lastDayRank = 0;
    bool m_watching = false;
};
