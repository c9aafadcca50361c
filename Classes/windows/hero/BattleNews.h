#pragma once

#include "ui/XMainWnd.h"

#include <array>
#include <optional>
#include <vector>

class ITollGate;
class ITollGatePart;

/// The battle news of a campaign battle (window 308): up to four gates side by side, each with its guard, name,
/// level, drops, challenges and resets left, and one button that attacks it or buys back its challenges.
class CBattleNews : public XMainWnd {
public:
    enum Control { kBackground = 1, kClose = 2, kFirstEntry = 16, kLastEntry = 19 };
    /// Of an entry.
    enum EntryControl {
        kPictureHolder = 1,
        kAction = 2,
        kDrops = 3,
        kName = 4,
        kLevel = 5,
        kHitsLeft = 6,
        kResets = 7
    };
    /// Of the picture holder.
    enum HolderControl { kPicture = 1 };
    static constexpr int kEntries = kLastEntry - kFirstEntry + 1;

    CBattleNews();

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The gate shown in entry 16 + index, -1 for none.
    int GetGateIn(int index) const { return m_gateIds[index]; }
    /// The goods shown in a drop cell of an entry, -1 for none.
    int GetDropIn(int index, int cell) const;

private:
    struct SBattleNewsEquip {
        int cell;
        int goodsId;
    };

    static ITollGatePart* Gates();
    void FillEntries();
    void ShowGate(int index, const ITollGate& gate);
    void ShowPicture(XWindow& holder, const ITollGate& gate);
    void ShowDrops(int index, const ITollGate& gate);
    void PlayEntry();
    void EnableEntries(bool enabled);

    void OnAction(int index);
    void OnBattle(int index);
    void OnReset(int index);
    void OnDrop(int index, int cell);
    void OnGateUpdated(int gateId);

    std::array<int, kEntries> m_gateIds;
    std::array<std::vector<SBattleNewsEquip>, kEntries> m_drops;
    std::array<bool, kEntries> m_buysReset{};
    std::optional<int> m_resetEntry;
};
