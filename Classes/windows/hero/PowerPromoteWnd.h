#pragma once

#include "engine/Sprite.h"
#include "ui/XMainWnd.h"
#include "world/battle/FightRecord.h"
#include "world/battle/IFightResultWnd.h"

/// The result of a lost battle (window 310): a swaying title under rain and lightning, what was won all the same,
/// and the ways on: back, replay, attack again, and the scripts' advice on growing stronger.
class CPowerPromoteWnd : public XMainWnd, public IFightResultWnd {
public:
    enum Control { kPrizeMark = 1, kConfirm = 6, kReplay = 7, kAttackAgain = 8, kGrowStronger = 9 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    void SetResult(const SFightResult& result) override { m_result = result; }
    void ShowResult() override { ShowPrizeInfo(); }
    const SFightResult& GetResult() const { return m_result; }
    void ShowPrizeInfo();

private:
    void PlayFail();
    void Flash(int fromX, int toX);

    void OnConfirm();
    void OnRepeat();
    void OnAttackAgain();
    /// The scripts' advice on growing stronger.
    void OnPowful();

    SFightResult m_result;
    engine::Ref<engine::Sprite> m_lightning;
    engine::Ref<engine::Animation> m_flash;
};
