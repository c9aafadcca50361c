#include "core/net/Send.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "tests/support/Journey.h"

namespace {

/// Sent as the on-hook window closes, which waits for nothing; with no run to stop there is nothing to say.
constexpr int kUnanswered[] = {Request::StopOnHook};

// Every interact request, known or not, gets an answer, even with its values missing: what it asked for, a load,
// or the refusal that lifts the waiting overlay. So does every report that may be asked for.
TEST_F(Journey, EveryInteractRequestIsAnsweredEvenWithoutItsValues)
{
    ASSERT_TRUE(EnterCity());
    const auto answered = [&](auto send) {
        ClearAnswers();
        send();
        Settle();
        return !Answers().empty();
    };
    constexpr int kLastRequest = 200;
    for (int request = 1; request <= kLastRequest; ++request) {
        if (request == Request::AskReport || std::ranges::find(kUnanswered, request) != std::end(kUnanswered))
            continue;
        EXPECT_TRUE(answered([&] { SendRequest(request); })) << "request " << request;
    }
    for (int report = 0; report <= ReportMsg::TrainingSceneContext + 1; ++report)
        EXPECT_TRUE(answered([&] { SendRequest(Request::AskReport, report); })) << "report " << report;
    EXPECT_TRUE(answered([&] { SendRequest(Request::AskReport); })) << "a question without its report";
}

} // namespace
