/*
 * Measures the opening of the yamen, the master's window and the defeated general's window. The
 * lord is first made a vassal on the server's side; then each row of a table pairs a window with
 * the event and the packed answer that fill it. The rows are opened and closed in turn, and the
 * first one that fails ends the benchmark.
 */
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Messages.h"
#include "protocol/Vassals.h"
#include "protocol/Yamen.h"
#include "server/lord/Vassals.h"
#include "ui/Windows.h"
#include "windows/city/FailmanWnd.h"
#include "wndevents/City.h"
#include "wndevents/Yamen.h"

namespace {

/// A veteran in its city, who opens the yamen with a full page and the windows of its master and of a vassal.
class YamenCity : public bench::WindowCity {
public:
    /// Builds the window and gives it its first answer, then runs a frame; the wall-clock time, or -1 when it failed.
    double Open(unsigned id, unsigned event, const Buffer& answer)
    {
        return OpenAndDraw(id, [&](XWindow& window) {
            // Only this kind of window takes a tag, and it has to be set before the event below
            // hands it the answer. The cast gives null for the others, which skip the step.
            if (auto* failman = dynamic_cast<CFailmanWnd*>(&window))
                failman->SetWndTag(0);
            return window.OnEvent(event, WndArg(answer)) != 0;
        });
    }

    // Changes the server's own record of the lord, so it needs a lord that has already entered the
    // city.
    void MakeVassal() { server::VassalageOf(GetLord(), true); }
};

Buffer FullPage()
{
    std::vector<SWantedContext> cards;
    // The cards differ so that they do not all share one picture and level: card 7 has level 3,
    // player 107 and picture 7384. Levels repeat after five cards and pictures after four.
    for (int index = 0; index < kWantedPerPage; ++index) {
        SWantedContext card{};
        card.redLevel = index % 5 + 1;
        card.playerId = 100 + index;
        card.name = FixedText<33>::Of("name");
        card.headImage = 7381 + index % 4;
        cards.push_back(card);
    }
    // The head goes before the cards in the buffer.
    return Pack(SWantedPageHead{0, 3}, cards);
}

Buffer Generals()
{
    SSubordinateSenceContext general{};
    general.generalId = 5;
    general.figureId = 3004;
    general.secondsLeft = 600;
    // The same record is packed twice, so the answer holds two generals.
    return Pack(general, general);
}

Buffer Master()
{
    SMasterSenceContext master{};
    master.masterId = 1;
    master.figureId = 3001;
    master.secondsLeft = 600;
    return Pack(master);
}

void OpenWindows(bench::Report& report)
{
    YamenCity city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    city.MakeVassal();
    // The city's own pictures are drawn here, before any window is timed.
    bench::MeasureDrawnWork([] {});
    struct Row {
        unsigned id;
        unsigned event;
        Buffer answer;
        const char* name;
    };
    const Row rows[] = {
        {WndId::Yamen, YamenEvent::WantedPage, FullPage(), "238 yamen with twelve cards"},
        {WndId::Master, MasterEvent::Master, Master(), "135 master"},
        {WndId::Failman, VassalEvent::Vassals, Generals(), "132 defeated general"},
    };
    // The lambdas take the row by reference, which holds because the table outlives the loop.
    for (const Row& row : rows) {
        if (!bench::ReportOpenings(
                report, row.name, [&] { return city.Open(row.id, row.event, row.answer); },
                [&] { city.Close(row.id); }))
            return;
    }
}

const bench::Benchmark kYamen("city windows: 238 yamen, 135 master and 132 defeated general", OpenWindows);

} // namespace
