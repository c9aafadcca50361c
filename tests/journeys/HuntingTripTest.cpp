#include "engine/Director.h"
#include "engine/Label.h"
#include "hunting/HWAmmo.h"
#include "hunting/HWCreature.h"
#include "hunting/HWProps.h"
#include "hunting/HWThingFactory.h"
#include "hunting/HWWeapon.h"
#include "hunting/HunterWnd.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/MenuWnd.h"

#include <algorithm>
#include <cmath>

using namespace ::testing;

namespace {

using Play = CHunterWorldLayer;
using Over = CHunterWorldMenuLayer;

/// The seed of the run, for what the client draws outside the hunts.
constexpr uint32_t kSeed = 2;
/// One seed gives one hunt, whatever ran before it and however long the way to the field took: with this one the
/// dodging hunter lives to see the first prop, a bomb.
constexpr int32_t kHuntSeed = 14;
/// How far a quick finger takes the hunter in a frame.
constexpr float kDodgeStep = 14;
/// A spot of the field that no button covers, where the finger starts its drags, in design points as the field is.
constexpr engine::Point kFinger{600, 320};

/// The interact request "112?1=N" as it goes on the wire.
Buffer ScoreRequest(int score)
{
    Buffer bytes = Hex("06 01  01 00  31 31 32 00  01  31 00");
    for (const char digit : std::to_string(score))
        bytes.push_back(static_cast<uint8_t>(digit));
    bytes.push_back(0);
    return bytes;
}

class HuntingTrip : public CityJourney {
protected:
    HuntingTrip() { m_options.seed = kSeed; }

    void TearDown() override
    {
        // A hunt that never started leaves its seed to no other.
        CHWThingFactory::SeedNextHunt(std::nullopt);
        CityJourney::TearDown();
    }

    /// From the city's menu by the daily activities and their hunting tab to the hunting window, whose hunt button
    /// the server answers with the hunting field.
    Result GoHunting()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kDailyActivity});
        Tap({WndId::DayActivity, CDayActivityWnd::kHuntingTab});
        Tap({WndId::DayActivity, CDayActivityWnd::kHuntingPanel, CDayActivityWnd::kActivityButton});
        if (auto open = WaitUntil([this] {
                return IsOpen(WndId::Hunter) && Text({WndId::Hunter, CHunterWnd::kCost}) == "免费";
            });
            !open)
            return open << " (the hunting window with a free hunt)";
        Look("trip-window");
        ClearSent();
        CHWThingFactory::SeedNextHunt(kHuntSeed);
        Tap({WndId::Hunter, CHunterWnd::kHunt});
        if (Sent().size() != 1 || Sent().front() != Hex("06 01  01 00  31 31 31 00"))
            return AssertionFailure() << "the hunt button did not send \"111\" alone";
        if (auto loaded = WaitUntil([] { return Field() && !OverLayer(); }); !loaded)
            return loaded << " (the hunting field)";
        if (GetSession().GetSceneLoad() != LoadKind::EntryHunter)
            return AssertionFailure() << "the server did not load the hunting field";
        return AssertionSuccess();
    }

    static Play* Field() { return CHunterWorldScene::RunningPlayLayer(); }
    static CHWActor& Hunter() { return *dynamic_cast<CHWActor*>(Field()->GetActor()); }
    static engine::Node* Item(int tag) { return Field()->childByTag(Play::kMenu)->childByTag(tag); }
    static std::string Shown(int tag) { return Field()->childByTag<engine::Label>(tag)->text(); }
    static Over* OverLayer() { return engine::director().runningScene()->childByTag<Over>(Over::kLayerTag); }
    static engine::Node* OverButton(int button) { return OverLayer()->childByTag(Over::kMenu)->childByTag(button); }
    static engine::Node* PanelButton(int button)
    {
        return OverLayer()->childByTag(Over::kRestartPanel)->childByTag(Over::kMenu)->childByTag(button);
    }

    template <class Kind>
    static std::vector<Kind*> OnField(bool live = true)
    {
        std::vector<Kind*> found;
        for (const auto& child : Field()->children())
            if (auto* thing = dynamic_cast<Kind*>(child.get()); thing && (!live || thing->GetThingAlive()))
                found.push_back(thing);
        return found;
    }

    /// The first prop that has come onto the field and is still to be caught.
    static CHWProps* IncomingProp()
    {
        for (CHWProps* prop : OnField<CHWProps>())
            if (prop->position().x < 1000)
                return prop;
        return nullptr;
    }

    /// Plays with the finger on the field until the condition holds: the hunter is kept out of the lanes of the
    /// monsters that come near, as close as that allows to the lane of a prop that flies in.
    Result Dodge(const std::function<bool()>& condition, double seconds)
    {
        engine::Point finger = kFinger;
        GetPlayer().Down(OnScreen(finger));
        for (int frame = 0; !condition(); ++frame) {
            if (frame >= seconds * Player::kFramesPerSecond) {
                GetPlayer().Up(OnScreen(finger));
                return AssertionFailure() << "still not so after " << seconds << " s of dodging";
            }
            const float step = std::clamp(SafeLane() - Hunter().position().y, -kDodgeStep, kDodgeStep);
            if (step == 0 || finger.y + step < 20 || finger.y + step > 620) {
                if (step != 0) {
                    GetPlayer().Up(OnScreen(finger));
                    finger = kFinger;
                    GetPlayer().Down(OnScreen(finger));
                }
                Step();
                continue;
            }
            finger.y += step;
            GetPlayer().Move(OnScreen(finger));
        }
        GetPlayer().Up(OnScreen(finger));
        Settle();
        return AssertionSuccess();
    }

    /// The lane nearest the one wished for (a prop's, else where he stands) that no monster near him runs in, and
    /// that he reaches without crossing the lane of one that is about to pass him.
    static float SafeLane()
    {
        const CHWActor& hunter = Hunter();
        const engine::Point at = hunter.position();
        const float reach = hunter.contentSize().height / 2 + 12;
        using Lane = std::pair<float, float>;
        std::vector<Lane> blocked;
        std::vector<Lane> passing;
        for (const CHWMonster* monster : OnField<CHWMonster>()) {
            const engine::Rect box = monster->boundingBox();
            if (box.origin.x + box.size.width < at.x - 50)
                continue;
            const Lane lane{box.origin.y - reach, box.origin.y + box.size.height + reach};
            // A pig in his lane falls to the first arrow; what takes more arrows is kept away from.
            if (box.origin.x < at.x + (monster->GetCreatureDamage() > 1 ? 450 : 150))
                blocked.push_back(lane);
            if (box.origin.x < at.x + 220 && !(at.y > lane.first && at.y < lane.second))
                passing.push_back(lane);
        }
        const CHWProps* prop = IncomingProp();
        const float wish = prop ? prop->position().y + prop->contentSize().height / 2 : at.y;
        const float low = hunter.GetThingBg()->contentSize().height / 2;
        float best = at.y;
        float bestDistance = 1e9f;
        for (float y = low; y <= 640 - low; y += 4) {
            const bool free =
                std::ranges::none_of(blocked, [y](const Lane& lane) { return y > lane.first && y < lane.second; });
            const float from = std::min(y, at.y);
            const float to = std::max(y, at.y);
            const bool way =
                std::ranges::none_of(passing, [&](const Lane& lane) { return from < lane.second && to > lane.first; });
            const float distance = std::abs(y - wish) + std::abs(y - at.y) / 4;
            if (free && way && distance < bestDistance) {
                best = y;
                bestDistance = distance;
            }
        }
        return best;
    }

    /// Drags the hunter by that much of the field, with the finger on an empty spot of it.
    void DragHunter(engine::Point by) { Drag(OnScreen(kFinger), OnScreen(kFinger + by)); }

    int ScoresSent() const
    {
        return static_cast<int>(
            std::ranges::count_if(Requests(), [](const std::string& r) { return r.starts_with("112?"); }));
    }

    /// Waits for the hunter to be caught, then checks that the score shown is the one sent, once.
    Result WaitForTheEnd(int& score)
    {
        if (auto over = WaitUntil([] { return Field()->IsOver(); }, 240); !over)
            return over << " (the hunter was never caught)";
        Settle();
        score = Field()->GetPoints();
        if (Shown(Play::kPointsLabel) != std::to_string(score))
            return AssertionFailure() << "the field shows " << Shown(Play::kPointsLabel) << " for " << score;
        if (std::ranges::find(Sent(), ScoreRequest(score)) == Sent().end() || ScoresSent() != 1)
            return AssertionFailure() << "the score was not sent once as \"112?1=" << score << '"';
        return AssertionSuccess();
    }

    /// The prize that the server reports for the score: one point of merit for every ten.
    Result WaitForThePrize(int score, int meritBefore)
    {
        const std::string prize = "军功+" + std::to_string(score / 10);
        if (auto shown = WaitUntil([&] { return OverLayer() && Shows(prize); }); !shown)
            return shown << " (" << prize << ")";
        if (GetLord().Prop(en_Creature_PropID_ArmyMerit) != meritBefore + score / 10)
            return AssertionFailure() << "the server did not give the merit";
        return AssertionSuccess();
    }
};

TEST_F(HuntingTrip, FromTheCityAHuntIsPlayedByTouchScoredAndFollowedByAnotherAndTheWayBack)
{
    ASSERT_TRUE(GoHunting());
    EXPECT_EQ(Hunter().position(), Play::kHunterStart);
    Look("trip-field");

    // The finger drags him up; he stood a little beyond the left margin and is put on it.
    DragHunter({0, 80});
    EXPECT_THAT(Hunter().position(), NearPoint(engine::Point(111.0f / 2, Play::kHunterStart.y + 80)));
    DragHunter({0, -80});

    // The bomb with none in hand goes dead.
    Tap(Item(Play::kBombItem));
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(Item(Play::kBombItem))->isEnabled());

    // Paused, the clock and the arrows stand still; resumed, they go on.
    Tap(Item(Play::kPauseItem));
    ASSERT_TRUE(Field()->IsPaused());
    const std::string clock = Shown(Play::kTimeLabel);
    const size_t arrows = OnField<CHWBullet>(false).size();
    Wait(2);
    EXPECT_EQ(Shown(Play::kTimeLabel), clock);
    EXPECT_EQ(OnField<CHWBullet>(false).size(), arrows);
    Look("trip-paused");
    Tap(Item(Play::kResumeItem));
    EXPECT_FALSE(Field()->IsPaused());
    Wait(1.2);
    EXPECT_NE(Shown(Play::kTimeLabel), clock);

    // The first prop comes after thirty seconds; the finger takes the hunter into its way.
    ASSERT_TRUE(Dodge([] { return Field()->IsOver() || IncomingProp(); }, 40));
    ASSERT_FALSE(Field()->IsOver()) << "caught after " << Field()->GetTimer() << " s; try another seed";
    const engine::Ref<CHWProps> prop = IncomingProp();
    ASSERT_TRUE(Dodge([&] { return Field()->IsOver() || !prop->GetThingAlive(); }, 3));
    ASSERT_EQ(prop->GetThingCrash(), 1) << "the hunter missed the prop";
    Look("trip-prop-taken");

    if (!dynamic_cast<CHWBombProp*>(prop.get())) {
        // Two arrows a shot for a while.
        EXPECT_EQ(Hunter().GetWeaponByType(HWWeaponType::Bow)->GetFireMode(), HWFireMode::Double);
    } else {
        // A bomb in hand clears the field of monsters, each for its points.
        ASSERT_EQ(Field()->GetBombs(), 1);
        EXPECT_TRUE(Shows("X 1"));
        ASSERT_TRUE(WaitUntil([] { return OnField<CHWMonster>().size() >= 2; }));
        std::vector<engine::Ref<CHWMonster>> standing;
        int worth = 0;
        for (CHWMonster* monster : OnField<CHWMonster>()) {
            standing.emplace_back(monster);
            worth += monster->GetMonsterPoints();
        }
        const int before = Field()->GetPoints();
        Tap(Item(Play::kBombItem));
        Look("trip-bomb");
        EXPECT_TRUE(std::ranges::none_of(standing, [](const auto& monster) { return monster->GetThingAlive(); }));
        EXPECT_GE(Field()->GetPoints(), before + worth);
        EXPECT_EQ(Field()->GetBombs(), 0);
        EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(Item(Play::kBombItem))->isEnabled());
    }

    // Sooner or later an animal reaches him.
    const int merit = GetLord().Prop(en_Creature_PropID_ArmyMerit);
    int score = 0;
    ASSERT_TRUE(WaitForTheEnd(score));
    Look("trip-caught");
    ASSERT_TRUE(WaitForThePrize(score, merit));
    Look("trip-prize");

    // Another hunt, now that the free ones are used up: the first question is put away, the second one paid.
    GetLord().SetProp(en_Creature_PropID_HuntTimes, GetLord().Prop(en_Creature_PropID_HuntFreeTimesMax));
    GetLord().SetProp(en_Creature_PropID_HoldGold, 100);
    Settle();
    ClearSent();
    Tap(OverButton(Over::kRestart));
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 34 00  01  31 00 33 34 00")));
    ASSERT_TRUE(WaitUntil([this] { return Shows("是否花费20元宝开始狩猎？"); }));
    Look("trip-restart");
    Tap(PanelButton(Over::kClose));
    EXPECT_FALSE(OverLayer()->childByTag(Over::kRestartPanel));
    Tap(OverButton(Over::kRestart));
    ASSERT_TRUE(WaitUntil([this] { return Shows("是否花费20元宝开始狩猎？"); }));
    ClearSent();
    CHWThingFactory::SeedNextHunt(kHuntSeed);
    Tap(PanelButton(Over::kConfirm));
    EXPECT_THAT(Requests(), ElementsAre("111"));
    ASSERT_TRUE(WaitUntil([] { return Field() && !OverLayer(); })) << "a new hunt";
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), 80);
    EXPECT_EQ(Field()->GetPoints(), 0);
    EXPECT_EQ(Field()->GetBombs(), 0);
    EXPECT_LE(Field()->GetTimer(), 1);

    // It too ends and is scored; then the way back to the city.
    const int meritNow = GetLord().Prop(en_Creature_PropID_ArmyMerit);
    ClearSent();
    ASSERT_TRUE(WaitForTheEnd(score));
    ASSERT_TRUE(WaitForThePrize(score, meritNow));
    ClearSent();
    Tap(OverButton(Over::kReturn));
    EXPECT_THAT(Requests(), ElementsAre("36"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    EXPECT_TRUE(IsOpen(WndId::Menu));
    EXPECT_EQ(ScoresSent(), 0) << "nothing more after the way back";
    Look("trip-city");
}

} // namespace
