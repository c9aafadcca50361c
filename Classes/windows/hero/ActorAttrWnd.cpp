/*
 * Fills the bar of the player's own lord and keeps it current. Create binds the controls and
 * subscribes to events; what the handlers do not drop ends in one of two refills, ShowValues for
 * what the lord itself holds or ShowLevelOf for the level of its hero. Both read the properties
 * afresh instead of taking values from the event, so a repeated event changes nothing. If there is
 * no lord yet, the first fill waits for the event of its creation.
 */
#include "windows/hero/ActorAttrWnd.h"

#include "IHeroPart.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "protocol/ActionData.h"
#include "protocol/Actions.h"
#include "world/Lord.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;

bool IsOwnLordHero(const IThing* thing)
{
    // Null fails the cast, so callers can pass the result of a lookup unchecked.
    return Lord() && dynamic_cast<const IHero*>(thing) && PropOf(thing, en_Creature_PropID_IsActorHero) != 0
           && PropOf(thing, en_Creature_PropID_OwnerID) == LordProp(en_Creature_PropID_ActorID);
}

const IHero* FindOwnLordHero()
{
    auto* heroes = LordPart<IHeroPart>();
    const int count = heroes ? heroes->GetRecruitHeroNum(RecruitKind::All) : 0;
    for (int i = 0; i < count; ++i) {
        if (const IHero* hero = heroes->GetRecruitHeroByIndex(i, RecruitKind::All); IsOwnLordHero(hero))
            return hero;
    }
    return nullptr;
}

} // namespace

std::string SilverText(int amount)
{
    // Integer division cuts and never rounds: 12345 gives whole 1 and rest 2345, written 1.23万;
    // 123456 gives 12 and 3456, written 12.3万; 1234567 gives 123万. The two padded digits keep
    // 10500 at 1.05万. Below 10000 the plain number is written.
    constexpr int kWan = 10000;
    const int whole = amount / kWan;
    const int rest = amount % kWan;
    if (whole >= 100)
        return Format("%d万"_gbk, whole);
    if (whole >= 10)
        return Format("%d.%d万"_gbk, whole, rest / 1000);
    if (whole >= 1)
        return Format("%d.%02d万"_gbk, whole, rest / 100);
    return std::to_string(amount);
}

bool CActorAttrWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The creation event is only listened for while there is no lord; otherwise the fill after
    // this statement takes its place.
    const bool built =
        Build(builder, parent, definition) && BindClick(kBuyArmyOrders, [this] { OpenWnd(WndId::BuyArmyOrder); })
        && (Lord() || Listen(Response::Create, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnLordCreated(e); }))
        && Listen(Response::Hero, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnHeroListChanged(e); })
        && Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnPropertyChanged(e); })
        && Listen(Response::BrushPropData, en_Src_Type_ID_Hero, [this](const IEvent& e) { OnPropertyChanged(e); });
    if (built && Lord()) {
        ShowLevelOf(FindOwnLordHero());
        ShowValues();
    }
    return built;
}

bool CActorAttrWnd::IsTransparent(engine::Point world) const
{
    return !GetBackGroundBitmap() && !GetChildWindowFromPoint(world);
}

void CActorAttrWnd::RunScaleSliverAction()
{
    XWindow* figure = Find(kSilverFigure);
    if (!figure)
        return;
    // A call during a running pulse would otherwise grow the figure from a half-way scale, so it
    // is stopped and set back to 1 first.
    figure->stopAllActions();
    figure->setScale(1);
    figure->runAction(
        engine::sequence({engine::scaleTo(kPulseSeconds, kPulseScale), engine::scaleTo(kPulseSeconds, 1)}));
}

void CActorAttrWnd::OnLordCreated(const IEvent& event)
{
    // Other actors are created too, so the source must be the lord itself. After that one event
    // the subscription has done its work and goes.
    if (!Lord() || event.GetSrcPointer().As<IThing>() != Lord())
        return;
    ShowValues();
    GetSubscriptions().Remove(Response::Create);
}

void CActorAttrWnd::OnHeroListChanged(const IEvent& event)
{
    const auto change = Decode<SHeroChanged>(event.GetContext());
    // The event names the hero only by uid. ShowLevelOf sorts out a failed lookup and the heroes
    // of other players.
    if (change && change->change >= SHeroChanged::kAdded)
        ShowLevelOf(FindThing(change->uid));
}

void CActorAttrWnd::OnPropertyChanged(const IEvent& event)
{
    const IThing* thing = event.GetSrcPointer().As<IThing>();
    if (!thing || !ChangedProperty(event))
        return;
    // Any changed property of the lord rewrites all its values; which one it was does not matter.
    if (thing == Lord())
        ShowValues();
    else
        ShowLevelOf(thing);
}

void CActorAttrWnd::ShowValues()
{
    SetNumber(kGold, LordProp(en_Creature_PropID_HoldGold));
    SetText(kSilver, SilverText(LordProp(en_Creature_PropID_HoldSilver)) + "/"
                         + SilverText(LordProp(en_Creature_PropID_HoldSilverMax)));
    SetNumber(kArmyMerit, LordProp(en_Creature_PropID_ArmyMerit));
    SetText(kArmyOrders,
            Format("%d/%d", LordProp(en_Creature_PropID_ArmyOrder), LordProp(en_Creature_PropID_ArmyOrderMax)));
}

void CActorAttrWnd::ShowLevelOf(const IThing* hero)
{
    if (IsOwnLordHero(hero))
        SetText(kLevel, Format("LV:%d", PropOf(hero, en_Creature_PropID_Level)));
}
