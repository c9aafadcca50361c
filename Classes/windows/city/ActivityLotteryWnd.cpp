/*
 * Runs the lottery window from server messages, clicks and three timers. OnState fills the boxes
 * and says whether a prize waits; a click on start asks for a draw, OnResult names the box, Step
 * moves the highlight until it stops there, and OfferPrize turns the same button into the one that
 * takes the prize. m_target is the drawn box, or negative when no prize waits. m_busy holds clicks
 * back while an answer or a roll is pending, and m_rollStep is above zero only during a roll.
 */
#include "windows/city/ActivityLotteryWnd.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "ui/common/RewardPicture.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/Activity.h"
#include "world/Lord.h"

namespace {

using namespace engine;

constexpr const char* kRollTimer = "lottery roll";
constexpr const char* kOfferTimer = "lottery offer";
constexpr const char* kTickTimer = "lottery countdown";

constexpr Point kRingAt{379, 289};
constexpr Size kRingSize{300, 255};
// One row of eight cells; the border of 10 leaves 70 of the 80 for a prize picture.
constexpr SGridGeometry kRingGeometry{.columns = kLotteryBoxes, .cell = {80, 80}, .interval = {}, .border = 10};
/// The ring lies behind the controls of the definition and before its background.
constexpr int kRingZ = -1;
constexpr int kFrameZ = 2;
constexpr int kStartPictureZ = 5;
constexpr Point kFrameOffset{4, 4};
constexpr Point kCountOffset{75, 5};
// This is the radius of 155 divided by the square root of two, which puts the corner boxes on the
// same circle as the others.
constexpr float kDiagonal = 109.60155f;
constexpr float kRadius = 155;
// Box 0 is at the lower left, and the boxes follow clockwise: left, upper left, top and so on to
// the bottom. The highlight runs in this order.
constexpr Point kBoxPositions[kLotteryBoxes] = {
    {-kDiagonal, -kDiagonal}, {-kRadius, 0}, {-kDiagonal, kDiagonal}, {0, kRadius},
    {kDiagonal, kDiagonal},   {kRadius, 0},  {kDiagonal, -kDiagonal}, {0, -kRadius},
};

constexpr float kFirstStep = 0.003f;
constexpr float kOfferDelay = 1.0f;
constexpr Color kLit{255, 255, 255};
constexpr Color kDim{100, 100, 100};

constexpr const char* kBoxPicture = "common/box_80.png";
constexpr const char* kFramePicture = "windows/lottery/lottery_box_selected.png";
constexpr const char* kGreen = "windows/lottery/lottery_start_green.png";
constexpr const char* kRed = "windows/lottery/lottery_start_red.png";
constexpr const char* kReceiveLabel = "windows/lottery/lottery_start_label_receive.png";
constexpr const char* kFreeLabel = "windows/lottery/lottery_start_label_free.png";
constexpr const char* kChargeLabel = "windows/lottery/lottery_start_label_charge.png";

constexpr int kDrawGold = 50;

bool IsBox(int32_t index)
{
    return index >= 0 && index < kLotteryBoxes;
}

/// The picture of a box's prize; null for a type that has none or a picture that is not there.
Ref<Sprite> PrizePicture(const CActivityLotteryWnd::LotteryBox& box)
{
    if (box.type == en_ResType_Goods)
        return g_GlobalClient.GetSprite(GoodsImageId(box.goodsId));
    // A hero's goods id serves as the picture id itself, while goods have theirs looked up.
    if (box.type == kResTypeHero)
        return g_GlobalClient.GetSprite(int{box.goodsId});
    return g_GlobalClient.GetSprite(ResourcePicture(box.type));
}

int QualityOfGoods(int goodsId)
{
    return IntAttribute(XmlTable("scp/goods.xml").GetNodeByProp("id", goodsId), "QualityID");
}

bool HasFreePlace()
{
    // One spare place in either bag is enough; a bag that the lord does not have counts as full.
    for (const unsigned part : {unsigned{PartId::Packet}, unsigned{PartId::VipPacket}}) {
        const IContainer* bag = LordContainer(part);
        if (bag && bag->GetSpareLocationNum() > 0)
            return true;
    }
    return false;
}

} // namespace

CActivityLotteryWnd::CActivityLotteryWnd() = default;
CActivityLotteryWnd::~CActivityLotteryWnd() = default;

Point CActivityLotteryWnd::BoxPosition(int box)
{
    return IsBox(box) ? kBoxPositions[box] : Point{};
}

float CActivityLotteryWnd::StepInterval(int rollStep)
{
    // Steps 5 to 19 come quickly; those before and after take 0.3 seconds each.
    return rollStep >= 5 && rollStep < kRollMinimum ? 0.05f : 0.3f;
}

// Building

bool CActivityLotteryWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !BuildRing())
        return false;
    const bool bound = BindClick(kClose, [this] { OnClose(); }) && BindClick(kCheckReward, [this] { OnCheckReward(); })
                       && BindClick(kStart, [this] { OnLottery(); })
                       && BindClick(kRefresh, [this] { OnRefreshGoods(); });
    auto* start = Find<XButton>(kStart);
    if (!bound || !start)
        return false;
    SetVisible(kCheckReward, false);
    SetCountingDown(kCountdown);
    if (auto label = g_GlobalClient.GetSprite(kFreeLabel)) {
        label->setPosition({start->contentSize().width / 2, start->contentSize().height / 2});
        start->addChild(label, kStartPictureZ, kStartPicture);
    }
    // The button stays off, and m_busy set, until the first state has arrived.
    SetButtonOn(kStart, false);
    if (!Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& event) { OnLordChanged(event); }))
        return false;

    m_busy = true;
    for (int box = 0; box < kLotteryBoxes; ++box)
        if (XWindow* count = Find(kFirstCount + box))
            count->setPosition(BoxPosition(box) + kRingAt + kCountOffset);
    SendToScene(MainId::Sort, SortMsg::AskLotteryPoints);
    // This must follow the adding of the label above, whose picture it sets.
    RefreshStartPictures();
    schedule(kTickTimer, 1.0f, [this] { Tick(); });
    return true;
}

bool CActivityLotteryWnd::BuildRing()
{
    auto ring = XViewBoxs::Create();
    ring->SetGeometry(kRingGeometry);
    ring->setPosition(kRingAt);
    ring->setContentSize(kRingSize);
    ring->SetWndTraits(WndTraits::Enabled, false);
    for (int box = 0; box < kLotteryBoxes; ++box) {
        // The cell is made for this grid, so its pictures are sized by kRingGeometry.
        auto cell = XViewbox::Create(ring.get());
        cell->SetBackGroundBitmap(engine::Sprite::fromPicture(kBoxPicture));
        cell->SetInset(kRingGeometry.border);
        cell->setTag(box + 1);
        ring->addView(cell);
        // Each cell is placed by hand on the circle. The grid's update would put them all in one
        // row, so it must not be called on this ring.
        cell->setPosition(kBoxPositions[box]);
        m_boxes[static_cast<size_t>(box)].cell = cell;
    }
    addChild(ring, kRingZ, kRing);
    return true;
}

int CActivityLotteryWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // The result is 0 only for a message that its handler turned down; an unknown event counts as
    // handled.
    switch (event) {
    case LotteryEvent::AskState:
        SendRequest(Request::AskLottery);
        return 1;
    case LotteryEvent::State:
        return OnState(arg.Payload()) ? 1 : 0;
    case LotteryEvent::Result:
        return OnResult(arg.Payload()) ? 1 : 0;
    case LotteryEvent::PointsRanking:
        return OnRanking(arg.Payload()) ? 1 : 0;
    case LotteryEvent::DrawBought:
        // A bought draw is on its way, so clicks wait until OnResult or OnState has dealt with the
        // answer.
        m_busy = true;
        return 1;
    case LotteryEvent::Awards:
        return OnAwards(arg) ? 1 : 0;
    default:
        return 1;
    }
}

// The goods

bool CActivityLotteryWnd::OnState(Bytes payload)
{
    const auto state = Decode<SLuckDrawSenceContext>(payload);
    // A target above the last box names none; a negative one means that no prize waits.
    if (!state || state->target >= kLotteryBoxes)
        return false;
    // The payload has been checked by now, so a bad message leaves the old goods standing.
    ClearGoods();
    m_target = state->target;
    // A roll has no box to stop on once the server says that no prize waits.
    if (!IsBox(m_target)) {
        unschedule(kRollTimer);
        unschedule(kOfferTimer);
        m_rollStep = 0;
    }
    m_countdown = state->refreshCountdown;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const SLuckDrawBox& record = state->boxes[i];
        LotteryBox& box = m_boxes[i];
        box.type = record.type;
        box.goodsId = record.goodsId;
        box.count = record.count;
        box.points = record.points;
    }
    ShowGoods();
    m_goodsShown = true;
    // A state can arrive in the middle of a roll and clear this flag, which is why OnLottery tests
    // IsRolling as well.
    m_busy = false;
    EnableStart();
    Announce();
    return true;
}

void CActivityLotteryWnd::ClearGoods()
{
    auto* ring = Find<XViewBoxs>(kRing);
    for (LotteryBox& box : m_boxes) {
        if (box.cell) {
            box.cell->SetContextPic(nullptr);
            box.cell->SetCoverPic(nullptr);
        }
        // The frames of the last goods go with them.
        if (box.frame && ring)
            ring->removeChild(box.frame.get());
        box.frame = nullptr;
    }
}

void CActivityLotteryWnd::ShowGoods()
{
    // All pictures are set before anything else is shown. One prize without a picture ends the
    // method here, and then no box has a frame and the counts keep their old text.
    for (LotteryBox& box : m_boxes) {
        auto picture = box.cell ? PrizePicture(box) : nullptr;
        if (!picture)
            return;
        // Goods lie on a picture of their quality; other prizes have the cover alone.
        if (box.type == en_ResType_Goods)
            box.cell->SetContextPic(g_EquipmentProp.GetSpriteByQuality(QualityOfGoods(box.goodsId)).get());
        box.cell->SetCoverPic(picture.get());
    }

    auto* ring = Find<XViewBoxs>(kRing);
    for (int i = 0; i < kLotteryBoxes; ++i) {
        LotteryBox& box = m_boxes[static_cast<size_t>(i)];
        // The first loop has given each box its cell and cover, so both are used without a test.
        // While no prize waits, the new covers keep their own colour.
        if (IsBox(m_target))
            box.cell->GetCoverPic()->setColor(i == m_target ? kLit : kDim);
        box.frame = engine::Sprite::fromPicture(kFramePicture);
        if (box.frame && ring) {
            box.frame->setAnchor({0, 0});
            // The frame's lower left corner lies 4 to the left of the cell's position and 4 below
            // it.
            box.frame->setPosition(box.cell->position() - kFrameOffset);
            box.frame->setVisible(i == m_target);
            ring->addChild(box.frame, kFrameZ, i);
        }
        SetText(kFirstCount + i, Format("%d", box.count));
    }
    if (Lord()) {
        RefreshFreeDraws();
        RefreshPoints();
        RefreshStartPictures();
    }
}

// The draw

void CActivityLotteryWnd::OnLottery()
{
    // The checks run in order: a pending draw blocks the click, a waiting prize is taken before a
    // new draw, and free draws are used up before gold is.
    if (m_busy || IsRolling())
        return;
    if (IsBox(m_target)) {
        // Only goods need a place in a bag. With full bags the prize goes on waiting, and the
        // player can click again later.
        if (m_boxes[static_cast<size_t>(m_target)].type == en_ResType_Goods && !HasFreePlace())
            return ShowFloatMsg(FloatMsgId::BagFull);
        return TakePrize();
    }
    if (FreeDrawsLeft() > 0) {
        SetButtonOn(kStart, false);
        SendRequest(Request::DrawLottery, /*bought*/ 0);
        // OnResult ends this wait, at once if the draw failed and otherwise through OfferPrize.
        m_busy = true;
    } else if (LordProp(en_Creature_PropID_HoldGold) >= kDrawGold) {
        // The prompt does the buying. This window becomes busy only when DrawBought comes in, so a
        // prompt that is closed again leaves the button usable.
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->BuyDrawTimes();
    } else {
        ShowFloatMsg(FloatMsgId::NotEnoughGold);
    }
}

bool CActivityLotteryWnd::OnResult(Bytes payload)
{
    // Before the goods are shown there is nothing to roll over.
    if (!m_goodsShown)
        return false;
    const auto target = DecodeHead<int32_t>(payload);
    if (!target || !IsBox(*target)) {
        // The draw asked for has failed: the player may try again.
        m_busy = false;
        EnableStart();
        return false;
    }
    m_target = *target;
    for (int box = 0; box < kLotteryBoxes; ++box)
        SetBoxLit(box, false);
    // Any value above zero marks the roll as running. The highlight starts at box 0 whatever was
    // lit before.
    m_rollStep = 1;
    m_rollMinimum = kRollMinimum;
    m_highlight = 0;
    // An offer left from an earlier roll would otherwise free the button during this one.
    unschedule(kOfferTimer);
    scheduleOnce(kRollTimer, kFirstStep, [this] { Step(); });
    return true;
}

void CActivityLotteryWnd::Step()
{
    g_SoundUtil.PlayEffectMusic(SoundId::LotteryStep);
    SetBoxLit(m_highlight, true);
    // The box before box 0 is box 7, so the light moves on across the end of the ring.
    SetBoxLit(m_highlight == 0 ? kLotteryBoxes - 1 : m_highlight - 1, false);
    // At step n the highlight is on box (n - 1) % 8, and the earliest stop is step 21, on box 4.
    // Box 3 comes last, at step 28, so each target is met within one more round.
    if (m_rollStep > m_rollMinimum && m_highlight == m_target) {
        unschedule(kRollTimer);
        // IsRolling is false from here on; m_busy alone keeps clicks out during the second before
        // the offer.
        m_rollStep = 0;
        scheduleOnce(kOfferTimer, kOfferDelay, [this] { OfferPrize(); });
        return;
    }
    m_highlight = (m_highlight + 1) % kLotteryBoxes;
    ++m_rollStep;
    // The interval changes along the way, so each step schedules the next one.
    scheduleOnce(kRollTimer, StepInterval(m_rollStep), [this] { Step(); });
}

void CActivityLotteryWnd::OfferPrize()
{
    // m_target keeps the box drawn, so the next click on start goes to TakePrize.
    m_busy = false;
    EnableStart();
    if (auto* start = Find<XButton>(kStart))
        if (auto* label = start->childByTag<Sprite>(kStartPicture))
            label->setPicture(kReceiveLabel);
    Announce();
}

void CActivityLotteryWnd::SetBoxLit(int index, bool lit)
{
    if (!IsBox(index))
        return;
    LotteryBox& box = m_boxes[static_cast<size_t>(index)];
    // A box whose goods could not be shown has neither cover nor frame.
    if (Sprite* cover = box.cell ? box.cell->GetCoverPic() : nullptr)
        cover->setColor(lit ? kLit : kDim);
    if (box.frame)
        box.frame->setVisible(lit);
}

void CActivityLotteryWnd::TakePrize()
{
    for (LotteryBox& box : m_boxes)
        if (box.frame)
            box.frame->setVisible(false);
    SendRequest(Request::TakeLotteryPrize);
    if (!IsBox(m_target))
        return;
    // The points are read before m_target is cleared, since they belong to the box drawn.
    ShowFloatMsg(Format("积分+%d"_gbk, m_boxes[static_cast<size_t>(m_target)].points));
    // This is done without waiting for an answer, and a second click therefore cannot take the
    // same prize again.
    m_target = -1;
    for (LotteryBox& box : m_boxes)
        if (Sprite* cover = box.cell ? box.cell->GetCoverPic() : nullptr)
            cover->setColor(kLit);
    // With m_target cleared, the label goes back to a free or a charged draw.
    RefreshStartPictures();
}

void CActivityLotteryWnd::OnRefreshGoods()
{
    if (m_busy)
        return;
    // New goods would replace the prize that still waits, so it has to be taken first.
    if (IsBox(m_target))
        return ShowFloatMsg(FloatMsgId::TakeLotteryPrizeFirst);
    if (IsRolling())
        return;
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->RefreshReward();
}

void CActivityLotteryWnd::OnCheckReward()
{
    // The award list has no window of its own.
    OpenWnd(WndId::LotteryAwards);
    SendToScene(MainId::Sort, SortMsg::AskLotteryAwards);
}

void CActivityLotteryWnd::OnClose()
{
    // The timers go first, so that none of them runs on a window without its boxes.
    unschedule(kRollTimer);
    unschedule(kOfferTimer);
    unschedule(kTickTimer);
    for (LotteryBox& box : m_boxes) {
        box.cell = nullptr;
        box.frame = nullptr;
    }
    removeAllChildren();
    // This comes last, and nothing of the window is used after it.
    RemoveWindow();
}

void CActivityLotteryWnd::EnableStart()
{
    SetButtonOn(kStart, true);
}

void CActivityLotteryWnd::Announce()
{
    // Listeners get this window's tag, once the goods are shown and again when a prize is offered.
    const int32_t id = tag();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(id), Response::WndDeal, en_Src_Type_ID_Wnd, this);
}

// The lord

int CActivityLotteryWnd::FreeDrawsLeft() const
{
    // The second property counts the draws already used: a maximum of 3 with 1 used leaves 2. The
    // difference can fall below zero, so callers test for more than zero or clamp it.
    return LordProp(en_Creature_PropID_LuckDrawFreeTimesMax) - LordProp(en_Creature_PropID_LuckDrawFreeTimes);
}

void CActivityLotteryWnd::RefreshFreeDraws()
{
    SetText(kFreeDraws, Format("%d", std::max(0, FreeDrawsLeft())));
}

void CActivityLotteryWnd::RefreshPoints()
{
    SetText(kPoints, Format("我的积分:%d"_gbk, LordProp(en_Creature_PropID_LuckDrawIntegral)));
}

void CActivityLotteryWnd::RefreshStartPictures()
{
    auto* start = Find<XButton>(kStart);
    if (!start)
        return;
    const bool free = FreeDrawsLeft() > 0;
    const char* face = free ? kGreen : kRed;
    // All three states of the button get the same face, so pressing or disabling it does not
    // change its colour.
    start->SetBitmapUp(engine::Sprite::fromPicture(face).get());
    start->SetBitmapDown(engine::Sprite::fromPicture(face).get());
    start->SetBitmapDisable(engine::Sprite::fromPicture(face).get());
    // A waiting prize goes before a free draw, and a free draw before a charged one.
    if (auto* label = start->childByTag<Sprite>(kStartPicture))
        label->setPicture(IsBox(m_target) ? kReceiveLabel : free ? kFreeLabel : kChargeLabel);
}

void CActivityLotteryWnd::OnLordChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    // Changes to other creatures are ignored; only the lord's own draws and points are shown here.
    if (!property || !Lord() || event.GetSrcPointer().As<IThing>() != Lord())
        return;
    switch (*property) {
    case en_Creature_PropID_LuckDrawFreeTimes:
    case en_Creature_PropID_LuckDrawFreeTimesMax:
        return RefreshFreeDraws();
    case en_Creature_PropID_LuckDrawIntegral:
        RefreshPoints();
        // The lord's place may have changed with the points, so the ranking is asked for again.
        SendToScene(MainId::Sort, SortMsg::AskLotteryPoints);
        return;
    default:
        return;
    }
}

void CActivityLotteryWnd::Tick()
{
    if (m_countdown <= 0)
        return;
    // At zero no text is written, so the last one shown is for 1 second. The count then rests
    // until OnState sets a new one.
    if (--m_countdown == 0)
        return;
    SetText(kCountdown,
            Format("自动刷新:%s"_gbk, CGlobalClient::GetTimeFormatStr(m_countdown, ClockFormat::HoursFromSeconds)));
}

// The lists

bool CActivityLotteryWnd::OnRanking(Bytes payload)
{
    auto ranking = DecodeCountedRows<SLuckDrawRankRow>(payload);
    // An empty ranking is turned down, and the previous one stays on show.
    if (!ranking || ranking->count == 0)
        return false;
    m_ranking = std::move(ranking->rows);
    auto* list = Find(kRanking);
    if (!list)
        return true;
    // The list shows as many rows as it has controls for; rows left over from a longer ranking are emptied.
    for (int r = 1; auto* row = dynamic_cast<XPanel*>(list->FindWindowByID(r)); ++r) {
        const bool shown = r <= std::ssize(m_ranking);
        const SLuckDrawRankRow* entry = shown ? &m_ranking[static_cast<size_t>(r - 1)] : nullptr;
        // Places count from 0 in the message and from 1 on screen. With 3 entries and 10 row
        // controls, rows 4 to 10 are given empty texts.
        row->SetText(kPlace, entry ? Format("%d", entry->place + 1) : std::string());
        row->SetText(kName, entry ? std::string(entry->name.Text()) : std::string());
        row->SetText(kRankPoints, entry ? Format("%d", int32_t{entry->points}) : std::string());
    }
    return true;
}

bool CActivityLotteryWnd::OnAwards(const WndArg& arg)
{
    if (!arg.HasPayload())
        return false;
    // The count is reset before decoding, so a payload that cannot be read leaves no awards. Only
    // the first m_awardCount entries of m_awards are current; rows beyond kMostAwards are dropped.
    m_awardCount = 0;
    if (const auto awards = DecodeCountedRows<SLuckDrawAward>(arg.Payload()))
        for (const SLuckDrawAward& award : awards->rows)
            if (m_awardCount < kMostAwards)
                m_awards[m_awardCount++] = award;
    return true;
}
