/*
 * Plays the opening story after a login without a lord, once untouched to check the order and
 * timing of its captions, and once with taps that cut it short. Both tests follow it through the
 * current COpeningDirector, which is null once the story is over, so the helpers check for null
 * before they ask for a scene. Lord creation opens before the director goes: the cover still has
 * to darken and lift.
 */
#include "core/scenes/Opening.h"
#include "core/GlobalClient.h"
#include "core/scenes/OpeningDirector.h"
#include "core/scenes/OpeningScene.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/support/Journey.h"

#include <cmath>

using namespace ::testing;

namespace {

constexpr engine::Point kAnywhere{300, 500};
constexpr engine::Point kElsewhere{700, 200};

// An entry is what can be read at one moment, so entry 1 repeats the scroll's first line before
// its second. No two neighbours are equal, which the recording in the first test relies on.
const std::vector<std::string> kStory{
    "东汉末年，宦官当道。",
    "东汉末年，宦官当道。朝廷腐败，民不聊生。",
    "张角：苍天已死，黄天当立！岁在甲子，天下大吉！",
    "黄巾军：杀啊！！！",
    "黄巾军：烧啊！！抢啊！！！！！",
    "某日。。。",
    "张角：哈哈，发现一标致美眉，让爷甚是喜欢，小的们，给大爷带走！",
    "小秘：大人，求求你了，放过我吧~我明天才满十八岁啊(T Д T)",
    "张角：你就乖乖地从了吧，跟着老爷我吃香的喝辣的~",
    "主角：嗯……？",
    "主角：（刚睡醒)是谁这么吵啊~！",
    "主角：喂！那边的，说你们呢！大白天的，竟敢调戏小萝莉，快放开那女孩！",
    "张角：who are you？敢坏大爷我好事，今天你就别想直着出去！",
    "主角：哼，想当年哥哥我可是拳打老弱病残无敌手，今天就要为民除害！",
    "一番乱斗，张角不敌，落荒而逃。。。",
    "小秘：大哥哥你好帅哦，那些禽兽都被你打的落荒而逃啦。",
    "主角：嘿嘿，小妹妹你没事吧？有没有看到我刚才打架时的飒爽英姿",
    "小秘：大哥哥，帅虽然是很帅，但是匡扶社稷、护佑天下百姓才是大侠意，那才是小乔心目中的大英雄。",
    "主角：小妹妹，我此番出门正是有此意，你以后就跟着我干吧，我们一起去平定天下。",
};

class Opening : public Journey {
protected:
    /// Logs in to the server where the player has no lord.
    Result Begin()
    {
        if (auto loggedIn = LogIn(server::Realm::Newcomers); !loggedIn)
            return loggedIn;
        return WaitUntil([] { return Running() != nullptr; }) << " (the story has not begun)";
    }

    static COpeningDirector* Director() { return COpeningDirector::Current(); }
    static COpeningScene* Running() { return Director() ? Director()->GetRunningScene() : nullptr; }
    static double Now() { return engine::director().time(); }

    /// The texts of the caption that the running scene shows, run together.
    static std::string Caption()
    {
        std::string text;
        if (const engine::Node* caption = Running() ? Running()->GetCaption() : nullptr)
            AppendTexts(*caption, text);
        return text;
    }

    static bool LayerIsOnStage()
    {
        for (const auto& child : engine::director().runningScene()->children()) {
            if (dynamic_cast<const COpening*>(child.get()))
                return true;
        }
        return false;
    }

    bool LordCreationAsked() const { return IsOpen(WndId::CreateActor); }

    /// Taps where the last tap was not, so that no two make a double click.
    void TapOn()
    {
        TapAt(m_nextTap);
        // Swaps the two points: the first tap of a test goes to (300, 500), the next to (700,
        // 200), then back again.
        m_nextTap = m_nextTap == kAnywhere ? kElsewhere : kAnywhere;
    }

private:
    static void AppendTexts(const engine::Node& node, std::string& text)
    {
        // A hidden node ends the descent, so children below it add nothing to the caption even if
        // they are visible themselves.
        if (!node.isVisible())
            return;
        if (const auto* label = dynamic_cast<const engine::TextNode*>(&node))
            text += label->text();
        for (const auto& child : node.children())
            AppendTexts(*child, text);
    }

    engine::Point m_nextTap = kAnywhere;
};

TEST_F(Opening, TheWholeStoryIsToldInOrderAndEndsInLordCreation)
{
    ASSERT_TRUE(Begin());
    EXPECT_TRUE(LayerIsOnStage());

    std::vector<std::string> told;
    std::vector<double> shownAt;
    double askedAt = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Polled while the story plays: a text is recorded when it differs from the last one
            // recorded, and an empty caption between scenes is passed over. Text and time are
            // pushed together, so both vectors share their indices.
            if (const std::string text = Caption(); !text.empty() && (told.empty() || told.back() != text)) {
                told.push_back(text);
                shownAt.push_back(Now());
            }
            if (LordCreationAsked() && askedAt == 0)
                askedAt = Now();
            return askedAt > 0;
        },
        90));
    // Has to be fatal: the gaps below index shownAt up to 18, which exists once the 19 captions
    // have been told.
    ASSERT_THAT(told, ElementsAreArray(kStory));

    // Between one caption and the next: the scroll's lines, lines of dialogue, narration, and scene changes with
    // an effect of a second in between.
    const struct {
        size_t from;
        double seconds;
    } kGaps[] = {{0, 3}, {1, 3 + 2 + 1}, {2, 3}, {3, 3}, {4, 3 + 1}, {5, 2 + 1}, {9, 3 + 1}, {14, 2 + 1}, {17, 3}};
    // The entry {4, 3 + 1}, for instance, expects caption 5 to appear 4 seconds after caption 4,
    // give or take 0.1.
    for (const auto& gap : kGaps)
        EXPECT_NEAR(shownAt[gap.from + 1] - shownAt[gap.from], gap.seconds, 0.1) << told[gap.from];
    EXPECT_NEAR(askedAt - shownAt.back(), 3, 0.1);

    // The cover darkens the screen and lifts again; then the story leaves nothing behind.
    ASSERT_TRUE(WaitUntil([] { return Director() == nullptr; }, 3));
    EXPECT_NEAR(Now() - askedAt, 2, 0.1);
    Step();
    EXPECT_FALSE(LayerIsOnStage());
}

TEST_F(Opening, TapsHurryTheStoryAlong)
{
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Caption(), kStory[0]);

    TapOn();
    EXPECT_EQ(Caption(), kStory[1]) << "the scroll shows both lines at once";
    TapOn();
    ASSERT_EQ(Director()->GetSceneNumber(), 2);
    ASSERT_FALSE(Running()->IsEntered());
    EXPECT_LT(Running()->GetBackground()->opacity(), 255) << "the picture is fading in";
    EXPECT_EQ(Caption(), "");

    // Passing to this scene takes two taps: the one before started scene 2 and its fade, and this
    // one ends the fade and brings up the caption.
    TapOn();
    EXPECT_TRUE(Running()->IsEntered());
    EXPECT_EQ(Running()->GetBackground()->opacity(), 255) << "the fade is cut short";
    EXPECT_EQ(Caption(), kStory[2]);
    const double dialogueAt = Now();
    TapOn();
    EXPECT_EQ(Caption(), kStory[3]);
    // The untouched story holds this line for 3 seconds, so a change in under one second comes
    // from the tap.
    EXPECT_LT(Now() - dialogueAt, 1) << "a tap skips the rest of a line";
    TapOn();
    EXPECT_EQ(Caption(), kStory[4]);

    // The black scene comes on behind the picture, which fades over it.
    TapOn();
    ASSERT_EQ(Director()->GetSceneNumber(), 3);
    COpeningScene* picture = Director()->GetPreviousScene();
    ASSERT_TRUE(picture);
    EXPECT_EQ(Running()->GetType(), COpeningScene::kBlack);
    EXPECT_LT(Running()->zOrder(), picture->zOrder());
    EXPECT_LT(picture->GetBackground()->opacity(), 255);
    EXPECT_EQ(Running()->GetBackground()->color(), engine::colors::kBlack);
    TapOn();
    EXPECT_EQ(Caption(), kStory[5]);
    EXPECT_EQ(Director()->GetPreviousScene(), nullptr) << "the faded picture has gone";

    // A picture that turns away as a page is drawn over the next one until it has gone.
    TapOn();
    TapOn();
    // Two taps have led from caption 5 to caption 6, as they did from 4 to 5. The tap after
    // caption 9 brings up scene 5.
    for (int line = 6; line < 10; ++line) {
        EXPECT_EQ(Caption(), kStory[static_cast<size_t>(line)]);
        TapOn();
    }
    ASSERT_EQ(Director()->GetSceneNumber(), 5);
    picture = Director()->GetPreviousScene();
    ASSERT_TRUE(picture);
    const auto& layered = Director()->GetLayer()->children();
    const auto position = [&](const engine::Node* node) {
        return std::ranges::find(layered, node, &engine::Ref<engine::Node>::get) - layered.begin();
    };
    // Compares places among the layer's children, not zOrder() as for the black scene: the later
    // child is the one on top.
    EXPECT_GT(position(picture), position(Running()));

    // To the end, however fast the taps come.
    for (int tap = 0; tap < 40 && !LordCreationAsked(); ++tap)
        TapOn();
    ASSERT_TRUE(LordCreationAsked());
    EXPECT_TRUE(Director()->IsOver());
    const int lastScene = Director()->GetSceneNumber();
    // These taps fall while the cover is on, which lasts about 2 seconds in the untouched story;
    // they must neither start another scene nor remove the director early.
    for (int tap = 0; tap < 3; ++tap)
        TapOn();
    ASSERT_TRUE(Director()) << "the cover is still on";
    EXPECT_EQ(Director()->GetSceneNumber(), lastScene) << "the end comes once";
    ASSERT_TRUE(WaitUntil([] { return Director() == nullptr; }, 3));
}

} // namespace
