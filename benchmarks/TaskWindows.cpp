/*
 * Measures the opening of three task windows and then the turning of the secretary's pages.
 * Hand-made answers are packed into buffers and given to the windows as events, so the contents
 * are the same in each run. Each window is opened and closed under measurement first; the
 * secretary is then opened once more and stays open while its pages turn. A failed opening ends
 * the benchmark early.
 */
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Properties.h"
#include "protocol/Secretary.h"
#include "ui/Windows.h"
#include "windows/city/SecretaryWnd.h"
#include "wndevents/Task.h"

namespace {

constexpr int kActivities = 13;

/// A veteran in its city, who opens the secretary with all its cards, the grant-task board and the goal task.
class TaskCity : public bench::WindowCity {
public:
    // The event's answer of 0 counts as a refusal, which the base class turns into a time of -1.
    double Open(unsigned id, unsigned event, const Buffer& answer)
    {
        return OpenAndDraw(id, [&](XWindow& window) { return window.OnEvent(event, WndArg(answer)) != 0; });
    }

    /// Runs a frame, and turns the secretary's pages whenever they rest: forward, then back from the last.
    void PageStep()
    {
        // Looked up afresh in each frame, so the step still runs when the window is not there.
        auto* secretary = FindWnd<CSecretaryWnd>(WndId::Secretary);
        if (secretary && !secretary->IsPageMoving()) {
            // The direction changes only at the two ends and is kept in between. With three pages
            // the walk is 0, 1, 2, 1, 0 and so on. With a single page the first test wins.
            if (secretary->CurrentPage() == secretary->PageCount() - 1)
                m_turn = PageTurn::Previous;
            else if (secretary->CurrentPage() == 0)
                m_turn = PageTurn::Next;
            secretary->TurnPage(m_turn);
        }
        // Runs whether or not a turn was begun, since a page that is moving needs frames to come
        // to rest.
        GetPlayer().Step();
    }

private:
    PageTurn m_turn = PageTurn::Next;
};

Buffer Day()
{
    SLivenessReport day{};
    day.liveness = 70;
    day.maxLiveness = 150;
    // Ids count from 1, while the second number goes round 0, 1, 2 and stays below the third, so
    // the cards do not all look the same.
    for (int index = 0; index < kActivities; ++index)
        day.activities[index] = {index + 1, index % 3, 3, 5};
    // The first number of each prize rises in steps of 20: 20, 40, 60 and so on.
    for (int prize = 0; prize < kLivenessPrizes; ++prize)
        day.prizes[prize] = {20 * (prize + 1),
                             {{en_ResType_Silver, 0, 5000},
                              {en_ResType_ArmyMerit, 0, 100},
                              {en_ResType_BlueGhost, 0, 20},
                              {en_ResType_ArmyOrder, 0, 5}}};
    return Pack(day);
}

Buffer Offer()
{
    std::vector<SGrantTaskOffered> tasks;
    for (int index = 0; index < kGrantTasksOffered; ++index) {
        // The braces zero the whole record, so the reward slots not set below stay empty.
        SGrantTaskOffered task{};
        task.id = 101 + index;
        task.name = FixedText<33>::Of("task");
        task.quality = index + 1;
        task.needed = 3;
        task.rewards[0] = {en_ResType_Silver, 0, 2000};
        task.rewards[1] = {en_ResType_Gold, 0, 10};
        tasks.push_back(task);
    }
    // The number goes into the buffer ahead of the tasks; its type is spelled out because the type
    // decides how many bytes are packed.
    return Pack(int32_t{20}, tasks);
}

void OpenWindows(bench::Report& report)
{
    TaskCity city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    // Draws the city once with no work of its own, so that the first window is not charged for the
    // city's pictures.
    bench::MeasureDrawnWork([] {});
    const Buffer day = Day();
    if (!bench::ReportOpenings(
            report, "236 secretary with thirteen cards",
            [&] { return city.Open(WndId::Secretary, SecretaryEvent::Liveness, day); },
            [&] { city.Close(WndId::Secretary); }))
        return;
    const Buffer offer = Offer();
    if (!bench::ReportOpenings(
            report, "120 grant-task board with four tasks",
            [&] { return city.Open(WndId::GrantTask, GrantTaskEvent::Offer, offer); },
            [&] { city.Close(WndId::GrantTask); }))
        return;
    if (!bench::ReportOpenings(
            report, "119 goal task", [&] { return city.OpenAndDraw(WndId::GoalTask); },
            [&] { city.Close(WndId::GoalTask); }))
        return;

    // The measured openings were each paired with a close, so the pages need a window of their own
    // here.
    if (city.Open(WndId::Secretary, SecretaryEvent::Liveness, day) < 0)
        return report.Fail("the secretary did not open");
    const bench::FrameTimes times = bench::MeasureFrames(200, [&] { city.PageStep(); });
    bench::ReportFrames(report, "236 secretary, turning its pages", times);
}

const bench::Benchmark kTaskWindows("city windows: 236 secretary, 120 grant-task board and 119 goal task", OpenWindows);

} // namespace
