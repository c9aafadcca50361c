/*
 * Counts a number of seconds down on a one-second schedule and shows the rest as text. SetLeftTime
 * starts or stops the schedule, UpdateTime takes one second off, and ShowTime writes what TimeText
 * makes of the rest.
 */
#include "ui/widgets/XTimerLabel.h"

#include "core/text/Format.h"

namespace {

constexpr std::string_view kCountDown = "count down";

std::string TimeText(int total, int showType)
{
    // The days are split off first, so 93784 gives 1, 2, 3 and 4. The clock forms below divide the
    // total again, which lets their leading part grow past 24 or 60.
    const int days = total / 86400;
    const int hours = total / 3600 % 24;
    const int minutes = total / 60 % 60;
    const int seconds = total % 60;
    switch (showType) {
    case ShowTimeType::Full:
        return Format("%d天%d小时%d分钟%d秒", days, hours, minutes, seconds);
    case ShowTimeType::LargestUnit:
        if (days > 0)
            return Format("%d天", days);
        if (hours > 0)
            return Format("%d小时", hours);
        return minutes > 0 ? Format("%d分钟", minutes) : Format("%d秒", seconds);
    case ShowTimeType::Hours:
        return Format("%02d:%02d:%02d", total / 3600, minutes, seconds);
    case ShowTimeType::Minutes:
        return Format("%02d:%02d", total / 60, seconds);
    default:
        return {};
    }
}

} // namespace

XTimerLabel::XTimerLabel()
{
    // Each second's text is shown once.
    if (engine::Label* label = GetTrueTypeLabel())
        label->setChangesOften(true);
}

void XTimerLabel::SetLeftTime(int seconds)
{
    if (seconds < 0)
        return unschedule(kCountDown);
    m_secondsLeft = seconds;
    // The running schedule keeps its beat. Its next step takes one off before showing, so 10 set
    // during a run first reads as 9.
    if (isScheduled(kCountDown))
        return;
    ShowTime();
    schedule(kCountDown, 1, [this] { UpdateTime(); });
}

void XTimerLabel::UpdateTime()
{
    // The schedule goes on at zero, and a later SetLeftTime is picked up by it.
    m_secondsLeft = std::max(m_secondsLeft - 1, 0);
    ShowTime();
}

void XTimerLabel::ShowTime()
{
    setUtf8String(TimeText(m_secondsLeft, m_showType));
}
