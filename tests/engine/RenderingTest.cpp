/*
 * Draws small scenes and compares pixels, and in places the recorded batches and vertices, with
 * values worked out by hand. It covers blending, clips, covers that hide what lies beneath, and
 * nodes that build their own shapes, such as stretched panels, progress bars, turning pages and
 * particles. Nodes placed later lie on top of earlier ones. Changes to a node and time run by the
 * director show in the pixels after the next Draw, and the test of covers also depends on what was
 * learned in the frame before.
 */
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/ParticleEmitter.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/ScaleNine.h"
#include "engine/Shapes.h"
#include "tests/engine/DrawingFixture.h"

namespace engine {
namespace {

using namespace colors;

class Rendering : public DrawingFixture {
protected:
    /// Red and green over blue and white.
    static Ref<Texture> Quarters(int side)
    {
        return make<Texture>("quarters", Pixels(side, side, [&](int x, int y) {
                                 return y < side / 2 ? (x < side / 2 ? kRed : kGreen) : (x < side / 2 ? kBlue : kWhite);
                             }));
    }
};

TEST_F(Rendering, BlendsByEachFunction)
{
    const struct {
        Blend blend;
        Color expected;
    } kCases[] = {
        {blends::kNormal, {100, 0, 50}},
        {{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha}, {100, 0, 50}},
        {blends::kAdditive, {100, 0, 100}},
        {blends::kErase, {0, 0, 50}},
    };
    Place(make<ColorLayer>(Color{0, 0, 100}));
    auto& sprite = Place(make<Sprite>(Quarters(16).get()));
    // The point (12, 4) lies in the white quarter, so the sprite counts as (200, 0, 0) at 128/255,
    // about one half. Over blue 100, normal blending gives 100 red and 50 blue, additive keeps the
    // full 100 blue, and erasing halves the blue without adding red.
    sprite.setColor({200, 0, 0});
    sprite.setOpacity(128);
    for (const auto& [blend, expected] : kCases) {
        sprite.setBlend(blend);
        Draw();
        EXPECT_THAT(At(12, 4), LooksLike(expected));
    }
}

TEST_F(Rendering, ClipsNestAndEndWithTheirNode)
{
    auto& outer = Place(make<ClipNode>(Size{100, 100}), {10, 10});
    // In the scene the first inner clip spans (60, 60) to (160, 80), and the outer one cuts it at
    // x = 110. The second starts at (160, 160), wholly outside the outer clip, and must draw
    // nothing.
    for (const Point corner : {Point{50, 50}, Point{150, 150}}) {
        const auto inner = make<ClipNode>(Size{100, 20});
        inner->setPosition(corner);
        inner->addChild(make<ColorLayer>(kRed));
        outer.addChild(inner);
    }
    // Lies outside both clips, so it shows only if their clipping has ended with them.
    Place(make<ColorLayer>(kGreen, Size{10, 10}), {200, 0});
    Draw();
    EXPECT_THAT(At(60, 60), LooksLike(kRed));
    EXPECT_THAT(At(109, 79), LooksLike(kRed));
    for (const Point outside : {Point{59, 60}, Point{110, 70}, Point{70, 80}, Point{170, 170}})
        EXPECT_THAT(display().pixelAt(outside), LooksLike(kBlack));
    EXPECT_THAT(At(205, 5), LooksLike(kGreen));
}

TEST_F(Rendering, RenderTextureKeepsWhatWasDrawnUprightAndNeedsNoDeviceUntilShown)
{
    Place(make<ColorLayer>(kWhite));
    const auto veil = make<RenderTexture>(kArea, Color{0, 0, 0, 128});
    const auto hole = make<ColorLayer>(kBlack, Size{40, 40});
    hole->setBlend(blends::kErase);
    hole->setPosition({20, 20});
    veil->render(*hole);
    // Moving the hole after it was rendered must change nothing, so (110, 110) stays veiled.
    hole->setPosition({100, 100});
    Place(make<Sprite>(veil->texture()));
    EXPECT_EQ(display().nativeRenderer(), nullptr);

    Draw();
    EXPECT_THAT(At(30, 30), LooksLike(kWhite));
    // Row 225 mirrors row 30 in an area 256 high, so a texture kept upside down would show the
    // hole here. White under black at 128/255 leaves 127.
    EXPECT_THAT(At(30, 225), LooksLike(Color{127, 127, 127}));
    EXPECT_THAT(At(110, 110), LooksLike(Color{127, 127, 127}));
}

TEST_F(Rendering, LargePictureLooksTheSameWithItsClearPartLeftOut)
{
    // From the top: a clear half, a translucent band, and opaque ground that is red on the left.
    const auto hills =
        make<Texture>("hills", Pixels(256, 256, [](int x, int y) {
                          return y < 128 ? kClear : y < 150 ? Color{0, 0, 0, 128} : x < 100 ? kRed : kGreen;
                      }));
    Place(make<ColorLayer>(kWhite));
    auto& sprite = Place(make<Sprite>(hills.get()));
    Draw();
    // The last clear row of the picture, 127 from the top, is at y = 255 - 127 = 128.
    EXPECT_THAT(At(10, 128), LooksLike(kWhite));
    EXPECT_THAT(At(10, 127), LooksLike(Color{127, 127, 127}));
    EXPECT_THAT(At(99, 0), LooksLike(kRed));
    EXPECT_THAT(At(100, 105), LooksLike(kGreen));
    const auto& vertices = display().lastFrame().vertices;
    // The first four vertices belong to the white layer. Vertex y counts downwards, so the others
    // have to stay out of the clear upper half; 96 instead of 128 allows the cut some slack.
    EXPECT_TRUE(std::all_of(vertices.begin() + 4, vertices.end(), [](const Vertex& v) { return v.position.y >= 96; }));

    sprite.setFlipX(true);
    sprite.setFlipY(true);
    sprite.setScaleX(0.5);
    Draw();
    EXPECT_THAT(At(120, 250), LooksLike(kRed));
    EXPECT_THAT(At(10, 250), LooksLike(kGreen));
    EXPECT_THAT(At(10, 10), LooksLike(kWhite));
}

TEST_F(Rendering, RecordsOneBatchForOneTextureAndNothingThatCannotBeSeen)
{
    const auto quadsPerBatch = [&] {
        Renderer renderer(kArea, {{}, kArea});
        m_scene->visit(renderer, {});
        std::vector<int> counts;
        for (const Batch& batch : renderer.finish().batches)
            counts.push_back(batch.quadCount);
        return counts;
    };
    const Ref<Texture> texture = Quarters(16);
    // At -16 and 256 the sprites, 16 wide, touch the area from outside and must not be recorded,
    // which leaves three.
    for (const int x : {-16, -8, 100, 250, 256})
        Place(make<Sprite>(texture.get()), {x, 0});
    EXPECT_THAT(quadsPerBatch(), testing::ElementsAre(3));

    auto& cover = Place(make<Sprite>(Quarters(256).get()));
    EXPECT_THAT(quadsPerBatch(), testing::ElementsAre(1));
    // One step below opaque is enough for the sprites beneath to count again, in a batch of their
    // own because the textures differ.
    cover.setOpacity(254);
    EXPECT_THAT(quadsPerBatch(), testing::ElementsAre(3, 1));
}

TEST_F(Rendering, WhatACoverHidesIsLeftOutUntilItCoversNoMore)
{
    // Counts its drawing.
    class Counted : public ColorLayer {
    public:
        using ColorLayer::ColorLayer;
        void draw(Renderer& renderer, const Transform& world) override
        {
            ++draws;
            ColorLayer::draw(renderer, world);
        }
        int draws = 0;
    };
    auto& below = Place(make<Counted>(kRed, kArea));
    auto& cover = Place(make<Counted>(kBlue, kArea));
    Place(make<ColorLayer>(kGreen, Size{10, 10}));
    const auto frame = [&] {
        below.draws = 0;
        cover.draws = 0;
        Draw();
        return std::make_tuple(below.draws, cover.draws, display().lastFrame().vertices.size() / 4);
    };

    // Three layers give two quads: blue fills the area, so the red quad recorded before it is
    // dropped. In the next frame red is not even asked to draw.
    EXPECT_EQ(frame(), std::make_tuple(1, 1, 2u)) << "learns the cover";
    EXPECT_EQ(frame(), std::make_tuple(0, 1, 2u));
    EXPECT_THAT(At(128, 128), LooksLike(kBlue));
    EXPECT_THAT(At(5, 5), LooksLike(kGreen));

    // A cover that no longer covers has the frame drawn again, whole, and is forgotten.
    cover.setOpacity(128);
    // The first pass starts at the remembered cover and finds it translucent; the second starts
    // from the bottom. That makes one draw below, two of the cover, and the three quads of the
    // second pass.
    EXPECT_EQ(frame(), std::make_tuple(1, 2, 3u));
    EXPECT_THAT(At(128, 128), LooksLike(Color{127, 0, 128}));
    EXPECT_EQ(frame(), std::make_tuple(1, 1, 3u));

    cover.setOpacity(255);
    frame();
    cover.setVisible(false);
    EXPECT_EQ(frame(), std::make_tuple(1, 0, 2u));
    EXPECT_THAT(At(128, 128), LooksLike(kRed));

    // A later cover is learned while the earlier one still leaves out what lies below it.
    cover.setVisible(true);
    frame();
    auto& top = Place(make<Counted>(kWhite, kArea));
    // Blue is still the remembered cover, so red is skipped and blue drawn once. The white quad
    // then drops what was recorded before it and remains alone.
    EXPECT_EQ(frame(), std::make_tuple(0, 1, 1u));
    EXPECT_EQ(top.draws, 1);
    EXPECT_EQ(m_scene->lastToCoverScreen(), &top);
    EXPECT_THAT(At(5, 5), LooksLike(kWhite));
}

TEST_F(Rendering, ScaleNineKeepsItsBorderThinAndClosed)
{
    // The border takes 4 of 12 pixels on each side and has to keep that width at 200 by 100, so
    // red ends at x = 3 and begins again at 196.
    const auto framed = make<Texture>(
        "framed", Pixels(12, 12, [](int x, int y) { return x < 4 || x >= 8 || y < 4 || y >= 8 ? kRed : kGreen; }));
    auto& panel = Place(make<ScaleNine>(*make<SpriteFrame>(framed, framed->bounds())));
    panel.setContentSize({200, 100});
    Draw();
    for (const Point border : {Point{3, 50}, Point{196, 50}, Point{100, 3}, Point{199, 99}})
        EXPECT_THAT(display().pixelAt(border), LooksLike(kRed));
    EXPECT_THAT(At(4, 4), LooksLike(kGreen));
    EXPECT_THAT(At(195, 95), LooksLike(kGreen));

    // Between pixels, the corners that are moved onto pixels must still meet the sides that are stretched.
    panel.setPosition({0.5, 0.5});
    Draw();
    for (int along = 2; along < 98; ++along) {
        EXPECT_THAT(At(2, along), LooksLike(kRed));
        EXPECT_THAT(At(100 + along, 2), LooksLike(kRed));
    }
}

TEST_F(Rendering, ProgressBarShrinksTowardsItsMidpoint)
{
    auto& bar = Place(make<ProgressTimer>(make<Sprite>(Quarters(80).get())));
    bar.setMidpoint({0, 0});
    bar.setChangeRate({0, 1});
    bar.runAction(progressFromTo(1, 100, 0));
    // After a quarter of the second 75 percent is left: 60 of 80 points, measured up from the
    // midpoint at the bottom. The change rate of 0 across keeps the full width.
    director().runFrame(0.25);
    Draw();
    EXPECT_THAT(At(5, 38), LooksLike(kBlue));
    EXPECT_THAT(At(75, 58), LooksLike(kGreen));
    EXPECT_THAT(At(75, 61), LooksLike(kBlack));
}

TEST_F(Rendering, PageTurnUncoversTheScreenFromTheRight)
{
    Place(make<ColorLayer>(kYellow));
    auto& page = Place(make<Page>());
    const auto picture = make<Sprite>(Quarters(256).get());
    picture->setPosition(kArea.center());
    page.addChild(picture);
    page.runAction(pageTurn(1, 15, 10));
    director().runFrame(0.25);
    Draw();
    EXPECT_THAT(At(10, 245), LooksLike(kRed));
    EXPECT_THAT(At(250, 5), LooksLike(kYellow));
    // 0.25 + 0.74 = 0.99 stops just short of the end, so the yellow comes from the turning and not
    // from a finished action.
    director().runFrame(0.74f);
    Draw();
    EXPECT_THAT(At(10, 245), LooksLike(kYellow));
}

TEST_F(Rendering, FitsTheAreaIntoAWiderWindowAndSavesIt)
{
    // The area of 256 by 256 is enlarged by 512 / 256 = 2, which leaves (712 - 512) / 2 = 100
    // pixels on either side. Window points count y from the top, so (120, 472) becomes (20 / 2, 40
    // / 2) = (10, 20).
    display().setOffscreenSize({712, 512});
    Place(make<ColorLayer>(kRed));
    // (40, 40) lies on the side that closing the shape adds; (50, 30) is inside and must stay
    // unfilled.
    Place(make<Polyline>(std::vector<Point>{{20, 20}, {60, 20}, {60, 60}}, Polyline::Shape::Closed, 4.f));
    Draw();
    EXPECT_THAT(At(40, 40), LooksLike(kWhite));
    EXPECT_THAT(At(50, 30), LooksLike(kRed));
    EXPECT_EQ(display().toVisible({100 + 20, 512 - 40}), Point(10, 20));

    ASSERT_TRUE(display().saveScreenshot(m_assets.Folder() + "/shot.png"));
    const Ref<Sprite> shot = Sprite::fromFile("shot.png");
    ASSERT_EQ(shot->contentSize(), Size(712, 512));
    m_scene->removeAllChildren();
    Place(shot);
    Draw();
    EXPECT_THAT(At(98, 5), LooksLike(kBlack));
    EXPECT_THAT(At(102, 5), LooksLike(kRed));
    EXPECT_FALSE(display().saveScreenshot(m_assets.Folder() + "/nowhere/shot.png"));
}

TEST_F(Rendering, ParticlesFallBehindTheirEmitterAndRunOut)
{
    ParticleSettings settings;
    // One frame of 0.02 seconds yields 1000 x 0.02 = 20 particles, the maximum, so the whole
    // supply leaves at x = 50 before the emitter moves.
    settings.emissionRate = 1000;
    settings.maxParticles = 20;
    settings.duration = 0.1f;
    settings.gravity = {0, -400};
    settings.endColor = settings.startColor;
    auto& emitter = Place(make<ParticleEmitter>(Quarters(4), settings), {50, 200});
    emitter.setRemovesItself(true);
    const auto run = [](int frames) {
        while (frames-- > 0)
            director().runFrame(0.02f);
    };
    run(1);
    emitter.setPositionX(200);
    run(25);
    EXPECT_EQ(emitter.particleCount(), 20);
    EXPECT_FALSE(emitter.isEmitting());
    Draw();
    // Half a second under a gravity of 400 is a fall of about 400 x 0.25 / 2 = 50 points. This
    // point is to the right of and below the particles' middle, in the white quarter of their
    // picture.
    EXPECT_THAT(At(62, 138), LooksLike(kWhite));
    EXPECT_THAT(At(50, 200), LooksLike(kBlack));
    run(27);
    EXPECT_TRUE(m_scene->children().empty());
}

} // namespace
} // namespace engine
