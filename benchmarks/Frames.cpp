/*
 * Times frames of the running scene and sets them against a floor, the same quads replayed through
 * bare SDL calls. Each measurement ends by reading a pixel back, so it includes the work the
 * renderer had queued. The floor is rebuilt from the display's last frame, so a frame must be
 * drawn before it can be replayed.
 */
#include "benchmarks/Frames.h"

#include <string>

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Texture.h"

namespace bench {
namespace {

using engine::director;
using engine::display;

/// Reading a pixel waits for everything that has been queued.
void WaitForPixels()
{
    display().pixelAt({});
}

// Draws the running scene and waits for it; false when the display could not draw.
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
        // Two triangles for each quad of four vertices: the second quad, with corners 4 to 7, gets
        // 4, 5, 6 and 4, 6, 7.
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
            // The vertex pointer moves to the batch while the indices start again at 0, so one
            // index list serves all batches. A batch of 2 quads from quad 3 starts at vertex 12
            // and uses 8 vertices and the first 12 indices.
            SDL_RenderGeometry(renderer, call.texture, &m_vertices[static_cast<size_t>(call.firstQuad) * 4],
                               call.quadCount * 4, m_indices.data(), call.quadCount * 6);
        }
        // The clip is renderer state and would otherwise outlast the replay.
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
    // Without a device the samples stay empty and no step is run.
    if (!Draw())
        return times;
    for (int i = 0; i < count; ++i) {
        const double logic = Milliseconds(step ? step : [] { director().runFrame(1 / kFramesPerSecond); });
        times.logic.Add(logic);
        // The sum of two timings: 3 ms of logic and 5 ms of drawing make a frame of 8 ms.
        times.frame.Add(logic + Milliseconds(Draw));
        // Built before the clock starts, so that copying vertices and looking up textures are not
        // charged to the floor.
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
    // The work has been done even when the drawing failed and the answer is -1.
    return drawn ? ms : -1;
}

bool ReportOpenings(Report& report, std::string_view what, const std::function<double()>& open,
                    const std::function<void()>& close, std::optional<double> firstLimit)
{
    const std::string prefix = what.empty() ? "" : std::string(what) + ": ";
    // This must be the first opening in the run, as it stands for the one whose pictures are not
    // yet cached.
    const double first = open();
    if (first < 0) {
        report.Fail(prefix + "the window did not open");
        return false;
    }
    close();
    Samples again;
    for (int i = 0; i < 10; ++i) {
        again.Add(open());
        close();
    }
    if (firstLimit)
        report.AtMost(prefix + "first opening and its frame", first, *firstLimit, "ms");
    else
        report.Note(prefix + "first opening and its frame", first, "ms");
    report.AtMost(prefix + "later opening and its frame, slowest", again.Max(), kFrameMilliseconds, "ms");
    return true;
}

} // namespace bench
