// The tavern, kept by the innkeeper of the city: every hero that a lord may own is on offer, in a tab by its
// quality, for souls of that quality. A few are locked until the lord has earned them; what unlocks each is in the
// client's table of the tavern's heroes too.

#include "protocol/Tavern.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Heroes.h"
#include "server/lord/Profile.h"
#include "server/lord/Tasks.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

/// The lords' own heroes have the lowest type ids; they are never on offer.
constexpr int kFirstTavernHero = 11;

/// What keeps a hero locked. A hero that needs a level is unlocked from that level on; the others stay locked here.
struct Lock {
    int heroId;
    int level; ///< 0: not by level
};

constexpr Lock kLocks[] = {{16, 70}, {19, 0}, {23, 0}, {25, 0}};

struct Offer {
    uint8_t kind;
    int starsTimesTen;
    int soulProp; ///< the lord's soul count that pays
    int price;
};

Offer OfferFor(const HeroType& type)
{
    switch (type.quality) {
    case HeroQuality::Orange:
        return {TavernKind::Third, 50, en_Creature_PropID_OrangeGhostNum, 80};
    case HeroQuality::Purple:
        return {TavernKind::Second, 40, en_Creature_PropID_PurpleGhostNum, 150};
    case HeroQuality::Blue:
        return {TavernKind::First, 35, en_Creature_PropID_BlueGhostNum, 100};
    default:
        return {TavernKind::First, 25, en_Creature_PropID_BlueGhostNum, 50};
    }
}

bool IsOnOffer(const HeroType& type)
{
    return type.id >= kFirstTavernHero;
}

bool IsUnlocked(const Lord& lord, int heroId)
{
    const Lock* lock = std::ranges::find(kLocks, heroId, &Lock::heroId);
    if (lock == std::end(kLocks))
        return true;
    return lock->level > 0 && lord.Prop(en_Creature_PropID_Level) >= lock->level;
}

const HeroType* TavernHero(int heroId)
{
    const HeroType* type = FindHeroType(heroId);
    return type && IsOnOffer(*type) ? type : nullptr;
}

void SendList(Session& session)
{
    std::vector<SGropShopHero> list;
    for (const HeroType& type : HeroTypes()) {
        if (!IsOnOffer(type))
            continue;
        SGropShopHero& hero = list.emplace_back();
        hero.kind = OfferFor(type).kind;
        hero.unlocked = IsUnlocked(session.GetLord(), type.id);
        hero.heroId = type.id;
        hero.bodyPicture = kFullBodyPictures + type.id;
        hero.quality = static_cast<uint8_t>(type.quality);
        hero.name = ToGbk(type.name);
    }
    session.Report(ReportMsg::GrogShopInfo, list);
}

void Open(Session& session)
{
    session.GetLord().Act(Action::OpenWnd, uint32_t{WndId::WineHouse});
    SendList(session);
}

void SendSynopsis(Session& session, int heroId)
{
    const HeroType* type = TavernHero(heroId);
    if (!type)
        return session.Refuse("酒馆里没有这名武将"_gbk);
    const Offer offer = OfferFor(*type);
    SHeroSynopsis synopsis{};
    synopsis.heroId = type->id;
    synopsis.name = ToGbk(type->name);
    synopsis.occupation = type->occupation;
    synopsis.quality = type->quality;
    synopsis.starsTimesTen = offer.starsTimesTen;
    synopsis.strength = type->strength;
    synopsis.intellect = type->intellect;
    synopsis.leadership = type->leadership;
    // The record is packed: its fields are written by name.
    if (offer.soulProp == en_Creature_PropID_OrangeGhostNum)
        synopsis.orangeSouls = offer.price;
    else if (offer.soulProp == en_Creature_PropID_PurpleGhostNum)
        synopsis.purpleSouls = offer.price;
    else
        synopsis.blueSouls = offer.price;
    session.Report(ReportMsg::HeroSynopsis, synopsis);
}

void Buy(Session& session, int32_t heroId)
{
    Lord& lord = session.GetLord();
    const HeroType* type = TavernHero(heroId);
    if (!type)
        return session.Refuse("酒馆里没有这名武将"_gbk);
    if (FindHeroByType(lord, heroId))
        return session.Refuse("主公已有这名武将"_gbk);
    if (!IsUnlocked(lord, heroId))
        return session.Refuse("这名武将尚未解锁"_gbk);
    const Offer offer = OfferFor(*type);
    if (!lord.Pay(offer.soulProp, offer.price))
        return;
    if (!GiveHero(lord, heroId))
        return;
    AdvanceTask(lord, kRecruitTask);
    session.Tell(Format("%s投奔了主公"_gbk, ToGbk(type->name)));
}

void Recall(Session& session, Uid heroUid)
{
    Lord& lord = session.GetLord();
    Hero* hero = FindHeroByUid(lord, heroUid);
    if (!hero || hero->IsOwnHero())
        return session.Refuse("没有这名武将"_gbk);
    if (hero->IsInService())
        return session.Refuse("这名武将已在役"_gbk);
    if (CountHelpersInService(lord) >= lord.Prop(en_Creature_PropID_RecruitNumMax))
        return session.Refuse("在役武将已满"_gbk);
    SetHeroProp(lord, *hero, en_Creature_PropID_RecruitFlag, 1);
    session.Tell(Format("%s重新出山"_gbk, std::string(hero->context.shown.name.View())));
}

} // namespace

void RegisterTavern(Registry& on)
{
    on.MeetNpc(Npc::Innkeeper, Open);
    on.Request(Request::AskHeroDetails, SendSynopsis);
    on.Command(Command::BuyHero, Buy);
    on.Command(Command::RecruitHero, Recall);
}

} // namespace server
