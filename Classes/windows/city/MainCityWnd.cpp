/*
 * Drives the city screen: buildings with their locks, building queues, the money tree and the
 * prison. Create binds the controls, starts listening, fills the queue slots and draws everything
 * once; after that each response redraws only its own part. The prison waits for two things, a
 * castle of sufficient level (m_prisonOpen) and the server's word on master or vassals
 * (m_prisonMode), and RefreshFailState draws every combination of them. The cool-down part calls
 * back into this window, so its subscriptions last from Create to the destructor.
 */
#include "windows/city/MainCityWnd.h"

#include "FloatMsgId.h"
#include "IBuildingPart.h"
#include "IMoneyTreePart.h"
#include "IVassalCell.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Director.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Things.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/City.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

/// The upgrade window of each building, by building id.
constexpr int kUpgradeWindows[CMainCityWnd::kBuildings] = {
    WndId::MainCityUp, WndId::HouseUp,   WndId::BankUp,         WndId::ArenaUp, WndId::ShopUp,
    WndId::GunsmithUp, WndId::MarcketUp, WndId::MoneyFactoryUp, WndId::HouseUp, WndId::HouseUp,
};

/// The treasury's pictures stand a little to the right of their button.
constexpr int kShiftedBuilding = en_BuildingID_Treasury;
constexpr float kTreasuryShift = 20;

/// The prison opens with this level of the main castle.
constexpr int kPrisonCastleLevel = 30;
/// A lock mark's control id less this is its row of the building table.
constexpr int kLockToRow = 14;

constexpr engine::Color kBusy{255, 0, 0};
constexpr engine::Color kFree{63, 232, 18};
constexpr engine::Color kCaption{255, 255, 0};
constexpr engine::Color kOutline{0, 0, 0};
constexpr std::string_view kCaptionFont = Typeface::kPlain;
constexpr int kCaptionSize = 20;
constexpr engine::Point kMasterCaptionAt{-5, 180};
constexpr engine::Point kCellCaptionAt{62, 96};

/// The queues watch one cool-down beyond their own four, as they always have.
constexpr unsigned kLastWatchedColdId = en_ColdID_LastBuildingQueue + 1;

/// What a cell that is open but empty reads.
const std::string& CellName(int cell)
{
    // Cells count from 0 here, while OnSlave gets them counted from 1.
    static const GbkLiteral* const names[] = {&"牢房一"_gbk, &"牢房二"_gbk, &"牢房三"_gbk};
    return *names[cell];
}

int BuildingIdOf(const IThing* building)
{
    return PropOf(building, en_Building_PropID_ID);
}

int MainCastleLevel()
{
    // A lord without a main castle counts as level 0, which keeps the prison shut.
    return LordBuildingLevel(en_BuildingID_MainCastle).value_or(0);
}

int OpenQueues()
{
    // The property is limited to 0 to kQueues because callers use the result as a bound for
    // indexing m_queues.
    return std::clamp(LordProp(en_Creature_PropID_BuildingQueueNum), 0, CMainCityWnd::kQueues);
}

engine::Ref<XLabel> MakeCaption()
{
    auto label = XLabel::CreateText({}, kCaptionSize, kCaption);
    label->SetOutline(1, kOutline);
    return label;
}

} // namespace

CMainCityWnd::~CMainCityWnd()
{
    // Covers the same ids as the subscription in Create. An id left out would leave the cool-down
    // part holding a pointer to a destroyed window.
    if (auto* coolDowns = LordPart<IColdTimePart>())
        for (unsigned id = en_ColdID_FirstBuildingQueue; id <= kLastWatchedColdId; ++id)
            coolDowns->Unsubscibe(id, this);
}

bool CMainCityWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !BindControls())
        return false;
    if (!Listen(Response::Building, en_Src_Type_ID_Actor,
                [this](const IEvent&) {
                    // ShowBuildings only opens slots and never locks them, so everything is locked
                    // first; otherwise a building that the lord no longer has would stay open.
                    ResetBuildings();
                    ShowBuildings();
                })
        || !Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnPropertyChanged(e); })
        || !Listen(Response::ColdTime, en_Src_Type_ID_Actor,
                   [this](const IEvent&) {
                       RefreshColdInfo();
                       DrawQueues();
                   })
        || !Listen(Response::Upgrade, en_Src_Type_ID_Build, [this](const IEvent& e) { OnBuildingUpgraded(e); })
        || !Listen(Response::MoneyTree, en_Src_Type_ID_Actor,
                   [this](const IEvent&) { RefreshMoneyTreeBuildingState(); }))
        return false;

    auto* coolDowns = LordPart<IColdTimePart>();
    // The window can't work without buildings and cool-downs, so it is not created when either
    // part is absent.
    if (!LordPart<IBuildingPart>() || !coolDowns)
        return false;
    for (unsigned id = en_ColdID_FirstBuildingQueue; id <= kLastWatchedColdId; ++id)
        coolDowns->Subscibe(id, this);

    // The slots need their cool-down id and container before the refresh and the drawing below,
    // which read both.
    for (int index = 0; index < kQueues; ++index)
        m_queues[index] = {static_cast<unsigned>(en_ColdID_FirstBuildingQueue + index), 0, -1, kFirstQueue + index};
    RefreshColdInfo();
    DrawQueues();

    ResetBuildings();
    ShowBuildings();

    // The captions must stand before the server's answer to the request below arrives, because
    // RefreshFailState then writes names into them.
    if (!MakePrisonCaptions())
        return false;
    SendRequest(Request::AskMasterOrVassals);

    RefreshMoneyTreeBuildingState();
    OpenPrisonIfCastleHigh();
    return true;
}

bool CMainCityWnd::BindControls()
{
    for (int id = 1; id <= kBuildings; ++id) {
        // Building ids count from 1, slots from 0. The main castle has no lock, marked by 0; for
        // the others id 2 takes kFirstLock, id 3 the control after it, and so on.
        m_buildings[id - 1] = {kFirstBuilding + id - 1, id == en_BuildingID_MainCastle ? 0 : kFirstLock + id - 2};
        if (!BindClick(m_buildings[id - 1].button, [this, id] { OnClickBuilding(id); }))
            return false;
        if (const int lock = m_buildings[id - 1].lock; lock && !BindClick(lock, [this, lock] { OnIdle(lock); }))
            return false;
    }
    // The shift starts from the up picture's place and goes to all three states, so the picture
    // does not jump when the button is pressed or disabled.
    if (auto* treasury = Find<XButton>(kFirstBuilding + kShiftedBuilding - 1); treasury && treasury->GetBitmapUp()) {
        engine::Point at = treasury->GetBitmapUp()->position();
        at.x += kTreasuryShift;
        treasury->SetBitmapUpPos(at);
        treasury->SetBitmapDowmPos(at);
        treasury->SetBitmapDisablePos(at);
    }
    for (int index = 0; index < kQueues; ++index) {
        const int queue = kFirstQueue + index;
        // A queue without its time text or one of its buttons makes Create fail, so DrawQueue can
        // address them without checks.
        if (!Find({queue, kQueueTime}) || !BindClick({queue, kQuicken}, [this, index] { OnClickQuicken(index); })
            || !BindClick({queue, kBuyQueue}, [this] { OnBuyBuildingQueue(); }))
            return false;
    }
    for (int cell = 1; cell <= kCells; ++cell)
        if (!BindClick(kFirstCell + cell - 1, [this, cell] { OnSlave(cell); }))
            return false;
    return BindClick(kExit, [this] { OnExit(); }) && BindClick(kPrisonLock, [this] { OnIdle(kPrisonLock); })
           && BindClick(kMoneyTreeLock, [this] { OnIdle(kMoneyTreeLock); })
           && BindClick(kMaster, [this] { OnMaster(); }) && BindClick(kMoneyTree, [this] { OnMoneyTree(); });
}

int CMainCityWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // Stays 1 unless a prison record can't be read; the two record handlers then set it to 0.
    int result = 1;
    switch (event) {
    case MainCityEvent::UpgradeSent:
        ShowBuildings();
        AskToClearWhenAllBusy();
        break;
    case MainCityEvent::Master:
        OnMasterRecord(arg.Payload(), result);
        break;
    case MainCityEvent::Vassals:
        OnVassalRecords(arg.Payload(), result);
        break;
    default:
        break;
    }
    return result;
}

// Buildings

void CMainCityWnd::ResetBuildings()
{
    // Clearing the uid matters as much as hiding the button: OnClickBuilding takes kNoUid to mean
    // that there is nothing to open. ShowBuildings undoes all this for each building the lord has.
    for (SBuildingSlot& slot : m_buildings) {
        if (slot.lock)
            SetVisible(slot.lock, true);
        SetVisible(slot.button, false);
        SetEnabled(slot.button, false);
        slot.uid = kNoUid;
    }
}

void CMainCityWnd::ShowBuildings()
{
    const auto* buildings = LordPart<IBuildingPart>();
    const int count = buildings ? buildings->GetBuildingNum() : 0;
    for (int index = 0; index < count; ++index) {
        const IBuilding* building = buildings->GetBuildingByIndex(index);
        const int id = BuildingIdOf(building);
        // Ids outside 1 to kBuildings have no slot, and indexing with id - 1 would leave the
        // array.
        if (!building || id < 1 || id > kBuildings || !TryFind(m_buildings[id - 1].button))
            continue;
        SBuildingSlot& slot = m_buildings[id - 1];
        slot.uid = building->GetUID();
        if (slot.lock)
            SetVisible(slot.lock, false);
        SetVisible(slot.button, true);
        SetEnabled(slot.button, true);
    }
}

void CMainCityWnd::OnIdle(int control)
{
    // The touched lock leads to its table row by subtraction: control 20 reads row 6. A row
    // without "locklevel" counts as level 1.
    const TiXmlElement* row = XmlTable("scp/building.xml").GetNodeByProp("id", control - kLockToRow);
    if (!row)
        return;
    ShowFloatMsg(Format("主城等级%d级解锁%s"_gbk, IntAttribute(row, "locklevel", 1), GbkAttribute(row, "name")));
}

void CMainCityWnd::OnClickBuilding(int buildingId)
{
    const SBuildingSlot& slot = m_buildings[buildingId - 1];
    if (slot.uid == kNoUid)
        return;
    // A copy, since slot is a reference into m_buildings: the window and the request get the same
    // building even if the slots are reset while the window opens.
    const Uid uid = slot.uid;
    if (OpenWnd(kUpgradeWindows[buildingId - 1]))
        NotifyWnd(kUpgradeWindows[buildingId - 1], BuildingUpgradeEvent::SetBuilding, WndArg(AsBytes(uid)));
    // The request goes out only if the building can still be found by its uid, and it carries the
    // GetBuildDBID value instead of that uid.
    if (const auto* building = FindThing<IBuilding>(uid))
        SendRequest(Request::AskBuildingUpgrade, building->GetBuildDBID());
}

// Building queues

void CMainCityWnd::RefreshColdInfo()
{
    const auto* coolDowns = LordPart<IColdTimePart>();
    const int open = OpenQueues();
    // Only open queues are read. A queue without cool-down data keeps its last values, and a
    // negative time is stored as 0.
    for (int index = 0; index < open && coolDowns; ++index) {
        SQueueSlot& slot = m_queues[index];
        if (const SColdTimeClientContext* coolDown = coolDowns->GetColdInfo(slot.coldId)) {
            slot.timeLeft = std::max(int{coolDown->timeLeft}, 0);
            slot.state = coolDown->state;
        }
    }
}

void CMainCityWnd::DrawQueue(int index)
{
    const int open = OpenQueues();
    // The first queue that isn't open yet is drawn too, as the one to buy. With 2 open, queues 0
    // and 1 show their state, queue 2 shows "点击开启" with its buy button, and later ones are left
    // alone.
    if (index > open)
        return;
    const SQueueSlot& slot = m_queues[index];
    const int queue = slot.container;
    const bool timeLeft = slot.timeLeft > 0;
    const std::string time = CGlobalClient::GetTimeFormatStr(slot.timeLeft, ClockFormat::HoursFromMillis);
    // Red needs both time left and a blocking state. A queue whose time runs without blocking
    // stays green, though it shows the time and the quicken button.
    const engine::Color color = timeLeft && slot.state == ColdState::Blocking ? kBusy : kFree;
    SetVisible(queue, true);
    if (index < open) {
        SetText({queue, kQueueTime}, timeLeft ? time : std::string("空闲中"_gbk), color);
        SetVisible({queue, kQuicken}, timeLeft);
        SetButtonOn({queue, kBuyQueue}, false);
    } else {
        SetText({queue, kQueueTime}, timeLeft ? time : std::string("点击开启"_gbk), color);
        SetVisible({queue, kQuicken}, false);
        SetButtonOn({queue, kBuyQueue}, true);
    }
    SetEnabled({queue, kQueueTime}, false);
}

void CMainCityWnd::DrawQueues()
{
    for (int index = 0; index < kQueues; ++index)
        DrawQueue(index);
}

// The cool-down part calls this for each subscribed id. The one watched beyond the queues matches
// no slot, so it changes nothing.
void CMainCityWnd::OnStart(unsigned coldId, int timeLeft)
{
    for (int index = 0; index < kQueues; ++index) {
        if (m_queues[index].coldId != coldId)
            continue;
        m_queues[index].timeLeft = std::max(timeLeft, 0);
        DrawQueue(index);
    }
}

void CMainCityWnd::OnClickQuicken(int index)
{
    // This only asks for a report on the queue's cool-down; the slot itself changes when the
    // cool-down part reports.
    SendRequest(Request::AskReport, int{ReportMsg::ColdTime}, m_queues[index].coldId);
}

void CMainCityWnd::OnBuyBuildingQueue()
{
    // Three outcomes: with all kQueues open a message says so; with 2 open and a maximum of 3 the
    // price of the next is asked for; with 2 open and a maximum of 2 the prompt offers VIP
    // instead.
    const int open = LordProp(en_Creature_PropID_BuildingQueueNum);
    if (open >= kQueues)
        return ShowFloatMsg(FloatMsgId::AllBuildingQueuesOpen);
    if (open < LordProp(en_Creature_PropID_BuildingQueueNumMax))
        return SendRequest(Request::AskReport, int{ReportMsg::BuyBuildQueuePrice});
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->PromptBuyVip();
}

void CMainCityWnd::AskToClearWhenAllBusy()
{
    // Asks the cool-down part directly, because the states kept in the slots date from the last
    // RefreshColdInfo.
    const auto* coolDowns = LordPart<IColdTimePart>();
    int busy = 0;
    for (const SQueueSlot& slot : m_queues) {
        const SColdTimeClientContext* coolDown = coolDowns ? coolDowns->GetColdInfo(slot.coldId) : nullptr;
        busy += coolDown && coolDown->state == ColdState::Blocking;
    }
    // The blocked queues are compared with the open ones: with 2 open, two blocked queues are
    // enough to send the question, and it names the first queue.
    if (busy >= OpenQueues())
        SendRequest(Request::AskReport, int{ReportMsg::ColdTime}, int{en_ColdID_FirstBuildingQueue});
}

// The money tree

void CMainCityWnd::RefreshMoneyTreeBuildingState()
{
    // Without a money tree part the tree counts as not planted, so the lock is shown. Exactly one
    // of the two controls is visible at a time.
    const auto* trees = LordPart<IMoneyTreePart>();
    const bool planted = trees && trees->GetMoneyTreeNum() > 0;
    SetVisible(kMoneyTree, planted);
    SetVisible(kMoneyTreeLock, !planted);
}

void CMainCityWnd::OnMoneyTree()
{
    OpenWnd(WndId::MoneyTree);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

// The prison

bool CMainCityWnd::MakePrisonCaptions()
{
    XWindow* master = Find(kMaster);
    if (!master)
        return false;
    auto caption = MakeCaption();
    // One character a line.
    const engine::Size one = g_GlobalClient.GetFontSize("我"_gbk, kCaptionFont, kCaptionSize);
    // The width of a single character forces a break after each one, which sets the master's name
    // upright.
    caption->SetDimensions({one.width, 0});
    caption->setAnchor({1, 1});
    caption->setPosition(kMasterCaptionAt);
    // The tag is what lets SetText reach the caption as a child of its holder, here and in
    // RefreshFailState.
    master->addChild(caption, 0, kPrisonCaption);
    for (int cell = 0; cell < kCells; ++cell) {
        XWindow* holder = Find(kFirstCell + cell);
        if (!holder)
            return false;
        auto label = MakeCaption();
        label->setAnchor({0.5f, 0});
        label->setPosition(kCellCaptionAt);
        holder->addChild(label, 0, kPrisonCaption);
    }
    SetText({kMaster, kPrisonCaption}, "");
    for (int cell = 0; cell < kCells; ++cell)
        SetText({kFirstCell + cell, kPrisonCaption}, "");
    return true;
}

void CMainCityWnd::OpenPrisonIfCastleHigh()
{
    // Level 30 opens the prison, 29 does not. The flag is only ever set, never taken back, and
    // OnBuildingUpgraded sets it when the castle gets there later.
    if (MainCastleLevel() >= kPrisonCastleLevel)
        m_prisonOpen = true;
    RefreshFailState();
}

void CMainCityWnd::RefreshFailState()
{
    // A closed prison hides master and cells whatever the server has said; the mode is kept, so
    // they appear as soon as the castle opens the prison.
    if (!m_prisonOpen) {
        SetVisible(kPrisonLock, true);
        SetVisible(kMaster, false);
        for (int cell = 0; cell < kCells; ++cell)
            SetVisible(kFirstCell + cell, false);
        return;
    }
    SetVisible(kPrisonLock, false);
    if (m_prisonMode == PrisonMode::Unknown) {
        // The server has not yet said whether the lord serves a master or holds generals.
        SetVisible(kMaster, false);
        for (int cell = 0; cell < kCells; ++cell)
            SetVisible(kFirstCell + cell, false);
        return;
    }
    if (m_prisonMode == PrisonMode::Master) {
        for (int cell = 0; cell < kCells; ++cell) {
            SetText({kFirstCell + cell, kPrisonCaption}, "");
            SetVisible(kFirstCell + cell, false);
        }
        SetText({kMaster, kPrisonCaption}, "主人·"_gbk + std::string(m_master.name.Text()));
        SetVisible(kMaster, true);
        return;
    }
    // Vassals fill the open cells from the front, which OnSlave relies on when it takes
    // m_vassals[cell - 1]. With 2 cells open and one vassal, the first shows his name, the second
    // its own name as an empty cell, and the third "点击开启".
    const int open = std::min(LordProp(en_Creature_PropID_SubordinateNum), kCells);
    size_t next = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        std::string caption = "点击开启"_gbk;
        if (cell < open)
            caption = next < m_vassals.size() ? std::string(m_vassals[next++].record.name.Text()) : CellName(cell);
        SetText({kFirstCell + cell, kPrisonCaption}, caption);
        SetVisible(kFirstCell + cell, true);
    }
    SetVisible(kMaster, false);
}

void CMainCityWnd::OnMasterRecord(Bytes payload, int& result)
{
    const auto report = ReadMasterReport(payload);
    // A report that can't be read changes neither mode nor records, so the prison keeps its last
    // look.
    if (!report) {
        result = 0;
        return;
    }
    if (report->master)
        m_master = *report->master;
    // A lord is shown either under a master or with vassals, so the vassals are dropped along with
    // the change of mode.
    m_vassals.clear();
    m_prisonMode = PrisonMode::Master;
    RefreshFailState();
}

void CMainCityWnd::OnVassalRecords(Bytes payload, int& result)
{
    const auto cells = ReadPrisonCells(payload);
    if (!cells) {
        result = 0;
        return;
    }
    m_vassals.clear();
    // Cells without a general are left out, but each entry remembers its place in the report.
    // General ids 7, 0, 9 give two entries with report indexes 0 and 2, so the second cell shows
    // general 9 and hands on index 2.
    for (int index = 0; index < std::ssize(*cells); ++index)
        if (const SSubordinateSenceContext& record = (*cells)[static_cast<size_t>(index)]; record.generalId > 0)
            m_vassals.push_back({record, index});
    m_prisonMode = PrisonMode::Vassals;
    RefreshFailState();
}

void CMainCityWnd::OnMaster()
{
    if (m_prisonMode == PrisonMode::Master)
        OpenWnd(WndId::Master);
}

void CMainCityWnd::OnSlave(int cell)
{
    if (m_prisonMode != PrisonMode::Vassals)
        return;
    const int open = LordProp(en_Creature_PropID_SubordinateNum);
    const int most = LordProp(en_Creature_PropID_SubordinateNumMax);
    if (open > most)
        return;
    // Cells count from 1 here. With 2 open and at most 3, touching cell 3 asks for the price of
    // another; with 2 open and at most 2, it only shows a message.
    if (cell > open) {
        if (open < most)
            SendRequest(Request::AskReport, int{ReportMsg::BuySubordinateLocNeedGold});
        else
            ShowFloatMsg(FloatMsgId::NoMorePrisonCells);
        return;
    }
    if (std::ssize(m_vassals) < cell)
        return ShowFloatMsg(FloatMsgId::PrisonCellEmpty);
    // The window reads the report itself, so it is told where in the report this cell's general stands.
    const int reportIndex = m_vassals[cell - 1].reportIndex;
    // The cast gives null both when no window opened and when it isn't an IVassalCell, so one test
    // covers both.
    if (auto* window = dynamic_cast<IVassalCell*>(OpenWnd(WndId::Failman)))
        window->SetWndTag(reportIndex);
}

// The rest

void CMainCityWnd::OnExit()
{
    const engine::Scene* scene = engine::director().runningScene();
    // On the expedition map or in its fight scene, leaving is a request to the server and the
    // window stays open; elsewhere it simply closes.
    if (FindWnd(WndId::ExpeditionMap) || (scene && scene->tag() == en_NodeIdentify_ExpedtionFightScene))
        return SendRequest(Request::BackToCity);
    DoExit();
}

void CMainCityWnd::OnPropertyChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    if (!property || event.GetSrcPointer().As<IThing>() != Lord())
        return;
    // The number of open queues decides which one is drawn as the next to buy, so a change redraws
    // them all. kAllProperties stands for a change of everything and therefore passes both tests.
    if (*property == en_Creature_PropID_BuildingQueueNum || *property == kAllProperties)
        DrawQueues();
    if (*property == en_Creature_PropID_SubordinateNum || *property == kAllProperties)
        RefreshFailState();
}

void CMainCityWnd::OnBuildingUpgraded(const IEvent& event)
{
    const IThing* building = event.GetSrcPointer().As<IThing>();
    // Only the upgrade that first reaches the level gets through: going from 29 to 30 opens the
    // prison and redraws it, while 31 finds it open already and does nothing.
    if (BuildingIdOf(building) == en_BuildingID_MainCastle
        && PropOf(building, en_Building_PropID_Level) >= kPrisonCastleLevel && !m_prisonOpen) {
        m_prisonOpen = true;
        RefreshFailState();
    }
}
