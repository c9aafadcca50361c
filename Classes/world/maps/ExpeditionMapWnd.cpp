/*
 * Builds a side-scrolling strip of chapter pages, puts a button on it for each listed city and
 * battle whose picture loads, and turns taps into shared map state plus the window to open next.
 * Create binds the controls and then has CreateMapItem fill the strip from the lord's world map
 * part. Buttons carry their place's id as tag, which is how the newest city is found again for the
 * marker. m_curChapter decides the page shown and the stars counted, and touches change it by
 * dragging the strip and letting it settle on a page. What the next window needs goes into the
 * globals of MapState.h before that window opens.
 */
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/ExpeditionMapShared.h"

#include "EventSource.h"
#include "IWorldMapPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "protocol/TollGates.h"
#include "protocol/WorldMap.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "wndevents/Campaign.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

#include <algorithm>
#include <cmath>

using expedition::Items;
namespace Prop = expedition::Prop;

namespace {

/// The battles from this number on fly the second flag, and those after the last on earth the third, on snow.
constexpr int kFirstSecondFlagBattle = 103;
constexpr int kLastEarthBattle = 106;

// One picture per chapter page, numbered from 1, so the scenery covers chapters 1 to 5.
constexpr int kBackgrounds = 5;
// Backgrounds share the strip with buttons tagged by city or battle id. Tags 10001 to 10005 keep
// them out of the way of ids below that.
constexpr int kBackgroundTag = 10000;
// Above the backgrounds at 0 and below the marker at 10.
constexpr int kItemZ = 2;
constexpr int kMarkerZ = 10;

/// A page turns when the strip has been dragged this far past it.
constexpr float kTurnDistance = 100;
// Measured on how far the strip moved, in points, not on the finger.
constexpr float kClickSlack = 10;

constexpr engine::Size kStar{24, 25};
constexpr int kStars = 5;
constexpr float kStarsAboveName = 20;

constexpr const char* kBattleSheet = "windows/battle.plist";
constexpr const char* kMarkerPicture = "windows/attack/dao.png";
constexpr engine::Rect kMarkerFrames[] = {{{2, 240}, {121, 66}}, {{164, 193}, {67, 52}}, {{125, 247}, {116, 62}},
                                          {{2, 151}, {160, 87}}, {{2, 79}, {209, 70}},   {{2, 2}, {246, 75}},
                                          {{164, 151}, {69, 40}}};
constexpr float kMarkerFrameSeconds = 0.12f;

// Places are given in the strip's own coordinates, not per page: with pages 1024 wide, an x of
// 1500 lies on the second page.
engine::Point PlaceOf(const IWorldMapItem& item)
{
    return {static_cast<float>(item.GetPropNum(Prop::X)), static_cast<float>(item.GetPropNum(Prop::Y))};
}

/// A button that shows the picture in each of its states.
engine::Ref<XButton> MakeMapButton(std::string_view picture, engine::Point at, int tag)
{
    // Gives null when the picture cannot be shown, and the callers then leave that place off the
    // map. The picture has to be loaded first because the button takes its size from it.
    auto button = XButton::Create();
    if (!button->InitButtonView(picture, picture, picture) || !button->GetBitmapUp())
        return nullptr;
    const engine::Size size = button->GetBitmapUp()->contentSize();
    // The window position is a corner, so half the size is taken off to centre the picture on the
    // place: 100 by 80 at (300, 200) starts at (250, 160).
    button->SetWindowPos({{at.x - size.width / 2, at.y - size.height / 2}, size});
    button->SetWndTraits(WndTraits::Enabled, true);
    button->SetSimple(true);
    button->SetButtonState(ButtonState::Up);
    button->setTag(tag);
    return button;
}

} // namespace

// Without a world map part the list is empty, so callers can loop without a check. Null entries
// are dropped, which means a position in the result can be lower than the index in the part.
std::vector<const IWorldMapItem*> expedition::Items(int itemClass)
{
    std::vector<const IWorldMapItem*> items;
    const auto* places = LordPart<IWorldMapPart>();
    const int count = places ? places->GetWorldMapItemCount(itemClass) : 0;
    for (int index = 0; index < count; ++index)
        if (const IWorldMapItem* item = places->GetWorldMapItemByIndex(itemClass, index))
            items.push_back(item);
    return items;
}

CExpeditionMapWnd::CExpeditionMapWnd() = default;

CExpeditionMapWnd::~CExpeditionMapWnd()
{
    // The counter is a global and outlives the window, so it is cleared here for the next one.
    iCount = 0;
}

bool CExpeditionMapWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    // Flags, battle icons and grounds are asked for by bare frame name, so their sheet is loaded
    // before CreateMapItem makes them.
    engine::spriteFrames().addSheet(kBattleSheet);
    const bool bound = BindClick(kExit, [this] { OnExit(); }) && BindClick(kHeroes, [this] { OnHeroes(); })
                       && BindClick(kFormation, [this] { OnFormation(); }) && BindClick(kBag, [this] { OnBag(); })
                       && BindClick(kStarRanking, [this] { OnStarRanking(); })
                       && Listen(Response::UnlockCity, en_Src_Type_ID_Actor, [](const IEvent& event) {
                              // The reply just notes the city's id. The drawing is started by the
                              // ShowNewCity event. A reply that cannot be decoded leaves the
                              // earlier id in place.
                              if (const auto city = Decode<int32_t>(event.GetContext()))
                                  g_ExpeditionUnlockData.newCityId = *city;
                          });
    // Later methods use Find(kStrip) without a null check and rely on the strip having been
    // confirmed here.
    if (!bound || !TryFind<XWindow>(kStrip) || !MakeBackgrounds())
        return false;
    StartClouds();
    return CreateMapItem();
}

bool CExpeditionMapWnd::MakeBackgrounds()
{
    XWindow* strip = Find(kStrip);
    for (int i = 1; i <= kBackgrounds; ++i) {
        auto background = engine::Sprite::fromFile(Format("windows/attack/attack_bigmap_bg%d.png", i));
        if (!background)
            return false;
        background->setAnchor({0, 0});
        // Page 1 lies at x 0 and page 3 at 2048, the mirror of ChapterX, which moves the strip to
        // -2048 to show page 3.
        background->setPosition({static_cast<float>(i - 1) * kChapterWidth, 0});
        strip->addChild(background, 0, kBackgroundTag + i);
    }
    return true;
}

bool CExpeditionMapWnd::CreateMapItem()
{
    // Starting from 1 keeps the scroll limit at ChapterX(1), which is 0, when no city is listed.
    m_maxChapter = 1;
    for (const IWorldMapItem* city : Items(WorldMapClass::ExpeditionCity))
        m_maxChapter = std::max(m_maxChapter, city->GetPropNum(Prop::Chapter));

    XWindow* strip = Find(kStrip);
    // The strip is rebuilt from nothing, backgrounds included. The marker was one of its children,
    // so the reference is dropped too and does not point at a sprite that is no longer on the map.
    strip->removeAllChildren();
    m_marker = nullptr;
    if (!MakeBackgrounds())
        return false;
    const auto battles = Items(WorldMapClass::Battle);
    // The number is the battle's place in the list counted from 1. It picks the icon picture and
    // is separate from the BattleNumber property that picks the flag.
    for (size_t i = 0; i < battles.size(); ++i)
        CreateBattle(*battles[i], static_cast<int>(i) + 1);
    m_lastCityId = 0;
    for (const IWorldMapItem* city : Items(WorldMapClass::ExpeditionCity)) {
        CreateCity(*city);
        // The last city in the list wins, and the marker below is placed over it, so the marker
        // has to come after this loop.
        m_lastCityId = city->GetPropNum(Prop::Id);
    }
    CreateAttackMarker();
    return true;
}

void CExpeditionMapWnd::CreateBattle(const IWorldMapItem& battle, int number)
{
    const int battleNumber = battle.GetPropNum(Prop::BattleNumber);
    // A true IsLock() is taken as open here: such a battle gets a coloured flag and a click that
    // leads to its news.
    const bool open = battle.IsLock();
    // A closed battle is black whatever its number. Among open ones 102 gets the first flag, 103
    // to 106 the second and 107 the third.
    const char* flag = !open                                   ? "battle_flag_black.png"
                       : battleNumber < kFirstSecondFlagBattle ? "battle_flag1.png"
                       : battleNumber <= kLastEarthBattle      ? "battle_flag2.png"
                                                               : "battle_flag3.png";
    const int battleId = battle.GetPropNum(Prop::Id);
    auto button = MakeMapButton(flag, PlaceOf(battle), battleId);
    if (!button)
        return;
    // Icon and ground are decoration: if a picture is missing, the button still appears and works.
    if (auto icon = engine::Sprite::fromPicture(Format("battle_icon%d.png", number))) {
        icon->setPosition({75, -25});
        button->addChild(icon);
    }
    if (auto ground =
            engine::Sprite::fromPicture(battleNumber > kLastEarthBattle ? "battle_snow.png" : "battle_earth.png")) {
        ground->setPosition({68, -5});
        button->addChild(ground, -1);
    }
    // The click is fixed when the button is made, so a battle that opens later needs the strip
    // rebuilt. The id is captured by value because the item itself is not kept.
    if (open)
        button->ClickHandler = [this, battleId](XWindow*) { OnOpenBattle(battleId); };
    else
        button->ClickHandler = [this, battleId](XWindow*) { OnClosedBattle(battleId); };
    Find(kStrip)->addChild(button, kItemZ, battleId);
}

void CExpeditionMapWnd::CreateCity(const IWorldMapItem& city)
{
    const int cityId = city.GetPropNum(Prop::Id);
    auto button =
        MakeMapButton(Format("windows/attack/attack_icon%d.png", city.GetPropNum(Prop::Icon)), PlaceOf(city), cityId);
    if (!button)
        return;
    button->setAnchor({0.5f, 0.5f});
    const engine::Size size = button->contentSize();

    // The label takes UTF-8, so the city's name is converted first.
    auto name = engine::make<engine::BitmapLabel>(ToUtf8(city.GetName()), "font/attackfont1.fnt");
    name->setPosition({size.width / 2, size.height + 5});
    button->addChild(name, 1);

    auto stars = XGrade::Create();
    stars->SetMaxGrade(kStars);
    stars->SetStarSize(kStar);
    stars->SetGap(0);
    stars->SetEmptyStar(engine::Sprite::fromPicture("common/attack_lvnull_bg.png").get());
    stars->SetFullStar(engine::Sprite::fromPicture("common/attack_lvfull_bg.png").get());
    const int gained = city.GetPropNum(Prop::StarsGained);
    const int possible = city.GetPropNum(Prop::StarsPossible);
    // Whole stars; a city that tells of no stars possible shows none.
    const int shown = gained > 0 && possible > 0 ? gained * kStars / possible : 0;
    stars->SetGrade(static_cast<float>(shown));
    // The row is one star wider than the five it holds, 6 * 24 = 144 points, and is centred on the
    // button: on a width of 100 it starts at x -22.
    const float row = kStar.width * (kStars + 1);
    stars->SetWindowPos({{size.width / 2 - row / 2, size.height + 5 + kStarsAboveName}, {row, kStar.height}});
    button->addChild(stars, 1);

    button->ClickHandler = [this, cityId](XWindow*) { OnCity(cityId); };
    Find(kStrip)->addChild(button, kItemZ, cityId);
}

XButton* CExpeditionMapWnd::LastCityButton() const
{
    XWindow* strip = TryFind<XWindow>(kStrip);
    // Null when no city is listed or when the last one got no button because its picture failed.
    return strip && m_lastCityId > 0 ? strip->childByTag<XButton>(m_lastCityId) : nullptr;
}

void CExpeditionMapWnd::CreateAttackMarker()
{
    const XButton* city = LastCityButton();
    if (!city)
        return;
    // Without a last city or an animation m_marker stays null, so users of the marker must allow
    // for that.
    m_markerAnimation = engine::textures().animation(kMarkerPicture, kMarkerFrames, kMarkerFrameSeconds);
    if (!m_markerAnimation)
        return;
    m_marker = engine::make<engine::Sprite>();
    m_marker->setFrame(m_markerAnimation->frames.front());
    m_marker->setAnchor({0.5f, 0.5f});
    // Both anchors are in the middle, so the offset runs from the centre of the city to the centre
    // of the marker.
    m_marker->setPosition({city->position().x, city->position().y + city->contentSize().height + 20});
    m_marker->runAction(engine::repeatForever(engine::animate(m_markerAnimation)));
    Find(kStrip)->addChild(m_marker, kMarkerZ);
}

void CExpeditionMapWnd::onEnter()
{
    XMainWnd::onEnter();
    // Paths are drawn on entering the scene rather than in Create, after the buttons they join
    // have been made.
    DrawPaths();
    ShowChapter(m_curChapter);
}

int CExpeditionMapWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case ExpeditionMapEvent::ToggleStarRanking:
        OnStarRanking();
        break;
    case ExpeditionMapEvent::Leave:
        OnExit();
        break;
    case ExpeditionMapEvent::ShowChapter:
        // The chapter is used as given, without a limit, so the sender has to pass one that
        // exists, counted from 1.
        ShowChapter(arg.First());
        break;
    case ExpeditionMapEvent::ShowLastChapter:
        ShowChapter(m_maxChapter);
        break;
    case ExpeditionMapEvent::ShowNewCity:
        if (CanPlayNewCity())
            PlayNewCity();
        break;
    default:
        break;
    }
    return 1;
}

void CExpeditionMapWnd::ShowChapter(int chapter)
{
    // Set before the stars are counted, since RefreshStarCount reads it. The strip jumps to the
    // page here, while MoveStripTo slides.
    m_curChapter = chapter;
    RefreshStarCount();
    if (XWindow* strip = TryFind<XWindow>(kStrip))
        strip->setPositionX(ChapterX(chapter));
}

void CExpeditionMapWnd::MoveStripTo(int chapter, float seconds)
{
    XWindow* strip = Find(kStrip);
    // A slide still running would pull against the new one, so it is ended first.
    strip->stopAllActions();
    strip->runAction(engine::moveTo(seconds, {ChapterX(chapter), strip->position().y}));
}

void CExpeditionMapWnd::RefreshStarCount()
{
    int stars = 0;
    for (const IWorldMapItem* city : Items(WorldMapClass::ExpeditionCity))
        if (city->GetPropNum(Prop::Chapter) == m_curChapter)
            stars += city->GetPropNum(Prop::StarsGained);
    // Sums the gained stars of the cities in the current chapter, so it must run after each change
    // of m_curChapter.
    SetText(kStarCount, Format("%d", stars));
}

int CExpeditionMapWnd::ChapterOf(int cityId) const
{
    for (const IWorldMapItem* city : Items(WorldMapClass::ExpeditionCity))
        if (city->GetPropNum(Prop::Id) == cityId)
            return city->GetPropNum(Prop::Chapter);
    return -1;
}

// Scrolling between chapters

bool CExpeditionMapWnd::OnTouchBegan(const engine::Touch& touch)
{
    XWindow* strip = Find(kStrip);
    // Catches a strip that is still sliding, so the start position read below is the one under the
    // finger.
    strip->stopAllActions();
    if (!m_busy) {
        m_touchStartX = DesignPoint(touch).x;
        m_stripStartX = strip->position().x;
    }
    return XMainWnd::OnTouchBegan(touch);
}

void CExpeditionMapWnd::OnTouchMove(const engine::Touch& touch)
{
    XWindow* strip = Find(kStrip);
    strip->stopAllActions();
    if (!m_busy) {
        // Worked out from where the touch began, not from the last move, so a finger that
        // overshoots an end and comes back finds the strip where it expects it.
        float x = m_stripStartX + DesignPoint(touch).x - m_touchStartX;
        x = std::min(x, 0.0f);
        // The strip stops at the last chapter that has a city, or at its own end if that comes
        // first. With three chapters x stays between -2048 and 0.
        x = std::max(x, ChapterX(m_maxChapter));
        x = std::max(x, -(strip->contentSize().width - kChapterWidth));
        strip->setPositionX(x);
    }
    XMainWnd::OnTouchMove(touch);
}

void CExpeditionMapWnd::OnTouchEnded(const engine::Touch& touch)
{
    XWindow* strip = Find(kStrip);
    strip->stopAllActions();
    const float x = strip->position().x;
    const int offset = static_cast<int>(std::abs(x));
    const int page = offset / static_cast<int>(kChapterWidth) + 1;
    const float pastPage = static_cast<float>(offset % static_cast<int>(kChapterWidth));
    int chapter = page;
    // From chapter 2 at x -1024, a drag to -1200 gives page 2 with 176 past it, so chapter 3
    // follows. Backwards from chapter 3, -1998 is page 2 with 950 past it, more than 924, so the
    // strip returns to 3, while -1900 with 876 settles on 2.
    if ((page == m_curChapter && pastPage > kTurnDistance)
        || (page < m_curChapter && pastPage > kChapterWidth - kTurnDistance))
        chapter = page + 1;
    m_curChapter = chapter;
    // Kept outside the window so that the page is still known after it has gone.
    g_ExpedtionData.chapter = chapter;
    RefreshStarCount();
    const float dragged = std::abs(x - m_stripStartX);
    // The further the strip was dragged, the longer it takes to settle: 300 points give 0.3
    // seconds.
    MoveStripTo(chapter, dragged / 1000);
    // A drag that began on a city or a flag does not open it.
    if (dragged > kClickSlack)
        XMainWnd::OnTouchCancelled(touch);
    else
        XMainWnd::OnTouchEnded(touch);
}

// Buttons

void CExpeditionMapWnd::OnExit()
{
    if (!Lord())
        return;
    // Clears the selected city and battle but keeps the chapter, then asks the server for the way
    // back. Without a lord nothing is changed or sent.
    g_ExpedtionData.gateMode = TollGateMode::Normal;
    g_ExpedtionData.cityId = 0;
    g_BattleData.battleId = 0;
    g_ExpeditionUnlockData.lastCityId = 0;
    g_ExpedtionData.chapter = m_curChapter;
    SendRequest(Request::BackToCity);
}

void CExpeditionMapWnd::OnHeroes()
{
    // This window is looked up and shown, not opened, so nothing appears if it does not exist yet.
    // The bar comes afterwards to end up in front.
    if (XWindow* heroes = FindWnd(WndId::HeroAttr))
        heroes->setVisible(true);
    ShowLordBar();
}

void CExpeditionMapWnd::OnFormation()
{
    OpenWnd(WndId::Formation);
    ShowLordBar();
}

void CExpeditionMapWnd::OnBag()
{
    OpenWnd(WndId::PackSack);
    ShowLordBar();
}

void CExpeditionMapWnd::ShowLordBar() const
{
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    if (XWindow* bar = FindWnd(WndId::ActorAttr))
        bar->setVisible(true);
}

void CExpeditionMapWnd::OnStarRanking()
{
    XWindow* ranking = FindWnd(WndId::TollGateStarSort);
    const XWindow* button = TryFind<XWindow>(kStarRanking);
    if (!ranking || !button)
        return;
    const engine::Point at = button->position();
    // A tap during the animation ends it and starts the next from where the panel stands. While
    // the panel is shrinking it still counts as visible, so such a tap closes it again.
    ranking->stopAllActions();
    if (ranking->isVisible()) {
        const engine::Point home{at.x, at.y + button->contentSize().height / 2};
        // Hiding waits until shrinking and moving, which run together, are done.
        ranking->runAction(
            engine::sequence({engine::spawn({engine::scaleTo(0.1f, 0), engine::moveTo(0.1f, home)}), engine::hide()}));
        return;
    }
    ranking->setPosition(at);
    ranking->setScale(0);
    ranking->setVisible(true);
    const engine::Point shown{at.x + ranking->contentSize().width * 0.4f, at.y};
    ranking->runAction(engine::spawn({engine::scaleTo(0.1f, 1), engine::moveTo(0.1f, shown)}));
    // The ranking is asked for on opening, not on closing.
    SendToScene(MainId::Sort, SortMsg::AskGateStars);
}

void CExpeditionMapWnd::OnCity(int cityId)
{
    // A city and a battle exclude each other: choosing one zeroes the other's id. All of it is set
    // before the window opens, so that it finds the new choice.
    g_BattleData.battleId = 0;
    g_ExpedtionData.gateMode = TollGateMode::Normal;
    g_ExpedtionData.cityId = cityId;
    g_ExpeditionUnlockData.lastCityId = 0;
    g_iFightMode = FightMode::Gate;
    const int chapter = ChapterOf(cityId);
    g_ExpedtionData.chapter = chapter;
    m_curChapter = chapter;
    RefreshStarCount();
    OpenWnd(WndId::Customs);
}

void CExpeditionMapWnd::OnOpenBattle(int battleId)
{
    // The counterpart of OnCity: city and gate are cleared, and the fight mode marks the campaign.
    g_ExpedtionData.cityId = 0;
    g_ExpedtionData.gateId = 0;
    g_BattleData.battleId = battleId;
    g_iFightMode = FightMode::Campaign;
    OpenWnd(WndId::BattleNews);
}

void CExpeditionMapWnd::OnClosedBattle(int battleId)
{
    // The table's "cityid" column is searched with the battle's id. A battle without a row gives
    // no message.
    const TiXmlElement* row = XmlTable("scp/battlelock.xml").GetNodeByProp("cityid", battleId);
    if (!row)
        return;
    // Format text and chapter name are both GBK, so the message stays in one encoding.
    ShowFloatMsg(Format("\"%s\"地图收集%d颗星星解锁"_gbk, GbkAttribute(row, "chapter"), IntAttribute(row, "starnum")));
}
