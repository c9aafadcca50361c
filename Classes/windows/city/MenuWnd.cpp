#include "windows/city/MenuWnd.h"
#include "windows/city/MenuShared.h"

#include "FloatMsgId.h"
#include "IBuildingPart.h"
#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "IMailPart.h"
#include "IStatusPart.h"
#include "ITaskPart.h"
#include "IWndMgr.h"
#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Tasks.h"
#include "ui/XDesktop.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLinkButton.h"
#include "windows/city/RankListWnd.h"
#include "wndevents/Activity.h"
#include "wndevents/Forge.h"
#include "wndevents/Menu.h"
#include "world/Lord.h"
#include "world/city/Figure.h"
#include "world/maps/MapState.h"

using menu::kFrameSeconds;
using menu::kGiftTimer;
using menu::kWhite;

namespace {

// The icon bar.
constexpr float kRowStep = 75;
constexpr float kColumnStep = 80;
constexpr float kFoldSeconds = 0.15f;
constexpr float kUnfoldSeconds = 0.4f;
constexpr float kCornerDelay = 0.2f;
constexpr engine::Point kBarFolded{0, -105};
constexpr engine::Point kCornerShown{940, 81};
constexpr engine::Point kCornerHidden{1024, 81};

// Marks and badges.
constexpr engine::Point kMarkPlace{60, 62};
constexpr const char* kMarkBackground = "market_promptbg.png";
constexpr const char* kMarkSign = "market_promptmark.png";

// Animations.
constexpr float kFinishFadeSeconds = 0.5f;

// The status lines at the upper left.
constexpr engine::Point kUpperLine{15, 140};
constexpr engine::Point kLowerLine{15, 110};

constexpr engine::Color kYellow{255, 255, 0};

engine::Point Whole(engine::Point point)
{
    return {static_cast<float>(static_cast<int>(point.x)), static_cast<float>(static_cast<int>(point.y))};
}

int BuildingLevel(int buildingId)
{
    const auto* buildings = LordPart<IBuildingPart>();
    const IThing* building = buildings ? buildings->GetBuildingByID(buildingId) : nullptr;
    return building ? PropOf(building, en_Building_PropID_Level) : -1;
}

engine::Ref<XLabel> MakeStatusLabel()
{
    auto label = XLabel::CreateText({}, 22, kYellow, {0, 0});
    label->SetOutline(1, {255, 0, 0});
    return label;
}

} // namespace

CMenuWnd::CMenuWnd() = default;

CMenuWnd::~CMenuWnd()
{
    if (CActivityMgr* activities = g_GlobalClient.GetActivityMgr())
        activities->UnBindWnd(WndId::Menu);
    if (m_canTake)
        m_canTake->removeFromParent();
    m_heroActions.UnLoad();
}

bool CMenuWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    PrepareMailBadge();

    const auto onProperty = [this](const IEvent& e) { OnPropertyChanged(e); };
    const auto onStatus = [this](const IEvent&) { UpdateShowActorState(); };
    const bool listening =
        Listen(Response::TaskRefresh, en_Src_Type_ID_Actor, [this](const IEvent&) { ShowMainTask(); })
        && Listen(Response::BrushPropData, 0, onProperty)
        && Listen(Response::StatusList, en_Src_Type_ID_Actor, onStatus)
        && Listen(Response::AddStatus, en_Src_Type_ID_Actor, onStatus)
        && Listen(Response::RemoveStatus, en_Src_Type_ID_Actor, onStatus)
        && Listen(Response::Upgrade, en_Src_Type_ID_Build, [this](const IEvent& e) { OnBuildingUpgraded(e); });
    CActivityMgr* activities = g_GlobalClient.GetActivityMgr();
    if (!listening || !(m_heroActions.LoadXmlFile("scp/heroaction.xml"), BindButtons()) || !activities)
        return false;
    activities->BindWnd(WndId::Menu);

    for (int id = kHero; id <= kCityWall; ++id) {
        if (auto* button = TryFind<XButton>(id)) {
            button->setAnchor({0.5f, 0.5f});
            m_iconButtons.emplace_back(button);
        }
    }
    if (auto* fold = Find(kFold))
        fold->setAnchor({0.5f, 0.5f});
    LayOutIcons();

    PrepareTaskArt();
    ShowMainTask();
    PrepareGiftArt();
    SetVisible({kActivities, kGift}, false);
    SetVisible({kActivities, kGiftCountdown}, false);
    SetCountingDown({kActivities, kGiftCountdown});
    PutMark(kStrengthen, true);
    PutMark(kHero, false);
    return true;
}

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

void CMenuWnd::OnPopWorldWnd()
{
    const auto* statuses = LordPart<IStatusPart>();
    if (!statuses)
        return;
    if (statuses->GetStatus(StatusType::Arrested))
        return ShowFloatMsg(FloatMsgId::Arrested);
    SendRequest(Request::EnterWorldMap, 1);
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
    g_ExpeditionUnlockData.newCityId = 0;
    g_ExpeditionUnlockData.lastCityId = 0;
    SendRequest(Request::EnterWorldMap, 2);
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
    switch (event) {
    case MenuEvent::ActivityAdded:
        if (!m_giftInfoReceived)
            return 0;
        LayOutActivities();
        return 1;
    case MenuEvent::ActivityRemoved:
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

void CMenuWnd::OnPropertyChanged(const IEvent& event)
{
    const auto property = Decode<int32_t>(event.GetContext());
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
    const XWindow* inner = control.GetChildWindowFromPoint(world);
    return !inner || PassesTouch(*inner, world);
}

bool CMenuWnd::IsTransparent(engine::Point world) const
{
    if (GetBackGroundBitmap())
        return false;
    const XWindow* child = GetChildWindowFromPoint(world);
    // The two lines at the upper left only tell; the street below them still takes the finger.
    const bool line = child && (child->tag() == kKillingValue || child->tag() == kStatusLine);
    return !child || line || PassesTouch(*child, world);
}

void CMenuWnd::onEnter()
{
    XMainWnd::onEnter();
    SendRequest(Request::AskOnlineGift);
    const auto onMail = [this](const IEvent&) { ShowNoReadMailNum(); };
    for (const EventId mail : {Response::DelMail, Response::MailDetailedInfo, Response::AddMail}) {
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
    m_countingDown = false;
    XMainWnd::onExit();
}

// The icon bar

void CMenuWnd::LayOutIcons()
{
    const XWindow* fold = Find(kFold);
    if (!fold)
        return;
    const engine::Point origin = Whole(fold->position());
    int stacked = 0;
    int lined = 0;
    for (auto it = m_iconButtons.rbegin(); it != m_iconButtons.rend(); ++it) {
        XButton& button = **it;
        if (!button.isVisible())
            continue;
        const engine::Point place =
            button.GetArrange() != 0 ? engine::Point{origin.x, origin.y + kColumnStep * static_cast<float>(++stacked)}
                                     : engine::Point{origin.x - kRowStep * static_cast<float>(++lined), origin.y};
        button.setPosition(place);
        button.GetButtonPosition() = place;
    }
}

bool CMenuWnd::DoIconScaleMove(bool unfolded)
{
    const XWindow* fold = TryFind(kFold);
    if (!fold || !fold->IsEnabled())
        return false;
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
    fold->stopAllActions();
    corner->stopAllActions();
    XWindow* bar = TryFind(kBar);

    if (m_unfolded) {
        for (const auto& button : m_iconButtons) {
            button->stopAllActions();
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
        fold->runAction(engine::rotateTo(kFoldSeconds, 360));
        if (bar)
            bar->runAction(engine::moveTo(kFoldSeconds, {0, 0}));
        corner->runAction(engine::moveTo(kFoldSeconds, kCornerHidden));
    }
    m_unfolded = !m_unfolded;
}

// Marks

void CMenuWnd::PrepareMailBadge()
{
    XWindow* mail = Find({kDaily, kMail});
    if (!mail)
        return;
    if (auto background = engine::Sprite::fromPicture(kMarkBackground)) {
        background->setPosition(kMarkPlace);
        background->setVisible(false);
        mail->addChild(background, 10, kMarkTag);
    }
    auto count = XLabel::CreateText({}, 22, kYellow);
    count->setPosition(kMarkPlace);
    mail->addChild(count, 10, kBadgeText);
}

void CMenuWnd::PutMark(int control, bool shown)
{
    XWindow* button = Find(control);
    if (!button)
        return;
    auto mark = engine::make<engine::Node>();
    for (const char* picture : {kMarkBackground, kMarkSign}) {
        if (auto sprite = engine::Sprite::fromPicture(picture)) {
            sprite->setPosition(kMarkPlace);
            mark->addChild(sprite);
        }
    }
    mark->setVisible(shown);
    button->addChild(mark, 10, kMarkTag);
}

void CMenuWnd::ShowNoReadMailNum()
{
    XWindow* mail = TryFind({kDaily, kMail});
    const auto* mails = LordPart<IMailPart>();
    if (!mail || !mails)
        return;
    int unread = 0;
    for (int i = 0; i < mails->GetMailNum(); ++i) {
        const IMail* one = mails->GetMailByIndex(i);
        unread += one && one->GetPropNum(MailProp::State) == 0;
    }
    if (engine::Node* background = mail->childByTag(kMarkTag))
        background->setVisible(unread > 0);
    if (auto* count = mail->childByTag<XLabel>(kBadgeText))
        count->setUtf8String(unread > 0 ? Format("%d", unread) : std::string());
}

void CMenuWnd::ReloadHeroIds()
{
    m_heroIds.clear();
    auto* heroes = LordPart<IHeroPart>();
    if (!heroes)
        return;
    constexpr int kHeroesLookedAt = 8;
    const int count = std::min(heroes->GetRecruitHeroNum(RecruitKind::All), kHeroesLookedAt);
    for (int i = 0; i < count; ++i) {
        if (const IHero* hero = heroes->GetRecruitHeroByIndex(i, RecruitKind::All))
            m_heroIds.push_back(hero->GetHeroDBID());
    }
}

void CMenuWnd::UpdateStrengthenState()
{
    if (!Lord())
        return;
    if (const int level = BuildingLevel(en_BuildingID_Shop); level >= 0)
        m_shopLevel = level;
    ReloadHeroIds();

    bool strengthenable = false;
    for (const int id : m_heroIds) {
        const IContainer* container = PartContainer(FindHero(id), PartId::Equipment);
        for (int slot = 0; container && slot < container->GetSize() && !strengthenable; ++slot) {
            const IContainerGoods* goods = container->GetGoods(slot);
            strengthenable = goods && goods->GetPropNum(GoodsProp::Type) != EquipmentType::Tally
                             && goods->GetPropNum(GoodsProp::Level) <= m_shopLevel;
        }
    }
    if (XWindow* button = TryFind(kStrengthen); button && button->childByTag(kMarkTag))
        button->childByTag(kMarkTag)->setVisible(strengthenable);
}

void CMenuWnd::PromptTrian()
{
    if (!Lord())
        return;
    m_trainingGroundOpen = BuildingLevel(en_BuildingID_XC) > 0;
    m_castleLevel = std::max(BuildingLevel(en_BuildingID_MainCastle), 0);
    ReloadHeroIds();
    TrainingCheck();
    if (XWindow* button = TryFind(kHero); button && button->childByTag(kMarkTag))
        button->childByTag(kMarkTag)->setVisible(m_trainingMark && m_trainingGroundOpen);
}

void CMenuWnd::TrainingCheck()
{
    int training = 0;
    m_trainable = false;
    for (const int id : m_heroIds) {
        const IHero* hero = FindHero(id);
        if (!hero)
            continue;
        if (PropOf(hero, en_Creature_PropID_TrainingFlag) > 0)
            ++training;
        else if (PropOf(hero, en_Creature_PropID_Level) < m_castleLevel)
            m_trainable = true;
    }
    m_trainingMark = m_trainable && training < LordProp(en_Creature_PropID_TrainQueueNum);
}

// The lines at the upper left

XLabel* CMenuWnd::StatusLabel(int tag, engine::Point position)
{
    auto* label = childByTag<XLabel>(tag);
    if (!label) {
        auto made = MakeStatusLabel();
        made->setPosition(position);
        addChild(made, 0, tag);
        label = made.get();
    }
    return label;
}

void CMenuWnd::UpdateActorKillingValue()
{
    if (!Lord())
        return;
    const int value = LordProp(en_Creature_PropID_KillValue);
    if (value > 0) {
        XLabel* label = StatusLabel(kKillingValue, kLowerLine);
        const auto* status = childByTag(kStatusLine);
        label->setPosition(status && status->isVisible() ? kUpperLine : kLowerLine);
        label->setVisible(true);
        label->setGbkString(Format("当前杀戮值:%d"_gbk, value));
    } else if (auto* label = childByTag(kKillingValue)) {
        label->setVisible(false);
    }
}

void CMenuWnd::UpdateShowActorState()
{
    const auto* statuses = LordPart<IStatusPart>();
    if (!statuses)
        return;
    const char* text = statuses->GetStatus(StatusType::RedName)    ? "红名:将受到玩家的通缉追捕"
                       : statuses->GetStatus(StatusType::Arrested) ? "被捕:全体武将虚弱50%"
                                                                   : nullptr;
    if (text) {
        XLabel* label = StatusLabel(kStatusLine, kLowerLine);
        label->setUtf8String(text);
        label->setVisible(true);
    } else if (auto* label = childByTag(kStatusLine)) {
        label->setVisible(false);
    }
    if (auto* killing = childByTag(kKillingValue))
        killing->setPosition(text ? kUpperLine : kLowerLine);
}

// The main task

void CMenuWnd::PrepareTaskArt()
{
    engine::FrameCache& frames = engine::spriteFrames();
    frames.addSheet("windows/task_yellow.plist");
    frames.addSheet("windows/task_purple.plist");
    m_yellowTask = frames.numbered("task_yellow_", 1, 20, kFrameSeconds);
    m_purpleTask = frames.numbered("task_purple_", 1, 20, kFrameSeconds);

    XWindow* button = Find({kTask, kTaskPanel, kTaskButton});
    if (!button)
        return;
    auto finish = engine::make<engine::Node>();
    const engine::Size size = button->contentSize();
    finish->setPosition({size.width / 2 + 1, size.height / 2});
    if (auto glow = engine::Sprite::fromPicture("windows/task/task_finish_label2.png")) {
        glow->runAction(engine::repeatForever(
            engine::sequence({engine::fadeOut(kFinishFadeSeconds), engine::fadeIn(kFinishFadeSeconds)})));
        finish->addChild(glow);
    }
    if (auto label = engine::Sprite::fromPicture("windows/task/task_finish_label1.png"))
        finish->addChild(label);
    finish->setVisible(false);
    button->addChild(finish, 5, kMarkTag);
}

void CMenuWnd::ShowMainTask()
{
    const auto* tasks = LordPart<ITaskPart>();
    if (!tasks)
        return;
    const ControlPath panel[] = {{kTask, kTaskPanel, kTaskName},
                                 {kTask, kTaskPanel, kTaskIcon},
                                 {kTask, kTaskPanel, kTaskFrame},
                                 {kTask, kTaskPanel, kTaskButton}};
    auto* name = TryFind<XLabel>(panel[0]);
    XWindow* icon = TryFind(panel[1]);
    XWindow* frame = TryFind(panel[2]);
    XWindow* button = TryFind(panel[3]);
    if (!name || !icon || !frame || !button)
        return;

    for (int i = 0; i < tasks->GetTaskNum(); ++i) {
        const SActorTaskClient* task = tasks->GetTaskByIndex(i);
        if (!task || task->kind != TaskKind::Main)
            continue;
        const TiXmlElement* about = XmlTable("scp/introduce.xml").GetNodeByProp("taskid", task->id);
        const std::string title = GbkAttribute(about, "taskname");
        if (title.empty())
            continue;
        constexpr size_t kMaxTaskName = 63;
        name->setGbkString(std::string(CutGbk(title, kMaxTaskName)));

        const TiXmlElement* look = XmlTable("scp/taskicon.xml").GetNodeByProp("id", task->id);
        engine::Point place;
        engine::Ref<engine::Sprite> picture;
        if (IntAttribute(look, "type") == 1) {
            SRestingFigure figure = MakeRestingFigure(m_heroActions, IntAttribute(look, "imgid"), RestChild::First);
            picture = std::move(figure.sprite);
            place = {5 - figure.shadowX, 0};
        } else if (const std::string_view src = TextAttribute(look, "src"); !src.empty()) {
            picture = engine::Sprite::fromPicture(src);
        }
        if (picture) {
            // A figure is drawn larger than the icon's box.
            const engine::Size box = icon->contentSize();
            const engine::Size drawn = picture->contentSize();
            if (drawn.width > box.width || drawn.height > box.height)
                picture->setScale(std::min(box.width / drawn.width, box.height / drawn.height));
            icon->SetBackGroundBitmap(picture);
            picture->setPosition(place + box.center());
        }

        const bool finished = tasks->IsFinish(task->id);
        engine::Sprite* frameArt = frame->GetBackGroundBitmap();
        if (frameArt) {
            frameArt->stopAllActions();
            if (engine::Animation* glow = finished ? m_yellowTask.get() : m_purpleTask.get())
                frameArt->runAction(engine::repeatForever(engine::animate(glow)));
        }
        name->SetFontColor(finished ? kYellow : kWhite);
        if (engine::Node* mark = button->childByTag(kMarkTag))
            mark->setVisible(finished);
        icon->setVisible(!finished);
    }
}
