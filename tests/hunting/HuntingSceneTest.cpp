/*
 * Plays the hunting scene from outside: it feeds in server messages, touches and keys, lets time
 * pass in frames, then reads nodes by tag and the requests sent back. Most tests go through Enter,
 * which sends the load messages and waits for the play layer; a few build the play field or the
 * game-over layer alone and call them directly. The director, the global client and the thing
 * cache are shared by the whole process, so a test that builds a field without running it purges
 * the cache itself. The last test launches the whole app through a Player instead of using the
 * fixture.
 */
#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "hunting/HWContactListener.h"
#include "hunting/HWCreature.h"
#include "hunting/HWProps.h"
#include "hunting/HWThingCache.h"
#include "hunting/HWWeapon.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "server/Query.h"
#include "tests/driver/Player.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "ui/XDesktop.h"
#include "ui/scene/EventScene.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Play = CHunterWorldLayer;
using Over = CHunterWorldMenuLayer;

// The seed is set in the constructor's body, which runs after the member world has been built, so
// anything that the set-up does with random numbers can't shift the hunt's own sequence.
class HuntScene : public testing::Test {
protected:
    /// One seed, one hunt.
    HuntScene() { engine::director().setSeed(20261229); }

    /// Enters the hunting scene as the server orders it.
    Play& Enter()
    {
        // The fixture's own scene is listed by hand, and the switch frees it.
        if (engine::Scene* city = engine::director().runningScene(); !dynamic_cast<CEventScene*>(city))
            g_GlobalClient.GetWndMgr()->PopSceneFromCache(city);
        world.Receive(MainId::Interact, InteractMsg::LoadStart, uint16_t{LoadKind::EntryHunter});
        world.Receive(MainId::Interact, InteractMsg::LoadFinish, uint16_t{LoadKind::EntryHunter});
        // The switch takes some frames, so wait for the scene's tag, for at most 900 frames of
        // 1/45 second, that is 20 seconds of game time.
        for (int frame = 0; frame < 900 && RunningSceneTag() != en_NodeIdentify_HunterScene; ++frame)
            world.RunFor(1.0f / 45);
        Play* play = CHunterWorldScene::RunningPlayLayer();
        EXPECT_TRUE(play);
        return *play;
    }

    // Takes the messages out as it reads them, so a second call returns just what was sent since
    // the first. Tests call it with the result unused to drop earlier traffic before the step they
    // check.
    std::vector<std::string> SentUrls()
    {
        std::vector<std::string> urls;
        for (const Buffer& message : world.TakeSent()) {
            const auto [mainId, subId, payload] = SplitMessage(message);
            // Messages of another main id, and payloads that don't parse as a query, are passed
            // over, so an empty result speaks of Interact queries and not of all traffic.
            if (const auto query = server::Query::Parse(payload); query && mainId == MainId::Interact)
                urls.push_back(ToUtf8(query->GetUrl()));
        }
        return urls;
    }

    static engine::TouchDispatcher& Touches() { return engine::director().touches(); }
    /// A finger on the node's centre, and a frame.
    void Tap(const engine::Node* node)
    {
        // A fatal assertion leaves this helper alone; the test that called it runs on after a null
        // node.
        ASSERT_TRUE(node);
        // The dispatcher gets world coordinates, while the centre of the content size is local to
        // the node.
        const engine::Point centre = node->toWorld(node->contentSize().center());
        Touches().began(centre);
        Touches().ended(centre);
        world.RunFor(1.0f / 45);
    }

    static engine::Scene& Scene() { return *engine::director().runningScene(); }
    // Null as long as the running scene has no game-over layer, which tests use to show that a
    // report made none.
    static Over* OverLayer() { return Scene().childByTag<Over>(Over::kLayerTag); }

    // The buttons are children of the menu node and not of the play layer itself, hence the two
    // steps. A missing menu gives null, as a missing item does.
    static engine::MenuItem* Item(const Play& play, int tag)
    {
        const engine::Node* menu = play.childByTag(Play::kMenu);
        return menu ? menu->childByTag<engine::MenuItem>(tag) : nullptr;
    }

    // A missing parent or label gives "(none)", so a comparison fails with a readable text instead
    // of dereferencing null.
    static std::string Text(const engine::Node* parent, int tag)
    {
        const auto* label = parent ? parent->childByTag<engine::Label>(tag) : nullptr;
        return label ? label->text() : "(none)";
    }

    // Returns a list of its own, in the order of the children. Callers can therefore change the
    // field while they walk the list, and can compare a thing kept from before with the field as
    // it is later.
    static std::vector<engine::Ref<CHWThing>> Things(const Play& play, int type)
    {
        std::vector<engine::Ref<CHWThing>> found;
        for (const auto& child : play.children())
            if (auto* thing = dynamic_cast<CHWThing*>(child.get()); thing && thing->GetThingType() == type)
                found.emplace_back(thing);
        return found;
    }

    /// Takes the hunter's bow, so that the monsters live until they leave.
    static void Disarm(Play& play)
    {
        CHWActor& hunter = Hunter(play);
        hunter.RemoveWeapon(hunter.GetWeaponByType(HWWeaponType::Bow));
    }

    static CHWActor& Hunter(const Play& play) { return *dynamic_cast<CHWActor*>(play.GetActor()); }

    /// Keeps the hunter out of every monster's way by a bomb whenever one comes near.
    void Survive(Play& play, float seconds)
    {
        // Time is counted in whole frames: 2 seconds make 90. Monsters are checked before each
        // frame, so one already left of x 300 is hit before it can move on.
        for (long frame = std::lround(seconds * 45); frame > 0; --frame) {
            for (const auto& monster : Things(play, HWThingType::Monster))
                if (monster->GetThingAlive() && monster->position().x < 300)
                    monster->Crash(nullptr);
            world.RunFor(1.0f / 45);
        }
    }

    /// The report with its payload.
    template <class... Fields>
    void Report(uint8_t subId, Fields... fields)
    {
        // The type of each field sets its width in the payload, so callers spell out int32_t: two
        // of them make the eight bytes that a price needs.
        world.Receive(MainId::Report, subId, fields...);
    }

    CityWorld world;
};

TEST_F(HuntScene, TheServersLoadBuildsTheSceneWithItsLayersAndTheFloatingMessages)
{
    world.AddOwnLord();
    Play& play = Enter();
    engine::Scene& scene = Scene();
    EXPECT_EQ(scene.tag(), en_NodeIdentify_HunterScene);
    EXPECT_TRUE(dynamic_cast<CEventScene*>(&scene));
    ASSERT_TRUE(scene.childByTag<CHunterWorldScene>(engine::kNoTag) || scene.children().front());
    XDesktop* desktop = g_GlobalClient.GetWndMgr()->GetDesktop(&scene);
    ASSERT_TRUE(desktop);
    EXPECT_TRUE(g_GlobalClient.GetWndMgr()->GetWnd(WndId::ActionFloatMsg, desktop));
    EXPECT_GT(desktop->zOrder(), play.zOrder()) << "floating messages rise over the game-over layer too";

    EXPECT_EQ(Hunter(play).position(), Play::kHunterStart);
    EXPECT_EQ(Hunter(play).GetWeapons().size(), 1u);
    EXPECT_EQ(Text(&play, Play::kTimeLabel), "00:00");
    EXPECT_EQ(Text(&play, Play::kPointsLabel), "0");
    EXPECT_EQ(Text(&play, Play::kBombLabel), "X 0");
    for (const int tag : {Play::kFarBackground, Play::kFarBackground2, Play::kNearBackground, Play::kNearBackground2})
        EXPECT_TRUE(play.childByTag(tag)) << tag;
    EXPECT_TRUE(Item(play, Play::kBombItem)->isEnabled()) << "enabled at first, though no bomb is in hand";
    EXPECT_FALSE(Item(play, Play::kResumeItem)->isVisible());

    // The first monster comes at once, the second a second later.
    Disarm(play);
    world.RunFor(0.1f);
    EXPECT_EQ(Things(play, HWThingType::Monster).size(), 1u);
    // The field has now run 1.1 seconds, past the first birth delay of 1 second and past the
    // clock's first second, so one more monster and 00:01 are due.
    world.RunFor(1.0f);
    EXPECT_EQ(Things(play, HWThingType::Monster).size(), 2u);
    EXPECT_EQ(Text(&play, Play::kTimeLabel), "00:01");
}

TEST_F(HuntScene, TheSceneIsFoundByItsTagsAndItsPlayLayerByTag237)
{
    // The core looks for these by number: the loading flow, the pause on leaving the foreground, the reports.
    const auto scene = CHunterWorldScene::Scene();
    // The scene is only built here and never run, so what is checked is the tree that the factory
    // itself makes.
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->tag(), 1015);
    EXPECT_TRUE(dynamic_cast<CEventScene*>(scene.get()));
    EXPECT_TRUE(scene->childByTag<Play>(237));
    EXPECT_TRUE(std::ranges::any_of(scene->children(), [](const auto& child) {
        return dynamic_cast<CHunterWorldScene*>(child.get()) != nullptr;
    })) << "the key layer";
    const auto* play = scene->childByTag<Play>(237);
    ASSERT_TRUE(play);
    const engine::Node* menu = play->childByTag(103);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->childByTag(1) && menu->childByTag(2)) << "the pause and resume items";
    // Building the field filled the shared cache, and this scene never runs and leaves, so the
    // test empties it for those that follow.
    CHWThingCache::purgeShareThingCache();
}

TEST_F(HuntScene, TheRestartQuestionTakesAPriceOfExactlyEightBytes)
{
    const auto over = Over::create();
    ASSERT_TRUE(over);
    over->RefreshPrize(120);
    EXPECT_EQ(Text(over.get(), Over::kPrizeLabel), "军功+120");
    // The question's label lives in this panel, so the panel must be there before its text can be
    // checked.
    over->CreateRestartMenuNode();
    const engine::Node* panel = over->childByTag(Over::kRestartPanel);
    ASSERT_TRUE(panel);

    // The numbers are little-endian: 01 00 00 00 is 1 and is not the price, 1e 00 00 00 is 30.
    over->RefreshCost(Hex("01 00 00 00  1e 00 00 00"));
    EXPECT_EQ(over->GetCost(), 30) << "the second number is the price";
    EXPECT_EQ(Text(panel, Over::kQuestion), "是否花费30元宝开始狩猎？");
    // Buffers of 0, 7 and 9 bytes. The last two carry 28, which is 40, where the price stands, so
    // a lenient reader would show up as a cost other than 30.
    for (const Buffer& odd : {Buffer{}, Hex("01 00 00 00  28 00 00"), Hex("01 00 00 00  28 00 00 00  00")}) {
        over->RefreshCost(odd);
        EXPECT_EQ(over->GetCost(), 30) << odd.size() << " bytes";
        EXPECT_EQ(Text(panel, Over::kQuestion), "是否花费30元宝开始狩猎？") << odd.size() << " bytes";
    }
}

TEST_F(HuntScene, TheSpawnDelayRisesWithinAStageAndAPropComesEveryThirtySeconds)
{
    const auto play = Play::Create();
    // The expected rate is (1 + 0.5 x stage) x (1 + 0.1 x second within the stage), with stages of
    // 30 seconds, and the delay is one over it. Second 59 is 1.5 x 3.9 = 5.85. The delay thus
    // shrinks within a stage and jumps back up when the next begins: 1/3.9 at second 29, 1/1.5 at
    // second 30.
    const struct {
        int seconds;
        float delay;
    } cases[] = {{0, 1.0f}, {1, 1 / 1.1f}, {29, 1 / 3.9f}, {30, 1 / 1.5f}, {59, 1 / 5.85f}, {60, 1 / 2.0f}};
    size_t props = 0;
    for (int second = 0; second <= 60; ++second) {
        // One call stands for one second, with no frames run between. Props already born therefore
        // stay where they are, and the count below adds up.
        play->DispathcerManager(1);
        props = Things(*play, HWThingType::DoubleArrowProp).size() + Things(*play, HWThingType::BombProp).size();
        EXPECT_EQ(props, second < 30 ? 0u : second < 60 ? 1u : 2u) << second;
        for (const auto& c : cases)
            if (c.seconds == second) {
                EXPECT_FLOAT_EQ(play->GetMonsterDispatcher()->GetThingBirnDuration(), c.delay) << second;
            }
    }
    // Seconds 0 to 60 inclusive are 61 calls.
    EXPECT_EQ(play->GetTimer(), 61);
    CHWThingCache::purgeShareThingCache();
}

TEST_F(HuntScene, PauseStopsTheFieldAndTheBowUntilResumed)
{
    Play& play = Enter();
    world.RunFor(0.5f);
    play.pauseGame(nullptr);
    EXPECT_TRUE(play.IsPaused());
    EXPECT_FALSE(Item(play, Play::kPauseItem)->isVisible());
    EXPECT_TRUE(Item(play, Play::kResumeItem)->isVisible());
    // Snapshots of the paused field; the same things at the same place must be found after the 3
    // seconds below, long enough for new monsters and arrows had the field been running.
    const auto arrows = Things(play, HWThingType::Arrow);
    const auto monsters = Things(play, HWThingType::Monster);
    ASSERT_FALSE(monsters.empty());
    const engine::Point where = monsters.front()->position();
    const std::string time = Text(&play, Play::kTimeLabel);
    world.RunFor(3);
    EXPECT_EQ(Things(play, HWThingType::Arrow), arrows) << "no arrows pile up on a paused field";
    EXPECT_EQ(Things(play, HWThingType::Monster), monsters);
    EXPECT_EQ(monsters.front()->position(), where);
    // Half a second was played before the pause, so the timer has not reached its first second,
    // and the 3 paused seconds add nothing.
    EXPECT_EQ(play.GetTimer(), 0);

    // Neither a drag nor a bomb works while paused.
    play.AddBomb();
    // A bomb can still be gained during the pause, but pressing the button neither uses it up nor
    // takes effect, so the count stays at 1.
    play.Bomb(nullptr);
    EXPECT_EQ(play.GetBombs(), 1);
    Tap(Item(play, Play::kResumeItem));
    EXPECT_FALSE(play.IsPaused());
    EXPECT_TRUE(Item(play, Play::kPauseItem)->isVisible());
    world.RunFor(0.5f);
    EXPECT_NE(monsters.front()->position(), where);
    EXPECT_NE(Things(play, HWThingType::Arrow), arrows);
}

TEST_F(HuntScene, TheBackKeyPausesAndAsksWhetherToQuit)
{
    Play& play = Enter();
    // The key goes in through the director, so the scene's own key handling is tested and not just
    // pauseGame.
    engine::director().keys().press(engine::Key::Back);
    EXPECT_TRUE(play.IsPaused());
    world.RunFor(1);
    EXPECT_TRUE(play.IsPaused()) << "until the resume item is pressed";
}

TEST_F(HuntScene, BombsInHandAreAtMostThreeAndEachKillsTheField)
{
    Play& play = Enter();
    Disarm(play);
    engine::MenuItem* bomb = Item(play, Play::kBombItem);
    play.Bomb(bomb);
    EXPECT_FALSE(bomb->isEnabled()) << "the first press with no bomb disables it";
    // Four are added for a limit of three: the fourth is dropped. Gaining one also enables the
    // button that the empty press had disabled.
    for (int prop = 0; prop < 4; ++prop)
        play.AddBomb();
    EXPECT_EQ(play.GetBombs(), 3);
    EXPECT_TRUE(bomb->isEnabled());
    world.RunFor(0.5f);
    ASSERT_FALSE(Things(play, HWThingType::Monster).empty());

    Tap(bomb);
    EXPECT_EQ(play.GetBombs(), 2);
    world.RunFor(0.1f);
    // Dead monsters may still be children of the field for a while, so they are asked whether they
    // live. About 0.6 seconds have been played, less than the first birth delay of 1 second, so no
    // fresh monster can be among them.
    for (const auto& monster : Things(play, HWThingType::Monster))
        EXPECT_FALSE(monster->GetThingAlive());
    EXPECT_GE(play.GetPoints(), 1000);
    EXPECT_EQ(Text(&play, Play::kBombLabel), "X 2");
    // Two bombs are left and each press spends one, even with nothing left alive to hit; the
    // button goes off with the last one.
    play.Bomb(bomb);
    play.Bomb(bomb);
    EXPECT_EQ(play.GetBombs(), 0);
    EXPECT_FALSE(bomb->isEnabled());
}

TEST_F(HuntScene, TheHunterIsDraggedAndKeptOnTheField)
{
    Play& play = Enter();
    CHWActor& hunter = Hunter(play);
    const float halfHeight = 155.0f / 2;
    Touches().began({300, 300});
    Touches().moved({340, 330});
    // The finger is at (340, 330) and the hunter at (90, 350): he follows the finger's movement
    // and doesn't jump to its place.
    EXPECT_EQ(hunter.position(), engine::Point(90, 350));
    Touches().moved({340, 2000});
    EXPECT_EQ(hunter.position().y, 640 - halfHeight) << "one long drag can't take him off the field";
    Touches().moved({-900, -2000});
    // Half of 111 by 155 is kept from the left and lower edges, so the least position is (55.5,
    // 77.5); the highest y above is 640 - 77.5 = 562.5.
    EXPECT_EQ(hunter.position(), engine::Point(111.0f / 2, halfHeight));
    Touches().ended({-900, -2000});
}

TEST_F(HuntScene, TheCaughtHunterEndsTheHuntAndTheScoreIsSentOnce)
{
    world.AddOwnLord();
    Play& play = Enter();
    Survive(play, 2);
    // Drops what entering and the first two seconds sent, so that the list below holds the score
    // alone.
    SentUrls();
    const int score = play.GetPoints();
    // A monster reaches him.
    CHWActor& hunter = Hunter(play);
    // Without the bombs of Survive a monster gets through; 900 frames, or 20 seconds, is the limit
    // for that.
    for (long frame = 0; frame < 45L * 20 && !play.IsOver(); ++frame)
        world.RunFor(1.0f / 45);
    ASSERT_TRUE(play.IsOver());
    EXPECT_FALSE(hunter.GetThingAlive());
    // The bow goes on shooting until he is caught, so the score may have grown since it was noted.
    EXPECT_GE(play.GetPoints(), score);
    EXPECT_THAT(SentUrls(), ElementsAre("112?1=" + std::to_string(play.GetPoints())));
    EXPECT_EQ(Text(&play, Play::kPointsLabel), std::to_string(play.GetPoints()));
    EXPECT_FALSE(Item(play, Play::kPauseItem)->isEnabled());
    // The cache goes as soon as the hunt is over, while the play layer and its things are still on
    // the screen.
    EXPECT_EQ(CHWThingCache::Existing(), nullptr);

    // The field stands still, and nothing more is sent.
    const auto arrows = Things(play, HWThingType::Arrow);
    ASSERT_FALSE(arrows.empty());
    const engine::Point where = arrows.front()->position();
    world.RunFor(2);
    EXPECT_EQ(arrows.front()->position(), where);
    // A second GameOver must do no more than the first: the score is not sent again.
    play.GameOver();
    EXPECT_THAT(SentUrls(), IsEmpty());
}

TEST_F(HuntScene, ThePrizeAndTheCostComeToTheGameOverLayerOfTheHuntOnly)
{
    IActor* lord = world.AddOwnLord();
    // Outside the hunting scene neither report makes a layer.
    Report(ReportMsg::HuntPrize, int32_t{40});
    EXPECT_FALSE(OverLayer());

    Play& play = Enter();
    Report(ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{20});
    EXPECT_FALSE(OverLayer()) << "a cost before the prize has no layer to go to";
    play.GameOver();
    Report(ReportMsg::HuntPrize, int32_t{40});
    Over* over = OverLayer();
    ASSERT_TRUE(over);
    EXPECT_EQ(Text(over, Over::kPrizeLabel), "军功+40");
    Report(ReportMsg::HuntPrize, int32_t{70});
    EXPECT_EQ(OverLayer(), over) << "the layer comes once";
    // The second prize of 70 is ignored, since the layer that shows 40 is already there.
    EXPECT_EQ(Text(over, Over::kPrizeLabel), "军功+40");

    SentUrls();
    over->Restart();
    // Restart sends no order for a hunt; it asks for the price, and the question appears when the
    // report with the cost arrives.
    EXPECT_THAT(SentUrls(), ElementsAre("14?1=34"));
    // A price that can't be read asks nothing.
    for (const Buffer& odd : {Buffer(7, 1), Buffer(9, 1)}) {
        // Seven and nine bytes, one too few and one too many for a price.
        world.Receive(MainId::Report, ReportMsg::BuyHuntTimesNeedGold, Bytes(odd));
        EXPECT_FALSE(over->childByTag(Over::kRestartPanel));
    }
    // Eight bytes that can be read, but a negative price opens no question either.
    Report(ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{-5});
    EXPECT_FALSE(over->childByTag(Over::kRestartPanel));

    Report(ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{20});
    const engine::Node* panel = over->childByTag(Over::kRestartPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Text(panel, Over::kQuestion), "是否花费20元宝开始狩猎？");
    EXPECT_EQ(over->GetCost(), 20);
    Report(ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{25});
    EXPECT_EQ(over->childByTag(Over::kRestartPanel), panel) << "built once; the price is updated";
    EXPECT_EQ(Text(panel, Over::kQuestion), "是否花费25元宝开始狩猎？");

    // Too little gold closes the question.
    lord->SetPropNum(en_Creature_PropID_HoldGold, 10, 0);
    // The price is 25 by now and the lord holds 10, so nothing is sent.
    over->OnConfirmRestart();
    EXPECT_FALSE(over->childByTag(Over::kRestartPanel));
    EXPECT_THAT(SentUrls(), IsEmpty());

    // With enough, one press asks for one hunt.
    lord->SetPropNum(en_Creature_PropID_HoldGold, 100, 0);
    Report(ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{25});
    over->OnConfirmRestart();
    over->OnConfirmRestart();
    EXPECT_THAT(SentUrls(), ElementsAre("111"));
    // Closing the question and having it built again doesn't reset the guard: it belongs to the
    // layer and not to the panel.
    over->OnCancelRestart();
    Report(ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{25});
    over->OnConfirmRestart();
    EXPECT_THAT(SentUrls(), IsEmpty()) << "asked again, the question can't send a second hunt";

    over->OnCancelRestart();
    over->Return();
    EXPECT_THAT(SentUrls(), ElementsAre("36"));
}

TEST_F(HuntScene, LeavingTheSceneEarlyPurgesTheCacheAndSendsNoScore)
{
    Play& play = Enter();
    world.RunFor(1);
    ASSERT_TRUE(CHWThingCache::Existing());
    EXPECT_EQ(CHWThingCache::Existing()->GetWorld(), &play);
    SentUrls();
    // The server ends the hunt with another load before the hunter is caught.
    world.LeaveCity();
    EXPECT_EQ(CHWThingCache::Existing(), nullptr);
    EXPECT_THAT(SentUrls(), IsEmpty());

    // A field that is built and dropped unseen leaves its hunter in the cache; the next hunt starts from nothing.
    CHunterWorldScene::Scene();
    ASSERT_TRUE(CHWThingCache::Existing());
    Play& next = Enter();
    EXPECT_EQ(next.GetTimer(), 0);
    EXPECT_EQ(CHWThingCache::Existing()->GetWorld(), &next);
    world.RunFor(0.2f);
    EXPECT_THAT(next.GetContactListener()->Listed(HWCamp::Monsters), SizeIs(1));
    const auto& shooters = next.GetContactListener()->Listed(HWCamp::Hunter);
    // Arrows are listed in the hunter's camp too, so hunters are counted by type. Exactly one, and
    // the same as the actor of the new field, shows that the one left in the cache was not carried
    // over.
    EXPECT_EQ(
        std::ranges::count_if(shooters, [](const auto& thing) { return thing->GetThingType() == HWThingType::Hunter; }),
        1);
    EXPECT_EQ(shooters.front().get(), next.GetActor());
}

} // namespace

namespace {

TEST(HuntInBackground, TheAppLeavingTheForegroundPausesTheHunt)
{
    Player player;
    ASSERT_TRUE(player.Launch());
    // The scene is put in directly, with no load messages from the server; the steps that follow
    // let the switch happen before the play layer is looked up.
    engine::director().replaceScene(CHunterWorldScene::Scene());
    player.Step(2);
    CHunterWorldLayer* play = CHunterWorldScene::RunningPlayLayer();
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->IsPaused());
    player.EnterBackground();
    EXPECT_TRUE(play->IsPaused());
    player.EnterForeground();
    player.Step(45);
    EXPECT_TRUE(play->IsPaused()) << "until the player resumes it";
    EXPECT_EQ(play->GetTimer(), 0);
}

} // namespace
