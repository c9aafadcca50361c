/*
 * Shows the lord's formations, one per tab, and lets the player place heroes in the nine cells and
 * pick the formation used in battle. The formation on show is kept as an id and looked up through
 * Current at each use, while the grid, the list and the unplaced heroes are kept as copies for
 * drawing and tapping. Placing takes two taps: the first stores a hero in m_selected, where 0
 * means nobody, and the second sends a command. Nothing is moved locally; the cells are redrawn
 * when the formation's event arrives.
 */
#include "windows/hero/FormationWnd.h"

#include "IHeroPart.h"
#include "INineGirdPart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

constexpr float kHighlightSize = 80;
constexpr float kBlinkSeconds = 0.3f;
constexpr int kHighlightZ = 2;

constexpr const char* kClosedCell = "windows/formation/formation_banrelease_bg.png";
constexpr const char* kLockedCell = "common/box_lock.png";
constexpr const char* kCellBox = "common/box_80.png";
constexpr const char* kCheckedCell = "common/box_checked_68.png";

engine::Color QualityColor(int quality)
{
    switch (quality) {
    case HeroQuality::Blue:
        return {1, 133, 255};
    case HeroQuality::Purple:
        return {126, 1, 254};
    case HeroQuality::Orange:
        return {255, 108, 0};
    default:
        return {63, 232, 18};
    }
}

/// The head picture of a hero, or null for anything else or a hero without one.
engine::Ref<engine::Sprite> HeadOf(const IThing* hero)
{
    // The cast gives null for a null thing too, so callers may pass on a failed lookup as it is.
    if (!dynamic_cast<const IHero*>(hero))
        return nullptr;
    return g_GlobalClient.GetSprite(PropOf(hero, en_Creature_PropID_HeadID));
}

void ScaleTo(engine::Sprite& sprite, engine::Size size)
{
    // Width and height are scaled apart, so the shape may change: 40 by 80 brought to 80 by 80
    // gives factors of 2 and 1. A picture without a size is left alone, as it would mean dividing
    // by 0.
    const engine::Size natural = sprite.contentSize();
    if (natural.width > 0 && natural.height > 0)
        sprite.setScale(size.width / natural.width, size.height / natural.height);
}

} // namespace

CFormationWnd::~CFormationWnd()
{
    // A highlight may hang in the grid as a child, so it is taken out there before its reference
    // is dropped.
    for (auto& highlight : m_highlights) {
        if (highlight)
            highlight->removeFromParent();
        highlight = nullptr;
    }
    m_unplaced.clear();
    m_introduce.UnLoad();
}

bool CFormationWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    if (!m_introduce.LoadXmlFile("scp/introduce.xml"))
        return false;
    // One handler serves both responses, a changed formation and a new battle formation, since
    // either can alter the cells or the use button.
    const auto changed = [this](const IEvent& event) { OnFormationChanged(event); };
    if (!Listen(Response::NineGird, en_Src_Type_ID_Formation, changed)
        || !Listen(Response::SetBattleFormation, en_Src_Type_ID_Formation, changed)
        || !BindTabs(kTabs, [this](int tab) { OnTab(tab); }) || !BindClick(kUse, [this] { OnUse(); })
        || !BindClick(kClose, [this] { OnClose(); }))
        return false;
    auto* grid = Find<XViewBoxs>(kGrid);
    auto* list = Find<XViewBoxs>(kList);
    if (!grid || !list)
        return false;
    grid->ClickHandler = [this](XWindow*) { OnGridTap(); };
    list->ClickHandler = [this](XWindow*) { OnListTap(); };
    // A definition that lacks any grid or list cell fails here, before anything is drawn.
    for (int cell = 0; cell < kNineGirdCells; ++cell)
        if (!GridCell(cell))
            return false;
    for (int cell = 0; cell < kListCells; ++cell)
        if (!ListCell(cell))
            return false;
    for (int cell = 0; cell < kNineGirdCells; ++cell) {
        auto highlight = engine::Sprite::fromPicture(kCheckedCell);
        // Not a failure: the entry stays null, and the code that walks the highlights tests for
        // that.
        if (!highlight)
            continue;
        ScaleTo(*highlight, {kHighlightSize, kHighlightSize});
        // Anchored at its corner, because ShowHighlights gives it the position of the cell itself.
        highlight->setAnchor({0, 0});
        highlight->setVisible(false);
        m_highlights[cell] = highlight;
    }
    // The tabs stay hidden until FillTabs finds a formation for them. Their tags count from 1,
    // while m_tabFormations counts from 0.
    for (int tab = 1; tab <= kTabCount; ++tab)
        SetVisible({kTabs, tab}, false);
    ShowBattleFormation();
    return true;
}

engine::Sprite* CFormationWnd::Highlight(int cell) const
{
    // A highlight joins the grid when it is first needed, so before that this answers null even
    // though the sprite exists.
    if (cell < 0 || cell >= kNineGirdCells || !m_highlights[cell] || !m_highlights[cell]->parent())
        return nullptr;
    return m_highlights[cell].get();
}

INineGird* CFormationWnd::Current() const
{
    // Looked up afresh at each call, so no pointer to a formation is kept between events. Id 0
    // stands for none.
    auto* formations = LordPart<INineGirdPart>();
    return formations && m_formationId ? formations->GetNineGird(m_formationId) : nullptr;
}

XViewbox* CFormationWnd::GridCell(int cell) const
{
    return TryFind<XViewbox>({kGrid, cell});
}

XViewbox* CFormationWnd::ListCell(int cell) const
{
    return TryFind<XViewbox>({kList, cell});
}

bool CFormationWnd::IsOwnLordHero(int heroId) const
{
    // An empty cell carries 0 and therefore does not count as the lord's own hero.
    const IHero* hero = heroId ? FindHero(heroId) : nullptr;
    return hero && PropOf(hero, en_Creature_PropID_IsActorHero) == 1;
}

// Showing

void CFormationWnd::ShowBattleFormation()
{
    auto* formations = LordPart<INineGirdPart>();
    INineGird* battle = formations ? formations->GetBattleNineGird() : nullptr;
    if (!battle || !LordPart<IHeroPart>())
        return;
    // This sets m_formationId and FillTabs sets the ids of the tabs; the loop below compares the
    // two, so it has to come last.
    ShowFormation(*battle);
    FillTabs();
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (m_tabFormations[tab] == m_formationId)
            if (auto* menu = Find<XTapMenu>(kTabs)) {
                // A match at index 2 holds down the tab with tag 3.
                menu->SetHoldTapByTag(tab + 1);
                menu->SetTapIsDone(true);
            }
    }
}

void CFormationWnd::ShowFormation(INineGird& formation)
{
    // Set before the rest, because the drawing below reaches the formation through Current, which
    // reads this id.
    m_formationId = formation.GetPropNum(NineGirdProp::Id);
    ShowDescription(formation);
    DrawGridCells();
    BuildList();
    DrawListCells();
    ShowUseButton();
}

void CFormationWnd::ShowDescription(const INineGird& formation)
{
    const TiXmlElement* about = m_introduce.GetNodeByProp("formationid", formation.GetPropNum(NineGirdProp::Id));
    // An entry lacking any of the three texts leaves both labels as they are.
    if (!about || TextAttribute(about, "formationname").empty() || !about->Attribute("text")
        || !about->Attribute("addvalue"))
        return;
    const int level = formation.GetPropNum(NineGirdProp::Level);
    SetText(kName, GbkAttribute(about, "formationname") + Format("Lv%d ", level));
    // The bonus grows with the level: level 3 with an addvalue of 5 puts 15 into the text. The
    // product is taken in 64 bits, so it cannot overflow.
    SetText(kEffect, FillNumber(GbkAttribute(about, "text"), int64_t{level} * IntAttribute(about, "addvalue")));
}

void CFormationWnd::FillTabs()
{
    auto* formations = LordPart<INineGirdPart>();
    if (!formations)
        return;
    // Formations beyond the number of tabs get none, and tabs beyond the number of formations stay
    // hidden.
    const int count = std::min(formations->GetNineGirdNum(), kTabCount);
    for (int index = 0; index < count; ++index) {
        const INineGird* formation = formations->GetNineGirdByIndex(index);
        auto* tab = TryFind<XTapMenuItem>({kTabs, index + 1});
        if (!formation || !tab)
            continue;
        m_tabFormations[index] = formation->GetPropNum(NineGirdProp::Id);
        tab->setVisible(true);
        const std::string name(formation->GetPropStr(NineGirdProp::Name));
        tab->SetHoldWndLabel(name);
        tab->SetActiveWndLabel(name);
    }
}

void CFormationWnd::OnTab(int tab)
{
    if (tab < 1 || tab > kTabCount)
        return;
    const int id = m_tabFormations[tab - 1];
    auto* formations = LordPart<INineGirdPart>();
    INineGird* chosen = formations && id ? formations->GetNineGird(id) : nullptr;
    // A tab without a formation, or the one already on show, changes nothing, so a hero chosen
    // before stays chosen.
    if (id == m_formationId || !chosen)
        return;
    // The choice belongs to the formation being left. If it were kept, the next tap could send
    // that hero's move under the new formation's id.
    CancelHighlights();
    m_selected = 0;
    ShowFormation(*chosen);
}

void CFormationWnd::DrawGridCells()
{
    const INineGird* formation = Current();
    if (!formation)
        return;
    for (int cell = 0; cell < kNineGirdCells; ++cell) {
        XViewbox* box = GridCell(cell);
        if (!box)
            return;
        // The formation numbers its positions in its own way. Keeping the position with the cell
        // lets a tap send it without another lookup.
        const int position = formation->GetGirdIdByTag(cell);
        // The hero is reset to 0 first and filled in below once he has been found.
        m_grid[cell] = {position, 0};
        switch (formation->GetGirdState(position)) {
        case GirdState::Closed:
            box->SetBackGroundBitmap(engine::Sprite::fromPicture(kClosedCell));
            break;
        case GirdState::Locked:
            if (auto lock = engine::Sprite::fromPicture(kLockedCell)) {
                if (auto behind = engine::Sprite::fromPicture(kCellBox)) {
                    // The box picture goes in as a child below the lock, so that the two serve as
                    // a single background.
                    behind->setPosition(lock->contentSize().center());
                    lock->addChild(behind, -1);
                }
                box->SetBackGroundBitmap(lock);
                lock->setAnchor({0, 0});
                // Centres the lock in the cell: one 50 wide in a cell 80 wide starts at x 15.
                lock->setPosition({(box->contentSize().width - lock->contentSize().width) / 2,
                                   (box->contentSize().height - lock->contentSize().height) / 2});
            }
            break;
        default:
            box->SetBackGroundBitmap(engine::Sprite::fromPicture(kCellBox));
            break;
        }
        const int heroId = formation->GetHeroByPos(position);
        const int name = kFirstGridName + cell;
        if (heroId <= 0) {
            box->SetContextPic(nullptr);
            SetVisible(name, false);
            continue;
        }
        const IHero* hero = FindHero(heroId);
        if (!hero || hero->GetName().empty() || !TryFind(name))
            return;
        m_grid[cell].heroId = heroId;
        box->SetContextPic(HeadOf(hero).get());
        SetText(name, hero->GetName(), QualityColor(PropOf(hero, en_Creature_PropID_QualityID)));
        SetVisible(name, true);
    }
}

void CFormationWnd::BuildList()
{
    // Starting from nothing puts the heroes in the order of the recruits; UpdateList alone would
    // keep the old order.
    m_unplaced.clear();
    UpdateList();
}

void CFormationWnd::UpdateList()
{
    const INineGird* formation = Current();
    auto* heroes = LordPart<IHeroPart>();
    if (!formation || !heroes)
        return;
    // Heroes now in the formation drop out, the others keep their order, and those not yet listed
    // join at the end. With 11, 12, 13 listed, placing 12 and taking 14 out of the formation gives
    // 11, 13, 14.
    std::erase_if(m_unplaced, [formation](int id) { return formation->IsInNineGird(id); });
    const int count = heroes->GetRecruitHeroNum(RecruitKind::All);
    for (int index = 0; index < count; ++index) {
        const IHero* hero = heroes->GetRecruitHeroByIndex(index, RecruitKind::All);
        const int id = PropOf(hero, en_Creature_PropID_HeroDBID);
        if (hero && id && !formation->IsInNineGird(id) && std::ranges::find(m_unplaced, id) == m_unplaced.end())
            m_unplaced.push_back(id);
    }
}

void CFormationWnd::DrawListCells()
{
    auto* list = Find<XViewBoxs>(kList);
    if (!list)
        return;
    list->shut();
    for (int cell = 0; cell < kListCells; ++cell) {
        // All cells are emptied first, since the heroes may fill fewer of them than before.
        m_listHeroes[cell] = 0;
        if (XViewbox* box = ListCell(cell)) {
            box->SetContextPic(nullptr);
            box->SetSelectedPic(nullptr);
        }
        SetVisible(kFirstListName + cell, false);
    }
    int cell = 0;
    for (const int id : m_unplaced) {
        // Heroes past the last cell are not drawn, but they stay in m_unplaced and move up when a
        // place comes free.
        if (cell >= kListCells)
            break;
        const IHero* hero = FindHero(id);
        auto head = HeadOf(hero);
        XViewbox* box = ListCell(cell);
        // A hero without a head picture takes no cell, so with 11, 12, 13 and no picture for 12,
        // cell 1 holds 13. Taps therefore go by m_listHeroes and not by the index in m_unplaced.
        // An unknown hero has no head either, so the hero is not null below.
        if (!head || !box)
            continue;
        m_listHeroes[cell] = id;
        box->SetContextPic(head.get());
        SetText(kFirstListName + cell, hero->GetName(), QualityColor(PropOf(hero, en_Creature_PropID_QualityID)));
        SetVisible(kFirstListName + cell, true);
        if (auto checked = engine::Sprite::fromPicture(kCheckedCell)) {
            ScaleTo(*checked, box->contentSize());
            box->SetSelectedPic(checked.get());
        }
        ++cell;
    }
}

void CFormationWnd::ShowUseButton()
{
    auto* formations = LordPart<INineGirdPart>();
    const INineGird* battle = formations ? formations->GetBattleNineGird() : nullptr;
    // Hidden for the formation already used in battle, where there is nothing to change.
    SetVisible(kUse, Current() && Current() != battle);
}

void CFormationWnd::OnUse()
{
    auto* formations = LordPart<INineGirdPart>();
    const INineGird* current = Current();
    if (current && formations && current != formations->GetBattleNineGird())
        SendCommand(Command::SetBattleFormation, int32_t{m_formationId});
}

void CFormationWnd::OnFormationChanged(const IEvent& event)
{
    const INineGird* formation = event.GetSrcPointer().As<INineGird>();
    // Events of formations that are not on show are passed over; ShowFormation draws those afresh
    // when their tab is chosen.
    if (!formation || formation != Current() || !LordPart<IHeroPart>())
        return;
    DrawGridCells();
    // Not BuildList, so the heroes left in the list keep their order under the player's finger.
    UpdateList();
    DrawListCells();
    ShowUseButton();
}

// Choosing and moving

CFormationWnd::Camp CFormationWnd::CampOf(int heroId) const
{
    const INineGird* formation = Current();
    // The formation is asked first because m_unplaced is brought up to date only when an event or
    // a tab change redraws it; a hero found in both counts as placed.
    if (formation && heroId && formation->IsInNineGird(heroId))
        return kInFormation;
    if (heroId && std::ranges::find(m_unplaced, heroId) != m_unplaced.end())
        return kInList;
    return kNowhere;
}

void CFormationWnd::ShowHighlights(int heroId)
{
    CancelHighlights();
    const INineGird* formation = Current();
    auto* grid = Find<XViewBoxs>(kGrid);
    if (!formation || !grid)
        return;
    const bool fromList = CampOf(heroId) == kInList;
    for (int cell = 0; cell < kNineGirdCells; ++cell) {
        const auto& [position, standing] = m_grid[cell];
        const XViewbox* box = GridCell(cell);
        engine::Sprite* highlight = m_highlights[cell].get();
        // Marks the cells that can take the hero: open ones, other than the one he stands in
        // himself.
        if (!box || !highlight || formation->GetGirdState(position) != GirdState::Open || standing == heroId)
            continue;
        // A hero from the list may not push out the lord's own hero. OnGridTap keeps the same rule
        // when it sends the move, so the two have to change together.
        if (fromList && IsOwnLordHero(standing))
            continue;
        if (!highlight->parent())
            grid->addChild(highlight, kHighlightZ, kHighlightTag + cell);
        highlight->setPosition(box->position());
        highlight->setVisible(true);
        // One blink takes 0.6 seconds and repeats until CancelHighlights stops it by this tag.
        highlight->runAction(engine::repeatForever(engine::sequence(
                                 {engine::fadeTo(kBlinkSeconds, 255), engine::fadeTo(kBlinkSeconds, 0)})),
                             kHighlightTag);
    }
}

void CFormationWnd::CancelHighlights()
{
    for (const auto& highlight : m_highlights) {
        if (!highlight)
            continue;
        // Hiding alone would leave the blink running, and the next ShowHighlights would add a
        // second one to it.
        highlight->stopActionByTag(kHighlightTag);
        highlight->setVisible(false);
    }
}

void CFormationWnd::ClearListSelection()
{
    if (auto* list = Find<XViewBoxs>(kList))
        list->shut();
}

void CFormationWnd::SendMove(int heroId, int position) const
{
    // A position of -1 takes the hero out of the formation, as OnListTap uses it. Hero 0, meaning
    // nobody, is not sent.
    if (heroId && Lord())
        SendCommand(Command::OptionFormation, int32_t{m_formationId}, int32_t{heroId}, int32_t{position});
}

void CFormationWnd::OnGridTap()
{
    auto* grid = Find<XViewBoxs>(kGrid);
    const XViewbox* tapped = grid ? grid->GetSelected() : nullptr;
    const INineGird* formation = Current();
    // Without a valid cell the whole choice is dropped, along with the highlights and the mark in
    // the list.
    if (!tapped || !formation || tapped->tag() < 0 || tapped->tag() >= kNineGirdCells) {
        m_selected = 0;
        CancelHighlights();
        ClearListSelection();
        return;
    }
    const auto [position, standing] = m_grid[tapped->tag()];
    const bool justChosen = m_selected == 0;
    // The first tap takes whoever stands in the cell. In an empty cell that is 0, and the method
    // ends at the test for nobody below.
    if (justChosen)
        m_selected = standing;
    grid->shut();
    if (m_selected == 0)
        return ClearListSelection();
    // Choosing a hero, or tapping the chosen one again, just shows where he can go; no move is
    // sent.
    if (m_selected == standing || justChosen) {
        ShowHighlights(m_selected);
        return ClearListSelection();
    }
    switch (CampOf(m_selected)) {
    case kInFormation:
        CancelHighlights();
        SendMove(m_selected, position);
        m_selected = 0;
        break;
    case kInList:
        // The same conditions by which ShowHighlights marks cells for a hero from the list. A tap
        // on any other cell sends nothing but still ends the choice.
        if (!IsOwnLordHero(standing) && formation->GetGirdState(position) == GirdState::Open)
            SendMove(m_selected, position);
        m_selected = 0;
        CancelHighlights();
        break;
    case kNowhere:
        break;
    }
    ClearListSelection();
}

void CFormationWnd::OnListTap()
{
    auto* list = Find<XViewBoxs>(kList);
    const XViewbox* tapped = list ? list->GetSelected() : nullptr;
    if (!tapped || tapped->tag() < 0 || tapped->tag() >= kListCells) {
        m_selected = 0;
        CancelHighlights();
        return;
    }
    const int chosen = m_listHeroes[tapped->tag()];
    if (chosen == 0 && (m_selected == 0 || CampOf(m_selected) == kInList)) {
        // An empty cell chooses nobody.
        m_selected = 0;
        CancelHighlights();
        return ClearListSelection();
    }
    // With nobody chosen, or a hero of the list, the tap simply moves the choice to the tapped
    // hero. From here on the chosen hero stands in the formation or in neither place.
    if (m_selected == 0 || CampOf(m_selected) == kInList) {
        m_selected = chosen;
        return ShowHighlights(chosen);
    }
    if (CampOf(m_selected) != kInFormation)
        return;
    CancelHighlights();
    if (IsOwnLordHero(m_selected)) {
        // The lord's own hero never leaves the formation.
        m_selected = 0;
        return ClearListSelection();
    }
    const INineGird* formation = Current();
    // Read before the hero is sent out, since this is the place that the tapped hero takes over.
    const int position = formation ? formation->GetHeroPos(m_selected) : -1;
    // The place is emptied before it is filled. If hero 11 stands at position 4 and 12 is tapped,
    // the commands are 11 to -1 and then 12 to 4; a tap on an empty cell sends the first alone.
    SendMove(m_selected, -1);
    if (chosen)
        SendMove(chosen, position);
    m_selected = 0;
}

void CFormationWnd::OnClose()
{
    // The bar is hidden only if the expedition map is there too; otherwise it stays as it is.
    if (XWindow* bar = FindWnd(WndId::ActorAttr); bar && FindWnd(WndId::ExpeditionMap))
        bar->setVisible(false);
    DoExit();
}
