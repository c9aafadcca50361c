#include "benchmarks/Benchmark.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XLabelView.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// From the app's start to the first drawn frame of the login scene, which is the scene that it opens with.
void Launch(bench::Report& report)
{
    const Clock::time_point start = Clock::now();
    Player player;
    if (!player.Launch())
        return report.Fail("the client did not start");
    player.Step();
    engine::Director& director = engine::director();
    if (!director.runningScene() || !engine::display().draw(director.runningScene(), director.visibleSize()))
        return report.Fail("nothing was drawn");
    report.AtMost("launch to the first drawn login frame", MillisecondsSince(start), 1000, "ms");
    director.shutDown();
}

/// A chat message of a sender, a channel and forty characters of text, with a picture among them.
std::string ChatLine()
{
    return ToGbk("<msg><ch>世界</ch><S vip=\"3\">赵子龙</S><t fc=\"255,240,200\">今日黄昏时分在城东校场集合，"
                 "随我出征讨伐南蛮。</t><img>02</img><t>带足粮草与兵器，莫要迟到，违令者军法处置！</t>"
                 "<lk url=\"14?1=5\">点此报名</lk></msg>");
}

void ChatLayout(bench::Report& report)
{
    constexpr int kLines = 400;
    UiStage stage;
    const std::string markup = ChatLine();
    bench::Samples samples;
    for (int i = 0; i < kLines; ++i) {
        const auto line = XLabelView::Create();
        samples.Add(bench::Milliseconds([&] { line->FormatRichText(markup, 400); }));
        if (i == 0 && (line->children().size() < 5 || line->contentSize().height < 40))
            return report.Fail("the line is not laid out over several runs and lines");
    }
    report.AtMost("a chat line of 40 characters, median", samples.Median(), 2, "ms");
    report.AtMost("the same, 99th percentile", samples.P99(), 2, "ms");
}

const bench::Benchmark kLaunch("toolkit: launch to the login frame", Launch);
const bench::Benchmark kChat("toolkit: chat line layout", ChatLayout);

} // namespace
