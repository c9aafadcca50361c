/*
 * Holds the frame of the hero window: it builds and binds the controls, keeps the hero slots,
 * switches pages and passes server news to the page concerned. Nearly everything drawn depends on
 * m_selected, the slot whose hero the pages look up afresh through SelectedHero. m_lastTab
 * remembers the tab to reopen and m_pageShown the page in view. When the lord's heroes change, the
 * slots are rebuilt, the first hero is selected and the last tab is opened again. Create must
 * succeed before the window is used, since it loads the skill texts and binds the controls.
 */
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/HeroAttrShared.h"
#include "windows/hero/HeroLook.h"

#include "FloatMsgId.h"
#include "IConfigDataCenter.h"
#include "IHeroPart.h"
#include "IHeroSlotChooser.h"
#include "IThingClass.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "wndevents/Feedback.h"
#include "wndevents/Hero.h"
#include "wndevents/Menu.h"
#include "world/Lord.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* kIntroduce = "scp/introduce.xml";

constexpr engine::Point kCornerLabel{78, 77};

// The message in OnPageTab spells out the same level, so the two must change together.
constexpr int kFosterCityLevel = 15;

void PutCornerLabel(XViewbox& cell, std::string_view text)
{
    cell.SetFontAnchor({1, 1});
    cell.SetFontPos(kCornerLabel);
    cell.SetString(text);
}

} // namespace

namespace heroattr {

bool IsOwnHero(const IThing* hero)
{
    return PropOf(hero, en_Creature_PropID_IsActorHero) == 1;
}

int MainCityLevel()
{
    return LordBuildingLevel(en_BuildingID_MainCastle).value_or(0);
}

// Takes any index, so callers may pass a computed one without checking it; negative and too large
// ones give null. The grid keeps ownership of the cell.
XViewbox* CellOf(XViewBoxs* grid, int index)
{
    if (!grid || index < 0 || index >= grid->GetViewBoxNum())
        return nullptr;
    return grid->GetViewBoxsArray()[static_cast<size_t>(index)].get();
}

void ClearCell(XViewbox& cell)
{
    cell.SetSelected(false);
    cell.SetContextPic(nullptr);
    cell.SetCoverPic(nullptr);
    if (cell.GetLabel())
        cell.SetString("");
}

ControlPath ModeChild(int mode, int child)
{
    return {CHeroAttrWnd::kTrainingPage, CHeroAttrWnd::kModes, mode, child};
}

} // namespace heroattr

using heroattr::CellOf;
using heroattr::ClearCell;
using heroattr::IsOwnHero;
using heroattr::MainCityLevel;
using heroattr::ModeChild;

CHeroAttrWnd::CHeroAttrWnd()
{
    LoadEquipGlowFrames();
}

// The subscriptions go first, because their handlers capture this window and must not run while it
// is being taken apart.
CHeroAttrWnd::~CHeroAttrWnd()
{
    GetSubscriptions().Clear();
    UnbindContainers();
    m_introduce.UnLoad();
}

// Any failure returns false. The introductions are loaded before anything is shown because
// ShowSkills looks up its texts in them.
bool CHeroAttrWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    setVisible(false);
    if (!m_introduce.LoadXmlFile(kIntroduce) || !BindControls() || !Subscribe())
        return false;

    // The slots are filled before InitShow, which selects the first of them and draws its hero.
    FillHeroSlots();
    BindContainers();
    RebuildEquipmentList();
    InitShow();
    // The scene is copied before it is shown, and the tab is reopened last, so that a countdown
    // can write over the full experience.
    CopyTrainingScene();
    ShowTrainingScene();
    ReopenCurrentTab();
    return true;
}

// The chain stops at the first control that cannot be bound, and Create then fails, so the window
// definition must supply every control named here.
bool CHeroAttrWnd::BindControls()
{
    bool bound = BindTabs(kHeroList, [this](int item) { OnHeroTab(item); })
                 && BindTabs(kPageTabs, [this](int tab) { OnPageTab(tab); })
                 && BindClick(kMagicWeapons, [this] { OnMagicWeapons(); }) && BindClick(kClose, [this] { OnClose(); })
                 && BindCells({kPropertyPage, kSkills}, [this](int cell) { OnSkillCell(cell); })
                 && BindClick({kEquipmentPage, kPrevious}, [this] { TurnPage(-1); })
                 && BindClick({kEquipmentPage, kNext}, [this] { TurnPage(1); })
                 && BindCells({kEquipmentPage, kBagGrid}, [this](int cell) { OnBagCell(cell); })
                 && BindCells(kWorn, [this](int cell) { OnWornCell(cell); })
                 && BindClick({kDismissPage, kDismiss}, [this] { OnDismiss(); })
                 && BindClick({kTrainingPage, kBuyQueue}, [this] { OnBuyQueue(); })
                 && BindClick({kFosterPage, kFoster}, [this] { OnFoster(); })
                 && BindClick({kFosterPage, kKeep},
                              [this] { SendCommand(Command::CultureSureResult, int32_t{GetSelectedHeroId()}); })
                 && BindClick({kFosterPage, kDiscard},
                              [this] { SendCommand(Command::CultureGiveUpResult, int32_t{GetSelectedHeroId()}); })
                 && Find<XViewBoxs>({kFosterPage, kKinds});
    // The mode is captured by value, as the loop variable is gone by the time a button is pressed.
    for (int mode = TrainingMode::First; bound && mode <= TrainingMode::Last; ++mode)
        bound = BindClick(ModeChild(mode, kModeButton), [this, mode] { OnModeButton(mode); });
    if (!bound)
        return false;
    // A touch on the kind cells is a choice even when it lifts off every cell.
    auto* kinds = Find<XViewBoxs>({kFosterPage, kKinds});
    // No null check is needed: the chain above has already found this same grid.
    kinds->ClickHandler = [this](XWindow*) { OnKindCell(); };

    // Each goods cell writes its strengthening in its top right corner.
    for (XViewBoxs* grid : {Find<XViewBoxs>(kWorn), Find<XViewBoxs>({kEquipmentPage, kBagGrid})}) {
        if (!grid)
            return false;
        for (const auto& cell : grid->GetViewBoxsArray())
            PutCornerLabel(*cell, "");
    }
    // Other methods quietly do nothing when one of these is missing, so their presence is settled
    // here, once.
    return Find<XProgressbar>(kExp) && Find<XTapMenu>(kHeroList) && Find<XTapMenu>(kPageTabs)
           && Find<XViewBoxs>({kPropertyPage, kSkills}) && Find({kFigure, kFigureHolder});
}

// Returns false as soon as one subscription fails. Several handlers accept news of any hero or
// actor and leave it to the method or a check inside to drop what does not concern this window.
bool CHeroAttrWnd::Subscribe()
{
    Subscriptions& events = GetSubscriptions();
    return events.OnAction(Action::HeroTrainingInfo, en_Src_Type_ID_Hero, {},
                           [this](const IEvent& e) { OnTrainingInfo(e.GetContext()); })
           && events.OnAction(Action::CultureResult, en_Src_Type_ID_Actor, {},
                              [this](const IEvent& e) { OnFosterResult(e.GetContext()); })
           && events.OnAction(Action::TrainingTuFei, en_Src_Type_ID_Root, {}, [this](const IEvent&) { ShowExp(); })
           && Listen(Response::SkillInfo, en_Src_Type_ID_Hero,
                     [this](const IEvent& e) {
                         // The null test matters: with no hero selected, a null source would
                         // otherwise equal the null selection.
                         if (const auto* hero = e.GetSrcPointer().As<IHero>(); hero && hero == SelectedHero())
                             ShowSkills();
                     })
           && Listen(Response::BrushPropData, en_Src_Type_ID_Root, [this](const IEvent& e) { OnPropertyChanged(e); })
           && Listen(Response::Hero, en_Src_Type_ID_Actor, [this](const IEvent& e) {
                  if (e.GetSrcPointer().As<IThing>() != Lord())
                      return;
                  // The rebuild ends on the property page, so the tab the player was on is opened
                  // again afterwards.
                  RebuildHeroSlots();
                  ReopenCurrentTab();
              });
}

// Serves requests from other windows. SelectTab only moves the mark, so each case that selects a
// tab opens its page as well. Events not listed are ignored and also return 1.
int CHeroAttrWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case HeroEvent::ShowTraining:
        SelectTab(kTrainingTab);
        OpenTraining();
        break;
    case HeroEvent::GotoEquipment:
        // The id may arrive as an object or as raw bytes; bytes that do not decode are ignored.
        if (const auto* uid = arg.Object<Uid>())
            GotoEquipment(*uid);
        else if (const auto payload = Decode<Uid>(arg.Payload()))
            GotoEquipment(*payload);
        break;
    case HeroEvent::ShowEquipmentOf:
        // The hero comes first, since the page is drawn for whoever is selected. The argument is
        // an item number counted from 1.
        SelectHero(arg.Second());
        SelectTab(kEquipmentTab);
        ShowEquipmentPage();
        break;
    case HeroEvent::BuyTrainingQueue:
        SelectTab(kTrainingTab);
        OpenTraining();
        OnBuyQueue();
        break;
    case HeroEvent::ShowTrainingOf:
        SelectHero(arg.Second());
        SelectTab(kTrainingTab);
        OpenTraining();
        break;
    case HeroEvent::ShowFoster:
        SelectTab(kFosterTab);
        OpenFoster();
        break;
    case HeroEvent::TrainingChanged:
        CopyTrainingScene();
        ShowTrainingScene();
        break;
    case ContainerEvent::SlotChanged:
        OnContainerChanged(static_cast<uint32_t>(arg.Second()));
        NotifyWnd(WndId::Menu, MenuEvent::EquipmentChanged);
        break;
    default:
        break;
    }
    return 1;
}

// Heroes

int CHeroAttrWnd::GetSelectedHeroId() const
{
    // The index stays in range because InitShow sets it to 0 and SelectHero checks before changing
    // it. An empty slot gives 0.
    return m_heroes[static_cast<size_t>(m_selected)].heroId;
}

// Looks the hero up by id at each call instead of keeping a pointer, so callers must expect null
// once the hero is gone or the slot is empty.
IHero* CHeroAttrWnd::SelectedHero() const
{
    const int id = GetSelectedHeroId();
    return id > 0 ? FindHero(id) : nullptr;
}

// Two counters run side by side, so a missing hero leaves no gap: if recruits 0 and 2 exist and 1
// is null, they fill slots 0 and 1. Heroes beyond the last slot are left out.
void CHeroAttrWnd::FillHeroSlots()
{
    auto* heroes = LordPart<IHeroPart>();
    const int count = heroes ? heroes->GetRecruitHeroNum(RecruitKind::All) : 0;
    for (int i = 0, slot = 0; i < count && slot < kHeroSlots; ++i) {
        const IHero* hero = heroes->GetRecruitHeroByIndex(i, RecruitKind::All);
        if (!hero)
            continue;
        HeroSlot& filled = m_heroes[static_cast<size_t>(slot++)];
        filled.heroId = hero->GetHeroDBID();
        filled.name = HeroTabName(*hero);
        const IContainer* equipment = PartContainer(hero, PartId::Equipment);
        // 0 marks a hero without an equipment container.
        filled.equipmentId = equipment ? equipment->GetID() : 0;
    }
}

void CHeroAttrWnd::ClearHeroSlots()
{
    m_heroes.fill({});
}

// Containers are released before the slots change and bound again once the new slots stand, the
// same order as in Create.
void CHeroAttrWnd::RebuildHeroSlots()
{
    UnbindContainers();
    ClearHeroSlots();
    FillHeroSlots();
    ClearWornCells();
    BindContainers();
    InitShow();
}

void CHeroAttrWnd::ShowHeroList()
{
    auto* list = Find<XTapMenu>(kHeroList);
    if (!list)
        return;
    for (int item = 1; item <= kHeroSlots; ++item) {
        auto* tab = list->childByTag<XTapMenuItem>(item);
        if (!tab)
            continue;
        // Items are tagged from 1 and slots counted from 0, so item 1 shows slot 0.
        const HeroSlot& slot = m_heroes[static_cast<size_t>(item - 1)];
        tab->setVisible(slot.heroId > 0);
        if (slot.heroId > 0) {
            tab->SetHoldWndLabel(slot.name);
            tab->SetActiveWndLabel(slot.name);
        }
    }
    list->SetHoldTapByTag(m_selected + 1);
    list->SetTapIsDone(true);
}

// Returns to the first hero and the property page but leaves m_lastTab alone, which is why callers
// follow it with ReopenCurrentTab.
void CHeroAttrWnd::InitShow()
{
    m_selected = 0;
    ShowHeroList();
    ShowPage(kPropertyPage);
    ShowProperties();
    ClearWornCells();
    ShowWornCells();
}

void CHeroAttrWnd::OnHeroTab(int item)
{
    SelectHero(item);
    // The full experience is written before the tab is reopened, so that a hero in training can
    // have the remaining experience put over it.
    ShowTrainingScene();
    ReopenCurrentTab();
    ShowProperties();
}

// An item out of range or an empty slot is ignored and the selection stays. For the hero already
// selected the list mark is set again, but nothing is redrawn.
void CHeroAttrWnd::SelectHero(int item)
{
    const int slot = item - 1;
    if (slot < 0 || slot >= kHeroSlots || m_heroes[static_cast<size_t>(slot)].heroId <= 0)
        return;
    if (auto* list = Find<XTapMenu>(kHeroList)) {
        list->SetHoldTapByTag(item);
        list->SetTapIsDone(true);
    }
    if (slot == m_selected)
        return;
    m_selected = slot;
    ClearWornCells();
    ShowWornCells();
    ShowProperties();
}

// Pages

void CHeroAttrWnd::ShowPage(int page)
{
    for (const int each : {kPropertyPage, kTrainingPage, kEquipmentPage, kDismissPage, kFosterPage})
        SetVisible(each, each == page);
    SetVisible(kPropertyOrnament, page == kPropertyPage);
    // Differs from m_lastTab in that it names the page in view; OnPropertyChanged uses it to
    // decide what to refresh.
    m_pageShown = page;
}

// Moves the mark and remembers the tab without opening its page or checking whether it is
// unlocked.
void CHeroAttrWnd::SelectTab(int tab)
{
    if (auto* tabs = Find<XTapMenu>(kPageTabs)) {
        tabs->SetHoldTapByTag(tab);
        tabs->SetTapIsDone(true);
    }
    m_lastTab = tab;
}

// Goes through OnPageTab, so the castle level and the dismissal rule are checked again for the
// current hero.
void CHeroAttrWnd::ReopenCurrentTab()
{
    OnPageTab(m_lastTab);
}

// m_lastTab changes at the end, after the checks, so a refused foster tab can put the mark back on
// the tab that was open before.
void CHeroAttrWnd::OnPageTab(int tab)
{
    switch (tab) {
    case kPropertyTab:
        ShowPage(kPropertyPage);
        break;
    case kEquipmentTab:
        ShowEquipmentPage();
        break;
    case kTrainingTab:
        OpenTraining();
        break;
    case kFosterTab:
        if (MainCityLevel() <= kFosterCityLevel - 1) {
            ShowFloatMsg("主城等级15级解锁培养"_gbk);
            return SelectTab(m_lastTab);
        }
        OpenFoster();
        break;
    case kDismissTab:
        // Reopening the last tab can lead here after a switch to the lord's own hero, although
        // that tab is hidden; the property page then takes its place.
        if (IsOwnHero(SelectedHero())) {
            SelectTab(kPropertyTab);
            ShowPage(kPropertyPage);
            return;
        }
        ShowPage(kDismissPage);
        break;
    default:
        return;
    }
    m_lastTab = tab;
}

void CHeroAttrWnd::OnDismiss()
{
    IHero* hero = SelectedHero();
    if (!hero)
        return;
    // A hero in training has to be stopped first. The slots are not touched here: they are rebuilt
    // when the recruit flag changes.
    if (PropOf(hero, en_Creature_PropID_TrainingFlag) >= 1)
        return ShowFloatMsg(FloatMsgId::HeroInTraining);
    SendCommand(Command::UnrecruitHero, hero->GetUID());
}

void CHeroAttrWnd::OnMagicWeapons()
{
    XDesktop* desktop = GetDesktop();
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    XWindow* weapons = desktop && windows ? windows->CreateWnd(WndId::MagicWeapon, desktop) : nullptr;
    // A dynamic_cast of null gives null, so this one test covers a missing desktop, a window that
    // was not created and one without the interface.
    if (auto* chooser = dynamic_cast<IHeroSlotChooser*>(weapons))
        chooser->OnSelectHoldTagMenu(m_selected);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

void CHeroAttrWnd::OnClose()
{
    setVisible(false);
    // Opened over a lost battle's result, the heroes give it back: its buttons lead off the battlefield.
    if (XWindow* loss = FindWnd(WndId::PowerPromote))
        loss->setVisible(true);
    if (FindWnd(WndId::ExpeditionMap))
        if (XWindow* bar = FindWnd(WndId::ActorAttr))
            bar->setVisible(false);
}

// Changes of properties

void CHeroAttrWnd::OnPropertyChanged(const IEvent& event)
{
    const auto propertyId = ChangedProperty(event);
    if (!propertyId)
        return;
    switch (event.GetSrcTypeID()) {
    case en_Src_Type_ID_Hero: {
        const auto* hero = event.GetSrcPointer().As<IHero>();
        if (!hero)
            return;
        // Handled before the test for the selected hero, because any hero joining or leaving
        // changes the slots. The selection ends on the first hero.
        if (*propertyId == en_Creature_PropID_RecruitFlag) {
            RebuildHeroSlots();
            ReopenCurrentTab();
            SelectHero(1);
            return;
        }
        // The count of heroes in training depends on all of them, so it is refreshed even for a
        // hero that is not selected.
        ShowQueues(false);
        if (hero != SelectedHero())
            return;
        if (*propertyId == en_Creature_PropID_TrainingFlag)
            OnTrainingFlag();
        else if (*propertyId == en_Creature_PropID_Exp || *propertyId == en_Creature_PropID_ExpMax)
            ShowExp();
        else if (*propertyId == en_Creature_PropID_Level && m_pageShown == kTrainingPage) {
            // On the training page a new level only plays the animation, and not while the window
            // is hidden.
            if (isVisible())
                g_GlobalClient.RunAnimation(AnimationEvent::LevelUp);
        } else {
            ShowProperties();
        }
        // The limit for a full addition follows the level, so the foster page is rewritten after
        // any change of its hero.
        if (m_pageShown == kFosterPage)
            ShowAttributes();
        return;
    }
    case en_Src_Type_ID_Actor:
        if (event.GetSrcPointer().As<IThing>() != Lord())
            return;
        // The queue count can be updated in place. The bonus is written by SetTrainingState, so
        // the training page is opened anew, but only if it is the current tab.
        if (*propertyId == en_Creature_PropID_TrainQueueNum)
            ShowQueues(false);
        else if (*propertyId == en_Creature_PropID_TrainExpBonus && m_lastTab == kTrainingTab)
            OpenTraining();
        return;
    case en_Src_Type_ID_Equipment: {
        const auto* goods = event.GetSrcPointer().As<IThing>();
        const IThingClass* kind = goods ? goods->GetThingClass() : nullptr;
        // Goes on only for goods, and only when the notice covers all their properties.
        if (!kind || kind->GetThingClass() != en_ThingGoods || *propertyId != kAllProperties)
            return;
        // An item in the list may now sort differently, so the list is sorted before the bag page
        // is refilled. Anything else is treated as possibly worn, and the worn cells are redrawn.
        if (std::ranges::find(m_equipment, goods->GetUID()) != m_equipment.end()) {
            SortEquipmentList();
            FillBagPage();
        } else {
            ClearWornCells();
            ShowWornCells();
        }
        return;
    }
    default:
        return;
    }
}
