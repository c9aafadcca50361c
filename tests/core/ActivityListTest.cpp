/*
 * Feeds activity messages to the client's dispatcher and checks the list that the activity manager
 * keeps. Announcement builds a whole message, Receive dispatches it as a root command, and Ids
 * reads the order back. A window with the tag kMenu notes each event it hears, so the tests can
 * tell both what changed and who was told.
 */
#include "core/ActivityMgr.h"

#include "IMessageDispatch.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "tests/support/Hex.h"
#include "tests/support/UiStage.h"
#include "ui/XMainWnd.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kMenu = 120;

struct CHearingWnd : XMainWnd {
    int OnEvent(unsigned event, const WndArg& arg) override
    {
        heard.emplace_back(event, arg.First());
        return 0;
    }
    std::vector<std::pair<unsigned, int>> heard;
};

/// 19/101 as the server sends it: the four words after the name come last to first.
Buffer Announcement(int32_t id, int32_t sortKey, int32_t countdown = -1)
{
    return Pack(SMessageHead{MainId::Activity, ActivityMsg::Add}, id, FixedText<32>::Of("限时特惠"_gbk),
                int32_t{7} /* icon kind */, sortKey, int32_t{1} /* state */, int32_t{4} /* effect */, countdown,
                FixedText<64>::Of("30?1=2"));
}

class ActivityList : public testing::Test {
protected:
    ActivityList()
    {
        m_menu->setTag(kMenu);
        m_stage.Desktop().addChild(m_menu);
    }

    void Receive(const Buffer& message)
    {
        g_GlobalClient.GetMessageDispatch()->DispatchRootCmd(MainId::Activity, message);
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (int index = 0; index < m_list.GetActivitiesNum(); ++index)
            ids.push_back(m_list.GetActivityByIndex(index).id);
        return ids;
    }

    // Declared first, so the stage stands before the window joins its desktop, and is torn down
    // last.
    UiStage m_stage;
    CActivityMgr& m_list = *g_GlobalClient.GetActivityMgr();
    engine::Ref<CHearingWnd> m_menu = engine::make<CHearingWnd>();
};

TEST_F(ActivityList, KeepsOneRecordAnIdInTheOrderOfTheSortKeys)
{
    m_list.BindWnd(kMenu);
    // Binding twice must not make the window hear twice: the four messages below give four events.
    m_list.BindWnd(kMenu);
    Receive(Announcement(1, 30));
    Receive(Announcement(2, 10));
    Receive(Announcement(3, 20, 90));
    // Keys 10, 20 and 30 put the ids in the order 2, 3, 1; when 2 returns with 40, it goes to the
    // end.
    EXPECT_THAT(Ids(), ElementsAre(2, 3, 1));
    EXPECT_EQ(m_list.GetActivityByID(3), (SActivitiyInfo{.id = 3,
                                                         .name = "限时特惠"_gbk,
                                                         .effect = 4,
                                                         .state = 1,
                                                         .sortKey = 20,
                                                         .iconKind = 7,
                                                         .countdown = 90,
                                                         .link = "30?1=2"}));

    // A record that comes again replaces its old one, and takes its new place.
    Receive(Announcement(2, 40));
    EXPECT_THAT(Ids(), ElementsAre(3, 1, 2));
    EXPECT_THAT(m_menu->heard, ElementsAre(Pair(2, 0), Pair(2, 0), Pair(2, 0), Pair(2, 0)));

    // Withdrawing keeps the order of the others.
    m_menu->heard.clear();
    // The bytes 0x13 and 0x66 are 19 and 102, the withdrawal; the id follows as four bytes, lowest
    // first.
    Receive(Hex("1366 01000000"));
    EXPECT_THAT(Ids(), ElementsAre(3, 2));
    EXPECT_THAT(m_menu->heard, ElementsAre(Pair(3, 1)));

    m_list.UnBindWnd(kMenu);
    Receive(Hex("1366 03000000"));
    // Once unbound, the window hears nothing more, but the list still changes.
    EXPECT_THAT(Ids(), ElementsAre(2));
    EXPECT_EQ(m_menu->heard.size(), 1u);
}

TEST_F(ActivityList, WhatDoesNotFitChangesNothingAndTellsNobody)
{
    m_list.BindWnd(kMenu);
    Buffer longer = Announcement(1, 30);
    longer.push_back(0);
    Buffer shorter = Announcement(1, 30);
    shorter.pop_back();
    // Both are one byte off the full length. The first two withdrawals have five and three bytes
    // of id, and the last is well formed but names an id not held.
    Receive(longer);
    Receive(shorter);
    Receive(Hex("1366 0100000000"));
    Receive(Hex("1366 090000"));
    Receive(Hex("1366 09000000"));
    EXPECT_EQ(m_list.GetActivitiesNum(), 0);
    EXPECT_THAT(m_menu->heard, IsEmpty());

    Receive(Announcement(1, 30));
    // One record is held, so -1 and 1 are the places just outside the list; a miss gives an empty
    // record.
    EXPECT_EQ(m_list.GetActivityByIndex(-1), SActivitiyInfo{});
    EXPECT_EQ(m_list.GetActivityByIndex(1), SActivitiyInfo{});
    EXPECT_EQ(m_list.GetActivityByID(2), SActivitiyInfo{});
}

TEST_F(ActivityList, CountsItsCountdownsDownToRest)
{
    Receive(Announcement(1, 10, 2));
    Receive(Announcement(2, 20, -1));
    // One frame past a second takes 2 down to 1. Three more seconds would pass zero, yet the count
    // rests at -1, which record 2 has from the start.
    m_stage.Step(Player::kFramesPerSecond + 1);
    EXPECT_EQ(m_list.GetActivityByID(1).countdown, 1);
    m_stage.Step(3 * Player::kFramesPerSecond);
    EXPECT_EQ(m_list.GetActivityByID(1).countdown, -1);
    EXPECT_EQ(m_list.GetActivityByID(2).countdown, -1);
}

} // namespace
