#pragma once

#include "ui/widgets/XLabel.h"

/// How a count-down reads. Any other number shows nothing.
namespace ShowTimeType {
enum : int {
    Full = 0,        ///< 1天2小时3分钟4秒
    LargestUnit = 1, ///< 1天
    Hours = 2,       ///< 26:03:04
    Minutes = 3,     ///< 1563:04
};
}

/// A label that counts seconds down to zero, and stays there.
class XTimerLabel : public XLabel {
public:
    XTimerLabel();
    static engine::Ref<XTimerLabel> Create() { return engine::make<XTimerLabel>(); }

    WndType GetWindowType() const override { return WndType::TimerLabel; }

    /// Starts the count-down; one that is running shows the new value at its next step. A negative value stops it.
    void SetLeftTime(int seconds);
    int GetLeftTime() const { return m_secondsLeft; }
    void SetShowTimeType(int type) { m_showType = type; }

private:
    void UpdateTime();
    void ShowTime();

    int m_secondsLeft = 0;
    int m_showType = ShowTimeType::Full;
};
