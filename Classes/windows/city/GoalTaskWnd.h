#pragma once

#include "ui/XMainWnd.h"

/// The goal task (window 119): the lord's current task with its progress and rewards, and a button that hands the
/// task to the scripts, which lead the lord to it or submit it once it is done.
class CGoalTaskWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kGuide = 2,
        kDescription = 3,
        kFirstReward = 4, ///< and 5
        kFirstCount = 10, ///< and 11
        kTitle = 15
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    int CurrentTask() const { return m_currentTask; }

    /// What the guide answers when the window is to close.
    static constexpr int kCloseWindow = 2;

private:
    void ShowTaskInfo();
    void ResetGuideButton();
    void OnTaskGuide();

    int32_t m_currentTask = 0;
};
