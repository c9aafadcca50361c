#include "benchmarks/Frames.h"

#include <fmt/core.h>

#include <string>

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Texture.h"

namespace bench {
namespace {

using engine::director;
using engine::display;

/// Frames of a window standing open: a second.
constexpr int kStandingFrames = 45;

std::string Named(std::string_view what, std::string_view figure)
{
    return what.empty() ? std::string(figure) : std::string(what) + ": " + std::string(figure);
}

/// Reading a pixel waits for everything that has been queued.
void WaitForPixels()
{
    display().pixelAt({});
}

bool Draw()
{
    const bool drawn = display().draw(director().runningScene(), director().visibleSize());
    WaitForPixels();
    return drawn;
}

/// A frame as the bare SDL calls that draw it, with all their arguments worked out.
class Floor {
public:
    explicit Floor(const engine::DrawList& list)
    {
        for (const auto& [position, color, uv] : list.vertices)
            m_vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        for (int corner = 0; corner < std::ssize(m_vertices); corner += 4)
            m_indices.insert(m_indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        for (const engine::Batch& batch : list.batches)
            m_calls.push_back({batch.texture ? display().nativeTexture(*batch.texture) : nullptr,
                               engine::toSdl(batch.blend), batch.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
                               engine::toSdl(batch.clip), batch.firstQuad, batch.quadCount});
    }

    void Replay(SDL_Renderer* renderer) const
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Call& call : m_calls) {
            if (call.texture)
                engine::setFilterAndBlend(renderer, call.texture, call.filter, call.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, call.blend);
            SDL_RenderSetClipRect(renderer, &call.clip);
            SDL_RenderGeometry(renderer, call.texture, &m_vertices[static_cast<size_t>(call.firstQuad) * 4],
                               call.quadCount * 4, m_indices.data(), call.quadCount * 6);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        WaitForPixels();
    }

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_ScaleMode filter;
        SDL_Rect clip;
        int firstQuad;
        int quadCount;
    };

    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Call> m_calls;
};

} // namespace

FrameTimes MeasureFrames(int count, const std::function<void()>& step)
{
    FrameTimes times;
    if (!Draw())
        return times;
    for (int i = 0; i < count; ++i) {
        const double logic = Milliseconds(step ? step : [] { director().runFrame(1 / kFramesPerSecond); });
        times.logic.Add(logic);
        times.frame.Add(logic + Milliseconds(Draw));
        const Floor floor(display().lastFrame());
        times.floor.Add(Milliseconds([&] { floor.Replay(display().nativeRenderer()); }));
    }
    return times;
}

double MeasureDrawnWork(const std::function<void()>& work)
{
    bool drawn = false;
    const double ms = Milliseconds([&] {
        work();
        drawn = Draw();
    });
    return drawn ? ms : -1;
}

void ReportFrames(Report& report, std::string_view what, const FrameTimes& times, const FrameLimits& limits)
{
    if (times.frame.values.empty())
        return report.Fail(Named(what, "nothing was drawn"));
    const auto judge = [&](std::string_view figure, double measured, const std::optional<double>& limit) {
        if (limit)
            report.AtMost(Named(what, figure), measured, *limit, "ms");
        else
            report.Note(Named(what, figure), measured, "ms");
    };
    judge("drawn frame, 99th percentile", times.frame.P99(), limits.frame);
    report.Note(Named(what, "drawn frame, median"), times.frame.Median(), "ms");
    judge("work without drawing, median", times.logic.Median(), limits.work);
    ReportFloor(report, what, times);
}

void ReportFloor(Report& report, std::string_view what, const FrameTimes& times)
{
    if (times.frame.values.empty())
        return report.Fail(Named(what, "nothing was drawn"));
    report.AtMost(Named(what, fmt::format("frame over its floor, {:.2f} / {:.2f} ms", times.frame.Median(),
                                          times.floor.Median())),
                  times.TimesTheFloor(), kMostTimesTheFloor, "x");
}

bool ReportOpenings(Report& report, std::string_view what, const std::function<double()>& open,
                    const std::function<void()>& close, std::optional<double> firstLimit)
{
    const double first = open();
    if (first < 0) {
        report.Fail(Named(what, "the window did not open"));
        return false;
    }
    close();
    Samples again;
    for (int i = 0; i < 10; ++i) {
        again.Add(open());
        close();
    }
    if (firstLimit)
        report.AtMost(Named(what, "first opening and its frame"), first, *firstLimit, "ms");
    else
        report.Note(Named(what, "first opening and its frame"), first, "ms");
    report.AtMost(Named(what, "later opening and its frame, slowest"), again.Max(), kFrameMilliseconds, "ms");

    if (open() < 0) {
        report.Fail(Named(what, "the window did not open again"));
        return false;
    }
    const FrameTimes standing = MeasureFrames(kStandingFrames);
    close();
    ReportFloor(report, Named(what, "standing open"), standing);
    return true;
}

} // namespace bench
