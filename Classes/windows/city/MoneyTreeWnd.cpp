/*
 * Runs the money tree window, with one panel each for the tree, the friends and the watering
 * records. Create builds the widgets, binds the touches and subscribes to property and cooldown
 * events; a failed step makes it return false. Water and shake touches send requests and change no
 * counts themselves: the answers come back through OnEvent, OnStart and the property events. The
 * Refresh methods then redraw from the lord, the tree and the seed bag. A shake also disables the
 * window until its result or a patience timer is dealt with.
 */
#include "windows/city/MoneyTreeWnd.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IEventServer.h"
#include "IMoneyTreePart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XTapMenuItem.h"
#include "wndevents/City.h"
#include "world/Lord.h"

#include <algorithm>
#include <ctime>

namespace {

using namespace engine;

// The one cooldown this window follows. Subscribing, unsubscribing, GetColdInfo and the filter in
// OnStart must all use the same id.
constexpr int kColdId = en_ColdID_WaterMoneyTree;

constexpr int kSingleWobbles = 20;
constexpr int kBatchWobbles = 30;
// Names the patience timer of a shake, so that a result can stop it and a new shake can replace
// it.
constexpr int kPatienceTag = 130;

constexpr Color kRowColor{87, 34, 28};
constexpr int kRowFontSize = 20;
constexpr Size kFriendRow{396, 100};
constexpr float kFriendRowX = 10;
constexpr Size kRecordRow{390, 30};
constexpr float kRecordRowX = 10;
// Left edges of name, country, number and time within a record row. ShowRecords indexes this by
// its texts, so a new column needs an entry in both arrays.
constexpr float kRecordColumns[] = {0, 100, 190, 265};

/// The fruit that is shown and used: the one of the lowest level, the first of them on a tie; -1 for an empty bag.
int ChosenFruit(const IContainer& seeds)
{
    // Here -1 also means "nothing chosen yet", so the first fruit is taken whatever its level and
    // the starting value of lowest is never compared. With levels 3, 1, 1 in slots 0, 2, 4, slot 0
    // is taken, then slot 2; slot 4 is not lower, so the result is 2.
    int chosen = -1;
    int lowest = 0;
    for (int slot = 0; slot < seeds.GetSize(); ++slot) {
        const IContainerGoods* fruit = seeds.GetGoods(slot);
        // Empty slots may lie between fruits, so the result is a slot index in the bag and not a
        // position among the fruits.
        if (!fruit)
            continue;
        const int level = fruit->GetPropNum(GoodsProp::Level);
        if (chosen < 0 || level < lowest) {
            chosen = slot;
            lowest = level;
        }
    }
    return chosen;
}

/// Rows stand a little in from the left of their view, and the view shows its top.
void IndentRows(XScrollView& view, float x)
{
    // Reaches just the rows already in the container, so callers add all their rows before calling
    // this.
    for (Node* row : view.getContainer()->children())
        row->setPositionX(x);
    // Brought up to date first, so that the offset read next belongs to the rows now in the view
    // and not to the previous list.
    view.UpdateContenSize();
    view.setContentOffset({0, view.minContainerOffset().y});
}

// Takes GBK text. Formatted numbers can be passed unchanged, since ASCII digits have the same
// bytes in GBK.
Ref<XLabel> RowLabel(std::string_view gbk, Point at, Point anchor)
{
    auto label = XLabel::CreateText(gbk, kRowFontSize, kRowColor, anchor);
    label->setPosition(at);
    return label;
}

} // namespace

CMoneyTreeWnd::CMoneyTreeWnd() = default;

CMoneyTreeWnd::~CMoneyTreeWnd()
{
    // The lord and its parts may be gone by now: a change of map frees them while windows live on.
    if (auto* coolDowns = LordPart<IColdTimePart>())
        coolDowns->Unsubscibe(kColdId, this);
    m_friends.clear();
}

// Settings

std::string CMoneyTreeWnd::RecordTime(uint32_t secondsSince1970)
{
    const auto when = static_cast<std::time_t>(secondsSince1970);
    // Filled by localtime_r in the device's time zone; the reentrant call keeps the result out of
    // a shared static buffer. If the conversion fails, the record is shown with an empty time.
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    // tm_mon counts from 0, hence the added 1: 9 March, 7:05 has tm_mon 2 and gives "03/09 07:05".
    // The year is not shown.
    return Format("%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

// Building

bool CMoneyTreeWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // Build has to come before the bindings below, which look up the widgets it makes.
    if (!parent || !Build(builder, parent, definition) || !Lord())
        return false;
    // Stops at the first control that cannot be bound. The Find calls at the end bind nothing;
    // they prove that widgets used later exist, so a definition lacking one fails here and not in
    // the middle of a refresh.
    const bool bound =
        BindClick(kClose, [this] { OnClose(); }) && BindTabs(kTabs, [this](int tab) { OnSelectTap(tab); })
        && BindClick({kTreePanel, kGroups, kFruit, kUseFruit}, [this] { OnUseGoldSilverFruit(); })
        && BindClick({kTreePanel, kGroups, kWatering, kWater}, [this] { OnWaterSelf(); })
        && BindClick({kTreePanel, kGroups, kShake, kShakeButton}, [this] { OnShakeMoneyTree(); })
        && BindClick({kTreePanel, kGroups, kBatchShake, kShakeButton}, [this] { OnBatchShakeMoneyTree(); })
        && BindClick({kFriendPanel, kOneKeyWater}, [this] { OnOneKeyWater(); }) && Find<XProgressbar>(kExp)
        && Find<XScrollView>({kFriendPanel, kList}) && Find<XScrollView>({kRecordPanel, kList})
        && Find({kTreePanel, kGroups});
    if (!bound)
        return false;

    const bool listening =
        Listen(Response::BrushPropData, en_Src_Type_ID_MoneyTree, [this](const IEvent& e) { OnTreeChanged(e); })
        && Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnLordChanged(e); })
        && Listen(Response::ColdTime, en_Src_Type_ID_Actor, [this](const IEvent&) { RefreshWateringGroup(); });
    auto* coolDowns = LordPart<IColdTimePart>();
    if (!listening || !coolDowns)
        return false;
    // Placed after the last check that can fail: from here on Create runs through to true.
    coolDowns->Subscibe(kColdId, this);

    // The tab held at the start goes through the same path as a touch, so its panel is shown and
    // its list is asked for as well.
    if (auto* tabs = Find<XTapMenu>(kTabs))
        if (const XTapMenuItem* held = tabs->DoTap())
            OnSelectTap(held->tag());
    // The seed bag tells this window of every change; events for a window that has closed reach nobody.
    if (IContainer* seeds = SeedBag())
        seeds->BindWnd(WndId::MoneyTree);
    RefreshFruit();
    RefreshWateringGroup();
    RefreshShakeGroup();
    BuildAnimationObjects();
    // The shake costs come from the server, by way of OnShakeCosts and OnShakeResult, and cannot
    // be worked out here.
    SendRequest(Request::AskReport, int{ReportMsg::ShakeMoneyTreeNeedGold});
    RefreshTreeInfo();
    RefreshOneKeyButton();
    return true;
}

// The window deals with the first tree alone. Null when the lord's part is not there or holds no
// tree, so callers have to check.
IMoneyTree* CMoneyTreeWnd::Tree() const
{
    auto* trees = LordPart<IMoneyTreePart>();
    return trees && trees->GetMoneyTreeNum() > 0 ? trees->GetMoneyTreeByIndex(0) : nullptr;
}

IContainer* CMoneyTreeWnd::SeedBag() const
{
    return LordContainer(PartId::SeedPacket);
}

XWindow* CMoneyTreeWnd::FriendRow(int friendId) const
{
    // Rows carry the friend's id as their tag. The result is null for a friend who is not listed,
    // for instance one cut off by kMaxRows.
    auto* view = TryFind<XScrollView>({kFriendPanel, kList});
    return view ? view->getContainer()->childByTag<XWindow>(friendId) : nullptr;
}

// The player's touches

void CMoneyTreeWnd::OnClose()
{
    removeAllChildren();
    RemoveWindow();
}

void CMoneyTreeWnd::OnSelectTap(int tab)
{
    SetVisible(kTreePanel, tab == kTreeTab);
    SetVisible(kFriendPanel, tab == kFriendTab);
    SetVisible(kRecordPanel, tab == kRecordTab);
    // Both lists are asked for again each time their tab is selected. The tree panel needs no
    // request, as it follows property and bag events.
    if (tab == kFriendTab)
        SendRequest(Request::AskFriendTrees);
    else if (tab == kRecordTab)
        SendRequest(Request::AskWateringRecords);
}

void CMoneyTreeWnd::OnShakeMoneyTree()
{
    // Disabled before anything else, so that a second touch cannot send another shake while this
    // one is pending. If gold is short nothing was sent, and the window is enabled again at once.
    Disable();
    // Gold equal to the cost is enough: with 500 held and a cost of 500, 500 < 500 is false and
    // the shake is sent.
    if (LordProp(en_Creature_PropID_HoldGold) < m_shakeCost) {
        ShowFloatMsg(FloatMsgId::NotEnoughGold);
        return Enable();
    }
    SendShake(Request::ShakeTree);
}

void CMoneyTreeWnd::OnBatchShakeMoneyTree()
{
    Disable();
    // Checked against the cost of the whole batch; apart from that and the request sent, this
    // follows the single shake.
    if (LordProp(en_Creature_PropID_HoldGold) < m_batchShakeCost) {
        ShowFloatMsg(FloatMsgId::NotEnoughGold);
        return Enable();
    }
    SendShake(Request::ShakeTreeInBatch);
}

void CMoneyTreeWnd::SendShake(int request)
{
    SendRequest(request);
    m_awaitingShake = true;
    // One timer at most may run. An older one would find m_awaitingShake set by this shake and
    // enable the window too early.
    stopActionByTag(kPatienceTag);
    // A shake that is turned down, or never answered, must not leave the window dead.
    runAction(sequence({delay(kShakePatience), call([this] {
                            // A result that has already arrived clears the flag, and the timer
                            // then has nothing to do.
                            if (!m_awaitingShake)
                                return;
                            m_awaitingShake = false;
                            // While an animation plays the window is left disabled, even though
                            // the wait is over.
                            if (!IsPlaying())
                                Enable();
                        })}),
              kPatienceTag);
}

void CMoneyTreeWnd::OnWaterSelf()
{
    // Nothing is changed here ahead of the answer; the button, the count and the clock follow the
    // property and cooldown events.
    SendRequest(Request::WaterOwnTree);
}

void CMoneyTreeWnd::OnWaterFriend(int friendId)
{
    SendRequest(Request::WaterFriendTree, friendId);
}

void CMoneyTreeWnd::OnOneKeyWater()
{
    SendRequest(Request::WaterAllTrees);
}

void CMoneyTreeWnd::OnUseGoldSilverFruit()
{
    IContainer* seeds = SeedBag();
    // The slot is chosen anew at the touch, since a slot remembered from the last refresh could
    // have been emptied or refilled. With an empty bag the touch does nothing.
    if (const int slot = seeds ? ChosenFruit(*seeds) : -1; slot >= 0)
        seeds->UseGoods(slot);
}

// The server's answers

int CMoneyTreeWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // Hands each answer to its handler, which decodes the payload itself. The result is 1 in every
    // case, for unknown events too.
    switch (event) {
    case MoneyTreeEvent::FriendList:
        OnFriendList(arg.Payload());
        return 1;
    case MoneyTreeEvent::FriendWatered:
        OnFriendWatered(arg.Payload());
        return 1;
    case MoneyTreeEvent::AllWatered:
        OnAllWatered();
        return 1;
    case MoneyTreeEvent::WateringRecords:
        OnWateringRecords(arg.Payload());
        return 1;
    case MoneyTreeEvent::ShakeCosts:
        OnShakeCosts(arg.Payload());
        return 1;
    case MoneyTreeEvent::ShakeResult:
        OnShakeResult(arg.Payload(), false);
        return 1;
    case MoneyTreeEvent::BatchShakeResult:
        OnShakeResult(arg.Payload(), true);
        return 1;
    // Comes from the seed bag, which Create bound to this window.
    case ContainerEvent::SlotChanged:
        RefreshFruit();
        return 1;
    default:
        return 1;
    }
}

void CMoneyTreeWnd::OnFriendList(Bytes payload)
{
    // An empty or undecodable payload leaves the present list and its rows alone; one that decodes
    // replaces them completely.
    const auto records = payload.empty() ? std::nullopt : DecodeArray<SWateringListItem>(payload);
    if (!records)
        return;
    m_friends.clear();
    for (const SWateringListItem& record : *records) {
        // Caps the number of rows built. Records past the limit are dropped in the order in which
        // they arrived.
        if (m_friends.size() >= kMaxRows)
            break;
        m_friends.push_back({record.friendId, std::string(record.name.Text()), record.head, record.country,
                             record.treeLevel, record.canWater});
    }
    RebuildFriendRows();
}

void CMoneyTreeWnd::RebuildFriendRows()
{
    auto* view = Find<XScrollView>({kFriendPanel, kList});
    if (!view)
        return;
    // Old rows go first; otherwise a friend would appear twice and a lookup by tag could find the
    // outdated row.
    view->getContainer()->removeAllChildren();
    for (const SMyWaterListItem& item : m_friends) {
        auto row = XWindow::Create();
        row->SetWindowPos({{kFriendRowX, 0}, kFriendRow});
        row->SetWndTraits(WndTraits::Enabled, true);

        auto rule = XWindow::Create(row);
        rule->SetWindowPos({{0, 0}, kFriendRow});
        rule->SetBackGroundBitmap(Sprite::fromPicture("common/underline_386.png"));

        auto frame = XWindow::Create(row);
        frame->SetWindowPos({{5, 13}, {80, 80}});
        frame->SetBackGroundBitmap(Sprite::fromPicture("common/box_80.png"));
        // Without a head picture the frame stays empty and the row is still built.
        if (auto head = g_GlobalClient.GetSprite(item.head)) {
            head->setScale(0.9f);
            head->setPosition({40, 40});
            frame->addChild(head);
        }
        if (const std::string_view country = CGlobalClient::GetCountryIcon(item.country); !country.empty())
            if (auto icon = Sprite::fromPicture(country)) {
                icon->setAnchor({0, 0});
                icon->setPosition({0, 10});
                row->addChild(icon);
            }
        row->addChild(RowLabel(item.name, {100, 60}, {0, 0.5f}));
        if (auto level = Sprite::fromPicture("moneytree_level.png")) {
            level->setAnchor({0, 0.5f});
            level->setPosition({100, 15});
            row->addChild(level);
        }
        row->addChild(RowLabel(Format("%d", item.treeLevel), {155, 15}, {0, 0.5f}));

        auto water = XButton::Create();
        water->InitButtonView("water_up.png", "water_up.png", "water_up.png");
        water->SetWindowPos({{315, 25}, {51, 54}});
        water->SetWndTraits(WndTraits::Enabled, true);
        water->SetButtonState(ButtonState::Up);
        // The friend's id is read from the row's tag at the touch. That is why the handler can be
        // set before the row has its tag.
        water->ClickHandler = [this](XWindow* button) {
            if (button && button->parent())
                OnWaterFriend(button->parent()->tag());
        };
        // Button and mark share one place and have opposite conditions, so exactly one of them is
        // visible. MarkWatered later swaps them without building anything.
        water->setVisible(item.canWater == 1);
        row->addChild(water, 0, kWaterFriend);

        auto mark = XWindow::Create();
        mark->SetWindowPos({{315, 25}, {51, 54}});
        mark->SetBackGroundBitmap(Sprite::fromPicture("water_down.png"));
        mark->setVisible(item.canWater != 1);
        row->addChild(mark, 0, kWateredMark);

        view->addNodeToContainer(row.get());
        // This tag is the link between widgets and data: FriendRow, the water button and
        // MarkWatered all rely on it being the friend's id.
        row->setTag(item.friendId);
    }
    IndentRows(*view, kFriendRowX);
}

void CMoneyTreeWnd::MarkWatered(XWindow& row)
{
    if (Node* button = row.childByTag(kWaterFriend))
        button->setVisible(false);
    if (Node* mark = row.childByTag(kWateredMark))
        mark->setVisible(true);
    // The data is changed along with the widgets, so m_friends and the visible rows keep telling
    // the same story.
    for (SMyWaterListItem& item : m_friends)
        if (item.friendId == row.tag())
            item.canWater = 0;
}

void CMoneyTreeWnd::OnFriendWatered(Bytes payload)
{
    const auto friendId = DecodeHead<int32_t>(payload);
    if (!friendId)
        return;
    // An answer about a friend who has no row is ignored.
    if (XWindow* row = FriendRow(*friendId))
        MarkWatered(*row);
}

void CMoneyTreeWnd::OnAllWatered()
{
    auto* view = Find<XScrollView>({kFriendPanel, kList});
    if (!view)
        return;
    // The answer names no friends, so each row is marked; for a row already watered this changes
    // nothing. The cast passes over children that are not windows.
    for (Node* child : view->getContainer()->children())
        if (auto* row = dynamic_cast<XWindow*>(child))
            MarkWatered(*row);
}

void CMoneyTreeWnd::OnWateringRecords(Bytes payload)
{
    const auto records = payload.empty() ? std::nullopt : DecodeArray<SBeWateredRecord>(payload);
    if (!records)
        return;
    // Unlike the friends, the records are not kept in a member: once the rows are built, nothing
    // later needs to find or change them.
    std::vector<SMyWaterRecord> rows;
    for (const SBeWateredRecord& record : *records) {
        if (rows.size() >= kMaxRows)
            break;
        rows.push_back({std::string(record.name.Text()), record.country, record.number, RecordTime(record.time)});
    }
    ShowRecords(rows);
}

void CMoneyTreeWnd::ShowRecords(const std::vector<SMyWaterRecord>& records)
{
    auto* view = Find<XScrollView>({kRecordPanel, kList});
    if (!view)
        return;
    view->getContainer()->removeAllChildren();
    for (const SMyWaterRecord& record : records) {
        auto row = XWindow::Create();
        row->SetWindowPos({{kRecordRowX, 0}, kRecordRow});
        const std::string texts[] = {record.name, std::string(CGlobalClient::GetCountryName(record.country)),
                                     Format("%d", record.number), record.time};
        // The y of 15 with a vertical anchor of 0.5 centres each text in the row's height of 30.
        for (size_t column = 0; column < std::size(texts); ++column)
            row->addChild(RowLabel(texts[column], {kRecordColumns[column], 15}, {0, 0.5f}));
        view->addNodeToContainer(row.get());
    }
    IndentRows(*view, kRecordRowX);
}

void CMoneyTreeWnd::OnShakeCosts(Bytes payload)
{
    const auto costs = Decode<SShakeMoneyTreeCosts>(payload);
    if (!costs)
        return;
    // The labels and the gold checks use these same two members, so the cost shown is the cost
    // tested.
    m_shakeCost = costs->shake;
    m_batchShakeCost = costs->batchShake;
    RefreshCosts();
}

void CMoneyTreeWnd::OnShakeResult(Bytes payload, bool batch)
{
    // A result that cannot be decoded leaves m_awaitingShake set and the timer running, so the
    // window is still enabled once the patience runs out.
    const auto result = Decode<SShakeMoneyTreeResult>(payload);
    if (!result)
        return;
    m_silver = result->silver;
    m_shakeCost = result->costs.shake;
    m_batchShakeCost = result->costs.batchShake;
    RefreshCosts();
    m_gain->setGbkString(Format("X%d", m_silver));
    RefreshShakeGroup();
    // The wait ends before the animation starts and also for a repeated result, so the timer
    // cannot interfere with the shaking.
    m_awaitingShake = false;
    stopActionByTag(kPatienceTag);
    // A result that comes again while the tree still shakes has nothing more to show.
    if (m_shaking)
        return;
    ShakeTree(batch ? kBatchWobbles : kSingleWobbles, batch);
}

void CMoneyTreeWnd::OnTreeChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    if (!property)
        return;
    // A change of level starts the level-up animation, while a change of experience redraws bar
    // and level text and plays the watering.
    if (*property == MoneyTreeProp::Level) {
        PlayLevelUp();
    } else if (*property == MoneyTreeProp::Exp) {
        RefreshTreeInfo();
        PlayWatering();
    }
}

void CMoneyTreeWnd::OnLordChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    if (!property)
        return;
    switch (*property) {
    // The source is not compared with the lord for these counts: the refreshes read the lord's own
    // properties, so an event about another actor costs no more than a redraw.
    case en_Creature_PropID_WaterTreeTimes:
    case en_Creature_PropID_WaterTreeTimesMax:
        return RefreshWateringGroup();
    case en_Creature_PropID_ShakeTreeTimes:
    case en_Creature_PropID_ShakeTreeTimesMax:
        return RefreshShakeGroup();
    case en_Creature_PropID_VipLevel:
        if (Lord() && event.GetSrcPointer().As<IThing>() == Lord())
            RefreshOneKeyButton();
        return;
    default:
        return;
    }
}

// Reports the cooldown's remaining milliseconds. While time is left just the clock text changes;
// at zero or below the whole group is refreshed, so that the water button can come on again.
void CMoneyTreeWnd::OnStart(unsigned coldId, int timeLeft)
{
    if (coldId != kColdId)
        return;
    SetText({kTreePanel, kGroups, kWatering, kCoolDown},
            CGlobalClient::GetTimeFormatStr(std::max(0, timeLeft), ClockFormat::HoursFromMillis));
    if (timeLeft <= 0)
        RefreshWateringGroup();
}

// Refreshes

void CMoneyTreeWnd::RefreshTreeInfo()
{
    const IMoneyTree* tree = Tree();
    if (!tree)
        return;
    if (auto* bar = Find<XProgressbar>(kExp)) {
        bar->SetMaxValue(static_cast<float>(PropOf(tree, MoneyTreeProp::ExpMax)));
        bar->SetCurValue(static_cast<float>(PropOf(tree, MoneyTreeProp::Exp)));
    }
    SetText(kLevel, Format("LV:%d", PropOf(tree, MoneyTreeProp::Level)));
    // A new level comes with the growth that brought it, so the watering may still be playing over the background.
    if (!IsPlaying())
        ShowBackground(false);
}

void CMoneyTreeWnd::RefreshShakeGroup()
{
    // Shakes left are the maximum less those used: 10 allowed and 7 used leave 3.
    const int left = LordProp(en_Creature_PropID_ShakeTreeTimesMax) - LordProp(en_Creature_PropID_ShakeTreeTimes);
    SetButtonOn({kTreePanel, kGroups, kShake, kShakeButton}, left >= 1);
    // The integer division asks for a full batch. Were a batch 10 shakes, 9 left would give 0 and
    // keep the button off, and 10 left would give 1. The VIP trait is needed as well.
    SetButtonOn({kTreePanel, kGroups, kBatchShake, kShakeButton},
                LordHasVipTraits(MoneyTreeVip::BatchShake) && left / kShakesInBatch >= 1);
    SetNumber(kShakesLeft, left);
}

void CMoneyTreeWnd::RefreshWateringGroup()
{
    const int left = LordProp(en_Creature_PropID_WaterTreeTimesMax) - LordProp(en_Creature_PropID_WaterTreeTimes);
    const auto* coolDowns = LordPart<IColdTimePart>();
    const SColdTimeClientContext* coolDown = coolDowns ? coolDowns->GetColdInfo(kColdId) : nullptr;
    // No cooldown entry counts as no time remaining, so a tree that has none can be watered at
    // once.
    const int remaining = coolDown ? coolDown->timeLeft : 0;
    SetText({kTreePanel, kGroups, kWatering, kCoolDown},
            CGlobalClient::GetTimeFormatStr(std::max(0, remaining), ClockFormat::HoursFromMillis));
    // Both conditions must hold: a single millisecond remaining keeps the button off, and so does
    // a used-up count after the cooldown has ended.
    SetButtonOn({kTreePanel, kGroups, kWatering, kWater}, remaining < 1 && left > 0);
    SetNumber({kTreePanel, kGroups, kWatering, kWateringsLeft}, left);
}

void CMoneyTreeWnd::RefreshFruit()
{
    IContainer* seeds = SeedBag();
    const int count = seeds ? seeds->GetGoodsNumber() : 0;
    const int slot = seeds ? ChosenFruit(*seeds) : -1;
    const IContainerGoods* chosen = slot >= 0 ? seeds->GetGoods(slot) : nullptr;
    SetNumber({kTreePanel, kGroups, kFruit, kFruitCount}, count);
    SetButtonOn({kTreePanel, kGroups, kFruit, kUseFruit}, count > 0);
    // With no fruit chosen each property reads as 0, so an empty bag shows "0", "+0" and "+0" and
    // not the values of the last fruit.
    const auto prop = [&](int id) { return chosen ? chosen->GetPropNum(id) : 0; };
    SetText({kTreePanel, kGroups, kFruit, kFruitLevel}, Format("%d", prop(GoodsProp::Level)));
    SetText({kTreePanel, kGroups, kFruit, kFruitExp}, Format("+%d", prop(GoodsProp::FruitValue1)));
    SetText({kTreePanel, kGroups, kFruit, kFruitSilver}, Format("+%d", prop(GoodsProp::FruitValue2)));
}

void CMoneyTreeWnd::RefreshOneKeyButton()
{
    // Depends on the VIP trait alone, not on whether a listed friend can still be watered.
    SetButtonOn({kFriendPanel, kOneKeyWater}, LordHasVipTraits(MoneyTreeVip::OneKeyWatering));
}

void CMoneyTreeWnd::RefreshCosts()
{
    SetText({kTreePanel, kGroups, kShake, kShakeCost}, Format("%d", m_shakeCost));
    SetText({kTreePanel, kGroups, kBatchShake, kShakeCost}, Format("%d", m_batchShakeCost));
}
