#include "windows/hero/WineHouseWnd.h"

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
constexpr float kFirstCardX = 40;
constexpr float kCardStep = 300;
constexpr float kChosenCardY = 20;
constexpr float kFigureX = 110;
constexpr float kNameBackgroundDrop = 20;
constexpr Point kStateIconPlace{220, 240};
constexpr uint8_t kShadeOpacity = 127;
constexpr int kNameSize = 36;

// The table panel goes down to make room while a hero's details are on their way.
constexpr float kTableSeconds = 0.3f;
constexpr Point kTableRaised{0, 0};
constexpr Point kTableLowered{0, -140};
constexpr float kGhostShopAboveTable = 240;

constexpr float kTabDrop = 40;
constexpr float kTabSeconds = 0.3f;

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kPriceTitle{38, 250, 48};
constexpr Color kGreenButtonText{20, 77, 4};

constexpr const char* kNameBackground = "winehouse_heroname_bg.png";
constexpr const char* kRestingIcon = "winehous_recruited.png";
constexpr const char* kInServiceIcon = "winehous_employed.png";
constexpr const char* kGreenButton = "common/btn_green_116.png";
constexpr const char* kBlackButton = "common/btn_black_116.png";

/// How a locked hero is obtained, by the "source" of its row in the tavern's table.
namespace HeroSource {
enum : int { Gate = 1, Level = 2, Draw = 3, Vip = 4, MysteryShop = 5, CheckIn = 6 };
}

namespace SoulKind {
enum : int { Blue = 1, Purple = 2, Orange = 3 };
}

/// The tavern's own colours for the quality of a hero, and of the soul that pays for it.
Color TavernColor(int quality)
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

std::string OccupationWord(int occupation)
{
    switch (occupation) {
    case 1:
        return "猛士"_gbk;
    case 2:
        return "策士"_gbk;
    default:
        return {};
    }
}

std::string CombatTypeText(const TiXmlElement* about)
{
    if (!about || !about->Attribute("type"))
        return {};
    switch (IntAttribute(about, "type", -1)) {
    case 0:
        return "(辅助型)"_gbk;
    case 1:
        return "(医疗型)"_gbk;
    case 2:
        return "(控制型)"_gbk;
    default:
        return {};
    }
}

/// The owned hero with that id, however it stands.
IHero* OwnedHero(int heroId)
{
    for (IHero* hero : HeroesOf(Lord()))
        if (PropOf(hero, en_Creature_PropID_SelfID) == heroId)
            return hero;
    return nullptr;
}

int CardHeroId(const XWindow& card, const std::vector<SGropShopHero>& heroes)
{
    const int index = card.tag();
    return index >= 0 && index < std::ssize(heroes) ? heroes[static_cast<size_t>(index)].heroId : 0;
}

} // namespace

CWineHouseWnd::CWineHouseWnd()
{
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
    if (!m_introduce.LoadXmlFile("scp/introduce.xml") || !m_introduce.GetRootNode()
        || !m_heroSources.LoadXmlFile("scp/winehousehero.xml") || !m_heroSources.GetRootNode())
        return false;
    scheduleUpdate();
    if (!Listen(Response::BrushPropData, en_Src_Type_ID_Root, [this](const IEvent& e) { OnResponse(e); })
        || !Listen(Response::Hero, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnResponse(e); }))
        return false;
    RefreshSouls();
    RefreshInService();
    if (XWindow* lamp = Find(kLamp))
        lamp->runAction(
            engine::repeatForever(engine::sequence({engine::delay(10), engine::blink(0.1f, 2), engine::show(),
                                                    engine::delay(0.3f), engine::blink(0.15f, 3)})));
    return true;
}

bool CWineHouseWnd::BindControls()
{
    if (!BindClose(kClose) || !BindTabs(kTabs, [this](int) { OnSelectHeroType(); })
        || !BindClick(kGhostShop, [this] { OnGhostShop(); }) || !Find(kFirstHolder) || !Find(kSecondHolder)
        || !Find(kLamp) || !Find<XGrade>({kTable, kDetails, kStars}) || !Find<XButton>({kTable, kDetails, kAction}))
        return false;
    BindSwipe([this](const SSwipe& swipe) {
        if (!m_moving)
            MoveHeroPage(swipe.turn == PageTurn::Next ? Slide::Next : Slide::Previous);
    });

    // The ghost draw's button shakes for attention once a second.
    using engine::rotateTo;
    Find<XButton>(kGhostShop)
        ->RunAction(engine::repeatForever(engine::sequence({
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
    if (XWindow* ghostShop = Find(kGhostShop); table && ghostShop)
        ghostShop->setPosition({ghostShop->position().x, table->position().y + kGhostShopAboveTable});
}

int CWineHouseWnd::OnEvent(unsigned event, const WndArg& arg)
{
    const Bytes payload = arg.Payload();
    switch (event) {
    case TavernEvent::HeroList:
        if (payload.empty() || payload.size() % sizeof(SGropShopHero) != 0)
            return 0;
        OnHeroList(payload);
        return 1;
    case TavernEvent::HeroSynopsis:
        if (payload.size() != sizeof(SHeroSynopsis))
            return 0;
        if (!m_moving)
            OnSynopsis(payload);
        return 1;
    default:
        return 1;
    }
}

int CWineHouseWnd::PageCount() const
{
    const size_t count = Heroes(m_kind).size();
    return static_cast<int>((count + kCardsPerPage - 1) / kCardsPerPage);
}

std::optional<int> CWineHouseWnd::SelectedIndex() const
{
    const XWindow* card = m_selected.get();
    return card ? std::optional(card->tag()) : std::nullopt;
}

const std::vector<SGropShopHero>& CWineHouseWnd::Heroes(int kind) const
{
    static const std::vector<SGropShopHero> kNone;
    const auto found = m_heroes.find(kind);
    return found == m_heroes.end() ? kNone : found->second;
}

int CWineHouseWnd::HeroState(int heroId)
{
    const IActor* lord = Lord();
    if (!lord || PropOf(lord, en_Creature_PropID_RecruitNumMax) == 0)
        return TavernHeroState::NotOwned;
    for (const IHero* hero : HeroesOf(lord)) {
        if (PropOf(hero, en_Creature_PropID_SelfID) != heroId || PropOf(hero, en_Creature_PropID_IsActorHero) == 1)
            continue;
        const int flag = PropOf(hero, en_Creature_PropID_RecruitFlag);
        if (flag == 0)
            return TavernHeroState::Resting;
        if (flag == 1)
            return TavernHeroState::InService;
    }
    return TavernHeroState::NotOwned;
}

// The list and its pages

void CWineHouseWnd::OnHeroList(Bytes payload)
{
    const auto records = DecodeArray<SGropShopHero>(payload);
    if (!records)
        return;
    for (auto& [kind, heroes] : m_heroes)
        heroes.clear();
    for (const SGropShopHero& hero : *records)
        if (hero.kind >= TavernKind::First && hero.kind <= TavernKind::Third)
            m_heroes[hero.kind].push_back(hero);

    // The new list may hold other heroes at the places shown, so nothing chosen from the old one may stay.
    m_pages.fill(0);
    if (m_selected.get()) {
        ForgetSelection();
        MoveTable(true);
        SetVisible({kTable, kDetails}, false);
    }
    RefreshTempPageWnd(0);
    Move(Slide::Next);
    EnableHolders(false);
    // Swipes wait for this slide too, so that none refills the page that is coming in.
    m_moving = true;
}

void CWineHouseWnd::RefreshTempPageWnd(int page)
{
    XWindow* back = BackHolder();
    if (!back)
        return;
    back->removeAllChildren();
    const auto& heroes = Heroes(m_kind);
    for (int k = 0; k < kCardsPerPage; ++k) {
        const int index = page * kCardsPerPage + k;
        if (index < 0 || index >= std::ssize(heroes))
            break;
        const SGropShopHero& hero = heroes[static_cast<size_t>(index)];
        engine::Ref<XWindow> card = CreateHeroNode(hero, index);
        card->setPosition({kFirstCardX + kCardStep * static_cast<float>(k), 0});
        card->ClickHandler = [this](XWindow* tapped) { OnSelectHeroNode(tapped); };
        back->addChild(card.get(), 0, index);
        SetStateIcon(*card, hero.heroId);
    }
}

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
    if (auto shade = g_GlobalClient.GetHeroFullBodySprite(hero.bodyPicture)) {
        shade->setPosition({kFigureX, 0});
        shade->setColor({0, 0, 0});
        shade->setOpacity(kShadeOpacity);
        shade->setVisible(false);
        card->addChild(shade.get(), 0, kShade);
    }
    Point namePlace{kFigureX, 0};
    if (auto background = g_GlobalClient.GetSprite(kNameBackground)) {
        namePlace.y = background->contentSize().height / 2 - kNameBackgroundDrop;
        background->setPosition(namePlace);
        card->addChild(background.get(), 0);
    }
    auto name = XLabel::CreateText(hero.name.Text(), kNameSize, TavernColor(hero.quality));
    name->setPosition(namePlace);
    card->addChild(name.get(), 0);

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
    const bool shown = state != TavernHeroState::NotOwned
                       && icon->setPicture(state == TavernHeroState::Resting ? kRestingIcon : kInServiceIcon);
    icon->setVisible(shown);
}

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
    back->setPosition({fromRight ? kRightOfScreen : kLeftOfScreen, kHolderY});
    front->runAction(engine::moveTo(kSlideSeconds, {fromRight ? kLeftOfScreen : kRightOfScreen, kHolderY}));
    back->runAction(engine::sequence({
        engine::moveTo(kSlideSeconds, {kShownX, kHolderY}),
        engine::call([this, direction] { direction == Slide::KindChange ? OnKindChangeArrived() : OnSlideEnd(); }),
    }));
}

void CWineHouseWnd::OnSlideEnd()
{
    m_front = BackId();
    EnableHolders(true);
    SetEnabled(kTabs, true);
    m_moving = false;
}

void CWineHouseWnd::OnKindChangeArrived()
{
    m_front = BackId();
    RefreshTempPageWnd(Page());
    Move(Slide::Next);
}

void CWineHouseWnd::EnableHolders(bool enabled)
{
    SetEnabled(kFirstHolder, enabled);
    SetEnabled(kSecondHolder, enabled);
}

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
    menu->SetWndTraits(WndTraits::Enabled, false);
    tab->runAction(
        engine::sequence({engine::moveBy(kTabSeconds, {0, -kTabDrop}), engine::moveBy(kTabSeconds, {0, kTabDrop})}));
    m_kind = std::clamp(tab->tag(), static_cast<int>(TavernKind::First), static_cast<int>(TavernKind::Third));
    m_moving = true;
    ShowFrontShades(false);
    if (XWindow* back = BackHolder())
        back->removeAllChildren();
    Move(Slide::KindChange);
    EnableHolders(false);
    ForgetSelection();
    MoveTable(true);
    SetVisible({kTable, kDetails}, false);
}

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

// The table panel and the details

void CWineHouseWnd::MoveTable(bool lower, bool markFinished)
{
    XWindow* table = Find(kTable);
    if (!table)
        return;
    SetEnabled(kGhostShop, false);
    table->SetWndTraits(WndTraits::Enabled, false);
    table->stopAllActions();
    table->runAction(engine::sequence({
        engine::moveTo(kTableSeconds, lower ? kTableLowered : kTableRaised),
        engine::call([this, markFinished] {
            SetEnabled(kGhostShop, true);
            SetEnabled(kTable, true);
            if (markFinished) {
                m_moveDownFinished = true;
                RaiseDetailsWhenReady();
            }
        }),
    }));
}

void CWineHouseWnd::RaiseDetailsWhenReady()
{
    if (!m_moveDownFinished || !m_synopsisArrived)
        return;
    m_moveDownFinished = false;
    m_synopsisArrived = false;
    MoveTable(false);
    SetVisible({kTable, kDetails}, true);
}

void CWineHouseWnd::ForgetSelection()
{
    m_selected = nullptr;
    m_moveDownFinished = false;
    m_synopsisArrived = false;
}

const SGropShopHero* CWineHouseWnd::SelectedHero() const
{
    const XWindow* card = m_selected.get();
    const auto& heroes = Heroes(m_kind);
    if (!card || card->tag() < 0 || card->tag() >= std::ssize(heroes))
        return nullptr;
    return &heroes[static_cast<size_t>(card->tag())];
}

void CWineHouseWnd::OnSelectHeroNode(XWindow* card)
{
    m_selected = card;
    const SGropShopHero* hero = SelectedHero();
    if (!hero || !g_GlobalClient.GetInteractClient())
        return;
    SendRequest(Request::AskHeroDetails, hero->heroId);

    if (engine::Node* page = card->parent())
        page->reorderChild(card, page->children().empty() ? 0 : page->children().back()->zOrder() + 1);
    ShowFrontShades(true, card);
    m_moveDownFinished = false;
    m_synopsisArrived = false;
    MoveTable(true, true);
    SetVisible({kTable, kDetails}, false);
}

void CWineHouseWnd::OnSynopsis(Bytes payload)
{
    const auto synopsis = Decode<SHeroSynopsis>(payload);
    if (!synopsis)
        return;
    const SGropShopHero* hero = SelectedHero();
    if (!hero || hero->heroId != synopsis->heroId)
        return;
    RefreshHeroInfo(*synopsis);
    m_synopsisArrived = true;
    RaiseDetailsWhenReady();
}

void CWineHouseWnd::RefreshHeroInfo(const SHeroSynopsis& synopsis)
{
    const SGropShopHero* hero = SelectedHero();
    if (!hero || hero->heroId != synopsis.heroId)
        return;
    const ControlPath name{kTable, kDetails, kName};
    SetText(name, synopsis.name.Text(), TavernColor(synopsis.quality));

    const TiXmlElement* about = m_introduce.GetNodeByProp("hero", synopsis.heroId);
    if (!about || !about->Attribute("text"))
        return ClearDetailsBelowName();
    SetText({kTable, kDetails, kIntroduction}, GbkAttribute(about, "text"));

    SetText({kTable, kDetails, kOccupation}, OccupationWord(synopsis.occupation));
    SetText({kTable, kDetails, kCombatType}, CombatTypeText(about));
    const auto* occupation = Find<XLabel>({kTable, kDetails, kOccupation});
    if (auto* combatType = Find<XLabel>({kTable, kDetails, kCombatType}); occupation && combatType)
        combatType->setPosition(
            {occupation->position().x + occupation->GetContentSize().width, combatType->position().y});

    SetNumber({kTable, kDetails, kStrength}, synopsis.strength);
    SetNumber({kTable, kDetails, kIntellect}, synopsis.intellect);
    SetNumber({kTable, kDetails, kLeadership}, synopsis.leadership);
    const TiXmlElement* skill = FindSkillIntro(m_introduce, IntAttribute(about, "skillid"));
    SetText({kTable, kDetails, kSkill},
            skill ? GbkAttribute(skill, "skillname") + "--" + GbkAttribute(skill, "text") : std::string());

    const auto* place = Find<XLabel>({kTable, kDetails, kStarPlace});
    if (auto* stars = Find<XGrade>({kTable, kDetails, kStars}); stars && place) {
        stars->SetGrade(static_cast<float>(synopsis.starsTimesTen) / 10);
        stars->setAnchor({0, 0.5f});
        stars->setPosition({stars->position().x, place->position().y - place->GetContentSize().height / 2});
    }

    const ControlPath action{kTable, kDetails, kAction};
    auto* button = Find<XButton>(action);
    if (!button)
        return;
    if (!hero->unlocked)
        return ShowLockedNeed(*hero);

    button->InitButtonView(kGreenButton, kGreenButton, kGreenButton);
    SetButtonOn(action, true);
    button->SetFontColor(kGreenButtonText);
    switch (HeroState(hero->heroId)) {
    case TavernHeroState::Resting:
        SetText(action, "召回"_gbk);
        BindClick(action, [this] { OnEmploy(); });
        SetText({kTable, kDetails, kNeedTitle}, "");
        SetText({kTable, kDetails, kNeedText}, "");
        break;
    case TavernHeroState::InService:
        SetText(action, "下野"_gbk);
        BindClick(action, [this] { OnUnRecruit(); });
        SetText({kTable, kDetails, kNeedTitle}, "");
        SetText({kTable, kDetails, kNeedText}, "");
        break;
    default:
        SetText({kTable, kDetails, kNeedTitle}, "购买需求："_gbk, kPriceTitle);
        ShowPrice(synopsis);
        SetText(action, "招募"_gbk);
        BindClick(action, [this] { OnEmploy(); });
        break;
    }
}

void CWineHouseWnd::ShowPrice(const SHeroSynopsis& synopsis)
{
    std::string price;
    Color color = kWhite;
    if (synopsis.blueSouls >= 1) {
        price = Format("蓝魂%d"_gbk, synopsis.blueSouls);
        color = TavernColor(SoulKind::Blue);
    }
    if (synopsis.purpleSouls >= 1) {
        price = Format("紫魂%d"_gbk, synopsis.purpleSouls);
        color = TavernColor(SoulKind::Purple);
    }
    if (synopsis.orangeSouls > 0) {
        price = Format("橙魂%d"_gbk, synopsis.orangeSouls);
        color = TavernColor(SoulKind::Orange);
    }
    SetText({kTable, kDetails, kNeedText}, price, color);
}

void CWineHouseWnd::ShowLockedNeed(const SGropShopHero& hero)
{
    SetText({kTable, kDetails, kNeedTitle}, "解锁需求："_gbk, kRed);
    const TiXmlElement* row = m_heroSources.GetNodeByProp("heroid", hero.heroId);
    std::string need;
    switch (IntAttribute(row, "source")) {
    case HeroSource::Gate:
        need = Format("通关【%s】可招募"_gbk, std::string(hero.name.Text()));
        break;
    case HeroSource::Level:
        need = Format("等级达到【%d级】可招募"_gbk, IntAttribute(row, "level"));
        break;
    case HeroSource::Draw:
        need = "通过抽奖获得"_gbk;
        break;
    case HeroSource::Vip:
        need = "通过vip奖励可获得"_gbk;
        break;
    case HeroSource::MysteryShop:
        need = "通过神秘商店可获得"_gbk;
        break;
    case HeroSource::CheckIn:
        need = "通过签到奖励可获得"_gbk;
        break;
    default:
        break;
    }
    SetText({kTable, kDetails, kNeedText}, need, kRed);
    SwitchActionOff();
}

void CWineHouseWnd::SwitchActionOff()
{
    const ControlPath action{kTable, kDetails, kAction};
    if (auto* button = Find<XButton>(action))
        button->InitButtonView(kBlackButton, kBlackButton, kBlackButton);
    SetButtonOn(action, false);
    SetText(action, "招募"_gbk, kWhite);
}

void CWineHouseWnd::ClearDetailsBelowName()
{
    // What the previous hero left in the panel would pass for this one's, and its button would act for it.
    for (const int label :
         {kOccupation, kStrength, kIntellect, kLeadership, kSkill, kIntroduction, kNeedTitle, kNeedText, kCombatType})
        SetText({kTable, kDetails, label}, "");
    if (auto* stars = Find<XGrade>({kTable, kDetails, kStars}))
        stars->SetGrade(0);
    SwitchActionOff();
}

// The button and the ghost draw

void CWineHouseWnd::OnEmploy()
{
    const SGropShopHero* hero = SelectedHero();
    if (!hero || hero->heroId <= 0)
        return;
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
    if (PropOf(owned, en_Creature_PropID_TrainingFlag) < 1)
        SendCommand(Command::UnrecruitHero, owned->GetUID());
    else
        ShowFloatMsg(FloatMsgId::HeroInTraining);
}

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
    const auto propertyId = Decode<int32_t>(event.GetContext());
    if (!propertyId)
        return;
    switch (*propertyId) {
    case en_Creature_PropID_BlueGhostNum:
    case en_Creature_PropID_PurpleGhostNum:
    case en_Creature_PropID_OrangeGhostNum:
        RefreshSouls();
        break;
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
    const int serving = heroes ? heroes->GetRecruitHeroNum(RecruitKind::WithoutOwnHero) : 0;
    SetText({kTable, kInService}, Format("%d/%d", serving, LordProp(en_Creature_PropID_RecruitNumMax)));
}

void CWineHouseWnd::RefreshAll()
{
    if (XWindow* front = FrontHolder()) {
        const auto& heroes = Heroes(m_kind);
        for (const auto& child : front->children())
            if (auto* card = dynamic_cast<XWindow*>(child.get()))
                SetStateIcon(*card, CardHeroId(*card, heroes));
    }
    RefreshInService();
    AskSynopsis();
}

void CWineHouseWnd::AskSynopsis()
{
    if (const SGropShopHero* hero = SelectedHero(); hero && g_GlobalClient.GetInteractClient())
        SendRequest(Request::AskHeroDetails, hero->heroId);
}
