/*
 * Checks the lists that the parts of a lord or hero keep: formations, heroes, mails, skills, gates
 * and friends. The fixture gives each test a lord, and its helpers build a record, hand it over as
 * the server would and add the result to its part. Records whose length or id does not fit are
 * refused. Formations and gates pass into the ownership of their part, while heroes may leave the
 * world while they are still listed.
 */
#include "IFriendPart.h"
#include "IHeroPart.h"
#include "IMailPart.h"
#include "INineGirdPart.h"
#include "ISkillPart.h"
#include "ITollGatePart.h"
#include "core/GlobalClient.h"
#include "protocol/ActionData.h"
#include "protocol/Formations.h"
#include "protocol/Friends.h"
#include "protocol/Mail.h"
#include "protocol/TollGates.h"
#include "tests/support/CityWorld.h"
#include "world/parts/Mail.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PartRecordsTest : public testing::Test, public CityWorld {
protected:
    PartRecordsTest() { AddOwnLord(); }

    /// Grids 0 and 8 open, grid 4 opened but not usable, the rest closed; the cells in their usual order.
    static SNineGirdRecord Formation(int id, int inBattle = 0)
    {
        SNineGirdRecord record{};
        record.id = id;
        record.inBattle = inBattle;
        for (int cell = 0; cell < kNineGirdCells; ++cell) {
            SNineGirdCell& each = record.cells[cell];
            // The order table gives the grid number for this place in the record, so the flags
            // below go by gridId and not by cell.
            each.gridId = kNineGirdCellOrder[cell];
            each.opened = each.gridId == 0 || each.gridId == 8 || each.gridId == 4;
            each.usable = each.gridId != 4;
        }
        return record;
    }

    static INineGird* AddFormation(const SNineGirdRecord& record)
    {
        INineGirdPart* part = LordPart<INineGirdPart>();
        std::unique_ptr<INineGird> formation = part->CreateNineGrid();
        // The part takes the formation over below, so the plain pointer is taken before the move.
        // It stays valid for as long as the part holds the formation; a refused record or a
        // refused add gives null instead.
        INineGird* kept = formation.get();
        return formation->OnSetPrivateContext(Pack(record)) && part->AddNineGird(std::move(formation)) ? kept : nullptr;
    }

    IHero* AddHero(Uid uid, int dbId, int recruited, int lordsOwn = 0)
    {
        SHeroPrivateContext context{};
        context.shown.heroDbId = dbId;
        context.shown.recruitFlag = recruited;
        context.shown.isActorHero = lordsOwn;
        context.shown.equipContainerId = dbId * 100;
        context.shown.magicWeaponContainerId = dbId * 100 + 1;
        IHero* hero = ReceiveContext<IHero>(ThingMsg::PrivateContext, en_ThingHero, uid, context);
        LordPart<IHeroPart>()->AddHero(hero);
        return hero;
    }
};

TEST_F(PartRecordsTest, AFormationPlacesAndMovesHeroesOnlyOnOpenCells)
{
    EXPECT_EQ(LordPart<INineGirdPart>()->CreateNineGrid()->GetGirdIdByTag(0), 6) << "a new formation";
    EXPECT_EQ(LordPart<INineGirdPart>()->CreateNineGrid()->GetGirdIdByTag(8), 2);

    INineGird* formation = AddFormation(Formation(1));
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->GetGirdState(4), GirdState::Locked);
    EXPECT_EQ(formation->GetGirdState(6), GirdState::Closed);
    EXPECT_EQ(formation->GetGirdState(8), GirdState::Open);
    EXPECT_EQ(formation->GetGirdState(9), GirdState::None);
    EXPECT_FALSE(formation->AddHero(4, 1001)) << "opened but not usable";

    ASSERT_TRUE(formation->AddHero(0, 1001));
    EXPECT_TRUE(formation->MoveHero(1001, 8));
    EXPECT_EQ(formation->GetHeroByPos(0), 0);
    EXPECT_EQ(formation->GetHeroByPos(8), 1001);

    // Hero 1001 now stands on 8. Moving it to 0, where 1002 has just been placed, sends 1002 to 8
    // instead of refusing the move.
    ASSERT_TRUE(formation->AddHero(0, 1002));
    EXPECT_TRUE(formation->MoveHero(1001, 0)) << "onto another hero: the two swap";
    EXPECT_EQ(formation->GetHeroPos(1001), 0);
    EXPECT_EQ(formation->GetHeroPos(1002), 8);
    EXPECT_FALSE(formation->MoveHero(1001, 0)) << "where it stands already";
    EXPECT_FALSE(formation->MoveHero(1003, 8)) << "a hero on no cell";
    EXPECT_FALSE(formation->MoveHero(1001, 9));
    EXPECT_EQ(formation->GetHeroPos(1001), 0);

    EXPECT_TRUE(formation->RemovHero(1002));
    EXPECT_FALSE(formation->IsInNineGird(1002));
    EXPECT_FALSE(formation->RemovHero(1002));
}

TEST_F(PartRecordsTest, OneFormationFightsAndEachIdIsHeldOnce)
{
    INineGirdPart* part = LordPart<INineGirdPart>();
    ASSERT_EQ(part->GetNineGirdNum(), 0);
    const int first = 7001;
    const int second = 7002;
    ASSERT_TRUE(AddFormation(Formation(first, 1)));
    ASSERT_TRUE(AddFormation(Formation(second, 1)));
    EXPECT_FALSE(AddFormation(Formation(second))) << "an id that is held";

    // Both records claim to be in battle; choosing one clears the flag of the other.
    part->SetBattleNineGird(second);
    EXPECT_EQ(part->GetNineGird(first)->GetPropNum(NineGirdProp::InBattle), 0);
    EXPECT_EQ(part->GetBattleNineGird(), part->GetNineGird(second));
    part->SetBattleNineGird(9999);
    EXPECT_EQ(part->GetBattleNineGird(), part->GetNineGird(second)) << "an id that is not held changes nothing";
    EXPECT_FALSE(part->AddHero(second, 9, 1001));
    // 0 is also the answer for an empty cell, so it does not tell whether the formation is held.
    EXPECT_EQ(part->GetHeroByPos(9999, 0), 0);
}

TEST_F(PartRecordsTest, TheHeroListDropsHeroesThatHaveLeftTheWorld)
{
    IHeroPart* heroes = LordPart<IHeroPart>();
    const int before = heroes->GetHeroNum();
    IHero* gone = AddHero(0x10, 11, 1);
    AddHero(0x11, 12, 1, 1);
    AddHero(0x12, 13, 0);
    AddHero(0x13, 14, 1);
    const int recruitedBefore = heroes->GetRecruitHeroNum(RecruitKind::All);

    gone->Release();
    // The order of these checks matters: GetHeroNum still counts the released hero, the recruit
    // count goes through the list and drops it, and the next GetHeroNum is one lower.
    EXPECT_EQ(heroes->GetHeroNum(), before + 4) << "the list learns of the release only when it looks";
    EXPECT_EQ(heroes->GetRecruitHeroNum(RecruitKind::All), recruitedBefore - 1);
    EXPECT_EQ(heroes->GetHeroNum(), before + 3);
    // Of the recruits added here 12 and 14 remain, and 12 is the lord's own, so leaving it out
    // takes off one more.
    EXPECT_EQ(heroes->GetRecruitHeroNum(RecruitKind::WithoutOwnHero), recruitedBefore - 2);
    // With one of the recruitedBefore heroes gone, the last valid index is recruitedBefore - 2,
    // which is hero 14; 13 is not recruited and takes no place.
    EXPECT_EQ(heroes->GetRecruitHeroByIndex(recruitedBefore - 2, RecruitKind::All)->GetHeroDBID(), 14);
    EXPECT_EQ(heroes->GetHeroByDBID(13)->GetUID(), 0x12u);

    AddHero(0x14, 15, 1)->Release();
    EXPECT_FALSE(heroes->GetHeroByIndex(before + 3));
    EXPECT_EQ(heroes->GetHeroNum(), before + 3) << "a gone hero asked for by index is dropped";

    // A walk over the list passes over the gone and misses none of those behind them.
    AddHero(0x15, 16, 1)->Release();
    AddHero(0x16, 17, 1);
    AddHero(0x17, 18, 1)->Release();
    AddHero(0x18, 19, 1);
    std::vector<int> walked;
    // Heroes 16 and 18 are gone. A walk that dropped 16 and then stepped on would skip 17, which
    // has moved up into its place.
    for (const IHero* hero : HeroesOf(Lord()))
        walked.push_back(hero->GetHeroDBID());
    ASSERT_GE(walked.size(), 4u);
    EXPECT_THAT(std::vector(walked.end() - 4, walked.end()), ElementsAre(13, 14, 17, 19));
    EXPECT_EQ(heroes->GetHeroNum(), std::ssize(walked));
    EXPECT_THAT(HeroesOf(nullptr), IsEmpty());
}

TEST_F(PartRecordsTest, OnlyKnownAttachmentsOfAMailThatHasThemAreKept)
{
    IMailPart* mails = LordPart<IMailPart>();
    SMailResSimple simple{};
    simple.id = 77;
    simple.hasRes = 1;
    std::unique_ptr<IMail> mail = mails->CreatMail(MailClass::SystemRes, AsBytes(simple));
    ASSERT_TRUE(mail);
    auto& withRes = dynamic_cast<CMailSysRes&>(*mail);
    EXPECT_EQ(withRes.GetPropNum(MailProp::HasRes), 1);
    EXPECT_EQ(std::string(withRes.GetPropStr(9)), "");

    SMailResDetail detail{};
    detail.hasRes = 1;
    detail.items[0] = {en_ResType_Silver, 0, 500};
    detail.items[1] = {14, 0, 1};
    detail.items[2] = {kResTypeHero, 1003, 0};
    detail.items[3] = {kResTypeHero, 1004, 1};
    ASSERT_TRUE(withRes.SetDetailedInfo(AsBytes(detail)));
    // Of the four items, the silver and hero 1004 are kept. Type 14 is not a known kind, and hero
    // 1003 has a count of 0.
    ASSERT_EQ(withRes.GetResNum(), 2);
    EXPECT_EQ(withRes.GetRes(0)->count, 500);
    EXPECT_EQ(withRes.GetRes(1)->value, 1004);
    EXPECT_FALSE(withRes.GetRes(2));
    EXPECT_TRUE(withRes.IsDeatailed());

    detail.hasRes = 0;
    ASSERT_TRUE(withRes.SetDetailedInfo(AsBytes(detail)));
    EXPECT_EQ(withRes.GetResNum(), 0) << "items after a flag of 0 are not read";
    EXPECT_FALSE(withRes.SetDetailedInfo(AsBytes(detail).first(sizeof detail - 1)));

    EXPECT_FALSE(mails->CreatMail(MailClass::SystemRes, AsBytes(SMailSimple{}))) << "the length of another class";
    EXPECT_FALSE(mails->CreatMail(4, AsBytes(SMailSimple{})));
    // -1 marks a property that this class of mail lacks.
    EXPECT_EQ(mails->CreatMail(MailClass::Actor, AsBytes(SMailSimple{}))->GetPropNum(MailProp::HasRes), -1);
}

TEST_F(PartRecordsTest, SkillsAndGatesAnswerFromTheirRecords)
{
    IHero* hero = AddHero(0x20, 21, 1);
    ISkillPart* skills = PartOf<ISkillPart>(hero);
    EXPECT_FALSE(skills->SetContext(Buffer(11)));
    // Of the five places two are empty, so three skills count, and index 1 skips the empties to
    // reach 9. Index 3 lies past the last skill and gives 0.
    ASSERT_TRUE(skills->SetContext(Pack(SSkillContext{5, {0, 5, 0, 9, 4}})));
    EXPECT_EQ(skills->GetUsingSkillID(), 5);
    EXPECT_EQ(skills->GetActiveSkillNum(), 3);
    EXPECT_EQ(skills->GetActiveSkillID(1), 9);
    EXPECT_EQ(skills->GetActiveSkillID(3), 0);
    EXPECT_TRUE(skills->IsHoldSkill(0)) << "while a place is empty";

    ITollGatePart* gates = LordPart<ITollGatePart>();
    gates->RemoveAll();
    const auto gate = [&](int id, int city, int mode, size_t length = sizeof(STollGateContext)) {
        STollGateContext record{};
        record.id = id;
        record.city = city;
        record.mode = mode;
        Buffer bytes = Pack(record);
        // Cuts or lengthens the packed record, so one helper makes short, exact and long messages.
        bytes.resize(length);
        std::unique_ptr<ITollGate> made = gates->CreateTollGate();
        return made->OnSetPublicContext(bytes) && gates->AddTollGate(std::move(made));
    };
    EXPECT_TRUE(gate(3, 1, 2, sizeof(STollGateContext) + 2)) << "the rest of a longer record is ignored";
    EXPECT_FALSE(gate(4, 1, 2, sizeof(STollGateContext) - 1));
    EXPECT_TRUE(gate(1, 1, 1));
    EXPECT_TRUE(gate(2, 2, 1));
    EXPECT_FALSE(gate(2, 2, 1)) << "an id that is held";
    // With kAny for the city the mode is not looked at: 7 matches none of the gates, yet the count
    // is 3.
    EXPECT_EQ(gates->GetTollGateCount(ITollGatePart::kAny, 7), 3);
    EXPECT_EQ(gates->GetTollGateCount(1, ITollGatePart::kAny), 2);
    EXPECT_EQ(gates->GetTollGateCount(1, 2), 1);
    // Gate 3 was added before gate 1 and still comes second within city 1, so the list goes by id
    // and not by arrival.
    EXPECT_EQ(gates->GetTollGateByIndex(1, ITollGatePart::kAny, 1)->GetID(), 3);
    EXPECT_TRUE(gates->RemoveTollGate(3));
    EXPECT_EQ(gates->GetTollGateCount(ITollGatePart::kAny, ITollGatePart::kAny), 2);
    // Removing the gate has freed its id for use again.
    EXPECT_TRUE(gate(3, 1, 2));
}

TEST_F(PartRecordsTest, AFriendsNameThatFillsItsFieldLosesOnlyItsBrokenEnd)
{
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "\xb0\xa1";
    SFriendClientContext entry{};
    entry.id = 4242;
    // Sixteen characters of two bytes and one lone lead byte make 33 bytes. The half character at
    // the end is dropped and the 32 bytes before it are kept whole.
    std::memcpy(entry.name.bytes, (sixteen + "\xb0").data(), sizeof entry.name.bytes);
    IFriendPart* friends = LordPart<IFriendPart>();
    ASSERT_TRUE(friends->AddFriend(FriendKind::Enemy, entry));
    const SFriendContext* stored =
        friends->GetFriendInfo(FriendKind::Enemy, friends->GetFriendNum(FriendKind::Enemy) - 1);
    EXPECT_EQ(stored->name.View(), sixteen);
    EXPECT_FALSE(friends->AddFriend(FriendKind::Enemy, entry)) << "one friend once in a list";
}

} // namespace
