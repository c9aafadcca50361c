/*
 * Lets a player browse a hero's magic weapons, pick one, and equip or upgrade it. Choosing a hero
 * tab drops the selection, redraws the carousel's soul pictures and looks for a default weapon;
 * choosing a box sets m_selected, from which the name, properties and action button are filled in.
 * m_mode decides whether that button opens the equip window or tells the upgrade window to start.
 * Upgrade answers and container changes come in through OnEvent, the latter because creation binds
 * this window to the bags and the heroes' weapon containers. The destructor takes those bindings
 * back.
 */
#include "windows/hero/MagicWeaponWnd.h"
#include "windows/hero/MagicWeaponRecords.h"
#include "windows/hero/MagicWeaponShared.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "IHeroPart.h"
#include "IThingClass.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "protocol/Compose.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/HeroLook.h"
#include "wndevents/MagicWeapon.h"
#include "world/Lord.h"

#include <algorithm>

using magicweapon::kSoulFadeSeconds;

namespace {

constexpr const char* kTable = "scp/magicweapon.xml";

/// An empty slot shows the first soul of its kind, in black: slot n × 100 + this.
constexpr int kEmptySoulBase = 1521;
// Slot 1 gives 1621 and slot 4 gives 1921. The result is a goods id to look up in the table, not a
// picture number.
constexpr int kEmptySoulStep = 100;

// A swipe must go further than this sideways; one of exactly 100 turns nothing.
constexpr float kSwipe = 100;
constexpr float kNameWidth = 30;

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kBlack{0, 0, 0};

/// The level numerals of the name label.
constexpr const char* chTurnLevel[] = {"一", "二", "三", "四", "五"};

// Gives 0 when the lord has no such bag, and the loops over the two bag ids skip a 0.
uint32_t BagId(unsigned part)
{
    const IContainer* bag = LordContainer(part);
    return bag ? bag->GetID() : 0;
}

IContainer* WeaponsOf(const IHero* hero)
{
    return PartContainer(hero, PartId::MagicWeapon);
}

/// The soul picture of a goods id, from the table; 0 when it has none.
int SoulPicture(int goodsId)
{
    return IntAttribute(XmlTable(kTable).GetNodeByProp("id", goodsId), "src");
}

void SendCompose(ComposeMsg::Id subId, Uid weapon)
{
    SendToScene(MainId::Compose, subId, SMagicWeaponRequest{ComposeKind::MagicWeapon, weapon});
}

/// The floating message of each answer to an upgrade; other codes show nothing.
constexpr std::pair<uint16_t, int> kResultMessages[] = {
    {MagicWeaponCode::Done, FloatMsgId::WeaponUpgraded},
    {MagicWeaponCode::NotEnoughSilver, FloatMsgId::NotEnoughSilver},
    {MagicWeaponCode::NotEnoughGold, FloatMsgId::NotEnoughGold},
    {MagicWeaponCode::AtTopLevel, FloatMsgId::WeaponAtTopLevel},
    {MagicWeaponCode::BagFull, FloatMsgId::BagFull},
    {MagicWeaponCode::Upgraded, FloatMsgId::WeaponUpgraded},
    {MagicWeaponCode::NotEnoughMaterial, FloatMsgId::NotEnoughMaterials},
};

} // namespace

bool magicweapon::IsMagicWeapon(const IContainerGoods& goods)
{
    const IGoods* thing = goods.GetGoods();
    const IThingClass* kind = thing ? thing->GetThingClass() : nullptr;
    return kind && kind->IsMagicWeapon();
}

CMagicWeaponWnd::CMagicWeaponWnd() : m_slider(*this) {}

// Containers are looked up again by id rather than kept as pointers, so one that is gone by now is
// skipped. The weapon containers come from the list made at creation, since the heroes in service
// may have changed in the meantime.
CMagicWeaponWnd::~CMagicWeaponWnd()
{
    for (const uint32_t id : {m_bagId, m_vipBagId})
        if (IContainer* container = id ? FindContainer(id) : nullptr)
            container->UnBindWnd(WndId::MagicWeapon);
    for (const uint32_t id : m_boundWeapons)
        if (IContainer* container = FindContainer(id))
            container->UnBindWnd(WndId::MagicWeapon);
}

// Stops with false at the first required control that is missing. The upgrade-mode button is
// optional and is bound when the definition has it.
bool CMagicWeaponWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClick(kClose, [this] { OnClose(); })
        || !BindTabs(kTabs, [this](int tab) { OnClickHeroTagMenu(tab); })
        || !BindClick(kPrevious, [this] { PagePreMagicBox(1); }) || !BindClick(kNext, [this] { PageNextMagicBox(1); })
        || !BindClick(kAction, [this] { OnEquip(true); }) || !Find(kBoxArea) || !Find(kCarousel))
        return false;
    if (TryFind(kUpgradeMode))
        BindClick(kUpgradeMode, [this] { OnClickRefine(); });
    if (!XmlTable(kTable).GetRootNode())
        return false;
    for (int tag = 1; tag <= kKinds; ++tag) {
        XWindow* slot = Find({kCarousel, tag});
        if (!slot || !Find({kCarousel, tag, kSoul}))
            return false;
        slot->setAnchor({0.5f, 0.5f});
    }

    BindContainers();
    InitMagicVector();
    ShowHeroNameBtn();
    const XTapMenuItem* held = Find<XTapMenu>(kTabs) ? Find<XTapMenu>(kTabs)->GetHoldTap() : nullptr;
    // Tab tags count from 1 and hero indexes from 0, so a held tab 3 shows hero 2. With no tab
    // held, hero 0 is shown.
    ShowSoulRefine(held ? held->tag() - 1 : 0);
    SetPageButtons();
    PlaceDots();
    InitContainerPos();
    ShowDefaultSoul();
    return true;
}

// Goes through the whole recruit list, not just the eight heroes that can have a tab, and notes
// the id of each weapon container it binds so that the destructor can undo it.
void CMagicWeaponWnd::BindContainers()
{
    m_bagId = BagId(PartId::Packet);
    m_vipBagId = BagId(PartId::VipPacket);
    for (const uint32_t id : {m_bagId, m_vipBagId})
        if (IContainer* container = id ? FindContainer(id) : nullptr)
            container->BindWnd(WndId::MagicWeapon);
    auto* heroes = LordPart<IHeroPart>();
    const int count = heroes ? heroes->GetRecruitHeroNum(RecruitKind::All) : 0;
    for (int index = 0; index < count; ++index) {
        if (IContainer* weapons = WeaponsOf(heroes->GetRecruitHeroByIndex(index, RecruitKind::All))) {
            weapons->BindWnd(WndId::MagicWeapon);
            m_boundWeapons.push_back(weapons->GetID());
        }
    }
}

// Returns 0 when a ShowWeapon argument can't be read, and passes on the result of OnUpgradeResult.
// Events it does not know return 1, the same as handled ones.
int CMagicWeaponWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case MagicWeaponEvent::UpgradeResult:
        return OnUpgradeResult(arg.Payload());
    case MagicWeaponEvent::UpgradeClosed:
        BackToEquipMode();
        break;
    case MagicWeaponEvent::ShowWeapon:
        if (const Uid* uid = arg.Object<Uid>())
            OnShowWeapon(*uid);
        else if (const auto payload = Decode<Uid>(arg.Payload()))
            OnShowWeapon(*payload);
        else
            return 0;
        break;
    case ContainerEvent::SlotChanged:
        OnContainerChanged(static_cast<uint32_t>(arg.Second()));
        break;
    default:
        break;
    }
    return 1;
}

// Heroes

IHero* CMagicWeaponWnd::CurrentHero() const
{
    // The hero is found by id at each call, so no pointer is held across a change in the hero
    // list.
    return m_heroId != kNoHero ? FindHero(m_heroId) : nullptr;
}

IContainer* CMagicWeaponWnd::HeroWeapons() const
{
    return WeaponsOf(CurrentHero());
}

// Tabs past the last hero are hidden: with three heroes, tabs 1 to 3 get names and 4 to 8
// disappear. A tab that the definition lacks is passed over.
void CMagicWeaponWnd::ShowHeroNameBtn()
{
    auto* heroes = LordPart<IHeroPart>();
    const int count = heroes ? std::min(kHeroTabs, heroes->GetRecruitHeroNum(RecruitKind::All)) : 0;
    for (int tab = 1; tab <= kHeroTabs; ++tab) {
        auto* item = TryFind<XTapMenuItem>({kTabs, tab});
        const IHero* hero = tab <= count ? heroes->GetRecruitHeroByIndex(tab - 1, RecruitKind::All) : nullptr;
        if (!item)
            continue;
        item->setVisible(hero != nullptr);
        if (!hero)
            continue;
        const std::string name = HeroTabName(*hero);
        item->SetHoldWndLabel(name);
        item->SetActiveWndLabel(name);
    }
}

void CMagicWeaponWnd::OnClickHeroTagMenu(int tab)
{
    ShowSoulRefine(tab - 1);
}

// Holds the tab and then shows the hero itself, the same step a tap reaches through
// OnClickHeroTagMenu.
void CMagicWeaponWnd::OnSelectHoldTagMenu(int heroIndex)
{
    if (auto* tabs = Find<XTapMenu>(kTabs))
        tabs->SetHoldTapByTag(heroIndex + 1);
    ShowSoulRefine(heroIndex);
}

// In upgrade mode the upgrade window is told to let go of its weapon, which belonged to the
// previous choice. m_heroId must be set before the redraw, because HeroWeapons finds its container
// through it; an index without a hero gives kNoHero. ResetSoulInfo blanks the labels and
// ShowDefaultSoul may fill them again, so swapping the two would wipe the default weapon's text.
void CMagicWeaponWnd::ShowSoulRefine(int heroIndex)
{
    m_selected = kNoUid;
    m_lastUpgraded = kNoUid;
    if (m_mode == kUpgradeModeOn)
        TellUpgradeWindow(kNoUid);
    const auto* heroes = LordPart<IHeroPart>();
    const IHero* hero = heroes && heroIndex >= 0 ? heroes->GetRecruitHeroByIndex(heroIndex, RecruitKind::All) : nullptr;
    m_heroId = hero ? hero->GetHeroDBID() : kNoHero;
    DealWithEquip();
    SetPageButtons();
    ResetSoulInfo();
    ShowDefaultSoul();
    FadeBackSouls(kSoulFadeSeconds);
}

// Choosing

std::string CMagicWeaponWnd::LevelNumeral(int level)
{
    // Level 3 gives 三. Levels 0 and 6 lie outside the five numerals and come out as the digits 0
    // and 6.
    if (level >= 1 && level <= std::ssize(chTurnLevel))
        return ToGbk(chTurnLevel[level - 1]);
    return Format("%d", level);
}

void CMagicWeaponWnd::OnClickPacket()
{
    const XViewBoxs* grid = PageGrid(m_page);
    const XViewbox* box = grid ? grid->GetSelected() : nullptr;
    if (box && box->tag() >= 0)
        UpdateViewState(box->tag());
}

// The index is a position in m_shown, counted across the pages. The selection is cleared first and
// set again only if the index is in range and the goods can still be found, so a weapon that has
// just disappeared leaves nothing selected.
void CMagicWeaponWnd::UpdateViewState(int index)
{
    m_selected = kNoUid;
    if (index >= 0 && index < std::ssize(m_shown) && FindGoods(m_shown[static_cast<size_t>(index)]))
        m_selected = m_shown[static_cast<size_t>(index)];
    if (m_mode == kUpgradeModeOn) {
        SetActionButton("升级");
        OnClickRefine();
    } else {
        SetActionButton(nullptr);
    }
    ShowArmsInfoInSoul(m_selected);
}

// One button serves both modes, so its click is bound anew along with its caption. Set m_mode and
// m_selected before calling, as both are read here. A null caption means the usual one: 升级 in
// upgrade mode, otherwise 卸下 for a weapon the hero wears and 装备 for one he does not. m_equipped is
// refreshed in equip mode alone.
void CMagicWeaponWnd::SetActionButton(const char* caption)
{
    if (m_mode == kUpgradeModeOn) {
        SetText(kAction, ToGbk(caption ? caption : "升级"));
        BindClick(kAction, [] { NotifyWnd(WndId::MagicWeaponUpgrade, MagicWeaponUpgradeEvent::Start); });
        return;
    }
    // The flag and its text follow the hero's container, whatever chose the weapon.
    const auto worn = EquippedWeapons();
    m_equipped = m_selected != kNoUid && std::ranges::find(worn, m_selected) != worn.end();
    SetText(kAction, ToGbk(caption ? caption : (m_equipped ? "卸下" : "装备")));
    BindClick(kAction, [this] { OnEquip(true); });
}

// Makes uid the selection as well as showing it. If the goods can't be found, both the selection
// and the display stay as they were, which is why OnUpgradeResult sets m_selected itself
// afterwards.
void CMagicWeaponWnd::ShowArmsInfoInSoul(Uid uid)
{
    XWindow* front = FrontSlot();
    const auto* goods = FindGoods(uid);
    if (!front || !goods)
        return;
    m_selected = uid;
    if (auto* name = Find<XLabel>(kName)) {
        name->SetFontColor(g_EquipmentProp.GetColorByQuality(goods->GetPropNum(GoodsProp::Quality)));
        name->SetDimensions({kNameWidth, 0});
        name->setGbkString(
            Format("%s %s\n级"_gbk, goods->GetName(), LevelNumeral(goods->GetPropNum(GoodsProp::Level))));
    }
    const auto* weapon = dynamic_cast<const IMagicWeapon*>(goods);
    const std::vector<SPropInfo> props = weapon ? weapon->GetBaseProp() : std::vector<SPropInfo>();
    for (const auto& [control, index] : {std::pair{kFirstProp, 0}, std::pair{kSecondProp, 1}}) {
        std::string text;
        // With fewer than two properties the text stays empty, and setting it wipes what the
        // previous weapon had there.
        if (index < std::ssize(props))
            g_EquipmentProp.GetBaseProStr(text, props[static_cast<size_t>(index)].type,
                                          props[static_cast<size_t>(index)].value);
        SetText(control, text);
    }
    ShowSoulBodySprite(*front, goods->GetGoodsID());
}

// kNoGoods means an empty slot, which gets an id worked out from the slot's tag and a black tint.
// Goods without a picture leave the slot's present background in place.
void CMagicWeaponWnd::ShowSoulBodySprite(XWindow& slot, int goodsId)
{
    engine::Color color = kWhite;
    if (goodsId == kNoGoods) {
        color = kBlack;
        goodsId = slot.tag() * kEmptySoulStep + kEmptySoulBase;
    }
    auto* soul = dynamic_cast<XWindow*>(slot.childByTag(kSoul));
    const int src = SoulPicture(goodsId);
    if (!soul || src < 1)
        return;
    auto picture = g_GlobalClient.GetSprite(src);
    if (!picture)
        return;
    picture->setColor(color);
    picture->setOpacity(255);
    soul->SetBackGroundBitmap(picture);
}

// Goods types count from 0 and slot tags from 1, so a weapon of type 2 goes to slot 3. The first
// match in place order wins. A slot with no match, or a hero with no weapon container, is drawn as
// empty.
void CMagicWeaponWnd::ResetSoulInfo()
{
    for (const int label : {kSecondProp, kFirstProp, kName})
        SetText(label, "");
    const IContainer* weapons = HeroWeapons();
    for (int tag = 1; tag <= kKinds; ++tag) {
        XWindow* slot = Slot(tag);
        if (!slot)
            continue;
        int goodsId = kNoGoods;
        for (int place = 0; weapons && place < kKinds && goodsId == kNoGoods; ++place)
            if (const IContainerGoods* goods = weapons->GetGoods(place);
                goods && goods->GetPropNum(GoodsProp::Type) == tag - 1)
                goodsId = goods->GetGoodsID();
        ShowSoulBodySprite(*slot, goodsId);
    }
}

// When the hero wears a weapon of the front slot's kind, the first box of page 1 is selected, the
// one that can carry the equipped mark. Otherwise no weapon is chosen here and just the button is
// set. m_slot counts from 1, the array of worn weapons from 0.
void CMagicWeaponWnd::ShowDefaultSoul()
{
    if (EquippedWeapons()[static_cast<size_t>(m_slot - 1)] != kNoUid) {
        if (XViewBoxs* grid = PageGrid(1); grid && grid->GetViewBoxNum() > 0)
            grid->SetSelected(grid->GetViewBoxsArray().front().get());
        UpdateViewState(0);
        return;
    }
    SetActionButton(m_mode == kUpgradeModeOn ? "升级" : "装备");
}

void CMagicWeaponWnd::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    const engine::Point begin = DesignPoint(touch.start);
    const engine::Point end = DesignPoint(touch);
    // Start minus end, so a swipe to the left is positive: from x 400 to x 250 gives 150, which is
    // over kSwipe and turns to the next page.
    const float dx = begin.x - end.x;
    const XWindow* area = TryFind(kBoxArea);
    // The point where the finger lifts decides which area the swipe belongs to. Swipes are ignored
    // while the slider is still moving, and below while the carousel turns, so one turn can't
    // start on top of another.
    if (!m_slider.IsMoving() && area && area->ContainsPoint(touch.location)) {
        if (dx < -kSwipe) {
            if (m_page == 1)
                return;
            PagePreMagicBox(1);
        } else if (dx > kSwipe) {
            if (m_page >= m_pageCount)
                return;
            PageNextMagicBox(1);
        }
    }
    const XWindow* carousel = TryFind(kCarousel);
    if (!m_turning && carousel && carousel->isVisible() && carousel->ContainsPoint(touch.location)) {
        if (dx < -kSwipe)
            PageSoulAreaRight();
        else if (dx > kSwipe)
            PageSoulAreaLeft();
    }
    XMainWnd::OnTouchEnded(touch);
}

// Acting

void CMagicWeaponWnd::OnEquip(bool tapped)
{
    // Both kNoUid and 0 count as nothing chosen and bring up the hint. A weapon that has vanished
    // since, or a missing hero, ends the call without a message.
    if (m_selected == kNoUid || m_selected == 0)
        return ShowFloatMsg(FloatMsgId::SelectWeaponFirst);
    if (!FindGoods(m_selected) || m_heroId == kNoHero)
        return;
    auto* equip = OpenWnd(WndId::MagicWeaponEquip);
    if (!equip || !tapped)
        return;
    SMagicWeaponEquipContext context{};
    context.heroId = m_heroId;
    context.weaponUid = m_selected;
    // This flag dates from the last SetActionButton in equip mode, so whatever changes the worn
    // weapons has to refresh the button too, as OnContainerChanged does.
    context.equipped = m_equipped ? 1 : 0;
    equip->OnEvent(MagicWeaponEquipEvent::Show, WndArg(Pack(context)));
}

void CMagicWeaponWnd::TellUpgradeWindow(Uid uid) const
{
    XWindow* upgrade = OpenWnd(WndId::MagicWeaponUpgrade);
    if (!upgrade)
        return;
    upgrade->OnEvent(MagicWeaponUpgradeEvent::SetWeapon, WndArg::OfObject(uid));
    if (uid == kNoUid)
        upgrade->OnEvent(MagicWeaponUpgradeEvent::Clear, {});
}

void CMagicWeaponWnd::AskUpgradeContext(Uid uid) const
{
    if (uid != kNoUid)
        SendCompose(ComposeMsg::AskContext, uid);
}

// Runs on the mode button and again for each weapon picked in upgrade mode, so it has to bear
// repeated calls. With nothing selected the upgrade window is cleared and no costs are asked for.
void CMagicWeaponWnd::OnClickRefine()
{
    m_mode = kUpgradeModeOn;
    SetVisible(kCarousel, false);
    TellUpgradeWindow(m_selected);
    AskUpgradeContext(m_selected);
    SetActionButton("升级");
}

// Known codes show their message, but Done alone goes on to refresh the window. Upgraded shows the
// same message as Done and stops there.
int CMagicWeaponWnd::OnUpgradeResult(Bytes payload)
{
    const auto answer = magicweapon::DecodeUpgradeAnswer(payload);
    if (!answer)
        return 0;
    const auto& [code, result] = *answer;
    // A success is taken whole, or not at all.
    if (code == MagicWeaponCode::Done && !result)
        return 0;
    for (const auto& [known, message] : kResultMessages)
        if (code == known)
            ShowFloatMsg(message);
    if (code != MagicWeaponCode::Done)
        return 0;

    const Uid uid = result->weaponUid;
    m_lastUpgraded = uid;
    // A result that comes after the player closed the upgrade window does not bring it back.
    if (m_mode == kUpgradeModeOn) {
        // The costs on view were for the level before, so they are asked for again.
        TellUpgradeWindow(uid);
        AskUpgradeContext(uid);
    }
    ShowArmsInfoInSoul(uid);
    m_selected = uid;
    const auto found = std::ranges::find(m_shown, uid);
    if (found == m_shown.end())
        return 1;
    const int index = static_cast<int>(found - m_shown.begin());
    // Index 7 is the last box of page 1, 7 / 8 + 1 = 1, and index 8 the first of page 2.
    const int page = index / kBoxesPerPage + 1;
    if (XViewBoxs* grid = PageGrid(page))
        for (const auto& box : grid->GetViewBoxsArray())
            if (box->tag() == index)
                grid->SetSelected(box.get());
    if (page - m_page > 0)
        PageNextMagicBox(page - m_page);
    return 1;
}

// The selection is kept, so the button goes back to equipping or unloading the same weapon.
void CMagicWeaponWnd::BackToEquipMode()
{
    m_mode = kEquipMode;
    SetVisible(kCarousel, true);
    SetActionButton(nullptr);
}

void CMagicWeaponWnd::OnShowWeapon(Uid uid)
{
    // Goods of another kind than the slots' are not shown.
    if (!RefreshSoulPos(uid))
        return;
    // The weapon has to be selected before BackToEquipMode, which chooses the button's caption by
    // whether m_selected is worn.
    ShowArmsInfoInSoul(uid);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    BackToEquipMode();
}

// A change in a bound bag or weapon container refreshes the lists. The front picture shows what
// the current hero wears, so it is redrawn only when the change was in that hero's own weapon
// container.
void CMagicWeaponWnd::OnContainerChanged(uint32_t containerId)
{
    InitMagicVector();
    DealWithEquip();
    SetPageButtons();
    const IContainer* weapons = HeroWeapons();
    if (weapons && weapons->GetID() == containerId)
        if (XWindow* front = FrontSlot()) {
            const Uid worn = EquippedWeapons()[static_cast<size_t>(m_slot - 1)];
            const IGoods* goods = worn != kNoUid ? FindGoods(worn) : nullptr;
            ShowSoulBodySprite(*front, goods ? goods->GetGoodsID() : kNoGoods);
        }
    // Equipping or unloading changes what the button offers. In upgrade mode its caption does not
    // depend on what is worn.
    if (m_mode == kEquipMode)
        SetActionButton(nullptr);
}

void CMagicWeaponWnd::OnClose()
{
    CloseWnd(WndId::MagicWeaponUpgrade);
    m_selected = kNoUid;
    removeAllChildren();
    DoExit();
}
