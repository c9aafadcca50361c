/*
 * Runs the city's main menu: it builds the window, binds its buttons, folds and unfolds the icon
 * bar and passes events on to the methods that redraw marks, lines, tasks and activities. Create
 * makes the art and the subscriptions once; onEnter then brings what is shown up to date, and
 * onExit stops the gift timer. Property, status, building and mail events call the same update
 * methods as onEnter, so each of those must work from the current state alone. LayOutIcons stores
 * every visible icon's home place in its button, and OnPopScaleWnd brings the icons back there,
 * with m_unfolded telling which way the next tap goes.
 */
#include "windows/city/MenuWnd.h"
#include "windows/city/MenuShared.h"

#include "FloatMsgId.h"
#include "IHeroPart.h"
#include "IStatusPart.h"
#include "IWndMgr.h"
#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "engine/Actions.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLinkButton.h"
#include "windows/city/RankListWnd.h"
#include "wndevents/Activity.h"
#include "wndevents/Forge.h"
#include "wndevents/Menu.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

using menu::kGiftTimer;

namespace {

// The icon bar.
constexpr float kRowStep = 75;
// This step goes upwards, for the buttons stacked over the fold button; kRowStep goes to the left.
constexpr float kColumnStep = 80;
constexpr float kFoldSeconds = 0.15f;
constexpr float kUnfoldSeconds = 0.4f;
// Slightly longer than kFoldSeconds, so the corner group sets out after the icons have gone.
constexpr float kCornerDelay = 0.2f;
// Relative to the bar's unfolded place, which is {0, 0}.
constexpr engine::Point kBarFolded{0, -105};
constexpr engine::Point kCornerShown{940, 81};
constexpr engine::Point kCornerHidden{1024, 81};

// Drops the fractions towards zero, so 412.7 becomes 412. LayOutIcons and OnPopScaleWnd both use
// it and so reckon from the same origin.
engine::Point Whole(engine::Point point)
{
    return {static_cast<float>(static_cast<int>(point.x)), static_cast<float>(static_cast<int>(point.y))};
}

} // namespace

CMenuWnd::CMenuWnd() = default;

// Undoes what outlives the members: the activity manager's binding to this window and the sprite's
// place under its parent. Releasing m_canTake alone would leave the sprite there.
CMenuWnd::~CMenuWnd()
{
    if (CActivityMgr* activities = g_GlobalClient.GetActivityMgr())
        activities->UnBindWnd(WndId::Menu);
    if (m_canTake)
        m_canTake->removeFromParent();
    m_heroActions.UnLoad();
}

// A false answer can come after part of the work is done, with some subscriptions already made.
// The mail badge and the task art need the controls, so Build comes first.
bool CMenuWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    PrepareMailBadge();

    const auto onProperty = [this](const IEvent& e) { OnPropertyChanged(e); };
    const auto onStatus = [this](const IEvent&) { UpdateShowActorState(); };
    // The chain stops at the first subscription that fails, and Create then gives up.
    const bool listening =
        Listen(Response::TaskRefresh, en_Src_Type_ID_Actor, [this](const IEvent&) { ShowMainTask(); })
        && Listen(Response::BrushPropData, 0, onProperty)
        && Listen(Response::StatusList, en_Src_Type_ID_Actor, onStatus)
        && Listen(Response::AddStatus, en_Src_Type_ID_Actor, onStatus)
        && Listen(Response::RemoveStatus, en_Src_Type_ID_Actor, onStatus)
        && Listen(Response::Upgrade, en_Src_Type_ID_Build, [this](const IEvent& e) { OnBuildingUpgraded(e); });
    CActivityMgr* activities = g_GlobalClient.GetActivityMgr();
    // The comma discards the answer of LoadXmlFile, so a failed load does not stop the menu while
    // a failed BindButtons does. The actions are loaded here because ShowMainTask below draws
    // figures from them.
    if (!listening || !(m_heroActions.LoadXmlFile("scp/heroaction.xml"), BindButtons()) || !activities)
        return false;
    activities->BindWnd(WndId::Menu);

    // Covers the numbers 2 to 12. The band, the fold button and the VIP button lie outside this
    // range, so they are neither laid out nor folded with the icons. Numbers absent from the
    // definition are skipped.
    for (int id = kHero; id <= kCityWall; ++id) {
        if (auto* button = TryFind<XButton>(id)) {
            button->setAnchor({0.5f, 0.5f});
            m_iconButtons.emplace_back(button);
        }
    }
    // With the anchor in the middle, the fold button turns about its own centre.
    if (auto* fold = Find(kFold))
        fold->setAnchor({0.5f, 0.5f});
    // Gives the buttons their home places, which the first unfolding relies on.
    LayOutIcons();

    PrepareTaskArt();
    ShowMainTask();
    PrepareGiftArt();
    SetVisible({kActivities, kGift}, false);
    SetVisible({kActivities, kGiftCountdown}, false);
    SetCountingDown({kActivities, kGiftCountdown});
    // Starting values, which hold until UpdateStrengthenState and PromptTrian run with a lord
    // present. Those two only switch the marks, so the marks have to be made here.
    PutMark(kStrengthen, true);
    PutMark(kHero, false);
    return true;
}

// Binds the optional icons first and then the fixed groups. The answer depends on the fixed ones
// alone, and a false one makes Create fail.
bool CMenuWnd::BindButtons()
{
    // The icons of the bar may be left out of the definition; the fixed groups may not.
    const std::pair<int, void (CMenuWnd::*)()> icons[] = {
        {kHero, &CMenuWnd::OnPopHeroWnd},
        {kBag, &CMenuWnd::OnPopPacketWnd},
        {kFormation, &CMenuWnd::OnPopFormationWnd},
        {kStrengthen, &CMenuWnd::OnPopStrengthenWnd},
        {kScience, &CMenuWnd::OnPopScienceWnd},
        {kFriends, &CMenuWnd::OnPopFriendWnd},
        {kWorld, &CMenuWnd::OnPopWorldWnd},
        {kRankings, &CMenuWnd::OnPopRankListWnd},
        {kExpedition, &CMenuWnd::OnPopExpeditionWnd},
        {kCityWall, &CMenuWnd::OnPopCityWallWnd},
        {kVip, &CMenuWnd::OnPopVIPWnd},
    };
    for (const auto& [id, handler] : icons) {
        // The handler is captured by value, since the table it comes from is gone when the button
        // is tapped.
        if (TryFind(id))
            BindClick(id, [this, handler] { (this->*handler)(); });
    }
    return BindClick({kCorner, kSettings}, [this] { OnPopSettingWnd(); })
           && BindClick({kCorner, kHelp}, [this] { OnPopFAQWnd(); })
           && BindClick({kDaily, kDailyActivity}, [this] { OnPopActivityWnd(); })
           && BindClick({kDaily, kMail}, [this] { OnPopEmailWnd(); })
           && BindClick({kDaily, kSecretary}, [this] { OnPopLittleSecretWnd(); })
           && BindClick({kTask, kTaskPanel, kTaskButton}, [this] { OnPopGoalTaskWnd(); })
           && BindClick({kActivities, kGift}, [this] { OnPopOpenGiftBagWnd(); })
           && BindClick(kFold, [this] { OnPopScaleWnd(); });
}

// What the buttons open

void CMenuWnd::OpenFeature(unsigned id)
{
    OpenWnd(id);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

// The hero window is looked up and shown, not opened; if it does not exist the tap does nothing.
// The lord bar is reordered last so that it ends above the window.
void CMenuWnd::OnPopHeroWnd()
{
    XWindow* heroes = FindWnd(WndId::HeroAttr);
    if (!heroes)
        return;
    heroes->setVisible(true);
    g_GlobalClient.ReorderWnd(WndId::HeroAttr);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

void CMenuWnd::OnPopPacketWnd()
{
    OpenFeature(WndId::PackSack);
}

void CMenuWnd::OnPopFormationWnd()
{
    OpenFeature(WndId::Formation);
}

void CMenuWnd::OnPopStrengthenWnd()
{
    // The window is told to show the own hero only if it did open.
    if (OpenWnd(WndId::Strengthen))
        NotifyWnd(WndId::Strengthen, StrengthenEvent::ShowOwnHero);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

void CMenuWnd::OnPopScienceWnd()
{
    OpenFeature(WndId::Science);
}

void CMenuWnd::OnPopFriendWnd()
{
    OpenFeature(WndId::Friends);
    SendCommand(Command::FriendList);
}

// An arrested lord gets a message and no request is sent. Without the status part this can't be
// told, so nothing happens at all.
void CMenuWnd::OnPopWorldWnd()
{
    const auto* statuses = LordPart<IStatusPart>();
    if (!statuses)
        return;
    if (statuses->GetStatus(StatusType::Arrested))
        return ShowFloatMsg(FloatMsgId::Arrested);
    SendRequest(Request::EnterWorldMap, MapToEnter::WorldMap);
}

void CMenuWnd::OnPopRankListWnd()
{
    // The window asks for its first list as it is made, and is asked once more here.
    if (auto* rankings = OpenWnd<CRankListWnd>(WndId::RankList))
        rankings->SendRequest();
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

void CMenuWnd::OnPopExpeditionWnd()
{
    // Cleared before the request goes out, so that ids left there earlier do not last into this
    // visit to the map.
    g_ExpeditionUnlockData.newCityId = 0;
    g_ExpeditionUnlockData.lastCityId = 0;
    SendRequest(Request::EnterWorldMap, MapToEnter::Expedition);
}

void CMenuWnd::OnPopCityWallWnd()
{
    OpenFeature(WndId::MainCity);
}

void CMenuWnd::OnPopSettingWnd()
{
    OpenWnd(WndId::Setting);
}

void CMenuWnd::OnPopFAQWnd()
{
    OpenWnd(WndId::FAQ);
}

void CMenuWnd::OnPopActivityWnd()
{
    OpenWnd(WndId::DayActivity);
}

void CMenuWnd::OnPopEmailWnd()
{
    OpenFeature(WndId::Email);
}

// Opens the window hidden and asks the server, so the window already exists when the answer comes.
// Nothing here shows it.
void CMenuWnd::OnPopLittleSecretWnd()
{
    XWindow* secretary = OpenWnd(WndId::Secretary);
    if (!secretary)
        return;
    secretary->setVisible(false);
    SendRequest(Request::AskSecretary);
}

void CMenuWnd::OnPopGoalTaskWnd()
{
    OpenWnd(WndId::GoalTask);
}

void CMenuWnd::OnPopOpenGiftBagWnd()
{
    // Hands over the record as the menu has counted it down so far, as raw bytes, so both ends
    // must agree on the layout of SOnlineGiftContext.
    if (OpenWnd(WndId::OnlineGiftBag))
        NotifyWnd(WndId::OnlineGiftBag, OnlineGiftEvent::Gift, WndArg(AsBytes(m_gift)));
}

void CMenuWnd::OnPopVIPWnd()
{
    OpenFeature(WndId::Vip);
}

// Window events and responses

int CMenuWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // Unknown events are answered with 1. The answer is 0 for an activity added before the gift
    // record has come and for a gift record that is refused.
    switch (event) {
    case MenuEvent::ActivityAdded:
        if (!m_giftInfoReceived)
            return 0;
        LayOutActivities();
        return 1;
    case MenuEvent::ActivityRemoved:
        // Extracting the entry keeps its reference alive until the button has left its parent. An
        // id that is not in the row gives an empty handle, and the row is just laid out again.
        if (const auto button = m_activityButtons.extract(arg.First()); !button.empty())
            button.mapped()->removeFromParent();
        LayOutActivities();
        return 1;
    case MenuEvent::OnlineGift:
        return OnGiftRecord(arg.Payload()) ? 1 : 0;
    case MenuEvent::OpenMainCity:
        OnPopCityWallWnd();
        UpdateStrengthenState();
        return 1;
    case MenuEvent::LayOutIcons:
        LayOutIcons();
        return 1;
    case MenuEvent::EquipmentChanged:
        UpdateStrengthenState();
        return 1;
    default:
        return 1;
    }
}

// This subscription names no source type, unlike the others, so changes of any thing may arrive;
// the lord and the heroes are picked out here.
void CMenuWnd::OnPropertyChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    const IThing* thing = event.GetSrcPointer().As<IThing>();
    if (!property || !thing)
        return;
    // A whole new context changes every property at once.
    const bool all = *property == kAllProperties;
    if (thing == Lord()) {
        if (all || *property == en_Creature_PropID_TrainQueueNum)
            PromptTrian();
        if (all || *property == en_Creature_PropID_KillValue)
            UpdateActorKillingValue();
    } else if (dynamic_cast<const IHero*>(thing)) {
        // A changed recruit flag alters who belongs on the list, while a changed training flag
        // concerns only the training mark.
        if (all || *property == en_Creature_PropID_RecruitFlag)
            ReloadHeroIds();
        if (all || *property == en_Creature_PropID_RecruitFlag || *property == en_Creature_PropID_TrainingFlag)
            PromptTrian();
    }
}

void CMenuWnd::OnBuildingUpgraded(const IEvent& event)
{
    const IThing* building = event.GetSrcPointer().As<IThing>();
    if (!building)
        return;
    const int id = PropOf(building, en_Building_PropID_ID);
    // The shop's level is the limit for strengthening, so each of its upgrades matters. The
    // training ground matters only until it has opened: PromptTrian then sets
    // m_trainingGroundOpen, and later upgrades are passed over.
    if (id == en_BuildingID_Shop)
        UpdateStrengthenState();
    else if (id == en_BuildingID_XC && !m_trainingGroundOpen)
        PromptTrian();
}

bool CMenuWnd::PassesTouch(const XWindow& control, engine::Point world)
{
    // A group is only where its controls are.
    if (!dynamic_cast<const XContainer*>(&control))
        return control.IsTransparent(world);
    // Goes down through nested groups until it meets a gap or a plain control. A touch between two
    // buttons of a group finds no inner control and goes on to the street; one on a button is
    // decided by the button itself.
    const XWindow* inner = control.GetChildWindowFromPoint(world);
    return !inner || PassesTouch(*inner, world);
}

bool CMenuWnd::IsTransparent(engine::Point world) const
{
    // With a background picture the menu takes touches over its whole area.
    if (GetBackGroundBitmap())
        return false;
    const XWindow* child = GetChildWindowFromPoint(world);
    // The two lines at the upper left only tell; the street below them still takes the finger.
    const bool line = child && (child->tag() == kKillingValue || child->tag() == kStatusLine);
    return !child || line || PassesTouch(*child, world);
}

// Repeats every update, since the events that drive them may have come before the menu was
// entered.
void CMenuWnd::onEnter()
{
    XMainWnd::onEnter();
    // Asked on each entry, because onExit stops the countdown.
    SendRequest(Request::AskOnlineGift);
    const auto onMail = [this](const IEvent&) { ShowNoReadMailNum(); };
    for (const EventId mail : {Response::DelMail, Response::MailDetailedInfo, Response::AddMail}) {
        // The menu can be entered more than once, so the earlier subscription goes first;
        // otherwise one mail would call the handler several times.
        GetSubscriptions().Remove(mail);
        Listen(mail, en_Src_Type_ID_Actor, onMail);
    }
    ShowNoReadMailNum();
    UpdateStrengthenState();
    PromptTrian();
    UpdateActorKillingValue();
    UpdateShowActorState();
}

void CMenuWnd::onExit()
{
    unschedule(kGiftTimer);
    // Cleared together with the timer, so the flag does not claim a countdown that no longer runs.
    m_countingDown = false;
    XMainWnd::onExit();
}

// The icon bar

void CMenuWnd::LayOutIcons()
{
    // The buttons are placed from the fold button outwards, last number first. With it at (900,
    // 60), the first in line goes to (825, 60), the next to (750, 60), and the first stacked one
    // to (900, 140).
    const XWindow* fold = Find(kFold);
    if (!fold)
        return;
    const engine::Point origin = Whole(fold->position());
    int stacked = 0;
    int lined = 0;
    for (auto it = m_iconButtons.rbegin(); it != m_iconButtons.rend(); ++it) {
        XButton& button = **it;
        // A hidden button does not advance either counter, so it leaves no gap.
        if (!button.isVisible())
            continue;
        const engine::Point place =
            button.GetArrange() != 0 ? engine::Point{origin.x, origin.y + kColumnStep * static_cast<float>(++stacked)}
                                     : engine::Point{origin.x - kRowStep * static_cast<float>(++lined), origin.y};
        button.setPosition(place);
        // Writes through the returned reference. This home place survives the folding, which moves
        // only the button itself.
        button.GetButtonPosition() = place;
    }
}

bool CMenuWnd::DoIconScaleMove(bool unfolded)
{
    const XWindow* fold = TryFind(kFold);
    if (!fold || !fold->IsEnabled())
        return false;
    // m_unfolded already holds the new state while the bar is still moving, so a repeated request
    // during the animation does not turn it back.
    if (m_unfolded != unfolded)
        OnPopScaleWnd();
    return true;
}

void CMenuWnd::OnPopScaleWnd()
{
    XWindow* fold = Find(kFold);
    XWindow* corner = Find(kCorner);
    if (!fold || !corner)
        return;
    const engine::Point origin = Whole(fold->position());
    const engine::Size size = fold->contentSize();
    // A second tap can come while the bar is moving; old moves left running would pull against the
    // new ones.
    fold->stopAllActions();
    corner->stopAllActions();
    XWindow* bar = TryFind(kBar);

    if (m_unfolded) {
        for (const auto& button : m_iconButtons) {
            button->stopAllActions();
            // With the fold button at (900, 60) and 80 by 80 in size, the buttons in line go to
            // (1060, 60), beyond the right edge at 1024, and the stacked ones to (900, -20).
            const engine::Point away = button->GetArrange() == 0 ? engine::Point{origin.x + 2 * size.width, origin.y}
                                                                 : engine::Point{origin.x, origin.y - size.height};
            button->runAction(engine::moveTo(kFoldSeconds, away));
        }
        fold->runAction(engine::rotateTo(kFoldSeconds, 180));
        if (bar)
            bar->runAction(engine::moveTo(kFoldSeconds, kBarFolded));
        corner->runAction(engine::sequence(
            {engine::delay(kCornerDelay), engine::easeBackOut(engine::moveTo(kFoldSeconds, kCornerShown))}));
    } else {
        for (const auto& button : m_iconButtons) {
            button->stopAllActions();
            button->runAction(engine::easeBackOut(engine::moveTo(kUnfoldSeconds, button->GetButtonPosition())));
        }
        // 360 degrees is upright again, the same as the angle 0 it started from.
        fold->runAction(engine::rotateTo(kFoldSeconds, 360));
        if (bar)
            bar->runAction(engine::moveTo(kFoldSeconds, {0, 0}));
        // Leaves without the delay it had on its way in, to clear the space for the returning
        // icons.
        corner->runAction(engine::moveTo(kFoldSeconds, kCornerHidden));
    }
    // Set at the start of the animation, not at its end, so the next tap reverses a move that is
    // still under way.
    m_unfolded = !m_unfolded;
}
