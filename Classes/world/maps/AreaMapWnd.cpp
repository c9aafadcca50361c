/*
 * Shows an area one page at a time and slides between two containers that take turns as the
 * visible one. The events bring the first page and later its neighbours into the global
 * g_AreaPageMgr, and ShowCurPage draws from there alone, so a page must be stored before it can be
 * drawn. A turn changes m_curPage, clears and slides both containers, swaps m_current, draws, and
 * then asks for the neighbours that the cache lacks. A press on a location opens its window hidden
 * and asks the server for the details.
 */
#include "world/maps/AreaMapWnd.h"

#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Area.h"
#include "protocol/Messages.h"
#include "protocol/WndId.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabel.h"
#include "wndevents/Area.h"
#include "world/maps/AreaPageMgr.h"
#include "world/maps/MapState.h"

namespace {

constexpr const char* kLandPicture = "windows/areamap/area_land_bg.png";
constexpr const char* kEmptySite = "windows/areamap/area_space_bg.png";
constexpr const char* kNamePlate = "windows/areamap/maincity_label_bg.png";
constexpr const char* kOrePictures[] = {"windows/areamap/area_copperore.png", "windows/areamap/area_silverore.png",
                                        "windows/areamap/area_goldore.png"};
constexpr const char* kSeventhLevelCity = "windows/areamap/area_citylv7_bg.png";
constexpr const char* kSmallCity = "windows/areamap/area_citylv1_bg.png";
constexpr const char* kLargeCity = "windows/areamap/area_citylv2_bg.png";
/// Cities from this level on are drawn large.
constexpr int kLargeCityLevel = 50;

constexpr engine::Size kLocSize{143, 117};
constexpr engine::Point kLocPlaces[kAreaPageLocs] = {{240, 300}, {350, 370}, {350, 220}, {460, 440}, {460, 290},
                                                     {460, 140}, {570, 370}, {570, 220}, {690, 300}};
constexpr engine::Point kPlateAt{10, 5};
constexpr engine::Point kNameAt{60, 13};
constexpr int kNameSize = 24;
/// Above the background, below the arrows and the close button.
constexpr int kPageZ = -1;

/// Pages asked for on each side of the one shown.
constexpr int kPagesAround = 4;

// Null means that ShowCurPage leaves the button empty and disabled. A city site needs an occupant
// to be drawn, an ore does not. The seventh-level look is tested first and so wins over the level;
// without it, level 49 is drawn small and level 50 large.
const char* LocPicture(const SAreaLocInfo& loc)
{
    switch (loc.kind) {
    case AreaLocKind::CitySite:
        if (loc.occupant <= 0)
            return nullptr;
        if (loc.seventhLevelLook > 0)
            return kSeventhLevelCity;
        return loc.cityLevel < kLargeCityLevel ? kSmallCity : kLargeCity;
    case AreaLocKind::CopperOre:
    case AreaLocKind::SilverOre:
    case AreaLocKind::GoldOre:
        // Holds only while the three ore kinds have consecutive values in the order of
        // kOrePictures: copper 0, silver 1, gold 2.
        return kOrePictures[loc.kind - AreaLocKind::CopperOre];
    default:
        return nullptr;
    }
}

void SetLocPicture(XButton& button, const char* picture)
{
    button.InitButtonView(picture, picture, picture);
    // The rectangle is set again after the picture, at the old position, so that the button has
    // the fixed location size whatever picture it shows.
    button.SetWindowPos({button.position(), kLocSize});
}

} // namespace

CAreaMapWnd::~CAreaMapWnd() = default;

bool CAreaMapWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    const bool bound = CoverScreen(kBackground) && BindClick(kClose, [this] { OnClose(); })
                       && BindClick(kNext, [this] { TurnPage(PageTurn::Next); })
                       && BindClick(kPrevious, [this] { TurnPage(PageTurn::Previous); })
                       && BindSwipe([this](const SSwipe& swipe) { TurnPage(swipe.turn); });
    // The containers start side by side: the first on the screen, the second one page width to its
    // right.
    if (!bound || !MakePage(kFirstPage, 0) || !MakePage(kSecondPage, kPageWidth))
        return false;
    SetVisible(kPageLabel, false);
    SetEnabled(kPageLabel, false);
    // Before an area has come, page and count are both -1, so the tests -1 <= 0 and -1 >= -2 hide
    // both arrows.
    SetPageButtons();
    return true;
}

bool CAreaMapWnd::MakePage(int tag, float x)
{
    auto page = XContainer::Create();
    page->SetWindowPos({{x, 0}, {kPageWidth, kDesignHeight}});
    page->SetWndTraits(WndTraits::Enabled, true);
    auto land = engine::Sprite::fromFile(kLandPicture);
    if (land) {
        land->setAnchor({0, 0});
        land->setPosition({0, 0});
        page->addChild(land, -1);
    }
    for (int i = 0; i < kAreaPageLocs; ++i) {
        auto button = XButton::Create();
        button->InitButtonView(kEmptySite, kEmptySite, kEmptySite);
        button->SetWindowPos({kLocPlaces[i], kLocSize});
        button->SetSimple(true);
        button->SetButtonState(ButtonState::Up);
        button->SetWndTraits(WndTraits::Enabled, false);
        // The tag is the location's index on the page: ShowCurPage and ClearPage find the button
        // by it, and OnLoc gets it from the click. The buttons are made once and reused for later
        // pages.
        page->addChild(button, 0, i);
    }
    addChild(page, kPageZ, tag);
    return true;
}

XContainer* CAreaMapWnd::CurrentPage() const
{
    return TryFind<XContainer>(m_current);
}

int CAreaMapWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case AreaMapEvent::Entered:
    case AreaMapEvent::Restored:
        OnArea(arg.Payload());
        break;
    case AreaMapEvent::Page:
        OnPage(arg.Payload());
        break;
    default:
        break;
    }
    return 1;
}

void CAreaMapWnd::OnArea(Bytes payload)
{
    const auto area = DecodeHeadedRows<SAreaHead, SAreaLocInfo>(payload);
    if (!area || !area->rows)
        return;
    // The ids have to be set before the calls below, which draw m_curPage and ask for pages of
    // m_areaId.
    m_areaId = g_AreaDate.areaId = area->head.areaId;
    m_pageCount = area->head.pageCount;
    m_curPage = g_AreaDate.pageId = area->head.pageId;
    StorePage(m_curPage, *area->rows);
    ShowCurPage();
    AskAround();
    SetPageButtons();
}

void CAreaMapWnd::OnPage(Bytes payload)
{
    const auto page = DecodeHeadedRows<SAreaPageHead, SAreaLocInfo>(payload);
    if (!page || !page->rows)
        return;
    StorePage(page->head.pageId, *page->rows);
}

void CAreaMapWnd::StorePage(int pageId, const std::vector<SAreaLocInfo>& locs)
{
    g_AreaPageMgr.AddPage(pageId, CAreaPage::FromLocs(locs));
    // The page shown and four on each side make nine, which stays below the limit of ten. A tenth
    // page makes one go, leaving nine. Before the first turn m_move is None and nothing is
    // dropped.
    if (g_AreaPageMgr.GetPageNum() < CAreaPageMgr::kMostPages)
        return;
    // The page farthest behind the way the player is going goes; the ones ahead are about to be shown.
    if (m_move == Move::Up)
        g_AreaPageMgr.RemovePageMinID();
    else if (m_move == Move::Down)
        g_AreaPageMgr.RemovePageMaxID();
}

void CAreaMapWnd::AskAround() const
{
    // Page ids count from 0. On page 1 of 20, with only that page held, this asks for 0, 2, 3, 4
    // and 5, while -3 to -1 are passed over.
    for (int page = m_curPage - kPagesAround; page <= m_curPage + kPagesAround; ++page) {
        if (page == m_curPage || page < 0 || page >= m_pageCount || g_AreaPageMgr.GetPage(page))
            continue;
        SendToScene(MainId::Area, AreaMsg::AskPage, SAreaAsk{m_areaId, page});
    }
}

void CAreaMapWnd::ShowCurPage()
{
    XContainer* container = CurrentPage();
    const CAreaPage* page = g_AreaPageMgr.GetPage(m_curPage);
    if (!container || !page)
        return;
    for (int i = 0; i < kAreaPageLocs && i < page->GetLocNum(); ++i) {
        // The index counts locations in ascending id order, not in the order of the reply. OnLoc
        // looks them up the same way, so the picture and the click agree.
        const SAreaLocInfo* loc = page->GetLocByIndex(i);
        auto* button = dynamic_cast<XButton*>(container->FindWindowByID(i));
        const char* picture = loc ? LocPicture(*loc) : nullptr;
        if (!button || !picture)
            continue;
        SetLocPicture(*button, picture);
        button->SetWndTraits(WndTraits::Enabled, true);
        button->ClickHandler = [this](XWindow* clicked) { OnLoc(clicked->tag()); };
        if (auto plate = engine::Sprite::fromFile(kNamePlate)) {
            plate->setAnchor({0, 0});
            plate->setPosition(kPlateAt);
            auto name = XLabel::CreateText(loc->name.Text(), kNameSize, {255, 255, 255});
            name->setPosition(kNameAt);
            plate->addChild(name);
            button->addChild(plate, 1, i);
        }
    }
}

void CAreaMapWnd::SetPageButtons()
{
    const bool first = m_curPage <= 0;
    const bool last = m_curPage >= m_pageCount - 1;
    SetVisible(kNext, !last);
    SetVisible(kPrevious, !first);
}

void CAreaMapWnd::ClearPage(XContainer& page) const
{
    // Takes back what ShowCurPage puts on a button. Without this, a location that has no picture
    // on the next page would keep the old city, its name and its click.
    for (int i = 0; i < kAreaPageLocs; ++i) {
        auto* button = dynamic_cast<XButton*>(page.FindWindowByID(i));
        if (!button)
            continue;
        button->removeAllChildren();
        SetLocPicture(*button, kEmptySite);
        button->ClickHandler = nullptr;
        button->SetWndTraits(WndTraits::Enabled, false);
    }
}

void CAreaMapWnd::TurnPage(PageTurn turn)
{
    const bool next = turn == PageTurn::Next;
    // A turn during a slide would move containers that are still under way, so it is refused. The
    // page limits are tested here because a swipe can ask for a turn even when the arrow is
    // hidden.
    if (m_slider.IsMoving() || (next && m_curPage >= m_pageCount - 1) || (!next && m_curPage <= 0))
        return;
    m_curPage += next ? 1 : -1;
    g_AreaDate.pageId = m_curPage;
    SetPageButtons();

    m_move = next ? Move::Up : Move::Down;
    const int other = m_current == kFirstPage ? kSecondPage : kFirstPage;
    XContainer* shown = TryFind<XContainer>(m_current);
    XContainer* coming = TryFind<XContainer>(other);
    if (!shown || !coming)
        return;
    shown->stopAllActions();
    coming->stopAllActions();
    // The coming container is put on the side it enters from, wherever the last slide left it: x
    // is 1024 for the next page and -1024 for the previous one.
    coming->setPositionX(next ? kPageWidth : -kPageWidth);
    ClearPage(*shown);
    ClearPage(*coming);
    m_slider.Slide({shown, coming}, turn, kPageWidth, {}, kSlideSeconds);
    // This comes before ShowCurPage, which fills the container that m_current names; the one
    // sliding out stays cleared.
    m_current = other;
    ShowCurPage();
    AskAround();
}

void CAreaMapWnd::ShowPageNumber()
{
    SetText(kPageLabel, Format("%d/%d", m_curPage + 1, m_pageCount));
    SetEnabled(kFirstPage, true);
    SetEnabled(kSecondPage, true);
}

void CAreaMapWnd::OnLoc(int index)
{
    const CAreaPage* page = g_AreaPageMgr.GetPage(m_curPage);
    const SAreaLocInfo* loc = page && index >= 0 && index < kAreaPageLocs ? page->GetLocByIndex(index) : nullptr;
    if (!loc || loc->locId == -1)
        return;
    // A city site has one window whoever holds it; an ore has one for a held place and another for
    // a free one.
    const unsigned window = loc->kind == AreaLocKind::CitySite ? WndId::AreaLoc
                            : loc->occupant > 0                ? WndId::AreaOreLocHaveOccupant
                                                               : WndId::AreaOreLoc;
    XWindow* opened = OpenWnd(window);
    if (!opened)
        return;
    // CAreaLocWnd shows itself once its details have been filled in, so the player does not see an
    // empty window. It is told the location before the request goes out, since its details do not
    // set the ids.
    opened->setVisible(false);
    opened->OnEvent(AreaLocationEvent::SetLocation, WndArg::Numbers(m_areaId, loc->locId));
    SendToScene(MainId::Area, AreaMsg::AskLocation, SAreaAsk{m_areaId, loc->locId});
}

void CAreaMapWnd::OnClose()
{
    // Both globals outlive the window, and the cache is keyed by page id alone, so pages left in
    // it would pass for pages of the next area.
    g_AreaDate = {};
    g_AreaPageMgr.RemoveAll();
    RemoveWindow();
}
