/*
 * Shows a building's level, upgrade price, duration and effect, and sends the upgrade command.
 * SetBuilding or SetBuildingByDbId must come first: it sets m_building, against which a later
 * Condition payload is checked before its price is shown. Changed building properties lead back
 * into RefreshData. The windows for particular buildings add their buttons through BindExtras, and
 * the main castle also refuses upgrades through MayUpgrade. Several of those buttons use LeadOn,
 * which opens the next window and closes this one.
 */
#include "windows/city/BuildingUpWnd.h"

#include "FloatMsgId.h"
#include "IBuildingPart.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Things.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XLabel.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/City.h"
#include "wndevents/Feedback.h"
#include "wndevents/Forge.h"
#include "wndevents/Hero.h"
#include "world/Lord.h"

namespace {

constexpr engine::Color kShort{255, 0, 0};
constexpr engine::Color kAffordable{255, 255, 0};
constexpr engine::Color kAffordablePlain{63, 232, 18};
constexpr engine::Color kOutline{0, 0, 0};
constexpr engine::Size kDesignArea{1024, 640};

/// The highest lord level from which each area's main castle takes no more upgrades.
struct SAreaCap {
    int lastArea;
    int lordLevel;
    int refusal;
};
// Rows must rise by lastArea, because RefusalFor takes the first one that reaches the area.
constexpr SAreaCap kAreaCaps[] = {
    {3, 30, FloatMsgId::CastleNeedsBetterArea},  {6, 50, FloatMsgId::CastleNeedsBetterArea},
    {9, 70, FloatMsgId::CastleNeedsBetterArea},  {10, 80, FloatMsgId::CastleNeedsBetterArea},
    {11, 90, FloatMsgId::CastleNeedsBetterArea}, {12, 100, FloatMsgId::CastleNeedsBetterArea},
    {13, 120, FloatMsgId::CastleAtTopLevel},
};

} // namespace

CBuildingUpWnd::~CBuildingUpWnd()
{
    m_introduce.UnLoad();
}

bool CBuildingUpWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    if (!m_introduce.LoadXmlFile("scp/introduce.xml") || !m_introduce.GetRootNode())
        return false;
    if (!BindClick(kUpgrade, [this] { OnUpgrade(); }) || !BindClose(m_look.exit) || !BindExtras()
        || !Listen(Response::BrushPropData, en_Src_Type_ID_Build, [this](const IEvent& e) { OnPropertyChanged(e); }))
        return false;
    if (XWindow* background = TryFind(kBackground); background && background->GetBackGroundBitmap()) {
        engine::Sprite* picture = background->GetBackGroundBitmap();
        const engine::Size size = picture->contentSize();
        // Stretches the background to 1024 by 640, each side on its own: a 512 by 640 picture gets
        // 2 and 1. A picture without a size is left alone to avoid dividing by zero.
        if (size.width > 0 && size.height > 0)
            picture->setScale(kDesignArea.width / size.width, kDesignArea.height / size.height);
    }
    scheduleUpdate();
    return true;
}

int CBuildingUpWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case BuildingUpgradeEvent::SetBuilding:
        if (const auto uid = Decode<Uid>(arg.Payload())) {
            m_building = *uid;
            RefreshData();
        }
        break;
    case BuildingUpgradeEvent::SetBuildingByDbId: {
        const auto* buildings = LordPart<IBuildingPart>();
        const IBuilding* building = buildings ? buildings->GetBuildingByDBID(arg.First()) : nullptr;
        // An id that is not found sets kNoBuilding instead of keeping the building before, so
        // conditions for that one no longer match.
        m_building = building ? building->GetUID() : kNoBuilding;
        RefreshData();
        break;
    }
    case BuildingUpgradeEvent::Condition:
        OnCondition(arg.Payload());
        break;
    default:
        break;
    }
    return 1;
}

void CBuildingUpWnd::HidePromptBg(float)
{
    if (XDesktop* desktop = GetDesktop())
        if (auto* prompt = dynamic_cast<CPromptWnd*>(desktop->childByTag(WndId::Prompt)))
            prompt->OnHideBg();
}

void CBuildingUpWnd::RefreshData()
{
    const IThing* building = FindThing(m_building);
    // The uid may name nothing, or a thing that is no building and whose properties must not be
    // read as a building's; the labels then stay as they are.
    if (!building || building->GetThingClass()->GetThingClass() != en_ThingBuilding)
        return;
    SetNumber(kLevel, PropOf(building, en_Building_PropID_Level));
    const TiXmlElement* about = m_introduce.GetNodeByProp("buildingid", PropOf(building, en_Building_PropID_ID));
    if (about && about->Attribute("text"))
        SetText(kIntroduction, GbkAttribute(about, "text"));
}

void CBuildingUpWnd::OnCondition(Bytes payload)
{
    const auto condition = Decode<SUpgradeCondition>(payload);
    // The answer may belong to a building shown earlier, so a condition for another uid is
    // dropped.
    if (!condition || condition->building != m_building)
        return;
    SetNumber(kPrice, condition->silver);
    if (auto* price = Find<XLabel>(kPrice)) {
        // Having exactly the price is enough: with 500 silver a price of 500 is affordable and 501
        // is not.
        const bool shortOfSilver = condition->silver > LordProp(en_Creature_PropID_HoldSilver);
        if (m_look.colours == PriceColours::Plain) {
            price->SetFontColor(shortOfSilver ? kShort : kAffordablePlain);
        } else if (shortOfSilver) {
            price->SetFontColor(kShort);
            price->setStroke(false);
        } else {
            price->SetFontColor(kAffordable);
            price->SetOutline(1, kOutline);
        }
    }
    SetText(kDuration, CGlobalClient::GetTimeFormatStr(condition->millis, ClockFormat::HoursFromMillis));
    // The window's look decides how the same effect field is read: 15 gives "15" or "15%", while
    // FloatPercent takes it as a float, so 12.5 gives "12.50%".
    switch (m_look.effect) {
    case EffectFormat::Number:
        SetText(kEffect, Format("%d", condition->effect));
        break;
    case EffectFormat::Percent:
        SetText(kEffect, Format("%d%%", condition->effect));
        break;
    case EffectFormat::FloatPercent:
        SetText(kEffect, Format("%.2f%%", double{condition->EffectAsFloat()}));
        break;
    }
}

void CBuildingUpWnd::OnUpgrade()
{
    // The lord is tested first because MayUpgrade may read his properties; a refusal shows its own
    // message. The price is not checked here: being short of silver only colours it.
    if (!Lord() || !MayUpgrade())
        return;
    SendCommand(Command::Upgrade, m_building);
    NotifyWnd(WndId::MainCity, MainCityEvent::UpgradeSent);
}

void CBuildingUpWnd::OnPropertyChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    if (!property)
        return;
    // The animation and sound are for a changed level only; other properties just refresh the
    // labels.
    if (*property == en_Building_PropID_Level) {
        g_GlobalClient.RunAnimation(AnimationEvent::LevelUp);
        g_SoundUtil.PlayEffectMusic(SoundId::LevelUp);
    }
    RefreshData();
}

XWindow* CBuildingUpWnd::LeadOn(unsigned window)
{
    // The result can be null, so callers that notify the new window test it first; this window
    // closes either way.
    XWindow* opened = OpenWnd(window);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    DoExit();
    return opened;
}

// The main castle

int CMainCityUpWnd::RefusalFor(int area, int lordLevel)
{
    // Areas 0 to 3 share the first row. In area 5 the row up to 6 applies: a lord of level 49 may
    // upgrade, one of level 50 is refused. A negative area, or one above 13, is not refused here.
    if (area < 0)
        return 0;
    for (const SAreaCap& cap : kAreaCaps)
        if (area <= cap.lastArea)
            return lordLevel >= cap.lordLevel ? cap.refusal : 0;
    return 0;
}

bool CMainCityUpWnd::MayUpgrade() const
{
    const int refusal = RefusalFor(LordProp(en_Creature_PropID_AreaID), LordProp(en_Creature_PropID_Level));
    if (refusal)
        ShowFloatMsg(refusal);
    return refusal == 0;
}

bool CMainCityUpWnd::BindExtras()
{
    return BindClick(kLevy, [this] { OnLevy(); }) && BindClick(kGovernor, [this] { OnGover(); });
}

void CMainCityUpWnd::OnLevy()
{
    // The window has to be open before it can be told what to show; the requests go out even if it
    // did not open.
    if (LeadOn(WndId::CityLevyFailGover))
        NotifyWnd(WndId::CityLevyFailGover, LevyEvent::ShowLevy);
    SendRequest(Request::AskReport, int{ReportMsg::LevyInfo});
    SendRequest(Request::AskDiscussion);
}

void CMainCityUpWnd::OnGover()
{
    // This is the same window as for the levy, told to show the governor instead, and no levy
    // report is asked for.
    if (LeadOn(WndId::CityLevyFailGover))
        NotifyWnd(WndId::CityLevyFailGover, LevyEvent::ShowGovernor);
    SendRequest(Request::AskDiscussion);
}

// The buildings that lead on

bool CGunsmithUpWnd::BindExtras()
{
    return BindClick(kTechnology, [this] { OnTechnology(); });
}

void CGunsmithUpWnd::OnTechnology()
{
    LeadOn(WndId::Science);
}

bool CShopUpWnd::BindExtras()
{
    return BindClick(kStrengthen, [this] { OnStrengthen(); });
}

void CShopUpWnd::OnStrengthen()
{
    if (LeadOn(WndId::Strengthen))
        NotifyWnd(WndId::Strengthen, StrengthenEvent::ShowOwnHero);
}

bool CArenaUpWnd::BindExtras()
{
    return BindClick(kTrain, [this] { OnTrain(); });
}

void CArenaUpWnd::OnTrain()
{
    // The hero window is built hidden with the city and only ever shown.
    if (XWindow* heroes = FindWnd(WndId::HeroAttr)) {
        heroes->setVisible(true);
        heroes->OnEvent(HeroEvent::TrainingChanged, {});
        g_GlobalClient.ReorderWnd(WndId::HeroAttr);
        g_GlobalClient.ReorderWnd(WndId::ActorAttr);
        NotifyWnd(WndId::HeroAttr, HeroEvent::ShowTraining);
    }
    // This window closes even when no hero window was found.
    DoExit();
}
