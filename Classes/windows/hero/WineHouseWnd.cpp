/*
 * Runs the tavern: server events fill one list of heroes per kind, and two holders take turns
 * showing up to three cards of the current list. The back holder is filled off screen and slides
 * in while the front one slides out; they swap roles only when the slide ends. While `m_moving` is
 * set, swipes and synopses are ignored, and a change of page, tab or list drops the chosen card
 * and hides its details. The recruit and dismiss handlers send commands without touching the
 * cards; icons and counters are redrawn when the lord's property or hero events arrive.
 */
#include "windows/hero/WineHouseWnd.h"
#include "windows/hero/WineHouseShared.h"

#include "FloatMsgId.h"
#include "IEventServer.h"
#include "IHeroPart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/Paging.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XTapMenu.h"
#include "windows/hero/HeroLook.h"
#include "wndevents/Tavern.h"
#include "world/Lord.h"

#include <algorithm>

using winehouse::kWhite;
using winehouse::TavernColor;
namespace SoulKind = winehouse::SoulKind;

namespace {

using engine::Color;
using engine::Point;

// Pages slide in 0.6 s between these places, all at the holders' height.
constexpr float kSlideSeconds = 0.6f;
constexpr float kHolderY = 205;
constexpr float kShownX = 62;
constexpr float kRightOfScreen = 1148;
constexpr float kLeftOfScreen = -1024;

// A card and its place on its page.
constexpr engine::Size kCardSize{220, 320};
// The three cards of a page stand at x 40, 340 and 640, which leaves 80 between cards that are 220
// wide.
constexpr float kFirstCardX = 40;
constexpr float kCardStep = 300;
constexpr float kChosenCardY = 20;
constexpr float kFigureX = 110;
constexpr float kNameBackgroundDrop = 20;
constexpr Point kStateIconPlace{220, 240};
constexpr uint8_t kShadeOpacity = 127;
constexpr int kNameSize = 36;

constexpr float kGhostShopAboveTable = 240;

constexpr float kTabDrop = 40;
// Down and up take this long each, so the tab's dip lasts 0.6 s, the same as one slide.
constexpr float kTabSeconds = 0.3f;

constexpr const char* kNameBackground = "winehouse_heroname_bg.png";
constexpr const char* kRestingIcon = "winehous_recruited.png";
constexpr const char* kInServiceIcon = "winehous_employed.png";

/// The owned hero with that id, however it stands.
IHero* OwnedHero(int heroId)
{
    for (IHero* hero : HeroesOf(Lord()))
        if (PropOf(hero, en_Creature_PropID_SelfID) == heroId)
            return hero;
    return nullptr;
}

// A card's tag is its place in the list of its kind. The range check matters while old cards are
// still sliding out after a shorter list has come; such a card yields 0 instead of a read past the
// end.
int CardHeroId(const XWindow& card, const std::vector<SGropShopHero>& heroes)
{
    const int index = card.tag();
    return index >= 0 && index < std::ssize(heroes) ? heroes[static_cast<size_t>(index)].heroId : 0;
}

} // namespace

/// The tavern's own colours for the quality of a hero, and of the soul that pays for it.
Color winehouse::TavernColor(int quality)
{
    switch (quality) {
    case SoulKind::Blue:
        return {16, 173, 255};
    case SoulKind::Purple:
        return {220, 78, 250};
    case SoulKind::Orange:
        return {255, 108, 0};
    default:
        return kWhite;
    }
}

CWineHouseWnd::CWineHouseWnd()
{
    // Indexing the map creates an empty list for each kind, so a tab can be shown before the
    // server has sent anything.
    for (int kind = TavernKind::First; kind <= TavernKind::Third; ++kind)
        m_heroes[kind].clear();
}

CWineHouseWnd::~CWineHouseWnd()
{
    for (auto& [kind, heroes] : m_heroes)
        heroes.clear();
    m_introduce.UnLoad();
    m_heroSources.UnLoad();
}

bool CWineHouseWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindControls())
        return false;
    // Both files must load and have a root element, otherwise creation fails before the window has
    // asked for updates or events.
    if (!m_introduce.LoadXmlFile("scp/introduce.xml") || !m_introduce.GetRootNode()
        || !m_heroSources.LoadXmlFile("scp/winehousehero.xml") || !m_heroSources.GetRootNode())
        return false;
    scheduleUpdate();
    // The two events come from different sources but share one handler, which tells them apart by
    // their id.
    if (!Listen(Response::BrushPropData, en_Src_Type_ID_Root, [this](const IEvent& e) { OnResponse(e); })
        || !Listen(Response::Hero, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnResponse(e); }))
        return false;
    // The listeners report later changes only, so the counters need this first fill.
    RefreshSouls();
    RefreshInService();
    // One round of the flicker takes 10.55 s: 10 s steady, two blinks in 0.1 s, 0.3 s steady, then
    // three blinks in 0.15 s.
    if (XWindow* lamp = Find(kLamp))
        lamp->runAction(
            engine::repeatForever(engine::sequence({engine::delay(10), engine::blink(0.1f, 2), engine::show(),
                                                    engine::delay(0.3f), engine::blink(0.15f, 3)})));
    return true;
}

bool CWineHouseWnd::BindControls()
{
    // The bare `Find` calls only test that a control exists with the expected type, so a layout
    // that lacks one fails here and not at its first use.
    if (!BindClose(kClose) || !BindTabs(kTabs, [this](int) { OnSelectHeroType(); })
        || !BindClick(kGhostShop, [this] { OnGhostShop(); }) || !Find(kFirstHolder) || !Find(kSecondHolder)
        || !Find(kLamp) || !Find<XGrade>({kTable, kDetails, kStars}) || !Find<XButton>({kTable, kDetails, kAction}))
        return false;
    BindSwipe([this](const SSwipe& swipe) {
        // A swipe during a slide is dropped, not queued. The back holder is then on its way in,
        // and turning the page would empty and refill it in view.
        if (!m_moving)
            MoveHeroPage(swipe.turn == PageTurn::Next ? Slide::Next : Slide::Previous);
    });

    // The ghost draw's button shakes for attention once a second.
    using engine::rotateTo;
    Find<XButton>(kGhostShop)
        ->RunAction(engine::repeatForever(engine::sequence({
            // The swings take 0.14 s in all and end upright, so the button rests straight during
            // the pause.
            rotateTo(0.01f, -10),
            rotateTo(0.02f, 10),
            rotateTo(0.02f, -10),
            rotateTo(0.02f, 10),
            rotateTo(0.02f, -10),
            rotateTo(0.02f, 10),
            rotateTo(0.02f, -10),
            rotateTo(0.01f, 0),
            engine::delay(1),
        })));
    return true;
}

void CWineHouseWnd::update(float seconds)
{
    XMainWnd::update(seconds);
    const XWindow* table = Find(kTable);
    // The button is placed anew on each update instead of being animated, so it follows the table
    // wherever that moves; its x is left alone.
    if (XWindow* ghostShop = Find(kGhostShop); table && ghostShop)
        ghostShop->setPosition({ghostShop->position().x, table->position().y + kGhostShopAboveTable});
}

// Returns 0 when the payload cannot be decoded, and also for an empty hero list, which leaves the
// cards on show as they are. Unknown events return 1.
int CWineHouseWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case TavernEvent::HeroList: {
        const auto heroes = DecodeArray<SGropShopHero>(arg.Payload());
        if (!heroes || heroes->empty())
            return 0;
        OnHeroList(*heroes);
        return 1;
    }
    case TavernEvent::HeroSynopsis: {
        const auto synopsis = Decode<SHeroSynopsis>(arg.Payload());
        if (!synopsis)
            return 0;
        // A synopsis that arrives during a slide belongs to a choice made before it, so it is
        // thrown away, though the event still counts as handled.
        if (!m_moving)
            OnSynopsis(*synopsis);
        return 1;
    }
    default:
        return 1;
    }
}

// Rounds up: 7 heroes give (7 + 2) / 3 = 3 pages, 6 give 2, and an empty list gives 0.
int CWineHouseWnd::PageCount() const
{
    const size_t count = Heroes(m_kind).size();
    return static_cast<int>((count + kCardsPerPage - 1) / kCardsPerPage);
}

// The selection is a weak reference, so it reads as nothing once the card itself is gone, for
// instance after its holder was emptied.
std::optional<int> CWineHouseWnd::SelectedIndex() const
{
    const XWindow* card = m_selected.get();
    return card ? std::optional(card->tag()) : std::nullopt;
}

// Returns a reference, so an unknown kind needs a list that outlives the call: the shared empty
// one. `find` is used because indexing would insert an entry.
const std::vector<SGropShopHero>& CWineHouseWnd::Heroes(int kind) const
{
    static const std::vector<SGropShopHero> kNone;
    const auto found = m_heroes.find(kind);
    return found == m_heroes.end() ? kNone : found->second;
}

int CWineHouseWnd::HeroState(int heroId)
{
    const IActor* lord = Lord();
    // A lord with a recruit limit of 0 is treated as owning none of the tavern's heroes, whatever
    // is on his list.
    if (!lord || PropOf(lord, en_Creature_PropID_RecruitNumMax) == 0)
        return TavernHeroState::NotOwned;
    for (const IHero* hero : HeroesOf(lord)) {
        // The hero that stands for the lord himself is passed over, even when its id matches.
        if (PropOf(hero, en_Creature_PropID_SelfID) != heroId || PropOf(hero, en_Creature_PropID_IsActorHero) == 1)
            continue;
        // A flag other than 0 or 1 decides nothing; the search goes on and may end as not owned.
        const int flag = PropOf(hero, en_Creature_PropID_RecruitFlag);
        if (flag == 0)
            return TavernHeroState::Resting;
        if (flag == 1)
            return TavernHeroState::InService;
    }
    return TavernHeroState::NotOwned;
}

// The list and its pages

void CWineHouseWnd::OnHeroList(const std::vector<SGropShopHero>& records)
{
    for (auto& [kind, heroes] : m_heroes)
        heroes.clear();
    // Records of a kind outside the three tabs are dropped. The others keep the order in which
    // they came, which the card indices rely on.
    for (const SGropShopHero& hero : records)
        if (hero.kind >= TavernKind::First && hero.kind <= TavernKind::Third)
            m_heroes[hero.kind].push_back(hero);

    // The new list may hold other heroes at the places shown, so nothing chosen from the old one may stay.
    m_pages.fill(0);
    if (m_selected.get()) {
        ForgetSelection();
        MoveTable(true);
        SetVisible({kTable, kDetails}, false);
    }
    // The first page is built in the back holder while the old cards stay in front, and then
    // slides in from the right. The tab in use stays chosen.
    RefreshTempPageWnd(0);
    Move(Slide::Next);
    EnableHolders(false);
    // Swipes wait for this slide too, so that none refills the page that is coming in.
    m_moving = true;
}

// Fills the hidden holder and leaves `m_front` and `m_pages` alone; the caller starts the slide
// and records the page. A last page that is not full simply gets fewer cards.
void CWineHouseWnd::RefreshTempPageWnd(int page)
{
    XWindow* back = BackHolder();
    if (!back)
        return;
    back->removeAllChildren();
    const auto& heroes = Heroes(m_kind);
    for (int k = 0; k < kCardsPerPage; ++k) {
        // The index runs through the whole list of the kind: page 2 holds 6, 7 and 8, and with 7
        // heroes the loop ends after 6.
        const int index = page * kCardsPerPage + k;
        if (index < 0 || index >= std::ssize(heroes))
            break;
        const SGropShopHero& hero = heroes[static_cast<size_t>(index)];
        engine::Ref<XWindow> card = CreateHeroNode(hero, index);
        card->setPosition({kFirstCardX + kCardStep * static_cast<float>(k), 0});
        card->ClickHandler = [this](XWindow* tapped) { OnSelectHeroNode(tapped); };
        // The card's tag is its list index and not its place on the page; `SelectedIndex` and
        // `CardHeroId` depend on that.
        back->addChild(card.get(), 0, index);
        SetStateIcon(*card, hero.heroId);
    }
}

// Builds a card that is not yet in any holder. A picture that cannot be had is left out, and the
// card still works without it.
engine::Ref<XWindow> CWineHouseWnd::CreateHeroNode(const SGropShopHero& hero, int index)
{
    engine::Ref<XWindow> card = XWindow::Create();
    card->SetWindowPos({{0, 0}, kCardSize});
    card->SetWndTraits(WndTraits::Enabled, true);
    card->setTag(index);

    if (auto figure = g_GlobalClient.GetHeroFullBodySprite(hero.bodyPicture)) {
        figure->setPosition({kFigureX, 0});
        card->addChild(figure.get(), 0);
    }
    // The shade is a second copy of the figure, coloured black at about half opacity (127 of 255),
    // so it darkens exactly the figure's outline. It stays hidden until `ShowFrontShades` turns it
    // on.
    if (auto shade = g_GlobalClient.GetHeroFullBodySprite(hero.bodyPicture)) {
        shade->setPosition({kFigureX, 0});
        shade->setColor({0, 0, 0});
        shade->setOpacity(kShadeOpacity);
        shade->setVisible(false);
        card->addChild(shade.get(), 0, kShade);
    }
    Point namePlace{kFigureX, 0};
    if (auto background = g_GlobalClient.GetSprite(kNameBackground)) {
        // A background 60 high gives y 30 - 20 = 10. The name shares this place, and falls back to
        // y 0 when there is no background.
        namePlace.y = background->contentSize().height / 2 - kNameBackgroundDrop;
        background->setPosition(namePlace);
        card->addChild(background.get(), 0);
    }
    auto name = XLabel::CreateText(hero.name.Text(), kNameSize, TavernColor(hero.quality));
    name->setPosition(namePlace);
    card->addChild(name.get(), 0);

    // The picture given here is only a start; `SetStateIcon` picks the right one and decides
    // whether it is seen.
    if (auto icon = g_GlobalClient.GetSprite(kRestingIcon)) {
        icon->setAnchor({0.5f, 1});
        icon->setPosition(kStateIconPlace);
        icon->setVisible(false);
        card->addChild(icon.get(), 0, kStateIcon);
    }
    return card;
}

void CWineHouseWnd::SetStateIcon(XWindow& card, int heroId) const
{
    auto* icon = card.childByTag<engine::Sprite>(kStateIcon);
    if (!icon)
        return;
    const int state = HeroState(heroId);
    // The picture is changed only for an owned hero, and the icon is also hidden when `setPicture`
    // returns false.
    const bool shown = state != TavernHeroState::NotOwned
                       && icon->setPicture(state == TavernHeroState::Resting ? kRestingIcon : kInServiceIcon);
    icon->setVisible(shown);
}

// Starts the slide that brings the back holder in and sends the front one out. The back holder
// must be filled, or emptied on purpose, before this call, and the roles stay as they are until
// the slide ends.
void CWineHouseWnd::Move(Slide direction)
{
    XWindow* back = BackHolder();
    XWindow* front = FrontHolder();
    if (!back || !front)
        return;
    // A slide that starts while another runs takes over from it.
    back->stopAllActions();
    front->stopAllActions();
    const bool fromRight = direction == Slide::Next;
    // `Next` enters from the right and pushes the old page out to the left. `Previous` and
    // `KindChange` run the other way.
    back->setPosition({fromRight ? kRightOfScreen : kLeftOfScreen, kHolderY});
    front->runAction(engine::moveTo(kSlideSeconds, {fromRight ? kLeftOfScreen : kRightOfScreen, kHolderY}));
    back->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, {kShownX, kHolderY}),
        engine::call([this, direction] { direction == Slide::KindChange ? OnKindChangeArrived() : OnSlideEnd(); }),
    }));
}

void CWineHouseWnd::OnSlideEnd()
{
    // From here on the page that came in is the front one, and the holder that left is free to be
    // refilled.
    m_front = BackId();
    EnableHolders(true);
    SetEnabled(kTabs, true);
    m_moving = false;
}

// Second half of a change of tab. The empty holder has just come in and counts as the front, so
// the one that left with the old cards can be filled with the new kind's page and sent in from the
// right. A change of tab thus takes two slides, 1.2 s.
void CWineHouseWnd::OnKindChangeArrived()
{
    m_front = BackId();
    // Each kind remembers its own page, so going back to a tab shows the page last seen there.
    RefreshTempPageWnd(Page());
    Move(Slide::Next);
}

void CWineHouseWnd::EnableHolders(bool enabled)
{
    SetEnabled(kFirstHolder, enabled);
    SetEnabled(kSecondHolder, enabled);
}

// Used both to mark a choice and to undo it: every front card except the chosen one is set back to
// y 0, and with no exception all of them are lowered. Call it before a slide ends, while the old
// cards are still in front.
void CWineHouseWnd::ShowFrontShades(bool shown, XWindow* except)
{
    XWindow* front = FrontHolder();
    if (!front)
        return;
    for (const auto& child : front->children()) {
        auto* card = dynamic_cast<XWindow*>(child.get());
        if (!card)
            continue;
        if (engine::Node* shade = card->childByTag(kShade))
            shade->setVisible(shown && card != except);
        card->setPosition({card->position().x, card == except ? kChosenCardY : 0});
    }
}

void CWineHouseWnd::OnSelectHeroType()
{
    auto* menu = Find<XTapMenu>(kTabs);
    XTapMenuItem* tab = menu ? menu->GetHoldTap() : nullptr;
    if (!tab)
        return;
    // The tabs stay off through both slides; `OnSlideEnd` turns them on again.
    menu->SetWndTraits(WndTraits::Enabled, false);
    tab->runAction(
        engine::sequence({engine::moveBy(kTabSeconds, {0, -kTabDrop}), engine::moveBy(kTabSeconds, {0, kTabDrop})}));
    // The tab's tag is taken as the kind. It also indexes `m_pages`, so a stray tag is forced into
    // the range of known kinds.
    m_kind = std::clamp(tab->tag(), static_cast<int>(TavernKind::First), static_cast<int>(TavernKind::Third));
    m_moving = true;
    ShowFrontShades(false);
    // The first slide brings in an empty holder, so leftovers of an earlier page must go.
    if (XWindow* back = BackHolder())
        back->removeAllChildren();
    Move(Slide::KindChange);
    EnableHolders(false);
    ForgetSelection();
    MoveTable(true);
    SetVisible({kTable, kDetails}, false);
}

// Does nothing at either end of the list. With 7 heroes, page 2 is the last, as 2 + 1 reaches the
// page count of 3; an empty list has no next page either.
void CWineHouseWnd::MoveHeroPage(Slide direction)
{
    int page = Page();
    if (direction == Slide::Previous) {
        if (page <= 0)
            return;
        --page;
    } else {
        if (page + 1 >= PageCount())
            return;
        ++page;
    }
    RefreshTempPageWnd(page);
    ShowFrontShades(false);
    m_pages[static_cast<size_t>(m_kind)] = page;
    Move(direction);
    EnableHolders(false);
    m_moving = true;
    ForgetSelection();
    MoveTable(true);
    SetVisible({kTable, kDetails}, false);
}

// The button and the ghost draw

void CWineHouseWnd::OnEmploy()
{
    const SGropShopHero* hero = SelectedHero();
    if (!hero || hero->heroId <= 0)
        return;
    // An owned hero is recruited by the UID of its object in the world; one not yet owned has no
    // such object and is bought by its list id.
    if (const IHero* owned = OwnedHero(hero->heroId))
        SendCommand(Command::RecruitHero, owned->GetUID());
    else
        SendCommand(Command::BuyHero, hero->heroId);
}

void CWineHouseWnd::OnUnRecruit()
{
    const SGropShopHero* hero = SelectedHero();
    const IHero* owned = hero ? OwnedHero(hero->heroId) : nullptr;
    if (!owned)
        return;
    // A hero in training cannot be dismissed, so the player gets a message and no command is sent.
    if (PropOf(owned, en_Creature_PropID_TrainingFlag) < 1)
        SendCommand(Command::UnrecruitHero, owned->GetUID());
    else
        ShowFloatMsg(FloatMsgId::HeroInTraining);
}

// Opens the ghost shop hidden and then asks for the draw. Without an interact client the window is
// still opened, but no request goes out.
void CWineHouseWnd::OnGhostShop()
{
    if (!GetDesktop())
        return;
    if (XWindow* ghostShop = OpenWnd(WndId::GhostShop))
        ghostShop->setVisible(false);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    if (g_GlobalClient.GetInteractClient())
        SendRequest(Request::AskGhostDraw);
}

// News of the lord

void CWineHouseWnd::OnResponse(const IEvent& event)
{
    if (event.GetID() == Response::Hero)
        return RefreshAll();
    const auto propertyId = ChangedProperty(event);
    if (!propertyId)
        return;
    switch (*propertyId) {
    case en_Creature_PropID_BlueGhostNum:
    case en_Creature_PropID_PurpleGhostNum:
    case en_Creature_PropID_OrangeGhostNum:
        RefreshSouls();
        break;
    // The limit matters to the icons as well as to the counter, because `HeroState` answers not
    // owned while it is 0.
    case en_Creature_PropID_RecruitNumMax:
    case en_Creature_PropID_RecruitFlag:
        RefreshAll();
        break;
    default:
        break;
    }
}

void CWineHouseWnd::RefreshSouls()
{
    SetText({kTable, kBlueSouls}, Format("%d", LordProp(en_Creature_PropID_BlueGhostNum)));
    SetText({kTable, kPurpleSouls}, Format("%d", LordProp(en_Creature_PropID_PurpleGhostNum)));
    SetText({kTable, kOrangeSouls}, Format("%d", LordProp(en_Creature_PropID_OrangeGhostNum)));
}

void CWineHouseWnd::RefreshInService()
{
    auto* heroes = LordPart<IHeroPart>();
    // The lord's own hero is left out of the count. With two others serving and a limit of 5 the
    // text is "2/5"; without a hero part the count is 0.
    const int serving = heroes ? heroes->GetRecruitHeroNum(RecruitKind::WithoutOwnHero) : 0;
    SetText({kTable, kInService}, Format("%d/%d", serving, LordProp(en_Creature_PropID_RecruitNumMax)));
}

void CWineHouseWnd::RefreshAll()
{
    if (XWindow* front = FrontHolder()) {
        const auto& heroes = Heroes(m_kind);
        // Only the front cards need this: the back holder's icons are set whenever it is refilled.
        for (const auto& child : front->children())
            if (auto* card = dynamic_cast<XWindow*>(child.get()))
                SetStateIcon(*card, CardHeroId(*card, heroes));
    }
    RefreshInService();
    AskSynopsis();
}

// Asks again for the chosen hero's details, since a change in the lord's heroes may have made them
// out of date. Nothing is sent when no card is chosen.
void CWineHouseWnd::AskSynopsis()
{
    if (const SGropShopHero* hero = SelectedHero(); hero && g_GlobalClient.GetInteractClient())
        SendRequest(Request::AskHeroDetails, hero->heroId);
}
