#pragma once

#include "ui/XMainWnd.h"

/// Plays a short flourish over the screen when something has succeeded, failed or risen a level (`AnimationEvent`).
class CAnimationWnd : public XMainWnd {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

private:
    void InitAnimate();
    /// `name` picks the title and the caption picture.
    engine::Ref<engine::Node> GetSuccessAction(std::string_view name);
    engine::Ref<engine::Node> LevelUp() const;
    void ActiveAction(engine::Ref<engine::Node> animation);
    void ResetShade() { m_busy = false; }

    engine::Action m_successOpening;
    engine::Action m_successGlow;
    engine::Action m_levelUpOpening;
    engine::Action m_levelUpBurst;
    engine::Ref<engine::Node> m_current;
    bool m_busy = false; ///< A finished task is never cut short.
};
