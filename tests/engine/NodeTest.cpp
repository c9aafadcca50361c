/*
 * Covers the life of nodes: the order of work within a frame, entering and leaving the stage,
 * child order, coordinates and timers. Witness nodes write their calls into the stage's trace, and
 * a test may hang a function on one call to change the tree in the middle of it. Most checks
 * compare the whole trace, so a call that is missing, doubled or out of order fails them.
 */
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "tests/engine/Stage.h"

#include <thread>

using namespace engine;

namespace {

/// Notes each call of its life, and may do something in one of them.
template <class Base>
class Witness final : public Base {
public:
    Witness(std::string& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}
    ~Witness() override { m_trace += m_name + ":freed "; }

    std::map<std::string, std::function<void()>> during;

    void onEnter() override
    {
        Tell("enter", [this] { Base::onEnter(); });
    }
    void onEnterFinished() override
    {
        Tell("entered", [this] { Base::onEnterFinished(); });
    }
    void onExitStarting() override
    {
        Tell("exiting", [this] { Base::onExitStarting(); });
    }
    void onExit() override
    {
        Tell("exit", [this] { Base::onExit(); });
    }
    void update(float) override
    {
        Tell("update", [] {});
    }

private:
    void Tell(const std::string& call, const std::function<void()>& base)
    {
        // The note comes first, then the test's function, then the base class. What the function
        // changes is therefore in place before the base does its own part of the call.
        m_trace += m_name + ':' + call + ' ';
        if (during.contains(call))
            during[call]();
        base();
    }

    std::string& m_trace;
    std::string m_name;
};

using Nodes = Stage;

TEST_F(Nodes, AFrameRunsInItsOrder)
{
    const auto next = make<Witness<Scene>>(m_trace, "next");
    next->during["enter"] = [&] { EXPECT_EQ(director().runningScene(), next.get()); };
    auto* node = Add<Witness<Node>>(m_trace, "old");
    // The stage gives up its own reference, or the old scene would outlive the replacement and
    // "old:freed" would be missing.
    m_scene.reset();
    TakeTrace();

    director().replaceScene(next);
    Timers timers;
    timers.once("timer", 0, Note("timer"));
    // Posted from another thread, and joined so that it is certainly queued before the frame runs.
    std::thread([&] { director().post(Note("posted")); }).join();
    node->runAction(call(Note("action")));
    node->scheduleUpdate();
    EXPECT_EQ(TakeTrace(), "");

    // The new scene enters after the old one has been left and freed, yet before drawing, so the
    // first picture already shows it.
    director().runFrame(0.1f, Note("draw"));
    EXPECT_EQ(TakeTrace(),
              "old:update action posted timer old:exiting old:exit old:freed next:enter next:entered draw ");
}

TEST_F(Nodes, ARemovedNodeLeavesAtOnceAndIsFreedAfterDrawing)
{
    auto* node = Add<Witness<Node>>(m_trace, "n");
    const WeakRef<Node> weak = node;
    // The removal happens inside the node's own timer. The calls for leaving come at once and the
    // scene no longer lists the node, but its memory has to last until the frame has been drawn,
    // as its code is still running.
    node->scheduleOnce("close", 0, [&] {
        node->removeFromParent();
        EXPECT_TRUE(m_scene->children().empty());
        EXPECT_EQ(weak.get(), node);
    });
    director().runFrame(0.1f, Note("draw"));
    EXPECT_EQ(TakeTrace(), "n:enter n:entered n:exiting n:exit draw n:freed ");
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(Nodes, AChildAddedWhileEnteringHearsEachCallOnce)
{
    for (const char* call : {"enter", "entered"}) {
        const auto parent = make<Witness<Node>>(m_trace, "p");
        parent->during[call] = [&] { parent->addChild(make<Witness<Node>>(m_trace, "c")); };
        m_scene->addChild(parent);
        // Either order will do, as long as parent and child each hear both calls once and "enter"
        // before "entered".
        EXPECT_THAT(TakeTrace(),
                    testing::AnyOf("p:enter c:enter p:entered c:entered ", "p:enter p:entered c:enter c:entered "));
    }
}

TEST_F(Nodes, ANodeThatRemovesItselfWhileLeavingHearsEachCallOnce)
{
    for (const char* call : {"exiting", "exit"}) {
        Node* parent = Add();
        const auto child = make<Witness<Node>>(m_trace, "c");
        parent->addChild(child);
        // The child removes itself while its parent is already taking it off the stage, so two
        // removals overlap, and the inner one must not repeat the calls.
        child->during[call] = [&] { child->removeFromParent(); };
        TakeTrace();
        parent->removeFromParent();
        EXPECT_EQ(TakeTrace(), "c:exiting c:exit ") << call;
        EXPECT_FALSE(child->isOnStage());
        EXPECT_EQ(child->parent(), nullptr);
    }
}

TEST_F(Nodes, ChildrenKeepTheirOrderAndReorderingGoesLast)
{
    for (const auto& [tag, z] : {std::pair{1, 0}, {2, -1}, {3, 0}, {4, 5}, {5, 0}})
        m_scene->addChild(make<Node>(), z, tag);
    // By z the tags stand as 2, 1, 3, 5, 4. Setting the same z again still moves tag 1 behind its
    // equals 3 and 5.
    m_scene->childByTag(1)->setZOrder(0);
    // These three change nothing: a child that already has a parent keeps its place and its z of
    // -1, a node cannot go beneath its own descendant, and null is ignored.
    m_scene->addChild(m_scene->childByTag(2), 9);
    m_scene->childByTag(2)->addChild(m_scene);
    m_scene->addChild(nullptr);

    std::vector<int> tags;
    for (const auto& child : m_scene->children())
        tags.push_back(child->tag());
    EXPECT_THAT(tags, testing::ElementsAre(2, 3, 5, 1, 4));
    EXPECT_EQ(m_scene->parent(), nullptr);
    EXPECT_EQ(m_scene->childByTag<Layer>(2), nullptr);
}

TEST_F(Nodes, SpacesFollowAnchorScaleAndClockwiseRotation)
{
    auto* layer = Add<Layer>();
    layer->setScale(0.5f);
    // Scaling goes about the centre: 1024 × 640 at half size leaves a quarter of each side free,
    // 256 and 160.
    EXPECT_EQ(layer->boundingBox(), Rect(256, 160, 512, 320));

    const auto node = make<Node>();
    node->setContentSize({100, 40});
    node->setAnchor({0.5f, 0});
    node->setPosition({200, 100});
    node->setRotation(90);
    layer->addChild(node);
    // The point lies 40 above the anchor; a clockwise quarter turn puts it 40 to the right, at
    // {240, 100} in the layer. Halved and moved by {256, 160}, that is {376, 210}.
    EXPECT_LT(distance(node->toWorld({50, 40}), {376, 210}), 1e-3);
    EXPECT_LT(distance(node->toLocal({356, 235}), {0, 0}), 1e-3);
    EXPECT_LT(distance(node->boundingBox().origin, {200, 50}), 1e-3);

    EXPECT_TRUE(node->containsWorldPoint({360, 210}));
    node->setScale(0);
    // At scale 0 there is no way back from world to local points, so the node contains nothing,
    // not even its own position.
    EXPECT_FALSE(node->containsWorldPoint({356, 210}));
}

TEST_F(Nodes, TimeWaitsOffStageAndWhilePausedAndEndsWithCleanUp)
{
    const auto node = make<Node>();
    node->runAction(moveBy(1, {100, 0}));
    node->schedule("tick", 0.25f, Note("tick"));
    const auto expectAfterTwoFrames = [&](float x, std::string_view trace) {
        Play(2);
        EXPECT_EQ(node->position().x, x);
        EXPECT_EQ(TakeTrace(), trace);
    };

    expectAfterTwoFrames(0, "");
    m_scene->addChild(node);
    node->pause();
    expectAfterTwoFrames(0, "");
    // With false, the action and the timer survive the removal, and entering again also ends the
    // pause: two frames then move the node by 50 and tick twice.
    node->removeFromParent(false);
    m_scene->addChild(node);
    expectAfterTwoFrames(50, "tick tick ");
    // Without the argument the removal cleans up, so the second half of the move never comes.
    node->removeFromParent();
    m_scene->addChild(node);
    expectAfterTwoFrames(50, "");
}

TEST_F(Nodes, TimersKeepTheBeatAndSkipWhatALongFrameMissed)
{
    Timers timers;
    int beats = 0;
    timers.every("beat", 1, [&] { ++beats; });
    Play(44, 1.f / 45);
    EXPECT_EQ(beats, 0);
    Play(1, 1.f / 45);
    EXPECT_EQ(beats, 1);
    // 30 more seconds bring 30 more beats, although 0.3 does not divide a second evenly: what is
    // left over counts towards the next beat.
    Play(100, 0.3f);
    EXPECT_EQ(beats, 31);
    // A frame of 10 s gives one beat, not ten. The beat stays on whole seconds, so the 0.75 s that
    // follow bring none.
    Play(1, 10);
    Play(3);
    EXPECT_EQ(beats, 32);

    // The same name replaces the callback but keeps the 0.75 s already counted. One more quarter
    // completes the second, and the callback is told 1 s, hence 100.
    timers.every("beat", 1, [&](float elapsed) { beats = static_cast<int>(elapsed * 100); });
    Play(1);
    EXPECT_EQ(beats, 100);
}

TEST_F(Nodes, ATimerMayRestartItselfOrDestroyItsOwner)
{
    auto timers = std::make_unique<Timers>();
    timers->once("a", 0, [&] {
        // The name is free before the callback runs, so the timer can be set again from inside it.
        // The new one waits for the next frame even with a delay of 0.
        EXPECT_FALSE(timers->has("a"));
        timers->once("a", 0, [&] {
            // This destroys the timers while one of them is running. The callback has to stay
            // alive to its end, and "b", which was due in the same frame, must not run any more.
            timers.reset();
            m_trace += "second ";
        });
        timers->every("b", 0, Note("never"));
        m_trace += "first ";
    });
    Play(1);
    EXPECT_EQ(TakeTrace(), "first ");
    Play(3);
    EXPECT_EQ(TakeTrace(), "second ");
}

} // namespace
