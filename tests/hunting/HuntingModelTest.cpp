/*
 * Checks the rules of the hunting game without its play layer: random draws, monster kinds, spawn
 * places, contacts, bombs, props, weapons and the cache of new things. Field takes the play
 * layer's place and records the points, bombs and game-overs reported to it. The HuntModel fixture
 * puts a Field into a running scene and makes it the world of the shared thing cache. Tests then
 * either call the contact listener's update directly, which makes one pass without letting time go
 * by, or run frames, which also move things, fire weapons and hand the cache's new things to a
 * listener.
 */
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "host/Options.h"
#include "hunting/HWAmmo.h"
#include "hunting/HWContactListener.h"
#include "hunting/HWCreature.h"
#include "hunting/HWPictures.h"
#include "hunting/HWProps.h"
#include "hunting/HWThingCache.h"
#include "hunting/HWThingFactory.h"
#include "hunting/HWWeapon.h"
#include "hunting/HunterWorld.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using testing::ElementsAre;

TEST(HuntRandom, DrawsWhatTheCLibraryGeneratorDrawsFromTheSameSeed)
{
    // The two generators are drawn from in turn. Were CHWRandom to draw from the C library's
    // shared state, each would take numbers from the other and the sequences would part, so this
    // also shows that it keeps a state of its own.
    for (const int32_t seed : {0, 1, 12345, -7, 2147483647}) {
        SCOPED_TRACE(seed);
        CHWRandom random(seed);
        srand48(seed);
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(random.Next(), lrand48());
    }
}

// The top of the range is included: the 64 draws from 2147483584 to 2147483647 all give 10000,
// which is why the monster rule needs an answer for that roll too. A draw of 2^30 is half of 2^31
// and gives 5000.
TEST(HuntRandom, ARollIsTheDrawOverTwoToTheThirtyFirstTimesTenThousandInSinglePrecision)
{
    const struct {
        long drawn;
        int roll;
    } cases[] = {
        {0, 0},
        {1073741824, 5000},
        {214748, 0}, // 0.99999… in single precision
        {214749, 1},
        {1717986880, 7999}, // the product rounds to 8000 a little below 0.8 × 2^31
        {1717986881, 8000},
        {2147483583, 9999},  // the last float below 2^31
        {2147483584, 10000}, // rounds up to 2^31: the product is exactly 10000
        {2147483647, 10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHWRandom::RollOf(c.drawn), c.roll) << c.drawn;
}

TEST(HuntRules, TheTwoRollsAndTheStageMakeTheMonster)
{
    // The rows stand on both sides of each border. A kind roll below 8000 gives one hit point,
    // from 8000 five, from 9500 fifteen. The speed threshold is 8000 / (stage + 1), so 8000 / 3
    // gives 2666 in stage 2. A run time is the base divided by a speed: for the pig 2 / 0.8 = 2.5
    // s when slow and 2 / 1.2 = 1.67 s when fast.
    const struct {
        int kindRoll, speedRoll, stage;
        int hitPoints, points;
        float runTime;
        // The number of pictures in the animation; four mark the elephant, which the tests below
        // use to tell the kinds apart.
        size_t frames;
    } cases[] = {
        // Stage 0: the base run is 2 s, and a speed roll below 8000 makes the slower run.
        {0, 7999, 0, 1, 1000, 2.5f, 3},
        {7999, 8000, 0, 1, 1000, 2.0f / 1.2f, 3},
        {8000, 0, 0, 5, 5000, 2.5f, 3},
        {9499, 9999, 0, 5, 5000, 2.0f, 3},
        {9500, 0, 0, 15, 30000, 2.0f / 0.6f, 4},
        {9999, 8000, 0, 15, 30000, 2.5f, 4},
        // The threshold falls with the stage: 4000 in stage 1, 2666 in stage 2.
        {0, 3999, 1, 1, 1000, 2.5f, 3},
        {0, 4000, 1, 1, 1000, 2.0f / 1.2f, 3},
        {0, 2665, 2, 1, 1000, 2.5f, 3},
        {0, 2666, 2, 1, 1000, 2.0f / 1.2f, 3},
        // From stage 17 (510 s) the base run is 1 s, and it never falls below that.
        {0, 0, 16, 1, 1000, 2.5f, 3},
        {0, 0, 17, 1, 1000, 1.25f, 3},
        {9500, 9999, 67, 15, 30000, 1.25f, 4},
        {9500, 9999, 68, 15, 30000, 1.25f, 4},
        {0, 9999, 500, 1, 1000, 1.0f / 1.2f, 3},
        // A kind roll of 10000: a still one-hit pig at the base run time.
        {10000, 0, 0, 1, 1000, 2.0f, 1},
        {10000, 0, 20, 1, 1000, 1.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kindRoll << " " << c.speedRoll << " stage " << c.stage);
        const SHWMonsterRule rule = CHWThingFactory::MonsterRule(c.kindRoll, c.speedRoll, c.stage);
        EXPECT_EQ(rule.hitPoints, c.hitPoints);
        EXPECT_EQ(rule.points, c.points);
        EXPECT_FLOAT_EQ(rule.runTime, c.runTime);
        EXPECT_EQ(rule.pictures.size(), c.frames);
    }
}

/// A field with the built assets, standing in for the play layer.
class Field : public engine::Layer, public IHunterWorld {
public:
    int GetTimer() const override { return seconds; }
    engine::Node* GetActor() const override { return hunter; }
    // Adds up instead of showing, so a kill that is scored twice shows in the sum.
    void RefreshPointsInfo(int points) override { score += points; }
    void AddBomb() override { ++bombs; }
    void GameOver() override { ++gameOvers; }

    int seconds = 0;
    // Null until a test puts a hunter in, so several tests run the contact pass without one.
    engine::Ref<CHWActor> hunter;
    int score = 0;
    int bombs = 0;
    int gameOvers = 0;
};

class HuntModel : public testing::Test {
protected:
    HuntModel()
    {
        // The asset folder is set before anything is made from a picture. The members below have
        // initialisers, so the field and the scene exist by the time this body runs.
        engine::assets().setFolders({host::BuiltAssetFolder()});
        m_scene->addChild(field);
        engine::director().replaceScene(m_scene);
        engine::director().runFrame(0);
        // The field serves both as the cache's parent node and as its world. Being in the running
        // scene, the cache then takes part in the frames.
        CHWThingCache::sharedHWThingCache()->SetWorld(*field, *field);
    }
    ~HuntModel() override
    {
        // The cache is shared by the whole process. Without the purge, the things and the world of
        // one test would reach the next.
        CHWThingCache::purgeShareThingCache();
        engine::director().shutDown();
    }

    // Forty-five frames make one second of game time. The sum of the steps is subject to float
    // rounding, so tests that wait for a moment run a few frames more or allow a tolerance.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            engine::director().runFrame(1.0f / 45);
    }

    template <class T>
    T* Put(engine::Ref<T> thing, engine::Point at)
    {
        // The field holds the thing once this returns, so the plain pointer is good only while the
        // field or another owner keeps it.
        thing->setPosition(at);
        field->addChild(thing);
        return thing;
    }

    /// With the hit box of its kind.
    CHWMonster* Monster(const std::span<const std::string_view> pictures, int hitPoints, int points, engine::Point at)
    {
        // The scale is the part of the picture that can be hit. For the pig that is 0.85 × 137 by
        // 0.68 × 110, about 116 by 75, so one at x 600 reaches from about 542 to 658.
        const engine::Point scale = pictures.size() == 4 ? engine::Point(0.85f, 0.71f)
                                    : hitPoints == 5     ? engine::Point(0.75f, 0.72f)
                                                         : engine::Point(0.85f, 0.68f);
        return Put(CHWMonster::Create(MakeLoopingPicture(pictures, 0.05f), scale, hitPoints, points, 2.0f), at);
    }

    CHWBullet* Arrow(engine::Point at)
    {
        auto* arrow = Put(CHWBullet::Create(engine::Sprite::fromFile(HWPicture::kArrow)), at);
        // An arrow made without a bow is given its side by hand; the listener files things by
        // side, and one without a side joins no list.
        arrow->SetThingCamp(HWCamp::Hunter);
        return arrow;
    }

    engine::Ref<Field> field = engine::make<Field>();
    engine::Ref<engine::Scene> m_scene = engine::make<engine::Scene>();
};

TEST_F(HuntModel, PicturesHaveTheSizesOfTheHitBoxes)
{
    const struct {
        std::span<const std::string_view> pictures;
        engine::Size size;
    } kinds[] = {
        {HWPicture::kPig, {137, 110}},         {HWPicture::kTiger, {173, 136}},    {HWPicture::kElephant, {249, 189}},
        {HWPicture::kActor, {111, 155}},       {HWPicture::kArrowsProp, {68, 68}}, {HWPicture::kBombProp, {68, 68}},
        {HWPicture::kBombEffect, {1024, 640}},
    };
    for (const auto& kind : kinds) {
        for (std::string_view picture : kind.pictures) {
            const auto sprite = engine::Sprite::fromFile(picture);
            ASSERT_TRUE(sprite) << picture;
            EXPECT_EQ(sprite->contentSize(), kind.size) << picture;
            // The full-screen bomb effect is the one kind here that is not expected to give back
            // its picture's name.
            EXPECT_EQ(CHWContactListener::GetSpriteFullPath(sprite), kind.size.width < 1024 ? picture : "");
        }
    }
    // The hunter's box is 0.6 × 0.5 of his picture, round its centre.
    const auto hunter = CHWThingFactory(1).CreateActor();
    // The picture is 111 × 155, so the box is 66.6 × 77.5 and its lower left corner lies 33.3 and
    // 38.75 from the centre.
    hunter->setPosition({50, 320});
    const engine::Rect box = hunter->boundingBox();
    EXPECT_NEAR(box.origin.x, 50 - 33.3f, 1e-3);
    EXPECT_NEAR(box.origin.y, 320 - 38.75f, 1e-3);
    EXPECT_NEAR(box.size.width, 66.6f, 1e-3);
    EXPECT_NEAR(box.size.height, 77.5f, 1e-3);
}

// Replays the factory's draws by hand with the C library's generator. Each monster takes three, in
// a fixed order: kind, speed, place. A draw added, dropped or moved in the factory shifts all that
// follow and breaks this test.
TEST_F(HuntModel, OneSeedGivesOneHuntOfMonstersAndPlaces)
{
    CHWThingFactory factory(4242);
    CHWThingFactory again(4242);
    srand48(4242);
    for (int i = 0; i < 40; ++i) {
        const int kindRoll = CHWRandom::RollOf(lrand48());
        const int speedRoll = CHWRandom::RollOf(lrand48());
        // Stage 0, as the field's timer stays at 0 throughout this test.
        const SHWMonsterRule rule = CHWThingFactory::MonsterRule(kindRoll, speedRoll, 0);
        // The heights of the pictures of the elephant, the tiger and the pig; a still pig has one
        // picture and falls under the last.
        const auto height = rule.pictures.size() == 4 ? 189 : rule.hitPoints == 5 ? 136 : 110;
        const int low = height / 2 + 25;
        // The span is 475 for each kind. For a pig low is 55 + 25 = 80, and the highest place is
        // 80 + 474 = 554.
        const long y = low + lrand48() % (height / 2 + 500 - low);

        const auto made = factory.CreateRandomMonster();
        auto* monster = dynamic_cast<CHWMonster*>(made.get());
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->GetCreatureDamage(), rule.hitPoints);
        EXPECT_EQ(monster->GetMonsterPoints(), rule.points);
        EXPECT_FLOAT_EQ(monster->GetThingBirnDuration(), rule.runTime);
        EXPECT_EQ(monster->position(), engine::Point(1024, y)) << "its centre starts on the right edge";
        EXPECT_EQ(monster->GetThingCamp(), HWCamp::Monsters);
        EXPECT_EQ(monster->GetThingATK(), 100);
        EXPECT_EQ(again.CreateRandomMonster()->position(), monster->position());
    }
}

TEST_F(HuntModel, TheSeedOfTheNextHuntHoldsForOneFactoryAndThenTheClockSeedsAgain)
{
    const auto places = [](CHWThingFactory& factory) {
        std::vector<engine::Point> made;
        for (int i = 0; i < 8; ++i)
            made.push_back(factory.CreateRandomMonster()->position());
        return made;
    };
    // Shows first that the clock's seed differs from the fixed one; if they were equal, the
    // comparisons below could not tell which seed a factory had used.
    CHWThingFactory fixed(4242);
    CHWThingFactory clock(CHWRandom::ClockSeed());
    ASSERT_NE(places(fixed), places(clock)) << "a clock that happens to give the fixed seed";

    CHWThingFactory::SeedNextHunt(4242);
    CHWThingFactory first;
    CHWThingFactory second;
    CHWThingFactory fixedAgain(4242);
    CHWThingFactory clockAgain(CHWRandom::ClockSeed());
    EXPECT_EQ(places(first), places(fixedAgain));
    // Needs the clock to give the same seed to both factories, though they are made one after the
    // other.
    EXPECT_EQ(places(second), places(clockAgain));

    CHWThingFactory::SeedNextHunt(4242);
    // Passing no seed takes back the one that was waiting, so the next factory goes by the clock.
    CHWThingFactory::SeedNextHunt(std::nullopt);
    CHWThingFactory cleared;
    CHWThingFactory clockOnceMore(CHWRandom::ClockSeed());
    EXPECT_EQ(places(cleared), places(clockOnceMore));
}

// The seed is fixed, so the extremes are the same on every run, and 4000 draws over 475 places are
// enough to meet both ends. The prop is 68 high, which gives 34 + 25 = 59 as its lowest place and
// 34 + 499 = 533 as its highest.
TEST_F(HuntModel, SpawnPointsStayWithinReachOfTheHunter)
{
    CHWThingFactory factory(99);
    const auto pig = CHWMonster::Create(std::string(HWPicture::kPig[0]), 1, 1000, 2);
    const auto prop = CHWBombProp::Create();
    float pigLow = 1e9, pigHigh = -1e9, propLow = 1e9, propHigh = -1e9;
    for (int i = 0; i < 4000; ++i) {
        const float pigY = factory.GetRandomPosition(pig).y;
        const float propY = factory.GetRandomPosition(prop).y;
        pigLow = std::min(pigLow, pigY), pigHigh = std::max(pigHigh, pigY);
        propLow = std::min(propLow, propY), propHigh = std::max(propHigh, propY);
    }
    EXPECT_EQ(pigLow, 80);
    EXPECT_EQ(pigHigh, 554);
    EXPECT_EQ(propLow, 59);
    EXPECT_EQ(propHigh, 533);
}

TEST_F(HuntModel, AnArrowHitsOneMonsterOnceAndAKillScoresOnce)
{
    auto* listener = Put(CHWContactListener::Create(), {});
    listener->BeginListener();
    auto* pig = Monster(HWPicture::kPig, 1, 1000, {600, 300});
    auto* tiger = Monster(HWPicture::kTiger, 5, 5000, {800, 300});
    auto* elephant = Monster(HWPicture::kElephant, 15, 30000, {820, 310});
    // The order of listing matters: the tiger comes before the elephant and so takes the arrow
    // that lies on both.
    for (CHWThing* monster :
         {static_cast<CHWThing*>(pig), static_cast<CHWThing*>(tiger), static_cast<CHWThing*>(elephant)})
        listener->AddThingToVector(monster);
    // Two arrows on the pig, one on where the tiger and the elephant overlap.
    auto* first = Arrow({590, 300});
    auto* second = Arrow({595, 300});
    auto* both = Arrow({790, 300});
    for (CHWThing* arrow :
         {static_cast<CHWThing*>(first), static_cast<CHWThing*>(second), static_cast<CHWThing*>(both)})
        listener->AddThingToVector(arrow);

    // Called directly and with no time, so the monsters stay where they were put.
    listener->update(0);
    EXPECT_EQ(field->score, 1000) << "the pig scores once";
    EXPECT_FALSE(pig->GetThingAlive());
    EXPECT_FALSE(pig->isVisible());
    EXPECT_FALSE(first->GetThingAlive());
    EXPECT_TRUE(second->GetThingAlive()) << "the pig was spent before the second arrow came";
    EXPECT_EQ(tiger->GetCreatureDamage(), 4) << "the first in the list takes the hit";
    EXPECT_EQ(elephant->GetCreatureDamage(), 15);
    EXPECT_FALSE(both->GetThingAlive());
    EXPECT_EQ(pig->parent(), nullptr) << "the second arrow met the spent pig and took it away";
    EXPECT_EQ(first->parent(), nullptr) << "a spent arrow leaves when it next meets a monster";
    EXPECT_EQ(both->parent(), nullptr);

    listener->update(0);
    EXPECT_THAT(listener->Listed(HWCamp::Monsters), ElementsAre(tiger, elephant));
    EXPECT_EQ(field->score, 1000);

    // An elephant takes fifteen arrows.
    for (int shot = 1; shot <= 15; ++shot) {
        // At x 890 the arrow lies within the elephant's box, which ends near 926, and its centre
        // is past the tiger's, which ends near 865. The tiger would otherwise take hits meant for
        // the elephant.
        listener->AddThingToVector(Arrow({elephant->position().x + 70, 300}));
        listener->update(0);
        EXPECT_EQ(elephant->GetThingAlive(), shot < 15) << shot;
    }
    // The pig's 1000 and the elephant's 30000; the tiger is still alive and has given nothing.
    EXPECT_EQ(field->score, 31000);
}

TEST_F(HuntModel, TheCaughtHunterEndsTheTestAtOnce)
{
    auto* listener = Put(CHWContactListener::Create(), {});
    listener->BeginListener();
    field->hunter = Put(CHWThingFactory(1).CreateActor(), {100, 300});
    field->hunter->EquipWeapon(HWWeaponType::Bow, HWFireMode::Single, CHWWeapon::kUnlimited);
    auto* wolf = Monster(HWPicture::kTiger, 5, 5000, {120, 300});
    auto* pig = Monster(HWPicture::kPig, 1, 1000, {600, 300});
    listener->AddThingToVector(field->hunter);
    // Lies on the pig, so it would kill it if the pass went on after the hunter was caught.
    auto* arrow = Arrow({590, 300});
    listener->AddThingToVector(arrow);
    listener->AddThingToVector(wolf);
    listener->AddThingToVector(pig);

    listener->update(0);
    EXPECT_EQ(field->gameOvers, 1);
    EXPECT_FALSE(field->hunter->GetThingAlive());
    EXPECT_EQ(field->hunter->GetThingCrash(), 1);
    EXPECT_EQ(wolf->GetCreatureDamage(), 5) << "the monster keeps its hit points";
    EXPECT_TRUE(arrow->GetThingAlive()) << "nothing else is tested in that frame";
    EXPECT_TRUE(pig->GetThingAlive());
    EXPECT_TRUE(listener->IsStopped());

    // The bow has stopped with him, and the test stays stopped.
    const auto children = field->children().size();
    // Twenty frames are about 0.44 s, in which a bow still firing would let go about four arrows
    // and the field would gain children.
    Frames(20);
    EXPECT_EQ(field->children().size(), children);
    listener->update(0);
    EXPECT_TRUE(pig->GetThingAlive());
}

TEST_F(HuntModel, ABombKillsEveryMonsterAndLeavesTheProps)
{
    auto* listener = Put(CHWContactListener::Create(), {});
    listener->BeginListener();
    // The bomb is a flag that the next update uses up, even when there is nothing to kill. Were it
    // to stay set, monsters listed later would die on arrival.
    listener->Bomb();
    listener->update(0);
    EXPECT_EQ(field->score, 0) << "a bomb with no monster only clears the flag";

    auto* tiger = Monster(HWPicture::kTiger, 5, 5000, {500, 300});
    auto* elephant = Monster(HWPicture::kElephant, 15, 30000, {800, 200});
    auto* prop = Put(CHWBombProp::Create(), {700, 400});
    listener->AddThingToVector(tiger);
    listener->AddThingToVector(elephant);
    listener->AddThingToVector(prop);
    listener->Bomb();
    listener->Bomb();
    listener->update(0);
    // The tiger's 5000 and the elephant's 30000, whatever hit points they had left.
    EXPECT_EQ(field->score, 35000) << "two presses in a frame kill once";
    EXPECT_EQ(tiger->GetCreatureDamage(), 0);
    EXPECT_FALSE(elephant->GetThingAlive());
    EXPECT_TRUE(prop->GetThingAlive());

    // The flag is spent: a new monster is tested against arrows again.
    auto* pig = Monster(HWPicture::kPig, 1, 1000, {300, 300});
    listener->AddThingToVector(pig);
    listener->update(0);
    EXPECT_TRUE(pig->GetThingAlive());
}

TEST_F(HuntModel, PropsAreCaughtByTheHunterOnly)
{
    auto* listener = Put(CHWContactListener::Create(), {});
    listener->BeginListener();
    field->hunter = Put(CHWThingFactory(1).CreateActor(), {100, 300});
    field->hunter->EquipWeapon(HWWeaponType::Bow, HWFireMode::Single, CHWWeapon::kUnlimited);
    CHWWeapon* bow = field->hunter->GetWeaponByType(HWWeaponType::Bow);
    ASSERT_TRUE(bow);

    auto* far = Put(CHWBombProp::Create(), {600, 300});
    // The hunter's box reaches from about 67 to 133 across and from 261 to 339 upwards, so this
    // prop touches him and the one at x 600 does not.
    auto* bomb = Put(CHWBombProp::Create(), {90, 290});
    listener->AddThingToVector(far);
    listener->AddThingToVector(bomb);
    listener->update(0);
    EXPECT_EQ(field->bombs, 1);
    EXPECT_FALSE(bomb->GetThingAlive());
    EXPECT_EQ(bomb->GetThingCrash(), 1);
    EXPECT_TRUE(far->GetThingAlive());
    listener->update(0);
    EXPECT_EQ(field->bombs, 1) << "a prop is taken once";

    // Heavy fire lasts fifteen seconds from the first pickup; a second one does not lengthen it.
    auto* arrows = Put(CHWDoubelBulletProp::Create(), {90, 290});
    listener->AddThingToVector(arrows);
    listener->update(0);
    EXPECT_EQ(bow->GetFireMode(), HWFireMode::Double);
    Frames(45 * 10);
    auto* more = Put(CHWDoubelBulletProp::Create(), {field->hunter->position().x - 10, 290});
    listener->AddThingToVector(more);
    listener->update(0);
    EXPECT_FALSE(more->GetThingAlive());
    // Ten seconds have gone by, and these 227 frames bring the time since the first pickup just
    // past fifteen. Had the second pickup started the time anew, the bow would still shoot double
    // here.
    Frames(45 * 5 + 2);
    EXPECT_EQ(bow->GetFireMode(), HWFireMode::Single);
}

TEST_F(HuntModel, TheBowShootsTenArrowsASecondIntoTheCacheAndTwoInHeavyFire)
{
    field->hunter = Put(CHWThingFactory(1).CreateActor(), {100, 300});
    field->hunter->EquipWeapon(HWWeaponType::Bow, HWFireMode::Single, CHWWeapon::kUnlimited);
    CHWThingCache* cache = CHWThingCache::sharedHWThingCache();
    // No frame has run yet, so equipping the bow is itself what fires this arrow.
    const int first = cache->GetAddListNum();
    EXPECT_EQ(first, 1) << "the first arrow leaves at once";
    const auto* arrow = dynamic_cast<const CHWBullet*>(cache->GetThingByIndex(0));
    ASSERT_TRUE(arrow);
    // Half of the hunter's picture width of 111 is 55.5, so the arrow starts at the picture's
    // right edge.
    EXPECT_EQ(arrow->position(), engine::Point(100 + 55.5f, 300));
    EXPECT_EQ(arrow->GetThingCamp(), HWCamp::Hunter);
    Frames(45);
    // No listener is in the field to take the arrows over, so the cache's list goes on growing:
    // one at once and ten in the second that follows.
    EXPECT_NEAR(cache->GetAddListNum(), 11, 1);

    cache->ClearThingCache(true);
    field->hunter->HeavyFire();
    Frames(45);
    // Ten shots of two arrows each; the tolerance is one pair.
    EXPECT_NEAR(cache->GetAddListNum(), 20, 2);
    const CHWThing* upper = cache->GetThingByIndex(0);
    const CHWThing* lower = cache->GetThingByIndex(1);
    ASSERT_TRUE(upper && lower);
    EXPECT_FLOAT_EQ(upper->position().y - lower->position().y, 155.0f / 4) << "an eighth of his height either way";

    // An arrow flies 0.3 s and is then spent.
    Frames(14);
    EXPECT_FALSE(upper->GetThingAlive());
    EXPECT_FALSE(upper->isVisible());
    // The flight covers 1024, the width of the screen, from its start at 155.5, and so ends at
    // 1179.5.
    EXPECT_NEAR(upper->position().x, 100 + 55.5f + 1024, 1);
}

TEST_F(HuntModel, ACountedWeaponStopsWhenItRunsOut)
{
    field->hunter = Put(CHWThingFactory(1).CreateActor(), {100, 300});
    field->hunter->EquipWeapon(HWWeaponType::Bow, HWFireMode::Single, 3);
    field->hunter->EquipWeapon(7, HWFireMode::Single, 3);
    EXPECT_EQ(field->hunter->GetWeapons().size(), 1u) << "a type without a weapon equips nothing";
    Frames(45);
    // One arrow leaves at once and two follow a tenth of a second apart, so the count is used up
    // early and the rest of the second adds nothing.
    EXPECT_EQ(CHWThingCache::sharedHWThingCache()->GetAddListNum(), 3);
    EXPECT_EQ(field->hunter->RemoveWeapon(field->hunter->GetWeaponByType(HWWeaponType::Bow)), 1);
    EXPECT_EQ(field->hunter->GetWeaponByType(HWWeaponType::Bow), nullptr);
    // Removing returns how many weapons went, and a null weapon is accepted and removes none.
    EXPECT_EQ(field->hunter->RemoveWeapon(nullptr), 0);
}

TEST_F(HuntModel, TheCacheHandsNewThingsToTheTestOnceAndThenForgetsThem)
{
    CHWThingCache* cache = CHWThingCache::sharedHWThingCache();
    EXPECT_EQ(cache->parent(), field.get());
    EXPECT_EQ(cache->GetWorld(), field.get());
    auto* listener = Put(CHWContactListener::Create(), {});
    listener->BeginListener();
    auto* pig = Monster(HWPicture::kPig, 1, 1000, {600, 300});
    auto* prop = Put(CHWBombProp::Create(), {700, 300});
    // A plain thing has no side, so it goes through the cache like the others but ends up in
    // neither list.
    auto* dispatcher = Put(engine::make<CHWThing>(), {});
    cache->AddThing(pig);
    cache->AddThing(nullptr);
    cache->AddThing(prop);
    cache->AddThing(dispatcher);
    // The null was not counted, which leaves indexes 0 to 2; one past the end and a negative index
    // both give null.
    EXPECT_EQ(cache->GetAddListNum(), 3);
    EXPECT_EQ(cache->GetThingByIndex(3), nullptr);
    EXPECT_EQ(cache->GetThingByIndex(-1), nullptr);

    // A single frame empties the cache's list and files the things with the listener.
    Frames(1);
    EXPECT_EQ(cache->GetAddListNum(), 0);
    EXPECT_THAT(listener->Listed(HWCamp::Monsters), ElementsAre(pig));
    EXPECT_THAT(listener->Listed(HWCamp::Props), ElementsAre(prop));
    EXPECT_TRUE(dispatcher->IsAdded()) << "a thing of no side joins no list";

    EXPECT_EQ(cache->GetAmmo(HWAmmoType::Arrow)->GetThingType(), HWThingType::Arrow);
    // Asking for an ammo, weapon or thing type that the cache does not provide gives null, so
    // callers have to check.
    EXPECT_EQ(cache->GetAmmo(1), nullptr);
    EXPECT_EQ(cache->GetWeapon(1), nullptr);
    EXPECT_EQ(cache->GetThingByType(HWThingType::Hunter)->GetThingType(), HWThingType::Hunter);
    EXPECT_EQ(cache->GetThingByType(HWThingType::Monster), nullptr);

    CHWThingCache::purgeShareThingCache();
    EXPECT_EQ(CHWThingCache::Existing(), nullptr);
    EXPECT_NE(CHWThingCache::sharedHWThingCache(), cache) << "the next use makes a new one";
}

TEST(HuntGeometry, TheOverlapOfTwoBoxesOrNothing)
{
    // The boxes share x from 5 to 10 and y from 6 to 10, hence a size of 5 × 4. The second pair is
    // one unit apart and gives the empty rectangle.
    EXPECT_EQ(CHWContactListener::IntersectsRect({0, 0, 10, 10}, {5, 6, 10, 10}), engine::Rect(5, 6, 5, 4));
    EXPECT_EQ(CHWContactListener::IntersectsRect({0, 0, 10, 10}, {11, 0, 10, 10}), engine::Rect());
}

} // namespace
