/*
 * Measures how long the engine takes to draw a busy scene without the rest of the client. The
 * benchmark fills one scene with moving sprites that share a texture and with outlined labels,
 * hands it to the director and times its frames. The result is judged as a ratio to the cost of
 * the same quads drawn straight through SDL, so the limit does not hang on the speed of the
 * machine.
 */
#include "benchmarks/Frames.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <random>

namespace {

using namespace engine;

/// A disc with a soft edge, about the size of an icon.
Ref<Texture> MakeDisc()
{
    constexpr int kSide = 64;
    constexpr int kCentre = kSide / 2;
    Bitmap bitmap{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Positive within the circle and negative in the corners. The edge fades over four
            // pixels: at distance 30 this is 2, giving alpha 128, and from distance 28 inwards the
            // clamp holds it at 255.
            const float inside = kCentre - distance({x, y}, {kCentre, kCentre});
            bitmap.pixels.push_back(
                premultiplied({200, 60, 40, static_cast<uint8_t>(std::clamp(inside * 64, 0.f, 255.f))}));
        }
    }
    return make<Texture>("disc", std::move(bitmap));
}

void Run(bench::Report& report)
{
    // Left at its default seed, so each run scatters the things in the same way and the figures
    // can be compared.
    std::minstd_rand random;
    const auto anywhere = [&] { return Point{random() % 1024, random() % 640}; };
    const auto scene = make<Scene>();
    const Ref<Texture> disc = MakeDisc();
    for (int i = 0; i < 400; ++i) {
        const auto sprite = make<Sprite>(disc.get());
        sprite->setPosition(anywhere());
        sprite->runAction(repeatForever(sequence({moveTo(2, anywhere()), moveTo(2, anywhere())})));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 100; ++i) {
        const auto label = make<Label>("主公" + std::to_string(i) + "号", "SimHei", 20.f);
        label->setOutlineSize(1);
        label->setPosition(anywhere());
        scene->addChild(label);
    }
    director().replaceScene(scene);
    // This frame comes before the measured ones, which keeps the one-time cost of a new scene out
    // of their median.
    director().runFrame(0);

    const bench::FrameTimes times = bench::MeasureFrames(300);
    report.Note("400 moving sprites, 100 outlined labels: median frame", times.frame.Median(), "ms");
    report.Note("the same quads straight through SDL", times.floor.Median(), "ms");
    report.AtMost("frame over floor", times.TimesTheFloor(), 1.25, "x");
    director().shutDown();
}

const bench::Benchmark kBenchmark("engine: sprites and labels", Run);

} // namespace
