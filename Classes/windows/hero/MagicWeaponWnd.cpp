#include "windows/hero/MagicWeaponWnd.h"
#include "windows/hero/MagicWeaponShared.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "IHeroPart.h"
#include "IThingClass.h"
#include "IWndMgr.h"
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
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/MagicWeapon.h"
#include "world/Lord.h"

#include <algorithm>
#include <functional>

using magicweapon::IsMagicWeapon;
using magicweapon::kSoulFadeSeconds;

namespace {

constexpr const char* kTable = "scp/magicweapon.xml";

/// An empty slot shows the first soul of its kind, in black: slot n × 100 + this.
constexpr int kEmptySoulBase = 1521;
constexpr int kEmptySoulStep = 100;

constexpr engine::Size kBox{80, 80};
constexpr float kBoxStep = 100;
constexpr engine::Rect kBoxRow{{66, 8}, {790, 80}};
constexpr int kBoxInset = 10;
constexpr int kPageZ = 220;
constexpr engine::Point kMarkPosition{20, 60};
constexpr int kMarkZ = 10;

constexpr float kSwipe = 100;
constexpr float kNameWidth = 30;

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kBlack{0, 0, 0};

/// The level numerals of the name label.
constexpr const char* chTurnLevel[] = {"一", "二", "三", "四", "五"};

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

CMagicWeaponWnd::~CMagicWeaponWnd()
{
    for (const uint32_t id : {m_bagId, m_vipBagId})
        if (IContainer* container = id ? FindContainer(id) : nullptr)
            container->UnBindWnd(WndId::MagicWeapon);
    for (const uint32_t id : m_boundWeapons)
        if (IContainer* container = FindContainer(id))
            container->UnBindWnd(WndId::MagicWeapon);
}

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
    ShowSoulRefine(held ? held->tag() - 1 : 0);
    SetPageButtons();
    PlaceDots();
    InitContainerPos();
    ShowDefaultSoul();
    return true;
}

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
    return m_heroId != -1 ? FindHero(m_heroId) : nullptr;
}

IContainer* CMagicWeaponWnd::HeroWeapons() const
{
    return WeaponsOf(CurrentHero());
}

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
        const std::string name =
            PropOf(hero, en_Creature_PropID_IsActorHero) == 1 ? std::string("主角"_gbk) : std::string(hero->GetName());
        item->SetHoldWndLabel(name);
        item->SetActiveWndLabel(name);
    }
}

void CMagicWeaponWnd::OnClickHeroTagMenu(int tab)
{
    ShowSoulRefine(tab - 1);
}

void CMagicWeaponWnd::OnSelectHoldTagMenu(int heroIndex)
{
    if (auto* tabs = Find<XTapMenu>(kTabs))
        tabs->SetHoldTapByTag(heroIndex + 1);
    ShowSoulRefine(heroIndex);
}

void CMagicWeaponWnd::ShowSoulRefine(int heroIndex)
{
    m_selected = kNoUid;
    m_lastUpgraded = kNoUid;
    if (m_mode == kUpgradeModeOn)
        TellUpgradeWindow(kNoUid);
    const auto* heroes = LordPart<IHeroPart>();
    const IHero* hero = heroes && heroIndex >= 0 ? heroes->GetRecruitHeroByIndex(heroIndex, RecruitKind::All) : nullptr;
    m_heroId = hero ? hero->GetHeroDBID() : -1;
    DealWithEquip();
    SetPageButtons();
    ResetSoulInfo();
    ShowDefaultSoul();
    FadeBackSouls(kSoulFadeSeconds);
}

// Lists

std::string CMagicWeaponWnd::LevelNumeral(int level)
{
    if (level >= 1 && level <= std::ssize(chTurnLevel))
        return ToGbk(chTurnLevel[level - 1]);
    return Format("%d", level);
}

bool CMagicWeaponWnd::SortDepend(const IContainerGoods* left, const IContainerGoods* right)
{
    const IGoods* a = left ? left->GetGoods() : nullptr;
    const IGoods* b = right ? right->GetGoods() : nullptr;
    if (!a || !b)
        return !a && b;
    const int keyA = a->GetPropNum(GoodsProp::SortKey);
    const int keyB = b->GetPropNum(GoodsProp::SortKey);
    if (keyA != keyB)
        return keyA < keyB;
    return std::greater<const IGoods*>()(a, b);
}

void CMagicWeaponWnd::InitMagicVector()
{
    for (auto& list : m_lists)
        list.clear();
    for (const uint32_t id : {m_bagId, m_vipBagId}) {
        const IContainer* bag = id ? FindContainer(id) : nullptr;
        for (int slot = 0; bag && slot < bag->GetSize(); ++slot) {
            const IContainerGoods* goods = bag->GetGoods(slot);
            if (!goods || !IsMagicWeapon(*goods))
                continue;
            const int kind = goods->GetPropNum(GoodsProp::Type);
            if (kind >= 0 && kind < kKinds)
                m_lists[static_cast<size_t>(kind)].push_back({id, goods->GetUID()});
        }
    }
    for (auto& list : m_lists) {
        const auto goodsOf = [](const SEntry& entry) {
            const IContainer* container = FindContainer(entry.containerId);
            return container ? container->GetGoods(entry.uid) : nullptr;
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const SEntry& a, const SEntry& b) { return SortDepend(goodsOf(a), goodsOf(b)); });
    }
}

std::array<Uid, CMagicWeaponWnd::kKinds> CMagicWeaponWnd::EquippedWeapons() const
{
    std::array<Uid, kKinds> equipped;
    equipped.fill(kNoUid);
    const IContainer* weapons = HeroWeapons();
    const int kinds = weapons ? std::min(kKinds, weapons->GetSize()) : 0;
    for (int kind = 0; kind < kinds; ++kind) {
        for (int slot = 0; slot < weapons->GetSize(); ++slot) {
            const IContainerGoods* goods = weapons->GetGoods(slot);
            if (goods && goods->GetPropNum(GoodsProp::Type) == kind) {
                equipped[static_cast<size_t>(kind)] = goods->GetUID();
                break;
            }
        }
    }
    return equipped;
}

void CMagicWeaponWnd::DealWithEquip()
{
    const size_t kind = static_cast<size_t>(m_slot - 1);
    m_shown.clear();
    for (const SEntry& entry : m_lists[kind])
        m_shown.push_back(entry.uid);
    if (const Uid worn = EquippedWeapons()[kind]; worn != kNoUid) {
        std::erase(m_shown, worn);
        m_shown.insert(m_shown.begin(), worn);
    }
    ShowMagicWeaponBox();
    MarkEquipViewBox();
}

XViewBoxs* CMagicWeaponWnd::PageGrid(int page) const
{
    const XWindow* area = TryFind(kBoxArea);
    const engine::Node* holder = area ? area->childByTag(page) : nullptr;
    return holder ? holder->childByTag<XViewBoxs>(kGrid) : nullptr;
}

void CMagicWeaponWnd::ShowMagicWeaponBox()
{
    XWindow* area = Find(kBoxArea);
    if (!area)
        return;
    area->removeAllChildren();
    m_page = 1;
    const int count = static_cast<int>(m_shown.size());
    m_pageCount = (count + kBoxesPerPage - 1) / kBoxesPerPage;
    const engine::Size size = area->contentSize();
    for (int page = 1; page <= m_pageCount; ++page) {
        auto holder = XContainer::Create();
        holder->setContentSize(size);
        holder->SetWindowPos({{static_cast<float>(page - 1) * size.width, 0}, size});
        holder->SetWndTraits(WndTraits::Enabled, true);

        auto grid = XViewBoxs::Create();
        grid->SetGeometry({kBoxesPerPage, kBox, {kBoxStep - kBox.width, 0}, kBoxInset});
        grid->setContentSize(kBoxRow.size);
        grid->SetWindowPos(kBoxRow);
        grid->SetWndTraits(WndTraits::Enabled, true);
        grid->ClickHandler = [this](XWindow*) { OnClickPacket(); };

        int index = (page - 1) * kBoxesPerPage;
        const int end = std::min(count, page * kBoxesPerPage);
        int filled = 0;
        const auto newBox = [&grid] {
            auto box = XViewbox::Create(grid.get());
            box->SetInset(kBoxInset);
            box->SetBackGroundBitmap(engine::Sprite::fromPicture("common/box_80.png"));
            box->SetSelectedPic(engine::Sprite::fromPicture("common/box_checked_68.png").get());
            return box;
        };
        for (; index < end; ++index) {
            const IGoods* goods = FindGoods(m_shown[static_cast<size_t>(index)]);
            auto frame = goods ? g_EquipmentProp.GetSpriteByQuality(goods->GetPropNum(GoodsProp::Quality)) : nullptr;
            if (!frame)
                continue;
            auto box = newBox();
            box->SetContextPic(frame.get());
            if (auto cover = g_GlobalClient.GetSprite(goods->GetPropNum(GoodsProp::ImageID)))
                box->SetCoverPic(cover.get());
            box->SetString(Format("%d级"_gbk, goods->GetPropNum(GoodsProp::Level)));
            box->setTag(index);
            box->SetWndTraits(WndTraits::Enabled, true);
            grid->addView(box.get());
            ++filled;
        }
        for (; filled < kBoxesPerPage; ++filled) {
            auto box = newBox();
            box->setTag(-1);
            box->SetWndTraits(WndTraits::Enabled, false);
            grid->addView(box.get());
        }
        grid->update();
        holder->addChild(grid, 0, kGrid);
        area->addChild(holder, kPageZ, page);
    }
}

void CMagicWeaponWnd::MarkEquipViewBox()
{
    const XViewBoxs* grid = PageGrid(1);
    if (!grid || grid->GetViewBoxNum() == 0)
        return;
    XViewbox& first = *grid->GetViewBoxsArray().front();
    const Uid worn = EquippedWeapons()[static_cast<size_t>(m_slot - 1)];
    if (worn != kNoUid && first.tag() == 0 && !m_shown.empty() && m_shown.front() == worn) {
        if (!first.childByTag(kEquippedMark))
            if (auto mark = engine::Sprite::fromPicture("windows/arms/arma_equipment_mark.png")) {
                mark->setPosition(kMarkPosition);
                first.addChild(mark, kMarkZ, kEquippedMark);
            }
    } else if (engine::Node* mark = first.childByTag(kEquippedMark)) {
        mark->removeFromParent();
    }
}

// Choosing

void CMagicWeaponWnd::OnClickPacket()
{
    const XViewBoxs* grid = PageGrid(m_page);
    const XViewbox* box = grid ? grid->GetSelected() : nullptr;
    if (box && box->tag() >= 0)
        UpdateViewState(box->tag());
}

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
        if (index < std::ssize(props))
            g_EquipmentProp.GetBaseProStr(text, props[static_cast<size_t>(index)].type,
                                          props[static_cast<size_t>(index)].value);
        SetText(control, text);
    }
    ShowSoulBodySprite(*front, goods->GetGoodsID());
}

void CMagicWeaponWnd::ShowSoulBodySprite(XWindow& slot, int goodsId)
{
    engine::Color color = kWhite;
    if (goodsId == -1) {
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

void CMagicWeaponWnd::ResetSoulInfo()
{
    for (const int label : {kSecondProp, kFirstProp, kName})
        SetText(label, "");
    const IContainer* weapons = HeroWeapons();
    for (int tag = 1; tag <= kKinds; ++tag) {
        XWindow* slot = Slot(tag);
        if (!slot)
            continue;
        int goodsId = -1;
        for (int place = 0; weapons && place < kKinds && goodsId == -1; ++place)
            if (const IContainerGoods* goods = weapons->GetGoods(place);
                goods && goods->GetPropNum(GoodsProp::Type) == tag - 1)
                goodsId = goods->GetGoodsID();
        ShowSoulBodySprite(*slot, goodsId);
    }
}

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

void CMagicWeaponWnd::SetPageButtons()
{
    SetButtonOn(kPrevious, m_page >= 2);
    SetButtonOn(kNext, m_page < m_pageCount);
}

// Box pages

void CMagicWeaponWnd::PageNextMagicBox(int pages)
{
    if (pages > 0 && m_page + pages <= m_pageCount)
        MovePages(pages);
}

void CMagicWeaponWnd::PagePreMagicBox(int pages)
{
    if (pages > 0 && m_page - pages >= 1)
        MovePages(-pages);
}

void CMagicWeaponWnd::MovePages(int pages)
{
    const XWindow* area = Find(kBoxArea);
    if (!area || m_slider.IsMoving())
        return;
    std::vector<XWindow*> windows;
    for (int page = 1; page <= m_pageCount; ++page)
        windows.push_back(dynamic_cast<XWindow*>(area->childByTag(page)));
    const float width = area->contentSize().width * static_cast<float>(std::abs(pages));
    if (!m_slider.Slide(windows, pages > 0 ? PageTurn::Next : PageTurn::Previous, width))
        return;
    m_page += pages;
    SetPageButtons();
}

bool CMagicWeaponWnd::IsPaging() const
{
    return m_slider.IsMoving();
}

void CMagicWeaponWnd::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    const engine::Point begin = DesignPoint(touch.start);
    const engine::Point end = DesignPoint(touch);
    const float dx = begin.x - end.x;
    const XWindow* area = TryFind(kBoxArea);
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
    if (m_selected == kNoUid || m_selected == 0)
        return ShowFloatMsg(FloatMsgId::SelectWeaponFirst);
    if (!FindGoods(m_selected) || m_heroId == -1)
        return;
    auto* equip = OpenWnd(WndId::MagicWeaponEquip);
    if (!equip || !tapped)
        return;
    SMagicWeaponEquipContext context{};
    context.heroId = m_heroId;
    context.weaponUid = m_selected;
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

void CMagicWeaponWnd::OnClickRefine()
{
    m_mode = kUpgradeModeOn;
    SetVisible(kCarousel, false);
    TellUpgradeWindow(m_selected);
    AskUpgradeContext(m_selected);
    SetActionButton("升级");
}

int CMagicWeaponWnd::OnUpgradeResult(Bytes payload)
{
    if (payload.empty() || payload[0] != ComposeKind::MagicWeapon)
        return 0;
    const auto code = payload.size() >= 3 ? DecodeHead<uint16_t>(payload.subspan(1)) : std::nullopt;
    const auto result = Decode<SMagicWeaponUpgradeResult>(payload);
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
        TellUpgradeWindow(uid);
        AskUpgradeContext(uid);
    }
    ShowArmsInfoInSoul(uid);
    m_selected = uid;
    const auto found = std::ranges::find(m_shown, uid);
    if (found == m_shown.end())
        return 1;
    const int index = static_cast<int>(found - m_shown.begin());
    const int page = index / kBoxesPerPage + 1;
    if (XViewBoxs* grid = PageGrid(page))
        for (const auto& box : grid->GetViewBoxsArray())
            if (box->tag() == index)
                grid->SetSelected(box.get());
    if (page - m_page > 0)
        PageNextMagicBox(page - m_page);
    return 1;
}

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
    ShowArmsInfoInSoul(uid);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    BackToEquipMode();
}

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
            ShowSoulBodySprite(*front, goods ? goods->GetGoodsID() : -1);
        }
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
