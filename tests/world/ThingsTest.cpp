/*
 * Feeds server messages to the game world and checks the things that come of them: lords, heroes,
 * goods, buildings, trees and NPCs. A context creates a thing or refreshes the one with the same
 * uid; its properties are then read by id, its parts by slot and its containers by their own ids.
 * Changes and deletions come back as events, which the tests gather through subscriptions. An own
 * lord needs a running city, and container ids have to be free, so tests that add a second lord
 * release the first. The last tests cover actions, statuses and the list of lords allowed to
 * appear.
 */
#include "ICreatureActState.h"
#include "IGameWorld.h"
#include "IStatusPart.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "protocol/Loading.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "ui/scene/EventScene.h"
#include "world/Lord.h"
#include "world/actions/ControlAppearMgr.h"
#include "world/things/Thing.h"
#include "world/things/ThingSinks.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ThingsTest : public testing::Test, public CityWorld {
protected:
    static IGameWorld& World() { return *g_GlobalClient.GetGameWorld(); }

    static std::vector<unsigned> PartIdsOf(const IThing* thing)
    {
        std::vector<unsigned> ids;
        // Goes one past the last slot, so an id out of range has to answer with null. The ids come
        // out in rising order.
        for (unsigned id = 0; id <= PartId::Last + 1; ++id)
            if (thing->GetPart(id))
                ids.push_back(id);
        return ids;
    }

    static SHeroPrivateContext HeroContext(int dbId)
    {
        SHeroPrivateContext context{};
        context.shown.heroDbId = dbId;
        context.shown.level = 9;
        // Container ids follow from the database id: hero 1 has 100 and 101, hero 2 has 200 and
        // 201. Heroes with different database ids thus do not collide unless a test makes them.
        context.shown.equipContainerId = dbId * 100;
        context.shown.magicWeaponContainerId = dbId * 100 + 1;
        return context;
    }

    IHero* AddHero(Uid uid, int dbId)
    {
        return ReceiveContext<IHero>(ThingMsg::PrivateContext, en_ThingHero, uid, HeroContext(dbId));
    }

    /// Gives the thing a context whose every byte is its own offset, and expects each id to read from its offset.
    static void ExpectLayout(IThing* thing, size_t size, const std::vector<std::pair<int, size_t>>& offsets, int absent)
    {
        ASSERT_TRUE(thing);
        Buffer context(size);
        // Up to 255 a byte is its offset. Beyond that the sum adds 7 for each step within a group
        // of four, so that a field does not repeat the one 256 bytes earlier: offset 257 gives 257
        // + 7 = 264, stored as 8 where offset 1 holds 1.
        for (size_t i = 0; i < size; ++i)
            context[i] = static_cast<uint8_t>(i + i / 256 * 7 * (i % 4));
        // One byte short is refused; the whole context is then accepted by the same thing.
        EXPECT_FALSE(thing->OnSetPrivateContext(Bytes(context).first(size - 1)));
        ASSERT_TRUE(thing->OnSetPrivateContext(context));

        // The range runs past both ends of the ids in use, so an id served by mistake is caught as
        // well as one read from the wrong place. An id outside the table must give the absent
        // value, 0 for a lord and -1 for the others.
        for (int id = -1; id <= 310; ++id) {
            const auto row = std::ranges::find(offsets, id, &std::pair<int, size_t>::first);
            const int expected =
                row == offsets.end() ? absent : *DecodeHead<int32_t>(Bytes(context).subspan(row->second));
            EXPECT_EQ(thing->GetPropNum(id), expected) << "property " << id;
        }
    }

    /// The ids in the order of their fields, from `start` on; 0 stands for a field that no id serves.
    static std::vector<std::pair<int, size_t>> Fields(size_t start, std::initializer_list<int> ids,
                                                      std::vector<std::pair<int, size_t>> others = {})
    {
        // Each id takes four bytes, and a 0 moves the offset on without making an entry. From 45
        // the ids 4, 5, 6 and 7 land at 45, 49, 53 and 57. Ids that lie outside the run are passed
        // in ready-made.
        for (const int id : ids) {
            if (id != 0)
                others.emplace_back(id, start);
            start += 4;
        }
        return others;
    }

    template <class Context>
    IThing* AddGoodsOfKind(GoodsKind::Id kind, Context context = {})
    {
        // The kind is written into the context's head and also sets the uid, so goods of different
        // kinds live side by side, while a second item of one kind is sent to the uid of the
        // first.
        context.head.kind = kind;
        return ReceiveContext(ThingMsg::PrivateContext, en_ThingGoods, 900 + kind, context);
    }
};

TEST_F(ThingsTest, ALordServesEachPropertyFromItsPlaceOnTheWire)
{
    // The run starts at 41 and its 75 fields end at 341, the size of the context. Id 201 is listed
    // apart because it shares the field at 241 with id 200.
    ExpectLayout(AddOwnLord(), 341,
                 Fields(41,
                        {2,   3,   5,   4,   6,   166, 157, 167, 168, 169, 170, 0,   162, 163, 164, 158, 159, 160, 161,
                         153, 154, 156, 171, 172, 173, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187,
                         188, 189, 190, 191, 192, 193, 194, 196, 197, 198, 199, 0,   200, 202, 203, 204, 205, 206, 208,
                         207, 209, 0,   213, 215, 216, 214, 218, 219, 220, 221, 222, 223, 224, 225, 211, 0,   243},
                        {{150, 0}, {152, 4}, {201, 241}}),
                 0);
    EXPECT_EQ(Lord()->GetName().size(), 32u) << "a name without an end is read as if its field's last byte ended it";

    // Sixteen two-byte characters and the first byte of a seventeenth fill the field; the broken one is left out.
    SActorPrivateContext full = LordContext();
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "\xb0\xa1";
    // The text is 33 bytes long: 32 for the whole characters and one half character. It leaves no
    // room for an end mark, and the name must come back as the 32 whole bytes.
    std::memcpy(full.shown.name.bytes, (sixteen + "\xb0").data(), sizeof full.shown.name.bytes);
    ASSERT_TRUE(Lord()->OnSetPrivateContext(AsBytes(full)));
    EXPECT_EQ(Lord()->GetName(), sixteen);
    SGoodsHead goods{};
    std::memcpy(goods.name.bytes, (sixteen + "\xb0").data(), sizeof goods.name.bytes);
    goods.kind = GoodsKind::Fragment;
    EXPECT_EQ(dynamic_cast<IGoods*>(AddGoodsOfKind(GoodsKind::Fragment, SFragmentContext{goods}))->GetName(), sixteen);
}

TEST_F(ThingsTest, OtherThingsServeEachPropertyFromItsPlaceOnTheWire)
{
    // These things answer -1 for an id they do not serve, where a lord answers 0.
    ExpectLayout(AddHero(1, 1), 201,
                 Fields(37, {2,  0,  256, 252, 250, 6,  4,  253, 259, 0,  10, 11, 88, 89, 8,  9, 14,  15,  16,  17, 18,
                             19, 21, 22,  23,  82,  85, 83, 86,  84,  87, 70, 71, 72, 73, 74, 0, 260, 254, 257, 255},
                        {{251, 0}}),
                 -1);
    ExpectLayout(AddNpc(2, 50002), 73, {{300, 0}, {4, 41}}, -1);
    ExpectLayout(ReceiveContext(ThingMsg::PrivateContext, en_ThingBuilding, 3, SBuildingContext{}), 61,
                 Fields(41, {3, 7, 5, 4}, {{1, 4}}), -1);
    ExpectLayout(ReceiveContext(ThingMsg::PublicContext, en_ThingMoneyTree, 4, SMoneyTreeContext{}), 61,
                 Fields(45, {4, 5, 6, 7}, {{1, 4}}), -1);

    // The part that all goods share: 14 fields from 45 on, ending at 45 + 14 * 4 = 101. The fields
    // of each kind start there.
    const auto head = Fields(45, {6, 7, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {{4, 4}, {5, 8}});
    ExpectLayout(AddGoodsOfKind<SFragmentContext>(GoodsKind::Fragment), 133, Fields(101, {60}, head), -1);
    ExpectLayout(AddGoodsOfKind<SGoldSilverFruitContext>(GoodsKind::GoldSilverFruit), 113,
                 Fields(101, {40, 70, 71}, head), -1);
}

TEST_F(ThingsTest, OnlyBuildingsAndTreesServeTheirNameAsTextAndNoThingTakesOne)
{
    // The tree comes in a private context here and in a public one in the test before; both are
    // accepted.
    SBuildingContext building{};
    building.name = "军机处"_gbk;
    SMoneyTreeContext tree{};
    tree.name = "摇钱树"_gbk;
    IThing* things[] = {
        ReceiveContext(ThingMsg::PrivateContext, en_ThingBuilding, 3, building),
        ReceiveContext(ThingMsg::PrivateContext, en_ThingMoneyTree, 4, tree),
        AddOwnLord(),
        AddHero(5, 5),
        AddGoodsOfKind<SFragmentContext>(GoodsKind::Fragment),
    };
    EXPECT_EQ(things[0]->GetPropStr(en_Building_PropID_Name), "军机处"_gbk);
    EXPECT_EQ(things[1]->GetPropStr(MoneyTreeProp::Name), "摇钱树"_gbk);
    for (IThing* thing : things) {
        ASSERT_TRUE(thing);
        EXPECT_FALSE(thing->GetPropStr(en_Building_PropID_ID));
        EXPECT_EQ(thing->SetPropStr(en_Building_PropID_Name, "x"), -1);
    }
    EXPECT_FALSE(things[2]->GetPropStr(en_Building_PropID_Name)) << "a lord's name is no text property";
    EXPECT_EQ(things[0]->GetPropStr(en_Building_PropID_Name), "军机处"_gbk) << "nothing was stored";
}

TEST_F(ThingsTest, OnlyWritablePropertiesChangeAndOnlyChangesAreAnnounced)
{
    IActor* lord = AddOwnLord();
    IHero* hero = AddHero(7, 1);
    auto& heard = Hear(Response::BrushPropData, en_Src_Type_ID_Root);

    // The two writes to the lord's silver are announced once between them, since the second brings
    // the same 500. The gold is stored without an announcement because its flag is not
    // kAnnounceChange, and the country is not writable and stays at 2.
    EXPECT_EQ(lord->SetPropNum(en_Creature_PropID_HoldSilverNotLimit, 500, kAnnounceChange), 500);
    lord->SetPropNum(en_Creature_PropID_HoldSilver, 500, kAnnounceChange);
    lord->SetPropNum(en_Creature_PropID_HoldGold, 600, 2);
    lord->SetPropNum(en_Creature_PropID_CountryID, 3, kAnnounceChange);
    // A hero's return value is no sign of success. The call that raises the level from 9 to 10
    // gives -1, the repeat that changes nothing gives 10, and the refused strength gives 99 while
    // the property stays 0.
    EXPECT_EQ(hero->SetPropNum(en_Creature_PropID_Level, 10, kAnnounceChange), -1);
    EXPECT_EQ(hero->SetPropNum(en_Creature_PropID_Level, 10, kAnnounceChange), 10);
    EXPECT_EQ(hero->SetPropNum(en_Creature_PropID_Strength, 99, kAnnounceChange), 99);

    // The data of an announcement is the id of the property, as a 32-bit number with its lowest
    // byte first.
    EXPECT_THAT(heard, ElementsAre(Buffer{154, 0, 0, 0}, Buffer{4, 0, 0, 0}));
    EXPECT_EQ(LordProp(en_Creature_PropID_HoldSilver), 500);
    EXPECT_EQ(LordProp(en_Creature_PropID_HoldGold), 600);
    EXPECT_EQ(LordProp(en_Creature_PropID_CountryID), 2);
    EXPECT_EQ(hero->GetPropNum(en_Creature_PropID_Strength), 0);
}

TEST_F(ThingsTest, TheOwnLordNeedsAMapAndGetsEveryPart)
{
    auto& created = Hear(Response::Create, en_Src_Type_ID_Actor);
    LeaveCity();
    // With no map the own lord is refused outright, and its creation is not announced either.
    EXPECT_FALSE(AddOwnLord());
    EXPECT_THAT(created, IsEmpty());

    EnterCity();
    IActor* other = AddOtherLord(2);
    IActor* lord = AddOwnLord();
    ASSERT_TRUE(lord);
    EXPECT_EQ(Lord(), lord);
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(lord->GetMapID(), 3);
    EXPECT_TRUE(lord->IsRoust());
    // Another lord is known to the world but not yet on the map; that takes an appear action.
    EXPECT_FALSE(other->IsRoust());
    EXPECT_THAT(PartIdsOf(lord), ElementsAre(1, 2, 3, 4, 6, 9, 10, 14, 15, 18, 19, 20, 21, 22));
    EXPECT_THAT(PartIdsOf(other), ElementsAre(2));
    EXPECT_THAT(PartIdsOf(ReceiveContext(ThingMsg::PublicContext, en_ThingHero, 7, HeroContext(5).shown)),
                ElementsAre(8, 13, 17));

    EXPECT_EQ(FindActor(2), other);
    EXPECT_EQ(FindActor("lord1"), lord);
    // Heroes are found by database id and things by uid: hero 5 is the thing with uid 7.
    EXPECT_EQ(FindHero(5), FindThing(7));
    EXPECT_FALSE(FindGoods(7));
    // The list does not follow the order of arrival: the hero came after the own lord and stands
    // before it.
    EXPECT_THAT(World().GetThingList(), ElementsAre(other, FindThing(7), lord));
    EXPECT_FALSE(World().GetThingByIndex(3));
}

TEST_F(ThingsTest, TheVipBagComesWithTheLordOrWhenItsContainerIsNamed)
{
    IActor* lord = AddOwnLord();
    lord->SetPropNum(en_Creature_PropID_VipPacketContainerID, 20, kAnnounceChange);
    // The bag exists already, so a second container id makes no new one and 21 stays unknown.
    lord->SetPropNum(en_Creature_PropID_VipPacketContainerID, 21, kAnnounceChange);
    EXPECT_TRUE(lord->GetPart(PartId::VipPacket));
    EXPECT_TRUE(FindContainer(20));
    EXPECT_FALSE(FindContainer(21));

    // The first lord goes before the second comes, which frees the container ids that both use.
    lord->Release();
    SActorPrivateContext vip = LordContext();
    vip.shown.vipLevel = 1;
    vip.vipPacketContainerId = 20;
    EXPECT_TRUE(AddOwnLord(vip)->GetPart(PartId::VipPacket));
}

TEST_F(ThingsTest, AListenerReadsThePropertyThatAChangeNames)
{
    IActor* lord = AddOwnLord();
    std::vector<std::optional<int32_t>> changed;
    subscriptions.OnResponse(Response::BrushPropData, en_Src_Type_ID_Actor, {},
                             [&changed](const IEvent& event) { changed.push_back(ChangedProperty(event)); });
    lord->SetPropNum(en_Creature_PropID_HoldGold, 600, kAnnounceChange);
    things::AnnounceProperty(*lord, kAllProperties);
    // Two bytes are too few for a property id, so the listener gets an empty value and not a
    // misread number.
    lord->OnResponse(Response::BrushPropData, Hex("9a00"));
    EXPECT_THAT(changed, ElementsAre(en_Creature_PropID_HoldGold, kAllProperties, std::nullopt));
}

TEST_F(ThingsTest, AResentContextRefreshesInPlaceAndAPublicOneSparesTheRest)
{
    SActorPrivateContext context = LordContext();
    context.holdSilver = 300;
    IActor* lord = AddOwnLord(context);
    auto& heard = Hear(Response::BrushPropData, en_Src_Type_ID_Actor);

    context.shown.level = 12;
    // The same uid gives back the same object, so pointers held elsewhere stay good. The public
    // context has no silver in it, and the 300 from the private one must survive.
    EXPECT_EQ(ReceiveContext(ThingMsg::PublicContext, en_ThingActor, kLordUid, context.shown), lord);
    EXPECT_EQ(LordProp(en_Creature_PropID_Level), 12);
    EXPECT_EQ(LordProp(en_Creature_PropID_HoldSilver), 300);
    // Four bytes of 255 are -1. The refresh is announced once for all properties and not once for
    // each.
    EXPECT_THAT(heard, ElementsAre(Buffer{255, 255, 255, 255}));
}

TEST_F(ThingsTest, BadContextsLeaveNothingBehind)
{
    // The one good thing in this test. Each message after it is refused, so the count at the end
    // must still be 1.
    AddHero(1, 1);
    SFragmentContext goods{};
    goods.head.kind = 5;
    ReceiveContext(ThingMsg::PrivateContext, en_ThingGoods, 2, goods);
    // The kind now says equipment while the data still has the shape of a fragment.
    goods.head.kind = GoodsKind::Equipment;
    ReceiveContext(ThingMsg::PrivateContext, en_ThingGoods, 3, goods);
    ReceiveContext(ThingMsg::PrivateContext, en_ThingGoods, 4, Buffer(100));
    ReceiveContext(ThingMsg::PrivateContext, en_ThingMonster, 5, SBuildingContext{});
    ReceiveContext(ThingMsg::PrivateContext, en_ThingBuilding, kNoUid, SBuildingContext{});
    // Just the public part of a lord, sent as a private context, is too short.
    ReceiveContext(ThingMsg::PrivateContext, en_ThingActor, 6, LordContext().shown);
    Dispatch(Buffer{5, 1, 3, 0, 7, 0, 0, 0, 0, 0, 0});
    AddNpc(8, 1);

    SHeroPrivateContext clash = HeroContext(2);
    // Container 101 belongs to hero 1. The second hero's container 200 is made before the clash is
    // found, so giving up the hero has to remove it again.
    clash.shown.magicWeaponContainerId = 101;
    ReceiveContext(ThingMsg::PrivateContext, en_ThingHero, 9, clash);
    SActorPrivateContext hugeBag = LordContext();
    // A bag size from the wire has to be checked before anything of that size is made.
    hugeBag.packetSize = 0x7FFFFFFF;
    AddOwnLord(hugeBag);

    EXPECT_EQ(World().GetThingCount(), 1);
    EXPECT_FALSE(Lord());
    EXPECT_THAT(Map()->children(), IsEmpty());
    EXPECT_FALSE(FindContainer(200)) << "made before the clash";
    EXPECT_TRUE(FindContainer(101)) << "the first hero's";
}

TEST_F(ThingsTest, ALookedAtCreatureStaysOffTheMap)
{
    STaskNpcContext npc{};
    // The same figure as the NPC that does go onto the map in other tests, so it is the kind of
    // message that keeps this one off.
    npc.figureId = 50002;
    EXPECT_FALSE(ReceiveContext<ITaskNpc>(ThingMsg::LookedAtContext, en_ThingTaskNpc, 1, npc)->IsRoust());
    EXPECT_THAT(Map()->children(), IsEmpty());
}

TEST_F(ThingsTest, OnlyUnvetoedServerActionsForKnownThingsAreFired)
{
    AddHero(7, 1);
    std::vector<Buffer> fired;
    for (const EventId id : {0x1FFF, 0x2FFF})
        subscriptions.OnAction(id, en_Src_Type_ID_Hero, {}, [&](const IEvent& event) {
            fired.push_back(Pack(event.GetID(), event.GetContext()[0]));
        });
    // A vote of false stops the action; this one objects to data that starts with 4.
    subscriptions.OnVote(0x1FFF, en_Src_Type_ID_Hero, {},
                         [](const IEvent& event) { return event.GetContext()[0] != 4; });

    // Two bytes for the message, eight for uid 7, two for the action 0x1FFF with the low byte
    // first, and one of data. The next message breaks off in the middle of the action's id.
    Dispatch(Buffer{5, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x1F, 1});
    Dispatch(Buffer{5, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0xFF});
    // Of the three, the first has an id that the server may not fire although a listener waits for
    // it, the second goes to an unknown uid, and the third is vetoed.
    ReceiveAction(7, 0x2FFF, uint8_t{2});
    ReceiveAction(8, 0x1FFF, uint8_t{3});
    ReceiveAction(7, 0x1FFF, uint8_t{4});
    EXPECT_THAT(fired, ElementsAre(Buffer{0xFF, 0x1F, 1}));
}

TEST_F(ThingsTest, ALordDestroyedByItsOwnActionIsForgottenButOutlivesTheDelivery)
{
    // A weak pointer watches the lord without keeping it alive, so the test can tell when the last
    // owner has let go.
    const std::weak_ptr<IThing> lord = AddOwnLord()->weak_from_this();
    std::string heardName;
    // By the time its end is announced the world must no longer find the lord, or a listener could
    // pick up a lord that is on its way out.
    subscriptions.OnResponse(Response::Destroy, en_Src_Type_ID_Actor, {}, [](const IEvent&) { EXPECT_FALSE(Lord()); });
    // The event still holds the lord while it is delivered, so a listener can read its name. It is
    // freed once the delivery is over.
    subscriptions.OnAction(Action::Destroy, en_Src_Type_ID_Root, {},
                           [&](const IEvent& event) { heardName = event.GetSrcPointer().As<IActor>()->GetName(); });

    ReceiveAction(kLordUid, Action::Destroy);
    EXPECT_EQ(heardName, "lord1");
    EXPECT_TRUE(lord.expired());
    EXPECT_FALSE(FindContainer(kBagId));
    EXPECT_THAT(Map()->children(), IsEmpty());
}

TEST_F(ThingsTest, TheClearSurvivesListenersThatReleaseOtherThings)
{
    AddHero(1, 1);
    AddHero(2, 2);
    ClearGameWorld();
    EXPECT_EQ(World().GetThingCount(), 2) << "nothing is cleared without an own lord";

    AddOwnLord();
    int releases = 0;
    subscriptions.OnResponse(Response::Destroy, en_Src_Type_ID_Hero, {}, [&](const IEvent&) {
        ++releases;
        // The own lord goes before the heroes, so listeners to a hero's end find no lord.
        EXPECT_FALSE(Lord());
        // Releases a thing while the world is being cleared. Hero 2 must already be out of reach
        // when its own end is announced, or this would call itself without end. Two calls in all
        // mean that each hero went exactly once.
        if (IThing* second = FindThing(2))
            second->Release();
    });
    ClearGameWorld();
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(World().GetThingCount(), 0);
    EXPECT_TRUE(AddOwnLord()) << "its container ids are free again";
}

TEST_F(ThingsTest, AChangeOfMapTakesTenBytesAndClearsTheWorldEvenForAMapThatIsNotKnown)
{
    AddOwnLord();
    AddHero(7, 1);
    // One byte under and one over the ten of the message: both are dropped, and the lord and the
    // hero stay.
    Receive(MainId::Thing, ThingMsg::ChangeMap, Buffer(9));
    Receive(MainId::Thing, ThingMsg::ChangeMap, Buffer(11));
    EXPECT_EQ(World().GetThingCount(), 2);
    EXPECT_TRUE(Lord());

    // The world is cleared although map 99 is not known, and no loading scene follows.
    Receive(MainId::Thing, ThingMsg::ChangeMap, SChangeMap{99, 0, {3, 4}});
    EXPECT_EQ(World().GetThingCount(), 0);
    EXPECT_FALSE(Lord());
    RunFor(0.1f);
    EXPECT_NE(RunningSceneTag(), en_NodeIdentify_LoginLoadScene) << "no map to load";
}

TEST_F(ThingsTest, APartSlotTakesOnePartAndLeavesARefusedOneWithTheCaller)
{
    IActor* lord = AddOwnLord();
    auto part = CreatePart(PartId::Task);
    // The slot is taken, and the refusal must leave the pointer full in spite of the move. The
    // last line depends on it, adding the same part once the slot is free.
    EXPECT_FALSE(lord->AddPart(std::move(part)));
    EXPECT_FALSE(lord->RemovePart(PartId::Last + 1));
    EXPECT_TRUE(lord->RemovePart(PartId::Task));
    EXPECT_TRUE(lord->AddPart(std::move(part)));
}

TEST_F(ThingsTest, LoadingTraitsAskForAnyBitAndTheOthersForAll)
{
    IActor* lord = AddOwnLord();
    lord->SetLoadingTraits(0x2);
    lord->SetVipTraits(0x2);
    lord->SetLivenessTakenTraits(0xE);
    // The lord has 0x2 and is asked for 0x6. One shared bit is enough here, while the VIP traits
    // also need the missing 0x4.
    EXPECT_TRUE(lord->IsLoadingTraits(0x6));
    EXPECT_FALSE(LordHasVipTraits(0x6));
    EXPECT_TRUE(lord->IsLivenessTakenTraits(0x6));
    // 0xE holds both bits of 0x6 but lacks the lowest bit of 0x7.
    EXPECT_FALSE(lord->IsLivenessTakenTraits(0x7));
}

TEST_F(ThingsTest, WornGoodsCountAsOneAndListTheirFilledBonuses)
{
    SEQUIPMENT_PROPERTY_PUBLIC book{};
    book.head.type = EquipmentType::Book;
    book.head.number = 5;
    book.level = 8;
    book.baseProps[0] = {3, 30};
    // An id of -1 marks an empty slot whatever its value, so the 40 is left out. Slots left at
    // zero are skipped too, as the first appended one shows, while a negative value such as -50 is
    // kept.
    book.baseProps[1] = {-1, 40};
    book.baseProps[2] = {5, -50};
    book.appendProps[1] = {7, 70};
    const auto* equipment = dynamic_cast<IEquipment*>(AddGoodsOfKind(GoodsKind::Equipment, book));
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->GetThingClass()->GetClassVal(), 0x206u);
    EXPECT_EQ(equipment->GetNumber(), 5);
    // The thing itself reports the 5 from the wire, while the property counts a worn item as one.
    EXPECT_EQ(equipment->GetPropNum(GoodsProp::Number), 1);
    EXPECT_EQ(equipment->GetPropNum(GoodsProp::Level), 8);
    EXPECT_EQ(equipment->GetEquipPos(), 1);
    EXPECT_EQ(Pack(equipment->GetBaseProp()), Pack(3, 30, 5, -50));
    EXPECT_EQ(Pack(equipment->GetAppendProp()), Pack(7, 70));

    SMAGICWEAPON_PROPERTY_PRIVATE charm{};
    // A type is also the place where the item is worn. Type 3 gives place 3; 4 and -1 have no
    // place and give -1.
    for (const auto& [type, position] : {std::pair{3, 3}, {4, -1}, {-1, -1}}) {
        charm.head.type = type;
        EXPECT_EQ(dynamic_cast<IMagicWeapon&>(*AddGoodsOfKind(GoodsKind::MagicWeapon, charm)).GetEquipPos(), position);
    }
}

TEST_F(ThingsTest, AMoveRequestWalksOnlyFromStandingOrMovingAndCanBeVetoed)
{
    IActor* lord = AddOwnLord();
    const SActorMoveContext_CS move{{2, 5}, {7, 6}};
    const auto requestMove = [&] {
        // Empties what was sent before, so the return value holds just what this request caused.
        TakeSent();
        lord->OnMessage(ClientAction::MoveRequest, AsBytes(move));
        return TakeSent();
    };

    ASSERT_TRUE(lord->GotoActState(ActState::SitDown));
    EXPECT_FALSE(lord->GotoActState(7));
    // Accepted, yet the lord is still sitting afterwards, and a move request from that state sends
    // nothing.
    EXPECT_TRUE(lord->GotoActState(ActState::Restart));
    EXPECT_THAT(requestMove(), IsEmpty());
    EXPECT_EQ(lord->GetCurActState()->GetStateID(), ActState::SitDown);

    lord->GotoActState(ActState::Stand);
    subscriptions.OnVote(ClientAction::MoveRequest, en_Src_Type_ID_Actor, {}, [](const IEvent&) { return false; });
    EXPECT_THAT(requestMove(), IsEmpty());
    EXPECT_EQ(lord->GetCurActState()->GetStateID(), ActState::Stand);

    subscriptions.Clear();
    // After the message's own two bytes comes the action's id, 0x1003 with the low byte first,
    // then the start {2, 5} and the target {7, 6} as 16-bit numbers.
    EXPECT_THAT(requestMove(), ElementsAre(Buffer{5, 4, 0x03, 0x10, 2, 0, 5, 0, 7, 0, 6, 0}));
    EXPECT_EQ(lord->GetCurActState()->GetStateID(), ActState::Move);

    // Off the map a request sends nothing, and the lord's place reads as the target of its walk.
    lord->UnRoust();
    EXPECT_THAT(requestMove(), IsEmpty());
    EXPECT_EQ(lord->GetLoc(), move.target);
}

TEST_F(ThingsTest, ALordHoldsOneStatusOfEachKnownType)
{
    AddOwnLord();
    IStatusPart* part = LordPart<IStatusPart>();
    // A record that is too short yields no status, and AddStatus must refuse that as well, so a
    // failed creation can be handed straight on.
    const auto add = [part](Buffer record) { return part->AddStatus(part->CreateStatus(record)); };

    // A record is the status's id, its type and the time left. Type 25 is refused a second time
    // even under a new id, type 27 is not known, and the record without a time is too short.
    EXPECT_TRUE(add(Pack(1, 25, 60)));
    EXPECT_FALSE(add(Pack(2, 25, 60)));
    EXPECT_FALSE(add(Pack(3, 27, 60)));
    EXPECT_FALSE(add(Pack(3, 26)));
    EXPECT_TRUE(add(Pack(4, 26, 90)));
    EXPECT_EQ(part->GetStatusByIndex(1), part->GetStatus(StatusType::Arrested));
    EXPECT_EQ(part->RemoveStatus(StatusType::RedName)->GetStatusID(), 1);
    EXPECT_FALSE(part->RemoveStatus(StatusType::RedName));
    // Taking out the first status moves the second down to index 0, so an index does not hold
    // across a removal.
    EXPECT_EQ(part->GetStatusByIndex(0)->GetLeftTime(), 90);
    EXPECT_FALSE(part->GetStatusByIndex(1));
}

TEST_F(ThingsTest, TheAppearListIsBoundedAndFollowsTheWorld)
{
    CControlAppearMgr& list = g_ControlAppearMgr;
    AddOwnLord();
    // The ids 2 to 101 fill all 100 places, so 102 is refused. The own lord may appear without
    // taking a place.
    for (int id = 2; id <= 101; ++id)
        ASSERT_TRUE(list.AddAppearList(id));
    EXPECT_FALSE(list.AddAppearList(102));
    EXPECT_FALSE(list.CanAppear(102));
    EXPECT_TRUE(list.CanAppear(kLordActorId));
    EXPECT_EQ(list.GetActorIDByIndex(100), -1);

    AddOtherLord(5)->Release();
    EXPECT_FALSE(list.IsInAppearList(5));
    // There is a free place again, but 6 is on the list already and is not entered twice.
    EXPECT_FALSE(list.AddAppearList(6));

    AddOtherLord(9);
    AddOtherLord(4);
    // The list is built anew from the other lords in the world, so the earlier entries without a
    // lord are gone and two remain. Lord 9 came first and still stands second.
    list.RefreshAppearList();
    EXPECT_EQ(list.GetAppearListNum(), 2);
    EXPECT_EQ(list.GetActorIDByIndex(1), 9);
}

} // namespace
