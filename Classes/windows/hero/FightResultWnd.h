#pragma once

#include "ui/XMainWnd.h"
#include "world/battle/FightRecord.h"
#include "world/battle/IFightResultWnd.h"

/// The result of a won battle (window 301): its grade as stars, its prizes and prize goods, over a turning light
/// and fireworks; and the ways on: back, replay, and attacking the same gate again.
class CFightResultWnd : public XMainWnd, public IFightResultWnd {
public:
    enum Control { kBonus = 1, kBonusMark = 2, kPrizeMark = 3, kConfirm = 6, kReplay = 7, kAttackAgain = 8 };
    /// Where the grade stars stand, from the left.
    static constexpr int kMaxStars = 5;

    CFightResultWnd();

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    void SetResult(const SFightResult& result) override { m_result = result; }
    void ShowResult() override { RefreshShow(); }
    const SFightResult& GetResult() const { return m_result; }
    void RefreshShow();

    /// 5 stars for grade 1 down to 1 for grade 5; none for any other grade.
    static int StarsOf(int grade);
    /// The x of each of n prize goods cells.
    static std::vector<float> GoodsCellXs(int count);
    /// Whether the gate may be attacked again from here: from the gate map, not after a strategy, with room in the
    /// bag and an army order to spend.
    static bool CanAttackAgain();

private:
    void RefreshAttackAgain();
    void ShowPrizes();
    void ShowGoods();
    void PlayEntry();
    void AddLights();
    void FlyStarPieces();
    void FillStars();
    void LaunchFirework();

    void OnConfirm();
    void OnRepeat();
    void OnAttackAgain();

    SFightResult m_result;
};
