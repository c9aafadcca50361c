#include "windows/city/YamenWnd.h"

#include "WndId.h"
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

constexpr Point kIndicatorAt[] = {{249.5f, 517}, {425.5f, 517}, {601.5f, 517}};
constexpr const char* kWantedTabPictures[] = {"windows/yamen/yamen_wanted_title_y.png",
                                              "windows/yamen/yamen_wanted_title_b.png"};
constexpr const char* kAcceptedTabPictures[] = {"windows/yamen/yamen_accept_title_b.png",
                                                "windows/yamen/yamen_accept_title_y.png"};

constexpr Size kCardSize{417, 570};
constexpr int kCardsPerRow = 6;
constexpr float kCardStepX = 161.78f;
constexpr float kFirstCardX = 107.55f;
constexpr float kTopRowY = 375;
constexpr float kRowStepY = 200;
constexpr float kScreenWidth = 1024;
constexpr Point kZoomedAt{512, 310};
constexpr int kCardZ = 1;
constexpr int kMaskZ = 50;
constexpr int kZoomedZ = 51;

constexpr float kDotStep = 20;

// The card's own layout, in its 417 × 570.
constexpr const char* kCardBackgrounds[] = {"windows/yamen/yamen_white.png",  "windows/yamen/yamen_white.png",
                                            "windows/yamen/yamen_blue.png",   "windows/yamen/yamen_yellow.png",
                                            "windows/yamen/yamen_purple.png", "windows/yamen/yamen_red.png"};
constexpr Point kHeadAt{25.5f, 239};
constexpr float kHeadWidth = 367;
constexpr float kHeadHeight = 247;
/// Heads whose figure stands at the right of the picture.
constexpr int kRightHandHeads[] = {268, 269, 270};
constexpr Point kLevelFrameAt{26, 239};
constexpr Point kRedMarksAt{24, 239};
constexpr float kRedMarkStep = 23;
constexpr Point kNameAt{140, 221};
constexpr Point kLevelAt{140, 194};
constexpr Point kCountryAt{140, 166};
constexpr float kIconScale = 0.75f;
constexpr Point kSilverIconAt{130, 120};
constexpr Point kSilverAt{160, 134};
constexpr Point kReputeIconAt{260, 120};
constexpr Point kReputeAt{295, 134};
constexpr Point kSecondSilverIconAt{130, 87};
constexpr Point kSecondSilverAt{160, 101};
constexpr Rect kCloseRect{{360, 535}, {47, 41}};
constexpr Rect kPursueRect{{148, 30}, {116, 52}};
constexpr Point kStampAt{40, 220};
constexpr float kStampScale = 3.3333333f;
constexpr int kCardFontSize = 18;
constexpr int kHeadZ = 1;
constexpr int kTextZ = 3;

// An arrested row, 720 × 40.
constexpr Size kRowSize{720, 40};
constexpr Point kRowNameAt{85, 20};
constexpr Point kRowLevelAt{235, 20};
constexpr Point kRowCountryAt{335, 20};
constexpr Point kRowMarksAt{440, 5};
constexpr Point kRowTextAt{640, 20};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};

/// The records of the yamen know three countries, and any number but Wei's and Shu's is Wu.
std::string CountryName(int country)
{
    constexpr int kWu = 3;
    return std::string(CGlobalClient::GetCountryName(country == 1 || country == 2 ? country : kWu));
}

Ref<XLabel> CardLabel(std::string_view gbk, Point at, Point anchor = {0, 0.5f})
{
    auto label = XLabel::Create();
    label->SetFontName(Typeface::kPlain);
    label->SetFontSize(kCardFontSize);
    label->SetFontColor(kBlack);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setGbkString(gbk);
    return label;
}

Ref<Sprite> PictureAt(std::string_view name, Point at, Point anchor, float scale = 1)
{
    auto picture = Sprite::fromPicture(name);
    if (!picture)
        return nullptr;
    picture->setAnchor(anchor);
    picture->setPosition(at);
    picture->setScale(scale);
    return picture;
}

void AddIf(Node& parent, const Ref<Sprite>& child, int z = 0)
{
    if (child)
        parent.addChild(child, z);
}

/// Red marks in a row from the point, at most five.
void AddRedMarks(Node& parent, int redLevel, Point from)
{
    for (int mark = 0; mark < std::clamp(redLevel, 0, CYamenWnd::kMostRedMarks); ++mark)
        AddIf(parent,
              PictureAt("windows/yamen/yamen_redlevel.png", {from.x + kRedMarkStep * static_cast<float>(mark), from.y},
                        {0, 0}),
              kTextZ);
}

/// A head as wide as the card's picture frame: a wider one is scaled to the frame's height and cut to its width.
Ref<Sprite> HeadPicture(int imageId)
{
    auto head = g_GlobalClient.GetSprite(imageId);
    if (!head)
        return nullptr;
    head->setAnchor({0, 0});
    head->setPosition(kHeadAt);
    const Rect whole = head->textureRect();
    if (whole.size.width > kHeadWidth && whole.size.height > 0) {
        const float scale = kHeadHeight / whole.size.height;
        const float kept = std::min(whole.size.width, kHeadWidth / scale);
        const bool rightHand = std::ranges::find(kRightHandHeads, imageId) != std::end(kRightHandHeads);
        const float left = rightHand ? whole.size.width - kept : (whole.size.width - kept) / 2;
        head->setTextureRect({{whole.origin.x + left, whole.origin.y}, {kept, whole.size.height}});
        head->setScale(scale);
    }
    return head;
}

Ref<XButton> CardButton(int tag, const Rect& rect, const char* disabled, const char* down, const char* up)
{
    auto button = XButton::Create();
    if (!button->InitButtonView(disabled, down, up))
        return nullptr;
    button->SetWindowPos(rect);
    button->SetWndTraits(WndTraits::Enabled, true);
    button->SetButtonState(ButtonState::Up);
    button->setTag(tag);
    button->setVisible(false);
    return button;
}

} // namespace

CYamenWnd::~CYamenWnd()
{
    m_records.clear();
    m_cards.clear();
    m_outgoing.clear();
}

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
    const auto turnTo = [this](int tab) { return [this, tab] { OnTurnPage(tab); }; };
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
    if (m_mode != mode)
        m_listShown = false;
    m_mode = mode;
    SetVisible(kArrestedPanel, false);
    SetVisible(kWantedPanel, true);
    if (!m_listShown) {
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
    const auto page = DecodeHead<int32_t>(payload);
    if (!page)
        return;
    const int oldPage = m_page;
    m_page = *page;
    const auto head = DecodeHead<SWantedPageHead>(payload);
    m_pageCount = head ? head->pageCount : m_page + 1;
    if (payload.size() < sizeof(SWantedPageHead))
        return;
    const auto records = DecodeArray<SWantedContext>(payload.subspan(sizeof(SWantedPageHead)));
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
    SetVisible({kWantedPanel, kEmptyPage}, m_records.empty());
    if (!Lord())
        return;
    const int own = LordProp(en_Creature_PropID_ActorID);
    for (const auto& [index, record] : m_records) {
        const int tag = index + 1;
        auto card = MakeCard(record, record.playerId == own);
        card->setPosition(PlaceOf(tag));
        panel->addChild(card, kCardZ, tag);
        m_cards.push_back(card);
    }
}

Ref<XWindow> CYamenWnd::MakeCard(const SWantedContext& record, bool own)
{
    auto card = XWindow::Create();
    card->SetWindowPos({{}, kCardSize});
    card->setAnchor({0.5f, 0.5f});
    card->setScale(kCardScale);
    card->SetWndTraits(WndTraits::Enabled, true);
    const int background = record.redLevel >= 2 && record.redLevel <= kMostRedMarks ? record.redLevel : 0;
    card->SetBackGroundBitmap(Sprite::fromPicture(kCardBackgrounds[background]));
    card->ClickHandler = [this](XWindow* tapped) { OnShowWanted(tapped); };

    AddIf(*card, HeadPicture(record.headImage), kHeadZ);
    AddIf(*card, PictureAt("windows/yamen/yamen_level_bg.png", kLevelFrameAt, {0, 0}), kHeadZ + 1);
    AddRedMarks(*card, record.redLevel, kRedMarksAt);
    card->addChild(CardLabel(record.name.View(), kNameAt), kTextZ);
    card->addChild(CardLabel(Format("%d", record.level), kLevelAt), kTextZ);
    card->addChild(CardLabel(CountryName(record.country), kCountryAt), kTextZ);
    AddIf(*card, PictureAt("common/silvercoin_icon.png", kSilverIconAt, {0, 0}, kIconScale), kTextZ);
    card->addChild(CardLabel(Format("%d", record.silver), kSilverAt), kTextZ);
    AddIf(*card, PictureAt("common/repute_icon.png", kReputeIconAt, {0, 0}, kIconScale), kTextZ);
    card->addChild(CardLabel(Format("%d", record.repute), kReputeAt), kTextZ);
    AddIf(*card, PictureAt("common/silvercoin_icon.png", kSecondSilverIconAt, {0, 0}, kIconScale), kTextZ);
    card->addChild(CardLabel(Format("%d", record.secondSilver), kSecondSilverAt), kTextZ);

    if (auto close =
            CardButton(kCardClose, kCloseRect, "common/close_47.png", "common/close_47.png", "common/close_47.png")) {
        close->ClickHandler = [this, card = card.get()](XWindow*) { OnHideWanted(card); };
        card->addChild(close, kTextZ, kCardClose);
    }
    if (own)
        return card;
    if (record.accepted <= 0) {
        if (auto pursue = CardButton(kPursue, kPursueRect, "common/btn_black_116.png", "common/btn_red_116.png",
                                     "common/btn_red_116.png")) {
            pursue->SetFontName(Typeface::kPlain);
            pursue->SetFontSize(22);
            pursue->SetFontColor(kWhite);
            pursue->setString("追捕"_gbk);
            pursue->ClickHandler = [this](XWindow*) { OnAcceptWanted(); };
            card->addChild(pursue, kTextZ, kPursue);
        }
    } else if (auto stamp = PictureAt("windows/yamen/yamen_accepted.png", kStampAt, {0, 0}, kStampScale)) {
        card->addChild(stamp, kTextZ, kStamp);
    }
    return card;
}

void CYamenWnd::RemoveCards(std::vector<Ref<XWindow>>& cards)
{
    for (const Ref<XWindow>& card : cards) {
        if (card == m_zoomed)
            m_zoomed = nullptr;
        card->removeFromParent();
    }
    cards.clear();
}

void CYamenWnd::Slide(int difference)
{
    if (m_turning)
        EndSlide();
    const float away = difference > 0 ? kScreenWidth : -kScreenWidth;
    m_outgoing = std::move(m_cards);
    m_cards.clear();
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

void CYamenWnd::EndSlide()
{
    if (!m_turning)
        return;
    unschedule("yamen.slide");
    RemoveCards(m_outgoing);
    for (const Ref<XWindow>& card : m_cards) {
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
    const int beforeMiddle = count / 2;
    for (int dot = 0; dot < count; ++dot) {
        const char* picture = dot == m_page ? "common/point_white.png" : "common/point_black.png";
        const float x =
            size.width / 2 + kDotStep * static_cast<float>(dot) - kDotStep * static_cast<float>(beforeMiddle);
        AddIf(*holder, PictureAt(picture, {x, size.height / 2}, {0.5f, 0.5f}));
    }
}

// Zooming

int CYamenWnd::ZoomedCard() const
{
    return m_zoomed ? m_zoomed->tag() : 0;
}

XWindow* CYamenWnd::Card(int tag) const
{
    const auto found = std::ranges::find_if(m_cards, [tag](const Ref<XWindow>& card) { return card->tag() == tag; });
    return found == m_cards.end() ? nullptr : found->get();
}

void CYamenWnd::ShowCardButtons(XWindow& card, bool shown)
{
    for (const int button : {kCardClose, kPursue}) {
        if (Node* control = card.childByTag(button))
            control->setVisible(shown);
    }
}

void CYamenWnd::Unzoom(XWindow& card)
{
    ShowCardButtons(card, false);
    card.stopAllActions();
    card.runAction(spawn({scaleTo(kMoveSeconds, kCardScale), moveTo(kMoveSeconds, PlaceOf(card.tag()))}));
    if (card.parent())
        card.parent()->reorderChild(&card, kCardZ);
}

void CYamenWnd::OnShowWanted(XWindow* card)
{
    if (m_closePressed) {
        m_closePressed = false;
        return;
    }
    if (!card || card == m_zoomed)
        return;
    if (m_zoomed)
        Unzoom(*m_zoomed);
    m_zoomed = card;
    card->stopAllActions();
    card->runAction(sequence({spawn({scaleTo(kMoveSeconds, 1), moveTo(kMoveSeconds, kZoomedAt)}),
                              call([this, card] { ShowCardButtons(*card, true); })}));
    if (auto* mask = Find({kWantedPanel, kMask})) {
        mask->setVisible(true);
        if (mask->parent())
            mask->parent()->reorderChild(mask, kMaskZ);
    }
    if (card->parent())
        card->parent()->reorderChild(card, kZoomedZ);
}

void CYamenWnd::OnHideWanted(XWindow* card)
{
    SetVisible({kWantedPanel, kMask}, false);
    m_zoomed = nullptr;
    if (card)
        Unzoom(*card);
    m_closePressed = true;
}

void CYamenWnd::OnAcceptWanted()
{
    if (!m_zoomed)
        return;
    const auto record = m_records.find(m_zoomed->tag() - 1);
    if (record != m_records.end())
        SendToScene(MainId::Yamen, YamenMsg::Accept, record->second.playerId);
}

void CYamenWnd::OnAccepted(Bytes payload)
{
    const auto playerId = DecodeHead<int32_t>(payload);
    if (!playerId)
        return;
    for (const auto& [index, record] : m_records) {
        if (record.playerId != *playerId)
            continue;
        m_records[index].accepted = 1;
        XWindow* card = Card(index + 1);
        if (!card)
            continue;
        card->removeChildByTag(kPursue);
        if (!card->childByTag(kStamp)) {
            if (auto stamp = PictureAt("windows/yamen/yamen_accepted.png", kStampAt, {0, 0}, kStampScale))
                card->addChild(stamp, kTextZ, kStamp);
        }
    }
}

// Touches

bool CYamenWnd::OnTouchBegan(const engine::Touch& touch)
{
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
    if (dx > 0 && m_page + 1 < m_pageCount)
        AskPage(m_page + 1);
    else if (dx < 0 && m_page - 1 >= 0)
        AskPage(m_page - 1);
}

// The arrested

void CYamenWnd::OnArrested(Bytes payload)
{
    const auto head = DecodeHead<SArrestedHead>(payload);
    const auto killValue = DecodeHead<int32_t>(payload);
    m_killValue = killValue ? *killValue : 0;
    SetNumber({kArrestedPanel, kKillValue}, m_killValue);
    if (auto* timer = Find<XTimerLabel>({kArrestedPanel, kTimeLeft}))
        timer->SetLeftTime(head ? std::max(0, head->secondsLeft) : 0);
    if (!head)
        return;
    const auto records = DecodeArray<SArrestedContext>(payload.subspan(sizeof(SArrestedHead)));
    auto* rows = Find<XScrollView>({kArrestedPanel, kRows});
    if (!records || !rows)
        return;
    SetVisible({kArrestedPanel, kNoArrests}, records->empty());
    rows->getContainer()->removeAllChildren();
    rows->UpdateContenSize();
    for (const SArrestedContext& record : *records) {
        auto row = XWindow::Create();
        row->SetWindowPos({{}, kRowSize});
        row->addChild(CardLabel(record.name.View(), kRowNameAt, {0.5f, 0.5f}));
        row->addChild(CardLabel(Format("%d", record.level), kRowLevelAt));
        row->addChild(CardLabel(CountryName(record.country), kRowCountryAt));
        AddRedMarks(*row, record.redLevel, kRowMarksAt);
        row->addChild(CardLabel(record.text.View(), kRowTextAt, {0.5f, 0.5f}));
        rows->addNodeToContainer(row.get());
    }
    rows->UpdateContenSize();
    rows->setContentOffset(rows->minContainerOffset());
}

void CYamenWnd::OnClearKillValue()
{
    const auto* timer = Find<XTimerLabel>({kArrestedPanel, kTimeLeft});
    if (!timer || timer->GetLeftTime() < 1 || m_killValue < 1)
        return;
    SendRequest(Request::AskReport, int{ReportMsg::ClearKillValuePrice});
}

void CYamenWnd::OnKillValueChanged(const IEvent& event)
{
    const IThing* thing = event.GetSrcPointer().As<IThing>();
    const auto property = Decode<int32_t>(event.GetContext());
    if (!thing || !property || *property != en_Creature_PropID_KillValue || !thing->GetThingClass()
        || thing->GetThingClass()->GetThingClass() != en_ThingActor)
        return;
    SetNumber({kArrestedPanel, kKillValue}, LordProp(en_Creature_PropID_KillValue));
}
