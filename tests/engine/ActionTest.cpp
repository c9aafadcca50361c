/*
 * Runs actions on nodes of a test stage and compares position, looks or trace after a known number
 * of frames. A frame of Play lasts a quarter of a second unless a length is given, so a one-second
 * action is halfway after Play(2) and done after two more. Note gives a callback that adds its
 * word to the trace, and TakeTrace returns the trace and empties it.
 */
#include "engine/Actions.h"
#include "tests/engine/Stage.h"

using namespace engine;

namespace {

using Actions = Stage;

TEST_F(Actions, PathsPassThroughTheirPoints)
{
    // Each path starts at {10, 20}. The single jump of height 30 is at its peak halfway, {60, 50},
    // while two jumps touch down there, {60, 20}. The sequence spends 0.4 s on its first move, is
    // placed at {0, 0}, and by 0.5 s has done 0.1 of the 0.6 s upwards, a sixth of 60, so {0, 10}.
    // easeIn with 2 squares the half to a quarter: 10 + 25 = 35.
    const struct {
        const char* name;
        Action action;
        Point halfway;
        Point end;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 20}), {60, 20}, {110, 20}},
        {"moveBy", moveBy(1, {100, 0}), {60, 20}, {110, 20}},
        {"jumpBy", jumpBy(1, {100, 0}, 30, 1), {60, 50}, {110, 20}},
        {"jumpTo", jumpTo(1, {110, 20}, 30, 2), {60, 20}, {110, 20}},
        {"bezierBy", bezierBy(1, {0, 40}, {100, 40}, {100, 0}), {60, 50}, {110, 20}},
        {"bezierTo", bezierTo(1, {10, 60}, {110, 60}, {110, 20}), {60, 50}, {110, 20}},
        {"splineTo", splineTo(1, {{0, 0}, {0, 80}, {80, 80}, {80, 0}}, 0), {40, 90}, {80, 0}},
        {"splineBy", splineBy(1, {{0, 0}, {5, 70}, {9, 9}}, 0.5f), {15, 90}, {19, 29}},
        {"no points", splineTo(1, {}, 0), {10, 20}, {10, 20}},
        {"sequence", sequence({moveBy(0.4f, {8, 0}), place({0, 0}), moveBy(0.6f, {0, 60})}), {0, 10}, {0, 60}},
        {"repeat", repeat(moveBy(0.1f, {1, 0}), 10), {15, 20}, {20, 20}},
        {"spawn", spawn({moveBy(0.3f, {5, 0}), delay(1)}), {15, 20}, {15, 20}},
        {"easeIn", easeIn(moveBy(1, {100, 0}), 2), {35, 20}, {110, 20}},
        {"back overshoots", easeBackOut(moveBy(1, {100, 0})), {118.77, 20}, {110, 20}},
        {"back winds up", easeBackIn(moveBy(1, {100, 0})), {1.23, 20}, {110, 20}},
        {"elastic", easeElasticOut(moveBy(1, {100, 0})), {111.56, 20}, {110, 20}},
    };
    for (const auto& [name, action, halfway, end] : cases) {
        SCOPED_TRACE(name);
        Node* node = Add();
        node->setPosition({10, 20});
        node->runAction(action);
        Play(2);
        EXPECT_LT(distance(node->position(), halfway), 0.01);
        // A finished action has to leave the node's list by itself: one is counted at half time,
        // none at the end.
        EXPECT_EQ(node->runningActionCount(), 1);
        Play(2);
        EXPECT_EQ(node->position(), end);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(Actions, LooksChangeTogether)
{
    Node* node = Add();
    node->setRotation(350);
    node->setScale(2);
    float value = 0;
    node->runAction(spawn({rotateTo(1, 30), scaleBy(1, 2, 0), easeBackOut(fadeIn(1)), tintTo(1, {55, 255, 55}),
                           blink(1, 1), tween(1, 8, 4, [&](float now) { value = now; })}));
    // Halfway, the turn from 350 to 30 has taken the short way of 40 degrees and stands at 370,
    // which reads as 10. Scale 2 is heading for 4 and 0, so it is 3 and 1. The eased fade
    // overshoots its end, and opacity must stop at 255 instead of wrapping round.
    Play(2);
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(Point(node->scaleX(), node->scaleY()), Point(3, 1));
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->color(), (Color{155, 255, 155}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(value, 6);
    Play(2);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, EveryCallRunsOnceHoweverTheFramesFall)
{
    const Action action = sequence({call(Note("a")), repeat(sequence({delay(0.1f), call(Note("b"))}), 3),
                                    spawn({call(Note("c")), delay(0.7f)}), sequence({}), repeat(hide(), 0), delay(-1),
                                    easeElasticOut(sequence({delay(1), call(Note("d"))})), call(Note("e"))});
    // The parts add up to 0.3 + 0.7 + 1 = 2 s, as the empty sequence, the repeat of zero times and
    // the negative delay take no time. Two seconds are played as one frame, as 7 and as 90. The
    // elastic easing swings past its end and back, yet "d" may be heard just once.
    for (const int frames : {1, 7, 90}) {
        Add()->runAction(action);
        Play(frames, 2.f / static_cast<float>(frames));
        EXPECT_EQ(TakeTrace(), "a b b b c d e ") << frames;
    }
}

TEST_F(Actions, RepeatingForEverNeitherDriftsNorHangs)
{
    int rounds = 0;
    int frames = 0;
    Add()->runAction(sequence({delay(1), repeatForever(sequence({delay(0.1f), call([&] { ++rounds; })}))}));
    Add()->runAction(repeatForever(call([&] { ++frames; })));
    // 45 frames make 11.25 s. Less the first second, 10.25 s hold 102 full rounds of 0.1 s,
    // provided that each round hands its leftover time to the next. The bare call takes no time at
    // all, so it has to stop at one round a frame or the frame would never end.
    Play(45);
    EXPECT_EQ(rounds, 102);
    EXPECT_EQ(frames, 45);
}

TEST_F(Actions, ACallBackMayStopReplaceOrRemove)
{
    Node* node = Add();
    // The callback stops the very action that is running it and starts another under the same tag.
    // The rest of the old one stays silent, and the new one waits for the next frame, where it
    // runs after "other" and removes the node.
    const auto replace = [&] {
        node->stopActionByTag(7);
        node->runAction(sequence({call(Note("new")), removeSelf(), call(Note("never"))}), 7);
    };
    node->runAction(spawn({sequence({call(replace), call(Note("never"))}), call(Note("never"))}), 7);
    node->runAction(repeatForever(call(Note("other"))));
    Play(1);
    EXPECT_EQ(TakeTrace(), "other ");
    Play(3);
    EXPECT_EQ(TakeTrace(), "other new ");
    EXPECT_TRUE(m_scene->children().empty());
}

TEST_F(Actions, SpeedChangesWhileRunning)
{
    Node* node = Add();
    const auto run = node->runAction(moveBy(1, {100, 0}), 3);
    // A quarter second at normal speed gives 25, one at double speed 50 more, and speed 0 then
    // holds the node at 75.
    Play(1);
    node->actionByTag(3)->setSpeed(2);
    Play(1);
    run->setSpeed(0);
    Play(5);
    EXPECT_EQ(node->position().x, 75);
    node->removeFromParent();
    EXPECT_TRUE(run->isDone());
}

} // namespace
