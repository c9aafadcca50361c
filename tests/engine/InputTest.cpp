/*
 * Sends touches and keys through the director to layers that write what they hear into the stage's
 * trace. The order of names in the trace shows who was asked first, and a missing name shows who
 * was passed over.
 */
#include "engine/Layer.h"
#include "tests/engine/Stage.h"

using namespace engine;

namespace {

class Listener final : public Layer {
public:
    Listener(std::string& trace, std::string name, int priority) : m_trace(trace), m_name(std::move(name))
    {
        setTouchPriority(priority);
        setTouchEnabled(true);
        setKeysEnabled(true);
    }

    std::function<bool()> claims = [] { return true; };
    Touch last;

    bool onTouchBegan(const Touch& touch) override
    {
        // The event is noted before claims runs, so a layer that declines, or removes itself in
        // claims, still shows in the trace.
        Hear("began", touch);
        return claims();
    }
    void onTouchMoved(const Touch& touch) override { Hear("moved", touch); }
    void onTouchEnded(const Touch& touch) override { Hear("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { Hear("cancelled", touch); }
    void onBackKey() override { Hear("back", {}); }

private:
    void Hear(const std::string& event, const Touch& touch)
    {
        m_trace += m_name + ':' + event + ' ';
        last = touch;
    }

    std::string& m_trace;
    std::string m_name;
};

using Input = Stage;

TEST_F(Input, ATouchGoesByPriorityAndStopsWhereItIsSwallowed)
{
    Add<Listener>(m_trace, "older", 0);
    auto* newer = Add<Listener>(m_trace, "newer", 0);
    Add<Listener>(m_trace, "declines", -128)->claims = [] { return false; };
    Add<Listener>(m_trace, "shares", -1)->setSwallowsTouches(false);

    // Lower priorities are asked first, and among equals the one added last. "declines" refuses
    // and hears no more of this touch; "shares" claims it but lets it pass on; "newer" claims and
    // swallows it, so "older" hears nothing. The move after the end belongs to no touch. The last
    // delta is {7, 4} less {5, 1}.
    director().touches().began({1, 1});
    director().touches().moved({5, 1});
    director().touches().ended({7, 4});
    director().touches().moved({9, 9});
    EXPECT_EQ(TakeTrace(),
              "declines:began shares:began newer:began shares:moved newer:moved shares:ended newer:ended ");
    EXPECT_EQ(newer->last.start, Point(1, 1));
    EXPECT_EQ(newer->last.delta(), Point(2, 3));
}

TEST_F(Input, HandlersMayComeAndGoDuringATouch)
{
    auto* first = Add<Listener>(m_trace, "first", 0);
    auto* removed = Add<Listener>(m_trace, "removed", 1);
    auto* claimant = Add<Listener>(m_trace, "claimant", 3);
    // "removed" is gone before its turn, and "added" joins too late for this touch, although its
    // priority 2 comes before the claimant's 3. The first layer must outlive its removal, as its
    // own claims is still running.
    first->claims = [&] {
        removed->removeFromParent();
        first->removeFromParent();
        Add<Listener>(m_trace, "added", 2);
        return false;
    };

    director().touches().began({});
    EXPECT_EQ(TakeTrace(), "first:began claimant:began ");
    claimant->removeFromParent();
    Play(1);
    director().touches().ended({});
    EXPECT_EQ(TakeTrace(), "");

    // A second press without a lift cancels the first, so that every touch begun gets an ending.
    director().touches().began({});
    director().touches().began({});
    EXPECT_EQ(TakeTrace(), "added:began added:cancelled added:began ");
}

TEST_F(Input, KeysReachTheLayersOnStage)
{
    const auto offStage = make<Listener>(m_trace, "off", 0);
    Add<Listener>(m_trace, "on", 0);
    Add<Listener>(m_trace, "gone", 0)->removeFromParent();
    // The listener overrides just the back key's handler, so Menu leaves no trace.
    director().keys().press(Key::Menu);
    director().keys().press(Key::Back);
    EXPECT_EQ(TakeTrace(), "on:back ");
}

} // namespace
