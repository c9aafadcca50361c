/*
 * Sends animation events through the global client and reads the sprites that show up under the
 * animation window of a bare stage. The newest child of that window stands for the animation on
 * show, so the checks compare this node, or its picture names, between events and stepped frames.
 */
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "engine/Sprite.h"
#include "protocol/WndId.h"
#include "tests/support/UiStage.h"
#include "wndevents/Feedback.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsSupersetOf;

namespace {

class AnimationTest : public testing::Test {
protected:
    /// The node of the animation shown last, or null.
    const engine::Node* Current() const
    {
        return window && !window->children().empty() ? window->children().back().get() : nullptr;
    }

    // Takes only the sprites directly under the current node, in child order; the list is empty
    // while nothing has been shown.
    std::vector<std::string> Pictures() const
    {
        std::vector<std::string> names;
        if (const engine::Node* node = Current()) {
            for (const auto& child : node->children()) {
                if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                    names.push_back(sprite->pictureName());
            }
        }
        return names;
    }

    static void Run(int animation) { g_GlobalClient.RunAnimation(animation); }

    UiStage stage;
    // Declared after the stage because members are initialised in order and the window needs the
    // stage's desktop as its parent.
    XWindow* window = g_GlobalClient.GetWndMgr()->CreateWnd(WndId::Animation, &stage.Desktop());
};

TEST_F(AnimationTest, EachResultHasItsPictures)
{
    ASSERT_NE(window, nullptr);
    struct Case {
        int animation;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {AnimationEvent::StrengthenSuccess,
         {"windows/animation/strength_success1.png", "windows/animation/strength_success2.png"}},
        {AnimationEvent::StrengthenFailure, {"windows/animation/strengthen_fail.png"}},
        {AnimationEvent::MoveSuccess, {"windows/animation/move_success1.png", "windows/animation/move_success2.png"}},
        {AnimationEvent::LevelUp, {"levelup_14.png", "levelup_15.png", "levelup_16.png", "levelup_17.png"}},
        {AnimationEvent::TaskDone, {"windows/animation/task_success1.png", "windows/animation/task_success2.png"}},
    };
    for (const Case& each : cases) {
        Run(each.animation);
        EXPECT_THAT(Pictures(), IsSupersetOf(each.pictures)) << each.animation;
        // Three seconds also follow the last event, so the check after the loop meets an animation
        // that has had its time.
        stage.Step(Player::kFramesPerSecond * 3);
    }
    EXPECT_TRUE(Current()) << "the last one stays until the next replaces it";
}

TEST_F(AnimationTest, AFinishedTaskIsNeverCutShortButOthersAre)
{
    Run(AnimationEvent::StrengthenSuccess);
    const engine::Node* strengthened = Current();
    Run(AnimationEvent::TaskDone);
    const engine::Node* task = Current();
    EXPECT_NE(task, strengthened);
    EXPECT_EQ(window->children().size(), 1u);

    // Neither event may replace the task's node, as no frame has run since the task began.
    Run(AnimationEvent::StrengthenSuccess);
    Run(AnimationEvent::LevelUp);
    EXPECT_EQ(Current(), task);
    // Two seconds are enough for the task to end. Its node stays, but from here on the next known
    // event replaces it.
    stage.Step(Player::kFramesPerSecond * 2);
    Run(61);
    EXPECT_EQ(Current(), task) << "an event that names no animation";
    Run(AnimationEvent::StrengthenFailure);
    EXPECT_NE(Current(), task);
    EXPECT_THAT(Pictures(), Contains("windows/animation/strengthen_fail.png"));
}

} // namespace
