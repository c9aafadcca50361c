/*
 * Shows another actor's heroes: body picture, properties, skill in use and equipment, for looking
 * at only. A look-at response brings an actor id, from which OnLookAt fills m_slots with a hero id
 * and an equipment container id per tab and selects the first. Tapping a tab changes m_selected
 * and redraws from that slot. The window is bound to the equipment containers, so OnEvent can
 * redraw the cells when the shown hero's gear changes. Equipment is redrawn by ClearEquipment and
 * then ShowEquipment, in that order, because the second adds glows and the first removes them.
 */
#include "windows/hero/OtherActorAttrWnd.h"

#include "IHeroPart.h"
#include "ISkillPart.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/HeroLook.h"
#include "world/Lord.h"

namespace {

constexpr int kBodyHolder = 1;
constexpr int kSkillCell = 0;

/// The hero's equipment container, or 0.
uint32_t EquipmentOf(const IHero& hero)
{
    const IContainer* container = PartContainer(&hero, PartId::Equipment);
    return container ? container->GetID() : 0;
}

} // namespace

COtherActorAttrWnd::~COtherActorAttrWnd()
{
    BindContainers(false);
}

// Besides building the window, this checks what later methods rely on: ShowSkill takes the first
// skill cell without a test, and ShowEquipment uses a cell for each equipment place. A definition
// that lacks them is refused here.
bool COtherActorAttrWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent)
        return false;
    LoadEquipGlowFrames();
    const bool built = Build(builder, parent, definition) && CoverScreen(kShade)
                       && m_introduce.LoadXmlFile("scp/introduce.xml") && BindClick(kClose, [this] { RemoveWindow(); })
                       && Find<XProgressbar>(kExp) && BindTabs(kHeroList, [this](int tab) { OnHeroTab(tab); })
                       && Listen(Response::LookAtActorInfo, en_Src_Type_ID_Actor,
                                 [this](const IEvent& event) { OnLookAt(event.GetContext()); })
                       && Find({kProps, HeroPropLabel::SkillName}) && Find({kProps, HeroPropLabel::SkillText})
                       && Find<XViewBoxs>({kProps, kSkills})
                       && BindCells(kEquipment, [this](int cell) { OnEquipmentCell(cell); });
    if (!built)
        return false;
    for (int child = HeroPropLabel::First; child <= HeroPropLabel::Last; ++child)
        if (!Find({kProps, child}))
            return false;
    for (int slot = 0; slot < kHeroSlots; ++slot)
        if (!Find<XTapMenuItem>({kHeroList, kFirstHeroTab + slot}))
            return false;
    const XViewBoxs* cells = Find<XViewBoxs>(kEquipment);
    if (!cells || cells->GetViewBoxNum() < kEquipmentPlaces)
        return false;
    if (XViewBoxs* skills = Find<XViewBoxs>({kProps, kSkills})) {
        skills->SetWndTraits(WndTraits::Enabled, false);
        if (skills->GetViewBoxNum() < 1)
            return false;
    }
    m_selected = 0;
    return true;
}

void COtherActorAttrWnd::onEnter()
{
    XMainWnd::onEnter();
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

int COtherActorAttrWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event != ContainerEvent::SlotChanged)
        return 0;
    const uint32_t container = static_cast<uint32_t>(arg.Second());
    // A slot without equipment holds id 0, so an event with container 0 would match it without the
    // first test. Other heroes' containers need no redraw now, as choosing their tab reads them
    // afresh.
    if (container != 0 && container == m_slots[static_cast<size_t>(m_selected)].equipment) {
        ClearEquipment();
        ShowEquipment();
    }
    return 1;
}

// Gives 0 for a slot out of range as well as for an empty one.
int COtherActorAttrWnd::GetHeroId(int slot) const
{
    return slot >= 0 && slot < kHeroSlots ? m_slots[static_cast<size_t>(slot)].heroId : 0;
}

// A payload without an actor id leaves the display as it is. The old containers must be unbound
// before m_slots is emptied, since BindContainers finds them through it; the other way round they
// would stay bound to this window.
void COtherActorAttrWnd::OnLookAt(Bytes payload)
{
    const auto actorId = Decode<int32_t>(payload);
    if (!actorId)
        return;
    BindContainers(false);
    m_actorId = *actorId;
    m_slots = {};
    auto* list = Find<XTapMenu>(kHeroList);
    // Tabs are hidden first and shown again one by one as heroes fill them, so going from an actor
    // with four heroes to one with two leaves no old names behind.
    for (int slot = 0; slot < kHeroSlots; ++slot)
        SetVisible({kHeroList, kFirstHeroTab + slot}, false);

    IActor* lord = g_GlobalClient.GetActor(m_actorId);
    const std::vector<IHero*> heroes = HeroesOf(lord);
    // Heroes beyond the number of tabs are left out, which keeps i within m_slots.
    const int count = std::min(static_cast<int>(heroes.size()), kHeroSlots);
    for (int i = 0; i < count; ++i) {
        const IHero* hero = heroes[static_cast<size_t>(i)];
        SHeroSlot& slot = m_slots[static_cast<size_t>(i)];
        slot.heroId = hero->GetHeroDBID();
        slot.equipment = EquipmentOf(*hero);
        auto* button = TryFind<XTapMenuItem>({kHeroList, kFirstHeroTab + i});
        if (!button)
            continue;
        // The actor's own hero is captioned 主角 in place of the name.
        const std::string name =
            PropOf(hero, en_Creature_PropID_IsActorHero) != 0 ? std::string("主角"_gbk) : std::string(hero->GetName());
        button->SetHoldWndLabel(name);
        button->SetActiveWndLabel(name);
        button->setVisible(true);
    }
    BindContainers(true);

    m_selected = 0;
    if (list)
        list->SetHoldTapByTag(kFirstHeroTab);
    const int vip = PropOf(lord, en_Creature_PropID_VipLevel);
    // Level 0 hides the label; level 3 shows VIP3.
    SetVisible(kVip, vip >= 1);
    if (vip >= 1)
        SetText(kVip, Format("VIP%d", vip));
    // ShowSelectedHero returns early when the first slot has no hero, so the cells are cleared
    // here or the previous actor's equipment would stay on view.
    ClearEquipment();
    ShowSelectedHero();
}

void COtherActorAttrWnd::OnHeroTab(int tab)
{
    // Refusing other tags keeps m_selected a valid index into m_slots, which the drawing methods
    // use without checking.
    if (tab < kFirstHeroTab || tab >= kFirstHeroTab + kHeroSlots)
        return;
    m_selected = tab - kFirstHeroTab;
    ClearEquipment();
    ShowSelectedHero();
}

// Works on whatever m_slots holds at the time, so call it with false before the slots change and
// with true after. Empty slots and containers that are gone are skipped.
void COtherActorAttrWnd::BindContainers(bool bind) const
{
    for (const SHeroSlot& slot : m_slots) {
        IContainer* container = slot.equipment ? FindContainer(slot.equipment) : nullptr;
        if (!container)
            continue;
        if (bind)
            container->BindWnd(WndId::OtherActorAttr);
        else
            container->UnBindWnd(WndId::OtherActorAttr);
    }
}

void COtherActorAttrWnd::ShowSelectedHero()
{
    const int heroId = m_slots[static_cast<size_t>(m_selected)].heroId;
    // A hero id of 0 marks an empty slot.
    const IHero* hero = heroId > 0 ? FindHero(heroId) : nullptr;
    if (!hero)
        return;
    SetVisible({kHeroList, kFirstHeroTab + m_selected}, true);

    if (XWindow* holder = Find({kBody, kBodyHolder})) {
        if (auto body = g_GlobalClient.GetHeroFullBodySprite(PropOf(hero, en_Creature_PropID_BodyFullPicID))) {
            holder->SetBackGroundBitmap(body);
            body->setPosition({0, 0});
        }
    }
    SetText(kName, hero->GetName(), HeroNameColor(*hero));
    const bool lordHero = PropOf(hero, en_Creature_PropID_IsActorHero) != 0;
    const IActor* lord = g_GlobalClient.GetActor(m_actorId);
    // The official title belongs to the actor, so it is read from there and shown for the actor's
    // own hero; other heroes get title 0.
    SetText(kTitle, OfficialTitleText(lordHero ? PropOf(lord, en_Creature_PropID_OfficialTitleID) : 0));
    if (auto* exp = Find<XProgressbar>(kExp)) {
        exp->SetMaxValue(static_cast<float>(PropOf(hero, en_Creature_PropID_ExpMax)));
        exp->SetCurValue(static_cast<float>(PropOf(hero, en_Creature_PropID_Exp)));
    }
    SetNumber(kBattleValue, PropOf(hero, en_Creature_PropID_BattleValue));
    SetNumber(kLevel, PropOf(hero, en_Creature_PropID_Level));
    ShowTrainingState(*this, kTraining, *hero);
    SetText(kOccupation, OccupationText(PropOf(hero, en_Creature_PropID_OccupationID)));
    if (auto* page = Find<XPanel>(kProps))
        ShowHeroProperties(*page, *hero);
    ShowSkill(*hero);
    ShowEquipment();
}

// The skill is shown whole or not at all: picture, name and text must all be present before the
// first label is written.
void COtherActorAttrWnd::ShowSkill(const IHero& hero)
{
    const auto* skills = PartOf<ISkillPart>(&hero);
    if (!skills || skills->GetActiveSkillNum() < 1)
        return;
    const TiXmlElement* about = FindSkillIntro(m_introduce, skills->GetUsingSkillID());
    const int icon = IntAttribute(about, "ico");
    const std::string name = GbkAttribute(about, "skillname");
    const std::string text = GbkAttribute(about, "text");
    auto picture = icon ? g_GlobalClient.GetSprite(icon) : nullptr;
    auto* group = Find<XViewBoxs>({kProps, kSkills});
    if (!picture || name.empty() || text.empty() || !group)
        return;
    SetText({kProps, HeroPropLabel::SkillName}, name);
    SetText({kProps, HeroPropLabel::SkillText}, text);
    // There is no bounds test because Create refuses a group without cells.
    XViewbox* cell = group->GetViewBoxsArray()[kSkillCell].get();
    cell->SetCoverPic(picture.get());
    cell->SetWndTraits(WndTraits::Enabled, false);
    group->SetSelected(cell);
}

// Null when the grid is missing or has too few cells. The place must not be negative, as only the
// upper bound is tested.
XViewbox* COtherActorAttrWnd::EquipmentCell(int place) const
{
    const auto* cells = Find<XViewBoxs>(kEquipment);
    return cells && place < cells->GetViewBoxNum() ? cells->GetViewBoxsArray()[static_cast<size_t>(place)].get()
                                                   : nullptr;
}

void COtherActorAttrWnd::ShowEquipment()
{
    const auto* cells = Find<XViewBoxs>(kEquipment);
    IContainer* container = FindContainer(m_slots[static_cast<size_t>(m_selected)].equipment);
    if (!cells || !container)
        return;
    for (int place = 0; place < kEquipmentPlaces; ++place) {
        XViewbox* cell = EquipmentCell(place);
        const IContainerGoods* goods = container->GetGoods(place);
        // Set to 0 before the goods are looked at, so a place that turns out empty, or whose
        // picture is missing, does not answer a tap.
        m_shownGoods[static_cast<size_t>(place)] = 0;
        if (!goods || !FindThing<IEquipment>(goods->GetUID())) {
            cell->SetContextPic(nullptr);
            cell->SetCoverPic(nullptr);
            continue;
        }
        // A missing picture ends the filling: the rest stays as it was.
        if (!ShowGoodsInCell(*cell, *goods))
            return;
        m_shownGoods[static_cast<size_t>(place)] = goods->GetUID();
        // The flag keeps a second glow from being laid over the first when the same cell is filled
        // again.
        if (!m_glowing[static_cast<size_t>(place)]
            && AddEquipGlow(*this, *cells, *cell, goods->GetPropNum(GoodsProp::Quality)))
            m_glowing[static_cast<size_t>(place)] = true;
    }
}

void COtherActorAttrWnd::ClearEquipment()
{
    auto* cells = Find<XViewBoxs>(kEquipment);
    if (!cells)
        return;
    cells->shut();
    for (const auto& cell : cells->GetViewBoxsArray()) {
        cell->SetSelectedPic(nullptr);
        cell->SetContextPic(nullptr);
        cell->SetCoverPic(nullptr);
        RemoveEquipGlows(*this, *cell);
    }
    // The flags are reset along with the glows. If m_glowing stayed true, the next hero's
    // equipment in that cell would get no glow.
    m_shownGoods = {};
    m_glowing = {};
}

// The tapped cell is matched by tag and its position then gives the place in m_shownGoods. The
// loop stops at the shorter of the two, since the grid may have more cells than there are
// equipment places. A tap on a place that holds 0 opens nothing.
void COtherActorAttrWnd::OnEquipmentCell(int cell)
{
    const auto* cells = Find<XViewBoxs>(kEquipment);
    if (!cells)
        return;
    const auto& all = cells->GetViewBoxsArray();
    for (size_t place = 0; place < all.size() && place < m_shownGoods.size(); ++place) {
        if (all[place]->tag() != cell || !m_shownGoods[place])
            continue;
        XWindow* card = OpenWnd(WndId::EquipmentPropToolTip);
        if (!card)
            return;
        const SEquipmentPropToolTipContext context{m_slots[static_cast<size_t>(m_selected)].heroId, m_shownGoods[place],
                                                   CEquipmentPropToolTipWnd::kUnload};
        card->OnEvent(CEquipmentPropToolTipWnd::kShowReadOnly, WndArg::OfObject(context));
        return;
    }
}
