/*
 * Runs a window of two panels: paged cards of wanted or accepted players, and a list of arrests
 * with a kill value. Requests go out from touches and tabs, and the answers come back through
 * OnEvent. A page answer passes through OnPage, which stores the records, to LayOut, which builds
 * the cards anew or slides them in; a swipe only asks, and the page turns when the answer arrives.
 * m_mode and m_listShown decide which answers are taken and when a list is asked for again. Cards
 * sliding out wait in m_outgoing until EndSlide removes them.
 */
#include "windows/city/YamenWnd.h"
#include "windows/city/YamenRecords.h"
#include "windows/city/YamenShared.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "ui/DesignArea.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTimerLabel.h"
#include "wndevents/Yamen.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace yamen;

// Entry 0 is the indicator's place for the arrested and entry 1 + mode its place for the other two
// lists, so the order has to follow Mode.
constexpr Point kIndicatorAt[] = {{249.5f, 517}, {425.5f, 517}, {601.5f, 517}};
// Both picture arrays are indexed by Mode and run opposite ways, so one tab has its _y picture
// while the other has its _b one.
constexpr const char* kWantedTabPictures[] = {"windows/yamen/yamen_wanted_title_y.png",
                                              "windows/yamen/yamen_wanted_title_b.png"};
constexpr const char* kAcceptedTabPictures[] = {"windows/yamen/yamen_accept_title_b.png",
                                                "windows/yamen/yamen_accept_title_y.png"};

constexpr int kCardsPerRow = 6;
constexpr float kCardStepX = 161.78f;
constexpr float kFirstCardX = 107.55f;
constexpr float kTopRowY = 375;
constexpr float kRowStepY = 200;
constexpr float kScreenWidth = 1024;

constexpr float kDotStep = 20;

// An arrested row, 720 × 40.
constexpr Size kRowSize{720, 40};
// The name and the text are centred on their points, while the level and the country start at
// theirs; y = 20 is the middle of the 40-high row.
constexpr Point kRowNameAt{85, 20};
constexpr Point kRowLevelAt{235, 20};
constexpr Point kRowCountryAt{335, 20};
constexpr Point kRowMarksAt{440, 5};
constexpr Point kRowTextAt{640, 20};

} // namespace

CYamenWnd::~CYamenWnd()
{
    m_records.clear();
    m_cards.clear();
    m_outgoing.clear();
}

// Tags count from 1, left to right and then down. Tag 8 is index 7, so row 1 and column 1: x =
// 161.78 + 107.55 = 269.33 and y = 375 - 200 = 175.
Point CYamenWnd::PlaceOf(int tag)
{
    const int index = tag - 1;
    const int row = index / kCardsPerRow;
    return {static_cast<float>(index % kCardsPerRow) * kCardStepX + kFirstCardX,
            kTopRowY - static_cast<float>(row) * kRowStepY};
}

bool CYamenWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    // The inner lambda holds its own copy of tab, since it runs long after turnTo has returned.
    const auto turnTo = [this](int tab) { return [this, tab] { OnTurnPage(tab); }; };
    // The chain stops at the first failure. The mask, dots, timer and rows are looked up only to
    // make a definition without them fail here.
    const bool bound = BindClose(kClose) && BindClick({kWantedPanel, kWantedTab}, turnTo(kWantedTab))
                       && BindClick({kWantedPanel, kAcceptedTab}, turnTo(kAcceptedTab))
                       && BindClick({kWantedPanel, kToArrested}, turnTo(kToArrested))
                       && BindClick({kArrestedPanel, kToWanted}, turnTo(kToWanted))
                       && BindClick({kArrestedPanel, kToAccepted}, turnTo(kToAccepted))
                       && BindClick({kArrestedPanel, kClear}, [this] { OnClearKillValue(); })
                       && Find({kWantedPanel, kMask}) && Find({kWantedPanel, kDots})
                       && Find<XTimerLabel>({kArrestedPanel, kTimeLeft}) && Find<XScrollView>({kArrestedPanel, kRows})
                       && Listen(Response::BrushPropData, en_Src_Type_ID_Actor,
                                 [this](const IEvent& event) { OnKillValueChanged(event); });
    if (!bound)
        return false;
    SetVisible({kWantedPanel, kMask}, false);
    SetVisible({kWantedPanel, kEmptyPage}, false);
    SetVisible({kArrestedPanel, kNoArrests}, false);
    ShowWantedTabs(kWanted);
    // m_mode starts as kWanted, so this asks for the wanted list. The arrested are asked for at
    // the same time, which is why turning to them later only switches panels.
    AskPage(0);
    SendToScene(MainId::Yamen, YamenMsg::AskArrested);
    return true;
}

void CYamenWnd::onEnter()
{
    XMainWnd::onEnter();
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

int CYamenWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    // A page is dropped when the player has meanwhile turned to the other list. It is also dropped
    // while a card is zoomed, because laying out the new page would take that card away.
    case YamenEvent::WantedPage:
        if (m_mode == kWanted && !m_zoomed)
            OnPage(kWanted, arg.Payload());
        break;
    case YamenEvent::AcceptedPage:
        if (m_mode == kAccepted && !m_zoomed)
            OnPage(kAccepted, arg.Payload());
        break;
    case YamenEvent::ArrestedList:
        OnArrested(arg.Payload());
        break;
    case YamenEvent::WantedAccepted:
        OnAccepted(arg.Payload());
        break;
    // Told by the prompt once the player has agreed to the price and holds enough gold. The list
    // is asked for again to bring the new kill value and time.
    case YamenEvent::ClearKillValue:
        SendRequest(Request::ClearKillValue);
        SendToScene(MainId::Yamen, YamenMsg::AskArrested);
        break;
    default:
        break;
    }
    return 1;
}

// Tabs

void CYamenWnd::OnTurnPage(int tab)
{
    auto* indicator = Find(kIndicator);
    if (tab == kToArrested) {
        if (indicator)
            indicator->runAction(moveTo(kMoveSeconds, kIndicatorAt[0]));
        SetVisible(kArrestedPanel, true);
        SetVisible(kWantedPanel, false);
        return;
    }
    const int mode = tab == kWantedTab || tab == kToWanted ? kWanted : kAccepted;
    if (indicator)
        indicator->runAction(moveTo(kMoveSeconds, kIndicatorAt[1 + mode]));
    ShowWantedTabs(mode);
    // Coming back from the arrested to the same list leaves m_listShown true, so its cards stay
    // and nothing is asked. A change of list clears it, and the next page is then built in place
    // without a slide.
    if (m_mode != mode)
        m_listShown = false;
    // Set before AskPage, which picks the request by it.
    m_mode = mode;
    SetVisible(kArrestedPanel, false);
    SetVisible(kWantedPanel, true);
    if (!m_listShown) {
        // Goes first because it removes the outgoing cards, which the next call does not reach,
        // and cancels the timer of the slide.
        EndSlide();
        RemoveCards(m_cards);
        m_zoomed = nullptr;
        SetVisible({kWantedPanel, kMask}, false);
        if (auto* dots = Find({kWantedPanel, kDots}))
            dots->removeAllChildren();
        m_page = 0;
        m_pageCount = 1;
        AskPage(0);
    }
}

void CYamenWnd::ShowWantedTabs(int mode)
{
    if (auto* wanted = Find<XButton>({kWantedPanel, kWantedTab}))
        wanted->InitButtonView(kWantedTabPictures[mode], kWantedTabPictures[mode], kWantedTabPictures[mode]);
    if (auto* accepted = Find<XButton>({kWantedPanel, kAcceptedTab}))
        accepted->InitButtonView(kAcceptedTabPictures[mode], kAcceptedTabPictures[mode], kAcceptedTabPictures[mode]);
    // The tab of the list shown is the one that cannot be touched.
    SetEnabled({kWantedPanel, kWantedTab}, mode != kWanted);
    SetEnabled({kWantedPanel, kAcceptedTab}, mode != kAccepted);
}

void CYamenWnd::AskPage(int page) const
{
    const uint8_t ask = m_mode == kWanted ? YamenMsg::AskWanted : YamenMsg::AskAccepted;
    SendToScene(MainId::Yamen, ask, SWantedPageAsk{page, kWantedPerPage});
}

// Pages

void CYamenWnd::OnPage(int mode, Bytes payload)
{
    const auto decoded = yamen::DecodeWantedPage(payload);
    if (!decoded)
        return;
    // Kept before it is overwritten, because LayOut works from the difference: going from page 2
    // to page 3 gives 1, and the same page again gives 0.
    const int oldPage = m_page;
    m_page = decoded->page;
    m_pageCount = decoded->pageCount;
    const auto& records = decoded->records;
    if (!records)
        return;
    m_records.clear();
    // A page has room for twelve cards; more are not shown and cannot be pursued.
    for (size_t index = 0; index < std::min(records->size(), size_t{kWantedPerPage}); ++index)
        m_records[static_cast<int>(index)] = (*records)[index];
    (void)mode;
    LayOut(m_page - oldPage);
}

void CYamenWnd::LayOut(int difference)
{
    if (!m_listShown) {
        RemoveCards(m_cards);
        BuildCards();
        m_listShown = true;
    } else if (difference == 0) {
        // The records of the page shown have changed: the cards show them, so that pursuing names the player shown.
        EndSlide();
        RemoveCards(m_cards);
        BuildCards();
    } else {
        Slide(difference);
    }
    DrawDots();
}

void CYamenWnd::BuildCards()
{
    auto* panel = Find(kWantedPanel);
    if (!panel)
        return;
    // Follows the records even when there is no lord and no card gets built.
    SetVisible({kWantedPanel, kEmptyPage}, m_records.empty());
    if (!Lord())
        return;
    const int own = LordProp(en_Creature_PropID_ActorID);
    for (const auto& [index, record] : m_records) {
        // Cards take tags 1 to 12 on this panel and its own controls start at 13 with kMask, so a
        // longer page would make the two collide.
        const int tag = index + 1;
        auto card = MakeCard(record, record.playerId == own);
        card->setPosition(PlaceOf(tag));
        panel->addChild(card, kCardZ, tag);
        m_cards.push_back(card);
    }
}

void CYamenWnd::RemoveCards(std::vector<Ref<XWindow>>& cards)
{
    for (const Ref<XWindow>& card : cards) {
        // m_zoomed is a reference of its own. Left set, it would keep a removed card alive, and
        // OnEvent would go on dropping pages.
        if (card == m_zoomed)
            m_zoomed = nullptr;
        card->removeFromParent();
    }
    cards.clear();
}

// Moves both pages by one screen width in the same direction. For a later page, the card with tag
// 1 starts at 107.55 + 1024 = 1131.55 and moves to 107.55, while the old one leaves for 107.55 -
// 1024 = -916.45. An earlier page mirrors this.
void CYamenWnd::Slide(int difference)
{
    // A slide still running is finished first. Otherwise m_outgoing would be overwritten with its
    // cards still on the panel, and the cards now leaving would take a halfway position for their
    // home.
    if (m_turning)
        EndSlide();
    const float away = difference > 0 ? kScreenWidth : -kScreenWidth;
    m_outgoing = std::move(m_cards);
    m_cards.clear();
    // Until EndSlide, the panel holds the new cards beside the old ones, and both sets use the
    // same tags.
    BuildCards();
    m_turning = true;
    for (const Ref<XWindow>& card : m_cards) {
        const Point home = card->position();
        card->setPosition({home.x + away, home.y});
        card->runAction(moveTo(kMoveSeconds, home));
    }
    for (const Ref<XWindow>& card : m_outgoing) {
        const Point home = card->position();
        card->runAction(moveTo(kMoveSeconds, {home.x - away, home.y}));
    }
    scheduleOnce("yamen.slide", kMoveSeconds, [this] { EndSlide(); });
}

// Ends a slide either from its timer or early, when another page or list cuts in, and does nothing
// when no slide runs.
void CYamenWnd::EndSlide()
{
    if (!m_turning)
        return;
    // When the slide is cut short, the pending timer would otherwise fire during the next slide
    // and end that one too soon.
    unschedule("yamen.slide");
    RemoveCards(m_outgoing);
    for (const Ref<XWindow>& card : m_cards) {
        // A card stopped halfway is put at the place its tag gives, so the result is the same
        // however far it had moved.
        card->stopAllActions();
        card->setPosition(PlaceOf(card->tag()));
    }
    m_turning = false;
}

void CYamenWnd::DrawDots()
{
    auto* holder = Find({kWantedPanel, kDots});
    if (!holder)
        return;
    holder->removeAllChildren();
    const Size size = holder->contentSize();
    // No more dots than the holder has room for, however many pages the server counts.
    const int room = std::max(1, static_cast<int>(size.width / kDotStep));
    const int count = std::clamp(m_pageCount, 0, room);
    // The dot with this index sits in the middle. Five dots lie at -40, -20, 0, 20 and 40 from it;
    // four lie at -40, -20, 0 and 20, half a step to the left.
    const int beforeMiddle = count / 2;
    for (int dot = 0; dot < count; ++dot) {
        const char* picture = dot == m_page ? "common/point_white.png" : "common/point_black.png";
        const float x =
            size.width / 2 + kDotStep * static_cast<float>(dot) - kDotStep * static_cast<float>(beforeMiddle);
        AddIf(*holder, PictureAt(picture, {x, size.height / 2}, {0.5f, 0.5f}));
    }
}

// Touches

bool CYamenWnd::OnTouchBegan(const engine::Touch& touch)
{
    // Taken in design coordinates like the end point, so kSwipeDistance means the same on every
    // screen size.
    m_touchStartX = DesignPoint(touch).x;
    return XMainWnd::OnTouchBegan(touch);
}

void CYamenWnd::OnTouchEnded(const engine::Touch& touch)
{
    XMainWnd::OnTouchEnded(touch);
    if (!IsEnabled() || !Find(kWantedPanel) || !Find(kWantedPanel)->isVisible())
        return;
    const float dx = m_touchStartX - DesignPoint(touch).x;
    if (m_zoomed) {
        // Stays 0 for a short swipe, which the range check below turns away along with the steps
        // past the first and last tags. A page that is not full has no card for some tags, hence
        // the null check.
        int next = 0;
        if (dx > kSwipeDistance)
            next = m_zoomed->tag() - 1;
        else if (dx < -kSwipeDistance)
            next = m_zoomed->tag() + 1;
        if (next >= 1 && next <= kWantedPerPage) {
            if (XWindow* card = Card(next)) {
                m_closePressed = false;
                OnShowWanted(card);
            }
        }
        return;
    }
    if (std::abs(dx) < kSwipeDistance)
        return;
    // dx is positive when the finger moved left. Pages count from 0, so on page 2 of 3 the test 3
    // < 3 fails and nothing is asked.
    if (dx > 0 && m_page + 1 < m_pageCount)
        AskPage(m_page + 1);
    else if (dx < 0 && m_page - 1 >= 0)
        AskPage(m_page - 1);
}

// The arrested

void CYamenWnd::OnArrested(Bytes payload)
{
    const yamen::SArrestedList list = yamen::DecodeArrested(payload);
    // The value and the time are shown even when the records cannot be read; in that case the rows
    // already there stay.
    m_killValue = list.killValue;
    SetNumber({kArrestedPanel, kKillValue}, m_killValue);
    if (auto* timer = Find<XTimerLabel>({kArrestedPanel, kTimeLeft}))
        timer->SetLeftTime(list.secondsLeft);
    const auto& records = list.records;
    auto* rows = Find<XScrollView>({kArrestedPanel, kRows});
    if (!records || !rows)
        return;
    SetVisible({kArrestedPanel, kNoArrests}, records->empty());
    rows->getContainer()->removeAllChildren();
    rows->UpdateContenSize();
    for (const SArrestedContext& record : *records) {
        auto row = XWindow::Create();
        row->SetWindowPos({{}, kRowSize});
        row->addChild(CardLabel(record.name.Text(), kRowNameAt, {0.5f, 0.5f}));
        row->addChild(CardLabel(Format("%d", record.level), kRowLevelAt));
        row->addChild(CardLabel(CountryName(record.country), kRowCountryAt));
        AddRedMarks(*row, record.redLevel, kRowMarksAt);
        row->addChild(CardLabel(record.text.Text(), kRowTextAt, {0.5f, 0.5f}));
        rows->addNodeToContainer(row.get());
    }
    // Measured again with the new rows in place, before the offset is worked out from it.
    rows->UpdateContenSize();
    rows->setContentOffset(rows->minContainerOffset());
}

void CYamenWnd::OnClearKillValue()
{
    // Asks only for the price, and only while there is both time left and a kill value. The prompt
    // puts the question and answers with YamenEvent::ClearKillValue, which sends the actual
    // request.
    const auto* timer = Find<XTimerLabel>({kArrestedPanel, kTimeLeft});
    if (!timer || timer->GetLeftTime() < 1 || m_killValue < 1)
        return;
    SendRequest(Request::AskReport, int{ReportMsg::ClearKillValuePrice});
}

void CYamenWnd::OnKillValueChanged(const IEvent& event)
{
    const IThing* thing = event.GetSrcPointer().As<IThing>();
    const auto property = ChangedProperty(event);
    // The listener hears of other properties too, so anything but a kill value changed on an actor
    // is ignored. The class pointer is tested before it is followed.
    if (!thing || !property || *property != en_Creature_PropID_KillValue || !thing->GetThingClass()
        || thing->GetThingClass()->GetThingClass() != en_ThingActor)
        return;
    SetNumber({kArrestedPanel, kKillValue}, LordProp(en_Creature_PropID_KillValue));
}
