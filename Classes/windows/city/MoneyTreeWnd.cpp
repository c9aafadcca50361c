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
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/ParticleEmitter.h"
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
#include "windows/hero/ActorAttrWnd.h"
#include "wndevents/City.h"
#include "world/Lord.h"

#include <algorithm>
#include <ctime>

namespace {

using namespace engine;

constexpr Size kScreen{1024, 640};
constexpr int kColdId = en_ColdID_WaterMoneyTree;

// Where the window draws its animations: the dark background over its controls, and the rest above it.
constexpr int kRestingTreeZ = 5;
constexpr int kBackgroundZ = 50;
constexpr int kEmitterZ = 51;
constexpr int kTreeZ = 52;
constexpr int kKettleZ = 53;
constexpr int kWaterZ = 54;
constexpr int kCoinZ = 55;
constexpr int kSilverZ = 56;
constexpr int kGainZ = 57;
constexpr int kLevelUpZ = 60;
constexpr int kExpFlashZ = 61;

constexpr Point kTreeAt{260, 320};
constexpr Point kKettleAt{500, 500};
constexpr Point kWaterAt{450, 485};
constexpr Point kEmitterStart{258, 300};
constexpr Point kSingleGainAt{650, 240};
constexpr Point kBatchGainAt{700, 100};
/// Where the silver of the lord bar stands, above the top of the screen.
constexpr Point kLordSilver{85, 650};

constexpr float kWobbleDegrees = 3;
constexpr float kWobbleStep = 0.03f;
constexpr int kSingleWobbles = 20;
constexpr int kBatchWobbles = 30;
constexpr float kFlightStarts = 0.7f;
constexpr float kFlightSeconds = 1;
constexpr float kHomeSeconds = 0.4f;
constexpr float kSingleSilverStays = 1;
constexpr float kBatchSilverStays = 1.5f;

constexpr int kPatienceTag = 130;

struct SFallingCoin {
    const char* picture;
    Point from;
    float delay;
};
constexpr SFallingCoin kCoins[] = {
    {"moneytree_gold.png", {90, 370}, 0},           {"moneytree_gold.png", {290, 360}, 0},
    {"moneytree_goldsliver.png", {100, 370}, 1.0f}, {"moneytree_goldsliver.png", {200, 360}, 1.5f},
    {"moneytree_goldsliver.png", {300, 350}, 2.0f},
};
constexpr float kCoinScale = 0.4f;
constexpr float kCoinFalls = 1.6f;
constexpr float kCoinLands = 150;

constexpr Color kRowColor{87, 34, 28};
constexpr int kRowFontSize = 20;
constexpr Size kFriendRow{396, 100};
constexpr float kFriendRowX = 10;
constexpr Size kRecordRow{390, 30};
constexpr float kRecordRowX = 10;
constexpr float kRecordColumns[] = {0, 100, 190, 265};

/// The fruit that is shown and used: the one of the lowest level, the first of them on a tie; -1 for an empty bag.
int ChosenFruit(const IContainer& seeds)
{
    int chosen = -1;
    int lowest = 0;
    for (int slot = 0; slot < seeds.GetSize(); ++slot) {
        const IContainerGoods* fruit = seeds.GetGoods(slot);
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
    for (Node* row : view.getContainer()->children())
        row->setPositionX(x);
    view.UpdateContenSize();
    view.setContentOffset({0, view.minContainerOffset().y});
}

Ref<XLabel> RowLabel(std::string_view gbk, Point at, Point anchor)
{
    auto label = XLabel::CreateText(gbk, kRowFontSize, kRowColor, anchor);
    label->setPosition(at);
    return label;
}

Ref<Sprite> Picture(std::string_view name, Point at, int z, Node& parent, bool visible = false)
{
    auto sprite = Sprite::fromPicture(name);
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    sprite->setVisible(visible);
    parent.addChild(sprite, z);
    return sprite;
}

Ref<ParticleEmitter> MakeEmitter(Node& parent)
{
    auto emitter = make<ParticleEmitter>(textures().load("particle/stars.png"), CMoneyTreeWnd::OutboundSettings());
    emitter->stop();
    emitter->setVisible(false);
    parent.addChild(emitter, kEmitterZ);
    return emitter;
}

/// A sprite's actions, hidden at its end.
void Restart(Node* node, Point at)
{
    if (!node)
        return;
    node->stopAllActions();
    node->setRotation(0);
    node->setOpacity(255);
    node->setPosition(at);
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

ParticleSettings CMoneyTreeWnd::OutboundSettings()
{
    ParticleSettings settings = ParticleSettings::radiance();
    settings.life = {0.5f, 0.2f};
    settings.radialAcceleration = {50, 1};
    settings.speed = {20, 1};
    settings.maxParticles = 200;
    settings.startSize = {40, 5};
    settings.endSize = {1, 1};
    settings.tangentialAcceleration = {5, 0};
    settings.emissionRate = 100;
    settings.duration = ParticleSettings::kForever;
    settings.startColor = {{1, 1, 160 / 255.0f, 1}, {2 / 255.0f, 2 / 255.0f, 2 / 255.0f, 2 / 255.0f}};
    settings.endColor = {{1, 1, 160 / 255.0f, 1}, {5 / 255.0f, 5 / 255.0f, 5 / 255.0f, 5 / 255.0f}};
    return settings;
}

ParticleSettings CMoneyTreeWnd::ReturnSettings()
{
    ParticleSettings settings = OutboundSettings();
    settings.life = {0.3f, 0.1f};
    settings.radialAcceleration = {100, 1};
    settings.speed = {50, 1};
    settings.startSize = {35, 10};
    settings.tangentialAcceleration = {10, 0};
    settings.emissionRate = 180;
    return settings;
}

std::string CMoneyTreeWnd::RecordTime(uint32_t secondsSince1970)
{
    const auto when = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    return Format("%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

// Building

bool CMoneyTreeWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !Lord())
        return false;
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
    coolDowns->Subscibe(kColdId, this);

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
    SendRequest(Request::AskReport, int{ReportMsg::ShakeMoneyTreeNeedGold});
    RefreshTreeInfo();
    RefreshOneKeyButton();
    return true;
}

void CMoneyTreeWnd::BuildAnimationObjects()
{
    m_background = Sprite::fromPicture("common/bg_black.png");
    if (m_background) {
        const Size size = m_background->contentSize();
        m_background->setAnchor({0, 0});
        m_background->setPosition({0, 0});
        if (size.width > 0 && size.height > 0)
            m_background->setScale(kScreen.width / size.width, kScreen.height / size.height);
        m_background->setVisible(false);
        addChild(m_background, kBackgroundZ);
    }

    m_levelUpFrames = spriteFrames().numbered("windows/moneytree/upgradeaction/upgrade_action", 1, 8, 0.1f);
    m_levelUp = Picture("windows/moneytree/upgradeaction/upgrade_action1.png", {kScreen.width / 2, kScreen.height / 2},
                        kLevelUpZ, *this);
    m_expFrames = spriteFrames().numbered("windows/moneytree/upgradeexp/upgrade_exp", 1, 6, 0.08f);
    if (const XWindow* bar = Find(kExp)) {
        m_expFlash =
            Picture("windows/moneytree/upgradeexp/upgrade_exp1.png", bar->position() - Point{5, 5}, kExpFlashZ, *this);
        if (m_expFlash)
            m_expFlash->setAnchor({0, 0});
    }

    m_tree = Picture("moneytree_tree.png", kTreeAt, kRestingTreeZ, *this, true);
    m_litTree = Picture("moneytree_tree_withlight.png", kTreeAt, kRestingTreeZ, *this);
    m_kettle = Picture("kettle.png", kKettleAt, kKettleZ, *this);
    m_waterFrames = spriteFrames().numbered("windows/moneytree/kettle_water/water", 1, 15, 0.07f);
    m_water = Picture("windows/moneytree/kettle_water/water1.png", kWaterAt, kWaterZ, *this);
    if (m_water)
        m_water->setAnchor({1, 1});

    m_emitter = MakeEmitter(*this);
    m_bigSilver = Picture("moneytree_sliver.png", kSinglePath[2], kSilverZ, *this);
    for (size_t k = 0; k < m_batchEmitters.size(); ++k) {
        m_batchEmitters[k] = MakeEmitter(*this);
        m_batchSilver[k] = Picture("moneytree_sliver.png", kFlightPaths[k][2], kSilverZ, *this);
    }
    for (const SFallingCoin& coin : kCoins) {
        auto sprite = Picture(coin.picture, coin.from, kCoinZ, *this);
        if (sprite)
            sprite->setScale(kCoinScale);
        m_coins.push_back(sprite);
    }

    m_gain = XLabel::CreateText({}, 24, {255, 255, 0});
    m_gain->SetOutline(1, {0, 0, 0});
    m_gain->setVisible(false);
    addChild(m_gain, kGainZ);
}

IMoneyTree* CMoneyTreeWnd::Tree() const
{
    auto* trees = LordPart<IMoneyTreePart>();
    return trees && trees->GetMoneyTreeNum() > 0 ? trees->GetMoneyTreeByIndex(0) : nullptr;
}

IContainer* CMoneyTreeWnd::SeedBag() const
{
    auto* seeds = LordPart<IPacketPart>(PartId::SeedPacket);
    return seeds ? seeds->GetContainer() : nullptr;
}

XWindow* CMoneyTreeWnd::FriendRow(int friendId) const
{
    auto* view = TryFind<XScrollView>({kFriendPanel, kList});
    return view ? view->getContainer()->childByTag<XWindow>(friendId) : nullptr;
}

engine::ParticleEmitter* CMoneyTreeWnd::Emitter(int index) const
{
    if (index == 0)
        return m_emitter.get();
    return index >= 1 && index <= std::ssize(m_batchEmitters) ? m_batchEmitters[index - 1].get() : nullptr;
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
    if (tab == kFriendTab)
        SendRequest(Request::AskFriendTrees);
    else if (tab == kRecordTab)
        SendRequest(Request::AskWateringRecords);
}

void CMoneyTreeWnd::OnShakeMoneyTree()
{
    Disable();
    if (LordProp(en_Creature_PropID_HoldGold) < m_shakeCost) {
        ShowFloatMsg(FloatMsgId::NotEnoughGold);
        return Enable();
    }
    SendShake(Request::ShakeTree);
}

void CMoneyTreeWnd::OnBatchShakeMoneyTree()
{
    Disable();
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
    stopActionByTag(kPatienceTag);
    // A shake that is turned down, or never answered, must not leave the window dead.
    runAction(sequence({delay(kShakePatience), call([this] {
                            if (!m_awaitingShake)
                                return;
                            m_awaitingShake = false;
                            if (!IsPlaying())
                                Enable();
                        })}),
              kPatienceTag);
}

void CMoneyTreeWnd::OnWaterSelf()
{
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
    if (const int slot = seeds ? ChosenFruit(*seeds) : -1; slot >= 0)
        seeds->UseGoods(slot);
}

// The server's answers

int CMoneyTreeWnd::OnEvent(unsigned event, const WndArg& arg)
{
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
    case ContainerEvent::SlotChanged:
        RefreshFruit();
        return 1;
    default:
        return 1;
    }
}

void CMoneyTreeWnd::OnFriendList(Bytes payload)
{
    const auto records = payload.empty() ? std::nullopt : DecodeArray<SWateringListItem>(payload);
    if (!records)
        return;
    m_friends.clear();
    for (const SWateringListItem& record : *records) {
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
        water->ClickHandler = [this](XWindow* button) {
            if (button && button->parent())
                OnWaterFriend(button->parent()->tag());
        };
        water->setVisible(item.canWater == 1);
        row->addChild(water, 0, kWaterFriend);

        auto mark = XWindow::Create();
        mark->SetWindowPos({{315, 25}, {51, 54}});
        mark->SetBackGroundBitmap(Sprite::fromPicture("water_down.png"));
        mark->setVisible(item.canWater != 1);
        row->addChild(mark, 0, kWateredMark);

        view->addNodeToContainer(row.get());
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
    for (SMyWaterListItem& item : m_friends)
        if (item.friendId == row.tag())
            item.canWater = 0;
}

void CMoneyTreeWnd::OnFriendWatered(Bytes payload)
{
    const auto friendId = DecodeHead<int32_t>(payload);
    if (!friendId)
        return;
    if (XWindow* row = FriendRow(*friendId))
        MarkWatered(*row);
}

void CMoneyTreeWnd::OnAllWatered()
{
    auto* view = Find<XScrollView>({kFriendPanel, kList});
    if (!view)
        return;
    for (Node* child : view->getContainer()->children())
        if (auto* row = dynamic_cast<XWindow*>(child))
            MarkWatered(*row);
}

void CMoneyTreeWnd::OnWateringRecords(Bytes payload)
{
    const auto records = payload.empty() ? std::nullopt : DecodeArray<SBeWateredRecord>(payload);
    if (!records)
        return;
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
    m_shakeCost = costs->shake;
    m_batchShakeCost = costs->batchShake;
    RefreshCosts();
}

void CMoneyTreeWnd::OnShakeResult(Bytes payload, bool batch)
{
    const auto result = Decode<SShakeMoneyTreeResult>(payload);
    if (!result)
        return;
    m_silver = result->silver;
    m_shakeCost = result->costs.shake;
    m_batchShakeCost = result->costs.batchShake;
    RefreshCosts();
    m_gain->setGbkString(Format("X%d", m_silver));
    RefreshShakeGroup();
    m_awaitingShake = false;
    stopActionByTag(kPatienceTag);
    // A result that comes again while the tree still shakes has nothing more to show.
    if (m_shaking)
        return;
    ShakeTree(batch ? kBatchWobbles : kSingleWobbles, batch);
}

void CMoneyTreeWnd::OnTreeChanged(const IEvent& event)
{
    const auto property = Decode<uint32_t>(event.GetContext());
    if (!property)
        return;
    if (*property == MoneyTreeProp::Level) {
        PlayLevelUp();
    } else if (*property == MoneyTreeProp::Exp) {
        RefreshTreeInfo();
        PlayWatering();
    }
}

void CMoneyTreeWnd::OnLordChanged(const IEvent& event)
{
    const auto property = Decode<uint32_t>(event.GetContext());
    if (!property)
        return;
    switch (*property) {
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
    const int left = LordProp(en_Creature_PropID_ShakeTreeTimesMax) - LordProp(en_Creature_PropID_ShakeTreeTimes);
    SetButtonOn({kTreePanel, kGroups, kShake, kShakeButton}, left >= 1);
    SetButtonOn({kTreePanel, kGroups, kBatchShake, kShakeButton},
                LordHasVipTraits(MoneyTreeVip::BatchShake) && left / kShakesInBatch >= 1);
    SetNumber(kShakesLeft, left);
}

void CMoneyTreeWnd::RefreshWateringGroup()
{
    const int left = LordProp(en_Creature_PropID_WaterTreeTimesMax) - LordProp(en_Creature_PropID_WaterTreeTimes);
    const auto* coolDowns = LordPart<IColdTimePart>();
    const SColdTimeClientContext* coolDown = coolDowns ? coolDowns->GetColdInfo(kColdId) : nullptr;
    const int remaining = coolDown ? coolDown->timeLeft : 0;
    SetText({kTreePanel, kGroups, kWatering, kCoolDown},
            CGlobalClient::GetTimeFormatStr(std::max(0, remaining), ClockFormat::HoursFromMillis));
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
    const auto prop = [&](int id) { return chosen ? chosen->GetPropNum(id) : 0; };
    SetText({kTreePanel, kGroups, kFruit, kFruitLevel}, Format("%d", prop(GoodsProp::Level)));
    SetText({kTreePanel, kGroups, kFruit, kFruitExp}, Format("+%d", prop(GoodsProp::FruitValue1)));
    SetText({kTreePanel, kGroups, kFruit, kFruitSilver}, Format("+%d", prop(GoodsProp::FruitValue2)));
}

void CMoneyTreeWnd::RefreshOneKeyButton()
{
    SetButtonOn({kFriendPanel, kOneKeyWater}, LordHasVipTraits(MoneyTreeVip::OneKeyWatering));
}

void CMoneyTreeWnd::RefreshCosts()
{
    SetText({kTreePanel, kGroups, kShake, kShakeCost}, Format("%d", m_shakeCost));
    SetText({kTreePanel, kGroups, kBatchShake, kShakeCost}, Format("%d", m_batchShakeCost));
}

// Animations

void CMoneyTreeWnd::Disable()
{
    SetWndTraits(WndTraits::Enabled, false);
}

void CMoneyTreeWnd::Enable()
{
    SetWndTraits(WndTraits::Enabled, true);
}

void CMoneyTreeWnd::ShowBackground(bool shown)
{
    if (m_background)
        m_background->setVisible(shown);
}

void CMoneyTreeWnd::ResetTrees()
{
    for (Sprite* tree : {m_tree.get(), m_litTree.get()}) {
        if (!tree)
            continue;
        tree->stopAllActions();
        tree->setRotation(0);
        tree->setOpacity(255);
        reorderChild(tree, kRestingTreeZ);
    }
    if (m_litTree)
        m_litTree->setVisible(false);
    if (m_tree)
        m_tree->setVisible(true);
}

void CMoneyTreeWnd::ShakeTree(int wobbles, bool batch)
{
    m_shaking = true;
    Disable();
    ShowBackground(true);
    if (m_litTree) {
        m_litTree->setVisible(true);
        m_litTree->setOpacity(255);
        reorderChild(m_litTree.get(), kTreeZ);
    }
    if (m_tree)
        reorderChild(m_tree.get(), kTreeZ);
    const auto wobble = [wobbles] {
        return repeat(sequence({rotateTo(kWobbleStep, -kWobbleDegrees), rotateTo(kWobbleStep, 0),
                                rotateTo(kWobbleStep, kWobbleDegrees), rotateTo(kWobbleStep, 0)}),
                      wobbles);
    };
    for (Sprite* tree : {m_tree.get(), m_litTree.get()})
        if (tree)
            tree->runAction(wobble());
    FallCoins();
    runAction(sequence({delay(kFlightStarts), call([this, batch] {
                            if (batch)
                                StartBatchFlights();
                            else
                                StartSingleFlight();
                        })}));
}

void CMoneyTreeWnd::FallCoins()
{
    for (size_t i = 0; i < m_coins.size(); ++i) {
        Sprite* coin = m_coins[i].get();
        if (!coin)
            continue;
        const SFallingCoin& kind = kCoins[i];
        Restart(coin, kind.from);
        const bool plain = kind.delay == 0;
        coin->setVisible(plain);
        const float fades = plain ? 1.4f : 1.8f;
        engine::Action fall = spawn({rotateBy(kCoinFalls, 270), moveTo(kCoinFalls, {kind.from.x, kCoinLands}),
                                     sequence({delay(fades), fadeOut(0.2f)})});
        if (plain)
            coin->runAction(sequence({std::move(fall), hide()}));
        else
            coin->runAction(sequence({delay(kind.delay), show(), std::move(fall), hide()}));
    }
}

void CMoneyTreeWnd::StartSingleFlight()
{
    ParticleEmitter* emitter = m_emitter.get();
    if (!emitter)
        return EndShake();
    emitter->settings() = OutboundSettings();
    Restart(emitter, kEmitterStart);
    emitter->setVisible(true);
    emitter->restart();
    m_gain->setPosition(kSingleGainAt);
    emitter->runAction(sequence({splineTo(kFlightSeconds, {std::begin(kSinglePath), std::end(kSinglePath)}, 0), hide(),
                                 call([this] { EndSingleFlight(); })}));
}

void CMoneyTreeWnd::EndSingleFlight()
{
    m_emitter->stop();
    if (m_bigSilver)
        m_bigSilver->setVisible(true);
    m_gain->setVisible(true);
    runAction(sequence({delay(kSingleSilverStays), call([this] {
                            if (m_bigSilver)
                                m_bigSilver->setVisible(false);
                            m_gain->setVisible(false);
                            FlyHome(*m_emitter, [this] { EndShake(); });
                        })}));
}

void CMoneyTreeWnd::FlyHome(ParticleEmitter& emitter, std::function<void()> then)
{
    emitter.settings() = ReturnSettings();
    emitter.restart();
    emitter.setVisible(true);
    emitter.runAction(sequence({moveTo(kHomeSeconds, kLordSilver), call([this, &emitter, then = std::move(then)] {
                                    PulseLordSilver();
                                    emitter.setVisible(false);
                                    then();
                                })}));
}

void CMoneyTreeWnd::StartBatchFlights()
{
    m_gain->setPosition(kBatchGainAt);
    for (size_t k = 0; k < m_batchEmitters.size(); ++k) {
        if (Sprite* silver = m_batchSilver[k].get()) {
            silver->stopAllActions();
            silver->setVisible(false);
        }
        if (ParticleEmitter* emitter = m_batchEmitters[k].get()) {
            emitter->settings() = OutboundSettings();
            emitter->restart();
        }
    }
    ShowBackground(true);
    m_batchCountdown = static_cast<int>(m_batchEmitters.size());
    for (size_t k = 0; k < m_batchEmitters.size(); ++k) {
        ParticleEmitter* emitter = m_batchEmitters[k].get();
        if (!emitter) {
            EndBatchFlight(static_cast<int>(k));
            continue;
        }
        Restart(emitter, kFlightPaths[k][0]);
        const float wait = static_cast<float>(CGlobalClient::GenerateRandomNum(1, 10)) / 10;
        emitter->runAction(sequence(
            {delay(wait), show(), splineTo(kFlightSeconds, {std::begin(kFlightPaths[k]), std::end(kFlightPaths[k])}, 0),
             call([this, k] {
                 m_batchEmitters[k]->stop();
                 m_batchEmitters[k]->setVisible(false);
                 if (m_batchSilver[k])
                     m_batchSilver[k]->setVisible(true);
                 m_gain->setVisible(true);
             }),
             delay(kBatchSilverStays), call([this, k] {
                 if (m_batchSilver[k])
                     m_batchSilver[k]->setVisible(false);
                 m_gain->setVisible(false);
                 FlyHome(*m_batchEmitters[k], [this, k] { EndBatchFlight(static_cast<int>(k)); });
             })}));
    }
}

void CMoneyTreeWnd::EndBatchFlight(int)
{
    if (m_batchCountdown > 0 && --m_batchCountdown == 0)
        EndShake();
}

void CMoneyTreeWnd::EndShake()
{
    ShowBackground(false);
    ResetTrees();
    m_shaking = false;
    if (!m_watering)
        Enable();
}

void CMoneyTreeWnd::PlayWatering()
{
    // The tree grew while it was shaken, or while it was watered already: the numbers have been shown.
    if (IsPlaying() || !m_kettle)
        return;
    m_watering = true;
    ShowBackground(true);
    Restart(m_kettle.get(), kKettleAt);
    m_kettle->setVisible(true);
    if (m_litTree) {
        m_litTree->stopAllActions();
        m_litTree->setVisible(true);
        m_litTree->setOpacity(0);
        reorderChild(m_litTree.get(), kTreeZ);
    }
    if (m_tree)
        reorderChild(m_tree.get(), kTreeZ);
    Disable();

    Sprite* lit = m_litTree.get();
    Sprite* water = m_water.get();
    m_kettle->runAction(sequence({
        rotateTo(0.2f, -45),
        call([water, frames = m_waterFrames] {
            if (!water)
                return;
            water->setVisible(true);
            water->runAction(sequence({animate(frames.get()), hide()}));
        }),
        delay(water && m_waterFrames ? m_waterFrames->duration() : 0),
        call([lit] {
            if (lit)
                lit->runAction(sequence({fadeIn(0.5f), fadeOut(0.5f)}));
        }),
        delay(1),
        spawn({rotateTo(0.2f, 0), fadeOut(0.2f)}),
        hide(),
        call([this] {
            ShowBackground(false);
            ResetTrees();
            m_watering = false;
            if (!m_shaking && !m_awaitingShake)
                Enable();
        }),
    }));
}

void CMoneyTreeWnd::PlayLevelUp()
{
    if (!m_levelUp)
        return;
    m_levelUp->stopAllActions();
    m_levelUp->setVisible(true);
    Sprite* flash = m_expFlash.get();
    m_levelUp->runAction(sequence(
        {delay(0.8f), call([this, flash] {
             if (!flash)
                 return RefreshTreeInfo();
             flash->stopAllActions();
             flash->setVisible(true);
             flash->runAction(sequence({animate(m_expFrames.get()), hide(), call([this] { RefreshTreeInfo(); })}));
         }),
         animate(m_levelUpFrames.get()), hide()}));
}

void CMoneyTreeWnd::PulseLordSilver()
{
    if (auto* bar = FindWnd<CActorAttrWnd>(WndId::ActorAttr))
        bar->RunScaleSliverAction();
}
