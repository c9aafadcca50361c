#include "world/battle/FightPlay.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "tests/support/BattleRecord.h"
#include "tests/support/Hex.h"
#include "tests/support/UiStage.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightActionFactory.h"
#include "world/battle/FightPlayMgr.h"
#include "world/battle/IPKFightSink.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kPatience = Player::kFramesPerSecond * 120;

/// A creature of a thousand hit points standing at that place of its camp on the host, with its actions made.
engine::Ref<CDisplayCreature> StandOnField(engine::Node* host, int heroId, int camp, int location, int kind, int skill)
{
    auto creature = CDisplayCreature::Create(host, heroId);
    creature->SetAttackKind(kind);
    creature->SetSkillIDs(skill, -1);
    EXPECT_TRUE(CFightActionFactory::Instance().OnCreateCreatureAction(creature));
    creature->SetMaxBlood(1000);
    creature->SetCurBlood(1000);
    creature->SetCamp(camp);
    creature->SetLoc(location);
    CFightCreature record;
    record.location = location;
    creature->SetStance(record.GetLocation());
    host->addChild(creature->Figure(), creature->GetOrder());
    return creature;
}

/// A bare battle window: it lays the field out once the record is decoded and counts the battle's ends.
class Ring final : public engine::Node, public IPKFightSink {
public:
    explicit Ring(bool quick = false) : quick(quick), manager(engine::make<CFightPlayMgr>(this, this))
    {
        manager->Create();
    }
    ~Ring() override { manager->Release(); }

    void OnRecv(Bytes record) override
    {
        CFightParser parser(record);
        if (parser.Parser(*manager))
            manager->PerOK();
    }
    void SetMapID(int) override {}
    void OnFightPerOk() override
    {
        laidOut = true;
        manager->CreateFightCreature();
        for (const auto& creature : Field()) {
            creature->Figure()->setScale(1.3f);
            addChild(creature->Figure(), creature->GetOrder());
        }
        manager->RefreshShow();
        manager->Quicken(quick);
    }
    void OnFightEnd() override
    {
        ++ends;
        endFrame = __builtin_frame_address(0);
    }

    std::vector<CDisplayCreature*> Field() const
    {
        std::vector<CDisplayCreature*> field;
        for (int i = 0; i < manager->GetLeftCampFightCreatureNum(); ++i)
            field.push_back(manager->GetLeftCampFightCreature(i));
        for (int i = 0; i < manager->GetRightCampFightCreatureNum(); ++i)
            field.push_back(manager->GetRightCampFightCreature(i));
        return field;
    }

    std::map<std::pair<int, int>, int> Hp() const
    {
        std::map<std::pair<int, int>, int> hp;
        for (const CDisplayCreature* creature : Field())
            hp[{creature->GetCamp(), creature->GetLoc()}] = creature->GetCurBlood();
        return hp;
    }

    bool quick;
    bool laidOut = false;
    int ends = 0;
    /// Where on the stack the battle last ended.
    const void* endFrame = nullptr;
    engine::Ref<CFightPlayMgr> manager;
};

class FightPlayTest : public testing::Test {
protected:
    engine::Ref<Ring> Stage(Bytes record, bool quick = false)
    {
        auto ring = engine::make<Ring>(quick);
        engine::director().runningScene()->addChild(ring);
        ring->OnRecv(record);
        return ring;
    }

    /// Runs frames until the battle has ended once more; the frames that took, or -1 when it never did.
    int PlayOut(Ring& ring)
    {
        const int before = ring.ends;
        for (int frame = 0; frame < kPatience; ++frame) {
            if (ring.ends > before)
                return frame;
            stage.Step();
        }
        return -1;
    }

    static std::vector<int> Statuses(const CDisplayCreature* creature)
    {
        std::vector<int> ids;
        for (int i = 0; i < creature->GetStatusNum(); ++i)
            ids.push_back(creature->GetStatusByIndex(i)->id);
        return ids;
    }

    UiStage stage;
};

TEST_F(FightPlayTest, ALiteralRecordEndsWithTheSameHitPointsPlayedSpedUpSkippedAndReplayed)
{
    const Buffer record = Hex(kShuBattle);
    const auto played = Stage(record);
    ASSERT_TRUE(played->laidOut);
    ASSERT_EQ(played->Field().size(), 6u);
    played->manager->StartPlay();
    const int frames = PlayOut(*played);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(played->Hp(), kShuBattleFinalHp);
    EXPECT_EQ(played->ends, 1);
    EXPECT_FALSE(played->manager->IsPlaying());
    EXPECT_TRUE(played->manager->GetFightResult().IsWon());
    EXPECT_EQ(played->manager->Player()->BoutLabel()->getString(), "第3回合");

    // Statuses come with the end of the attack that lists them and go with the next packet that leaves them out.
    const CFightPlayMgr& manager = *played->manager;
    EXPECT_THAT(Statuses(manager.GetDisplayCreature(2, 4)), IsEmpty());
    EXPECT_THAT(Statuses(manager.GetDisplayCreature(2, 7)), UnorderedElementsAre(2, 5));
    EXPECT_THAT(Statuses(manager.GetDisplayCreature(1, 4)), ElementsAre(6));
    EXPECT_THAT(Statuses(manager.GetDisplayCreature(1, 7)), ElementsAre(7));
    // The fallen fade away; the angry glow.
    stage.Step(Player::kFramesPerSecond);
    EXPECT_FALSE(manager.GetDisplayCreature(2, 4)->Figure()->isVisible());
    EXPECT_TRUE(manager.GetDisplayCreature(2, 1)->Figure()->isVisible());
    EXPECT_FALSE(manager.GetDisplayCreature(2, 7)->FullAnger()->isVisible());

    played->manager->Repeat();
    EXPECT_TRUE(played->manager->IsPlaying());
    EXPECT_EQ(played->manager->GetDisplayCreature(2, 4)->GetCurBlood(), 900 - 120);
    EXPECT_TRUE(played->manager->GetDisplayCreature(2, 4)->Figure()->isVisible());
    EXPECT_GT(PlayOut(*played), 0);
    EXPECT_EQ(played->Hp(), kShuBattleFinalHp);
    EXPECT_EQ(played->ends, 2);

    const auto quick = Stage(record, true);
    quick->manager->StartPlay();
    const int quickFrames = PlayOut(*quick);
    EXPECT_GT(quickFrames, 0);
    EXPECT_LT(quickFrames, frames * 2 / 3);
    EXPECT_EQ(quick->Hp(), kShuBattleFinalHp);

    const auto skipped = Stage(record);
    skipped->manager->StartPlay();
    stage.Step(5);
    skipped->manager->End();
    skipped->manager->End();
    const int skipFrames = PlayOut(*skipped);
    EXPECT_GT(skipFrames, 0);
    EXPECT_LT(skipFrames, frames / 4);
    EXPECT_EQ(skipped->Hp(), kShuBattleFinalHp);
    EXPECT_EQ(skipped->ends, 1);
    EXPECT_FALSE(skipped->manager->IsStopOrdered());
}

TEST_F(FightPlayTest, AFieldCreatureTakesItsHalfPortraitFromTheImageTable)
{
    Buffer record = Hex(kShuBattle);
    const auto known = Stage(record);
    EXPECT_EQ(known->manager->GetDisplayCreature(1, 4)->GetHalf(), "cast/guanyu_bust.png");
    EXPECT_EQ(known->manager->GetDisplayCreature(2, 4)->GetHalf(), "cast/rebel_bust.png");

    // The first creature's image id, which the table does not hold.
    const size_t imageId = sizeof(SFightRecordHead) + sizeof(SFightSideHead) + offsetof(SFightCreatureRecord, imageId);
    record[imageId] = 0xff;
    record[imageId + 1] = 0x7f;
    const auto unknown = Stage(record);
    ASSERT_TRUE(unknown->laidOut);
    EXPECT_EQ(unknown->manager->GetDisplayCreature(1, 4)->GetHalf(), "");
    EXPECT_EQ(unknown->manager->GetDisplayCreature(2, 4)->GetHalf(), "cast/rebel_bust.png");
}

TEST_F(FightPlayTest, SkipAndReplayAreRefusedOutOfTurn)
{
    const auto ring = Stage(Hex(kShuBattle));
    ring->manager->End();
    EXPECT_FALSE(ring->manager->IsStopOrdered());
    ring->manager->StartPlay();
    ring->manager->Repeat();
    EXPECT_EQ(ring->manager->CurrentIndex(), 0);
    stage.Step(Player::kFramesPerSecond * 3);
    const int index = ring->manager->CurrentIndex();
    ASSERT_GT(index, 0);
    ring->manager->Repeat();
    EXPECT_EQ(ring->manager->CurrentIndex(), index);
    EXPECT_EQ(ring->ends, 0);
}

TEST_F(FightPlayTest, WithOneSideMissingTheOtherStillShowsAndPlays)
{
    Buffer record = Hex(kShuBattle);
    record[sizeof(SFightRecordHead)] = 3; // the first side's camp
    const auto ring = Stage(record);
    ASSERT_TRUE(ring->laidOut);
    EXPECT_EQ(ring->manager->GetLeftCampCreatureNum(), 0);
    EXPECT_EQ(ring->manager->GetRightCampFightCreatureNum(), 3);
    ring->manager->StartPlay();
    EXPECT_GT(PlayOut(*ring), 0);
    EXPECT_EQ(ring->Hp(), (std::map<std::pair<int, int>, int>{{{2, 4}, 0}, {{2, 1}, 100}, {{2, 7}, 0}}));
}

TEST_F(FightPlayTest, ACutOrChangedRecordIsRefusedOrPlayedToItsEnd)
{
    const Buffer record = Hex(kShuBattle);
    int played = 0;
    const auto tryOut = [&](const Buffer& bytes, const std::string& what) {
        const auto ring = Stage(bytes, true);
        if (!ring->laidOut)
            return;
        ++played;
        ring->manager->StartPlay();
        EXPECT_GE(PlayOut(*ring), 0) << what;
        EXPECT_EQ(ring->ends, 1) << what;
        ring->removeFromParent();
    };
    for (size_t length = 0; length < record.size(); ++length)
        tryOut(Buffer(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length)),
               "cut at " + std::to_string(length));
    for (size_t at = 0; at < record.size(); ++at) {
        Buffer changed = record;
        changed[at] ^= at % 2 ? 0xff : 0x81;
        tryOut(changed, "byte " + std::to_string(at));
    }
    EXPECT_GT(played, static_cast<int>(record.size()) / 2);
}

TEST_F(FightPlayTest, ABlowByAnAttackerOfUnknownKindCountsItsNumbersAndGoesOn)
{
    const Buffer record = Hex(kShuBattle);
    // The near fighter at place 4 of the first side strikes first, with a plain blow.
    const uint8_t fighter[] = {AttackKind::Near, 0x1b, 0x27, 0xdb, 0x07};
    const auto kind = std::ranges::search(record, fighter).begin();
    ASSERT_NE(kind, record.end());
    for (const uint8_t unknown : {0, 4, 0xff}) {
        Buffer changed = record;
        changed[static_cast<size_t>(kind - record.begin())] = unknown;
        const auto ring = Stage(changed, true);
        ASSERT_TRUE(ring->laidOut) << int{unknown};
        const CFightPaket& first = *ring->manager->GetFightPaket(0);
        ASSERT_EQ(first.location, 4);
        ASSERT_EQ(first.attackCode, AttackCode::Normal);
        ring->manager->StartPlay();
        EXPECT_GT(ring->manager->CurrentIndex(), 0) << int{unknown} << ": nothing to show, the next attack follows";
        EXPECT_GT(PlayOut(*ring), 0) << int{unknown};
        EXPECT_EQ(ring->Hp(), kShuBattleFinalHp) << int{unknown};
        ring->removeFromParent();
    }
}

TEST_F(FightPlayTest, ALongRunOfPacketsWithoutAnimationEndsAtOnce)
{
    CFightPlayMgr source(nullptr, nullptr);
    ASSERT_TRUE(CFightParser(Hex(kShuBattle)).Parser(source));
    const auto ring = engine::make<Ring>();
    engine::director().runningScene()->addChild(ring);
    ring->manager->SetLeftMatrix(source.GetLeftMatrix());
    ring->manager->SetRightMatrix(source.GetRightMatrix());
    for (int i = 0; i < 20000; ++i) {
        auto pause = engine::make<CFightPaket>();
        pause->camp = 2;
        pause->location = i % 2 ? 4 : 3; // nobody stands at 3
        pause->attackCode = AttackCode::None;
        ring->manager->InsertFightPaketList(pause);
    }
    // The run is played in a loop: the end is heard a few calls below the start, not one call deeper per packet.
    const auto shallow = [start = static_cast<const char*>(__builtin_frame_address(0))](const Ring& played) {
        return std::abs(start - static_cast<const char*>(played.endFrame)) < 16L * 1024;
    };
    ring->manager->PerOK();
    ring->manager->StartPlay();
    EXPECT_EQ(ring->ends, 1);
    EXPECT_EQ(ring->manager->CurrentIndex(), 20000);
    EXPECT_TRUE(shallow(*ring));

    // The same through the decoder: a record as long as records go, of the two sides and pauses alone.
    constexpr size_t kSides =
        sizeof(SFightRecordHead) + 2 * (sizeof(SFightSideHead) + 3 * sizeof(SFightCreatureRecord));
    const Buffer shu = Hex(kShuBattle);
    const Buffer pause = Hex("01 02 04 ae08 00 0000 00  02 04 0000  0100 0200");
    const auto count = static_cast<int16_t>((kMaxFightRecordBytes - kSides - sizeof(int16_t) - sizeof(SFightResultHead))
                                            / pause.size());
    Buffer record(shu.begin(), shu.begin() + kSides);
    Append(record, count);
    for (int i = 0; i < count; ++i)
        Append(record, Bytes(pause));
    Append(record, SFightResultHead{});
    const auto parsed = Stage(record);
    ASSERT_TRUE(parsed->laidOut);
    ASSERT_EQ(parsed->manager->GetFightPaketNum(), count);
    parsed->manager->StartPlay();
    EXPECT_EQ(parsed->ends, 1);
    EXPECT_TRUE(shallow(*parsed));
}

TEST_F(FightPlayTest, LeavingTheSceneInMidAttackIsSafe)
{
    const Buffer record = Hex(kShuBattle);
    const auto whole = Stage(record);
    whole->manager->StartPlay();
    const int length = PlayOut(*whole);
    ASSERT_GT(length, 0);
    whole->removeFromParent();

    // At moments all through the battle, in a near blow, a missile's flight, a portrait or an effect, the scene
    // goes: freed at once, or kept off the stage for a while and then freed.
    for (const bool kept : {false, true}) {
        for (int moment = length / 12; moment < length; moment += length / 12) {
            const std::string what = (kept ? "kept, frame " : "freed, frame ") + std::to_string(moment);
            auto ring = Stage(record);
            ring->manager->StartPlay();
            stage.Step(moment);
            ASSERT_TRUE(ring->manager->IsPlaying()) << what;
            engine::Ref<engine::Scene> scene = engine::director().runningScene();
            const engine::WeakRef<Ring> gone = ring.get();
            stage.ChangeScene();
            if (kept) {
                const int index = ring->manager->CurrentIndex();
                stage.Step(Player::kFramesPerSecond * 3);
                EXPECT_EQ(ring->manager->CurrentIndex(), index) << what << ": nothing plays off the stage";
                EXPECT_EQ(ring->ends, 0) << what;
            }
            scene = nullptr;
            ring = nullptr;
            stage.Step(Player::kFramesPerSecond * 5);
            EXPECT_FALSE(gone.get()) << what;
        }
    }
}

TEST_F(FightPlayTest, ACreatureStandsOnItsGridAndKeepsItsNumbersInBounds)
{
    const auto host = engine::make<engine::Node>();
    const auto made = [&](int heroId, int camp, int location) {
        auto creature = CDisplayCreature::Create(host, heroId);
        creature->SetSkillIDs(-1, -5);
        EXPECT_TRUE(CFightActionFactory::Instance().OnCreateCreatureAction(creature));
        creature->SetCamp(camp);
        creature->SetLoc(location);
        CFightCreature record;
        record.location = location;
        creature->SetStance(record.GetLocation());
        return creature;
    };
    EXPECT_EQ(CDisplayCreature::Create(nullptr, 1), nullptr);

    // Hero id 0 stands for the common soldier; no skill of its own gives it the plain strike.
    const auto left = made(0, 1, 0);
    const float shadow = left->Actions().shadow.x;
    EXPECT_EQ(left->Figure()->position(), (engine::Point{377 + shadow, 220}));
    EXPECT_EQ(left->GetOrder(), 1);
    EXPECT_TRUE(left->Figure()->isFlippedX());
    EXPECT_EQ(left->CurrentSkill().id, CFightActionFactory::kDefaultSkill);
    EXPECT_EQ(left->Actions().attack1->frames.size(), 3u);
    EXPECT_EQ(left->Actions().attack2->frames.size(), 3u);
    const auto right = made(10011, 2, 8);
    EXPECT_EQ(right->Figure()->position(), (engine::Point{647 + 270 + 40 - shadow, 80}));
    EXPECT_EQ(right->GetOrder(), 3);
    EXPECT_FALSE(right->Figure()->isFlippedX());
    EXPECT_FALSE(CFightActionFactory::Instance().OnCreateCreatureAction(CDisplayCreature::Create(host, 9999)));

    const struct {
        int maxHp, hp, anger;
        int keptHp;
        float hpBar, angerBar;
    } bounds[] = {
        {100, 150, 100, 100, 1, 1}, {100, -20, 130, 0, 0, 1}, {200, 50, 25, 50, 0.25f, 0.25f}, {0, 50, 0, 0, 0, 0}};
    for (const auto& c : bounds) {
        left->SetMaxBlood(c.maxHp);
        left->SetCurBlood(c.hp);
        left->SetCurAnger(c.anger);
        left->RefreshShow();
        EXPECT_EQ(left->GetCurBlood(), c.keptHp) << c.hp;
        const auto& bars = left->Figure()->children();
        EXPECT_FLOAT_EQ(bars[4]->scaleX(), c.hpBar) << c.hp;
        EXPECT_FLOAT_EQ(bars[2]->scaleX(), c.angerBar) << c.anger;
    }

    left->SetName(std::string(32, 'a'));
    EXPECT_EQ(left->GetName(), std::string(31, 'a'));
}

TEST_F(FightPlayTest, HurtsStackTheirNumbersAndStatusesShowTheOldestLeft)
{
    const auto host = engine::make<engine::Node>();
    engine::director().runningScene()->addChild(host);
    const auto creature = CDisplayCreature::Create(host, 10011);
    ASSERT_TRUE(CFightActionFactory::Instance().OnCreateCreatureAction(creature));
    creature->SetCamp(2);
    host->addChild(creature->Figure());
    const float top = creature->Figure()->position().y + creature->GetFigureHeight();

    SHurtPaket hurt;
    hurt.hpChange = -120;
    hurt.hurtKind = 1;
    for (int i = 0; i < 3; ++i)
        creature->DamageValueAction(hurt);
    std::vector<float> heights;
    for (const auto& child : host->children())
        if (const auto* number = dynamic_cast<engine::BitmapLabel*>(child.get()))
            heights.push_back(number->position().y - top);
    EXPECT_THAT(heights, ElementsAre(0, 15, 30));
    EXPECT_EQ(dynamic_cast<engine::BitmapLabel&>(*host->children().back()).text(), "120");

    const size_t shown = host->children().size();
    creature->ResetHurtCount();
    hurt.hurtKind = 0;
    creature->DamageValueAction(hurt);
    EXPECT_EQ(host->children().size(), shown) << "kind 0 without a value shows nothing";
    hurt.hurtKind = 1;
    hurt.hurtValue = 4;
    creature->DamageValueAction(hurt);
    ASSERT_EQ(host->children().size(), shown + 2) << "a marker and its number";
    EXPECT_FALSE(host->children().back()->isVisible());
    stage.Step(Player::kFramesPerSecond * 6 / 10);
    EXPECT_TRUE(host->children().back()->isVisible());

    for (int id : {3, 5, 2}) {
        auto status = CStatusAnimateFactory::Instance().CreateStatusAnimate(id);
        ASSERT_TRUE(status) << id;
        creature->AddStatus(status);
        creature->AddStatus(status);
    }
    EXPECT_EQ(creature->GetStatusNum(), 3);
    EXPECT_EQ(creature->GetStatusByIndex(0)->id, 2);
    creature->RemoveStatus(2);
    EXPECT_TRUE(creature->StatusSprite()->isVisible());
    EXPECT_TRUE(creature->StatusSprite()->actionByTag(3));
    creature->RemoveAllStatus();
    EXPECT_FALSE(creature->StatusSprite()->isVisible());
    EXPECT_FALSE(CStatusAnimateFactory::Instance().CreateStatusAnimate(200));
}

TEST_F(FightPlayTest, TheSpeedUpDividesTheScaledTimes)
{
    const auto ring = Stage(Hex(kShuBattle));
    CFightPlay& play = *ring->manager->Player();
    CDisplayCreature& creature = *ring->manager->GetLeftCampFightCreature(0);
    EXPECT_FLOAT_EQ(CFightPlay(nullptr, nullptr).ShortDelay(), CFightPlay::kFirstShortDelay);
    ring->manager->Quicken(true);
    EXPECT_FLOAT_EQ(play.EndDelay(), 0.8f / 1.7f);
    EXPECT_FLOAT_EQ(play.ShortDelay(), 0.1f / 1.7f);
    EXPECT_FLOAT_EQ(play.BannerDuration(), 0.8f / 1.7f);
    EXPECT_FLOAT_EQ(creature.MoveTime(), 0.05f / 1.7f);
    EXPECT_FLOAT_EQ(creature.Actions().rest->delay, 0.2f / 1.7f);
    ring->manager->Quicken(false);
    EXPECT_FLOAT_EQ(play.BannerDuration(), 0.8f);
    EXPECT_FLOAT_EQ(creature.Actions().hurt->delay, 0.15f);
    EXPECT_EQ(CFightPlay::GetLocation(2, 2, true), (engine::Point{800, 150}));
    EXPECT_EQ(CFightPlay::GetLocation(2, 2, false), (engine::Point{210, 150}));
}

TEST_F(FightPlayTest, EachAttackCodePlaysItsOwnWay)
{
    const auto host = engine::make<engine::Node>();
    engine::director().runningScene()->addChild(host);
    CFightPlayMgr manager(host, nullptr);
    const auto made = [&](int heroId, int camp, int location, int kind, int skill) {
        return StandOnField(host, heroId, camp, location, kind, skill);
    };
    const auto hurt = [](CDisplayCreature& victim, int kind) {
        auto paket = engine::make<SHurtPaket>();
        paket->hurtKind = kind;
        paket->hpChange = -10;
        victim.Hurts().push_back(paket);
    };
    const auto hasPicture = [&](std::string_view name) {
        return std::ranges::any_of(host->children(), [&](const auto& child) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            return sprite && sprite->pictureName() == name;
        });
    };
    CFightPlay& play = *manager.Player();
    const auto attacker = made(10011, 1, 4, 1, 103);
    const auto friendly = made(10021, 1, 1, 2, -1);
    const auto rival = made(10053, 2, 4, 1, -1);

    // A beat back shows its sign and then a near blow; with only its own side hit, the attacker heads for (0, 0).
    hurt(*friendly, 1);
    play.Attack(attacker, AttackCode::BeatBack, {friendly}, 0);
    EXPECT_TRUE(hasPicture("fight/fanji.png"));
    stage.Step(3);
    EXPECT_EQ(attacker->Figure()->position(), (engine::Point{0, 0}));
    stage.Step(Player::kFramesPerSecond * 3);
    EXPECT_EQ(attacker->Figure()->position(), attacker->GetHome());
    EXPECT_THAT(friendly->Hurts(), IsEmpty());

    // A near blow stops 100 pixels short of its rival's home, drawn at that rival's depth, and comes back.
    const auto deep = made(10053, 2, 6, 1, -1);
    hurt(*deep, 1);
    play.Attack(attacker, AttackCode::Normal, {deep}, 0);
    stage.Step(3);
    EXPECT_EQ(attacker->Figure()->position(), (deep->GetHome() - engine::Point{CFightPlay::kApproach, 0}));
    EXPECT_EQ(attacker->Figure()->zOrder(), deep->GetOrder());
    stage.Step(Player::kFramesPerSecond * 3);
    EXPECT_EQ(attacker->Figure()->position(), attacker->GetHome());
    EXPECT_EQ(attacker->Figure()->zOrder(), attacker->GetOrder());
    EXPECT_THAT(deep->Hurts(), IsEmpty());
    deep->Figure()->removeFromParent();

    // A skill shakes the screen at its first hurt only when the portrait flag is exactly 1.
    for (const int portrait : {1, 2}) {
        hurt(*rival, 1);
        hurt(*rival, 1);
        rival->ResetHurtCount();
        play.Attack(attacker, 103, {rival}, portrait);
        bool shook = false;
        for (int frame = 0; frame < Player::kFramesPerSecond * 3; ++frame) {
            shook = shook || host->actionByTag(CDisplayCreature::kShakeTag);
            stage.Step();
        }
        EXPECT_EQ(shook, portrait == 1) << portrait;
        EXPECT_EQ(rival->Hurts().size(), 1u) << "one hurt a blow";
        rival->Hurts().clear();
    }

    // A blow that hurts its striker back shows what the striker lost once, in the common number font: at the blow
    // when the striker is among the packet's victims, else after its hurt.
    for (const int kind : {AttackKind::Near, AttackKind::Arrow}) {
        for (const bool listed : {true, false}) {
            const auto striker = made(10021, 1, 7, kind, -1);
            hurt(*rival, 1);
            auto back = engine::make<SHurtPaket>();
            back->hurtKind = HurtKind::HurtBack;
            back->hpChange = -55;
            back->attacker = striker;
            striker->Hurts().push_back(back);
            CFightPlay::Victims victims = {rival};
            if (listed)
                victims.push_back(striker);
            play.Attack(striker, AttackCode::Normal, victims, 0);
            std::set<const engine::Node*> shown;
            for (int frame = 0; frame < Player::kFramesPerSecond * 3; ++frame) {
                stage.Step();
                for (const auto& child : host->children())
                    if (const auto* number = dynamic_cast<engine::BitmapLabel*>(child.get());
                        number && number->text() == "55")
                        shown.insert(number);
            }
            EXPECT_EQ(shown.size(), 1u) << kind << listed;
            EXPECT_THAT(striker->Hurts(), IsEmpty()) << kind << listed;
            EXPECT_THAT(rival->Hurts(), IsEmpty()) << kind << listed;
            EXPECT_EQ(striker->Figure()->position(), striker->GetHome()) << kind << listed;
            striker->Figure()->removeFromParent();
        }
    }

    // Each kind of blow sounds its own way when it lands, and a missile flies from afar to its victim.
    const struct {
        int kind, code;
        const char* sound;
    } blows[] = {{AttackKind::Near, AttackCode::Normal, "blade.wav"},
                 {AttackKind::Arrow, AttackCode::Normal, "arrow.wav"},
                 {AttackKind::Bolt, AttackCode::Normal, "magic.wav"},
                 {AttackKind::Near, 104, "thunder.wav"}};
    for (const auto& blow : blows) {
        const auto striker = made(10021, 1, 7, blow.kind, 104);
        hurt(*rival, 1);
        play.Attack(striker, blow.code, {rival}, 0);
        const size_t before = host->children().size();
        bool flew = false;
        for (int frame = 0; frame < Player::kFramesPerSecond * 3 && !rival->Hurts().empty(); ++frame) {
            flew = flew || host->children().size() > before;
            stage.Step();
        }
        EXPECT_THAT(rival->Hurts(), IsEmpty()) << blow.sound;
        EXPECT_THAT(engine::audio().lastEffect(), testing::EndsWith(blow.sound));
        EXPECT_EQ(flew, blow.kind != AttackKind::Near || blow.code != AttackCode::Normal) << blow.sound;
        stage.Step(Player::kFramesPerSecond * 3);
        striker->Figure()->removeFromParent();
    }
}

TEST_F(FightPlayTest, EveryWayOfShowingASkillReachesItsVictimsAndLeavesNothingBehind)
{
    const auto host = engine::make<engine::Node>();
    engine::director().runningScene()->addChild(host);
    CFightPlayMgr manager(host, nullptr);
    const auto made = [&](int camp, int location, int skill) {
        return StandOnField(host, 10011, camp, location, AttackKind::Near, skill);
    };
    const CFightPlay::Victims rivals = {made(2, 1, -1), made(2, 4, -1), made(2, 7, -1)};
    const CFightPlay::Victims friends = {made(1, 1, -1), made(1, 7, -1)};
    const size_t field = host->children().size() + 1;
    const engine::Point rivalHome = rivals.front()->GetHome();

    // Skills of the table, one for each way of showing: where the attacker goes (its home when it stays), whom it
    // hits, and whether the blow lands at all.
    const engine::Point near = rivalHome - engine::Point{CFightPlay::kApproach, 0};
    const struct {
        int skill;
        std::optional<engine::Point> aim;
        bool onFriends = false;
        bool lands = true;
    } skills[] = {
        {101, std::nullopt},                        // a fireball for each
        {102, near},                                // the blow appears on each
        {103, CFightPlay::GetLocation(2, 2, true)}, // a sweep over the other side
        {104, engine::Point{near.x, 150}},          // thunder down a line
        {105, near},                                // a charge across a row
        {106, std::nullopt},                        // wildfire from afar
        {107, std::nullopt},                        // falling stones
        {108, std::nullopt},                        // a gale across a row
        {109, std::nullopt, true},                  // a rally of its own side
        {110, std::nullopt, true},                  // a healing of each
        {111, std::nullopt},                        // a miasma over the other side
        {112, std::nullopt, false, false},          // no injury: only the figure strikes
    };
    for (const auto& c : skills) {
        const auto attacker = made(1, 4, c.skill);
        const engine::Point home = attacker->GetHome();
        const CFightPlay::Victims& victims = c.onFriends ? friends : rivals;
        for (const auto& victim : victims) {
            auto paket = engine::make<SHurtPaket>();
            paket->hurtKind = 1;
            paket->hpChange = -10;
            paket->attacker = attacker;
            victim->Hurts().push_back(paket);
            victim->ResetHurtCount();
        }
        manager.Player()->Attack(attacker, c.skill, victims, 1);
        bool reached = false;
        bool stayed = true;
        size_t most = 0;
        for (int frame = 0; frame < Player::kFramesPerSecond * 6; ++frame) {
            stage.Step();
            const engine::Point at = attacker->Figure()->position();
            reached = reached || (c.aim && at == *c.aim);
            stayed = stayed && at == home;
            most = std::max(most, host->children().size());
        }
        for (const auto& victim : victims)
            EXPECT_EQ(victim->Hurts().empty(), c.lands) << c.skill;
        if (c.aim)
            EXPECT_TRUE(reached) << c.skill << " goes to its aim";
        else
            EXPECT_TRUE(stayed) << c.skill << " stays home";
        EXPECT_EQ(attacker->Figure()->position(), home) << c.skill;
        EXPECT_EQ(most > field, c.lands) << c.skill << " shows an effect";
        EXPECT_EQ(host->children().size(), field) << c.skill << " leaves no effect behind";
        for (const auto& victim : victims)
            victim->Hurts().clear();
        attacker->Figure()->removeFromParent();
        stage.Step();
    }
}

} // namespace
