/*
 * Opens the arena award window in a simulated city, fills it as the game would and presses its
 * button. Labels are read back as text, and what the client sent is read back as request URLs, so
 * the tests see the window from both sides.
 */
#include "windows/hero/ArenaAwardWnd.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "server/Query.h"
#include "tests/support/CityWorld.h"
#include "ui/Windows.h"
#include "ui/widgets/XLabel.h"

#include <gmock/gmock.h>

namespace {

using Award = CArenaAwardWnd;

class ArenaAward : public testing::Test {
protected:
    // Takes the messages out of the queue, so a second call returns just what was sent in between.
    // Messages that are not queries, or belong to another main id, are left out.
    std::vector<std::string> SentUrls()
    {
        std::vector<std::string> urls;
        for (const Buffer& message : world.TakeSent()) {
            const auto [mainId, subId, payload] = SplitMessage(message);
            if (const auto query = server::Query::Parse(payload); query && mainId == MainId::Interact)
                urls.push_back(ToUtf8(query->GetUrl()));
        }
        return urls;
    }

    Award& Open()
    {
        auto* window = dynamic_cast<Award*>(g_GlobalClient.GetWndMgr()->CreateWnd(WndId::ArenaAward, RunningDesktop()));
        EXPECT_TRUE(window);
        return *window;
    }

    static std::string Text(const Award& window, int label)
    {
        const auto* shown = window.TryFind<XLabel>(label);
        // A missing label gives a text that matches no expectation, so the failure names its
        // cause.
        return shown ? shown->getString() : "(no label)";
    }

    CityWorld world;
};

TEST_F(ArenaAward, EachKindFillsItsLabelAndTheRankStandsAsGiven)
{
    Award& window = Open();
    const SArenaAwardInfo awards[] = {{Arena::Gold, 0, 60}, {Arena::Silver, 0, 7000}};
    window.ShowAward(awards);
    window.SetLastDayRanking(3);
    EXPECT_EQ(Text(window, Award::kSilver), "7000");
    EXPECT_EQ(Text(window, Award::kGold), "60");
    EXPECT_EQ(Text(window, Award::kRanking), "昨日排名:第3名");

    // A kind of its own writes nothing.
    const SArenaAwardInfo odd[] = {{7, 0, 1}, {0, 0, 2}};
    // Kinds 7 and 0 have no label here, so the earlier amounts must stand.
    window.ShowAward(odd);
    EXPECT_EQ(Text(window, Award::kSilver), "7000");
    EXPECT_EQ(Text(window, Award::kGold), "60");
}

TEST_F(ArenaAward, TakingSendsTheRequestAndClosesOnTheNextFrame)
{
    Award& window = Open();
    // Discards whatever was sent up to now, so that the list below holds the request alone.
    world.TakeSent();
    XWindow* take = window.TryFind<XWindow>(Award::kTake);
    ASSERT_TRUE(take && take->ClickHandler);
    take->ClickHandler(take);
    EXPECT_THAT(SentUrls(), testing::ElementsAre("61"));
    // The window is still there while its own button's handler runs and goes in a later frame.
    // `window` and `take` must not be used after this.
    world.RunFor(0.1f);
    EXPECT_FALSE(g_GlobalClient.GetWndMgr()->GetWnd(WndId::ArenaAward, RunningDesktop()));
}

} // namespace
