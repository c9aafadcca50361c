/*
 * Checks who hears an event, in which order, and what happens when listeners act during a
 * delivery. Make builds listeners that write their names into m_heard, and most tests compare that
 * record with what they expect. Add, Remove and Fire have one default key, so a test spells out
 * just what differs.
 */
#include "core/events/EventServer.h"

#include <gmock/gmock.h>

#include <deque>

namespace {

using testing::ElementsAre;

constexpr EventId kEvent = 100;
constexpr uint8_t kType = en_Src_Type_ID_Actor;

class EventServerTest : public testing::Test {
protected:
    struct Listener : IEventResponseListener, IEventVoteListener {
        void OnResponse(const IEvent& event) override { OnVote(event); }
        bool OnVote(const IEvent&) override { return call(); }
        std::function<bool()> call;
    };

    /// A listener that writes its name into `m_heard` and then does `also`.
    Listener& Make(
        const std::string& name, std::function<void()> also = [] {}, bool vote = true)
    {
        // A deque keeps references to its elements good when more are added at the end, so
        // listeners made earlier can still be used.
        m_listeners.emplace_back().call = [=, this] {
            m_heard.push_back(name);
            also();
            return vote;
        };
        return m_listeners.back();
    }

    bool Add(IEventResponseListener& listener, EventId id = kEvent, uint8_t type = kType, EventSource source = {})
    {
        return m_server.AddListener(&listener, id, type, source, "test");
    }
    void Remove(IEventResponseListener& listener) { m_server.RemoveListener(&listener, kEvent, kType, {}); }
    bool Fire(EventId id = kEvent) { return m_server.FireResponse({}, id, kType, &m_source); }

    CEventServer m_server;
    IEventSource m_source;
    std::deque<Listener> m_listeners;
    std::vector<std::string> m_heard;
};

TEST_F(EventServerTest, DeliversFromTheMostToTheLeastExactKey)
{
    IEventSource other;
    Add(Make("any"), kEvent, en_Src_Type_ID_Root);
    Add(Make("source"), kEvent, en_Src_Type_ID_Root, &m_source);
    Add(Make("type"));
    Add(Make("both"), kEvent, kType, &m_source);
    Add(Make("other"), kEvent, kType, &other);

    EXPECT_TRUE(Fire());
    // The root type and an empty source are the wide keys. Fired with both, the event reaches just
    // "any", hence its second entry.
    m_server.FireResponse({}, kEvent, en_Src_Type_ID_Root, {});
    EXPECT_THAT(m_heard, ElementsAre("both", "type", "source", "any", "any"));
}

TEST_F(EventServerTest, AVetoStopsOnlyItsOwnDelivery)
{
    IEventVoteListener& veto = Make(
        "veto", [] {}, false);
    IEventVoteListener& late = Make("late");
    m_server.AddListener(&veto, kEvent, kType, {}, "test");
    m_server.AddListener(&late, kEvent, kType, {}, "test");
    // Twenty votes are more than the nesting that the server allows, so a delivery cut short by a
    // veto must not leave the depth counted up.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(m_server.FireVote({}, kEvent, kType, {}));
    EXPECT_EQ(m_heard, std::vector<std::string>(20, "veto"));

    m_server.RemoveListener(&veto, kEvent, kType, {});
    EXPECT_TRUE(m_server.FireVote({}, kEvent, kType, {}));
}

TEST_F(EventServerTest, ListenersComeAndGoDuringADelivery)
{
    Listener& victim = Make("victim");
    Listener& newcomer = Make("newcomer");
    Listener& quitter = Make("quitter", [&] {
        Remove(m_listeners[2]); // itself
        Remove(victim);
        Add(newcomer);
    });
    Add(quitter);
    Add(victim);
    // Added twice, the victim is still silenced by a single removal.
    Add(victim);
    Add(Make("bystander"));

    Fire();
    Fire();
    // The first delivery skips the removed victim and already reaches the newcomer, added while it
    // ran; the second finds the quitter gone.
    EXPECT_THAT(m_heard, ElementsAre("quitter", "bystander", "newcomer", "bystander", "newcomer"));
}

TEST_F(EventServerTest, RunawayNestingIsCutOff)
{
    for (EventId id = 1; id <= 20; ++id)
        Add(Make("chain", [=, this] { Fire(id + 1); }), id);
    EXPECT_TRUE(Fire(1));
    // Of a chain of 20 different events, 14 are delivered before the cut, and the outermost call
    // still succeeds.
    EXPECT_EQ(m_heard.size(), 14u);

    m_heard.clear();
    Add(Make("echo", [this] { Fire(); }));
    EXPECT_TRUE(Fire());
    // An event that fires itself is cut off sooner, after 5 deliveries.
    EXPECT_EQ(m_heard.size(), 5u);
}

TEST_F(EventServerTest, RefusesKeysBeyondItsTables)
{
    EXPECT_FALSE(Add(Make("id"), 65535));
    EXPECT_FALSE(Add(Make("type"), kEvent, en_Src_Type_ID_Max));
    EXPECT_FALSE(Fire(65535));
}

} // namespace
