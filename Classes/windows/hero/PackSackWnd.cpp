#include "windows/hero/PackSackWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Director.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Request.h"
#include "protocol/Things.h"
#include "ui/Paging.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/BagCards.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/Bag.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

constexpr engine::Size kCardSize{400, 600};
constexpr engine::Point kCardPosition{570, 20};
constexpr engine::Point kCountCorner{36, 15};
constexpr int kCountZ = 10;
constexpr int kCountFontSize = 18;
using engine::colors::kBlack;
using engine::colors::kWhite;
constexpr engine::Color kFull{255, 0, 0};

uint32_t ContainerIdOf(unsigned partId)
{
    const IContainer* container = LordContainer(partId);
    return container ? container->GetID() : 0;
}

IContainer* ContainerOf(uint32_t id)
{
    return id != 0 ? FindContainer(id) : nullptr;
}

/// The item's own thing class, if the game world still holds it.
const IThingClass* ClassOf(const IContainerGoods& goods)
{
    const IGoods* thing = goods.GetGoods();
    return thing ? thing->GetThingClass() : nullptr;
}

bool IsEquipment(const IContainerGoods& goods)
{
    const IThingClass* kind = ClassOf(goods);
    return kind && kind->IsEquipment();
}

bool IsGreenEquipment(const IContainerGoods& goods)
{
    return IsEquipment(goods) && goods.GetPropNum(GoodsProp::Quality) == GoodsQuality::Green;
}

template <class Visit>
void ForEachGoods(const IContainer* container, Visit visit)
{
    for (int slot = 0; container && slot < container->GetSize(); ++slot) {
        if (const IContainerGoods* goods = container->GetGoods(slot))
            visit(*goods);
    }
}

engine::Ref<XLabel> CountLabel(const IContainerGoods& goods)
{
    auto label = XLabel::CreateText(
        Format("%d/%d", goods.GetPropNum(GoodsProp::Number), goods.GetPropNum(GoodsProp::CompleteNumber)),
        kCountFontSize, kWhite, {0, 0});
    label->SetOutline(1, kBlack);
    label->setPosition(kCountCorner);
    return label;
}

} // namespace

CPackSackWnd::~CPackSackWnd()
{
    for (IContainer* container : {Packet(), VipPacket()}) {
        if (container)
            container->UnBindWnd(WndId::PackSack);
    }
}

bool CPackSackWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClick(kClose, [this] { OnClose(); })
        || !BindCells(kGrid, [this](int box) { OnCell(box); }) || !BindTabs(kTabs, [this](int tab) { OnTab(tab); })
        || !BindClick(kSellGreen, [this] { AskToSellGreen(); })
        || !BindSwipe(kGrid, [this](const SSwipe& swipe) { OnSwipe(swipe); }) || !Find<XTapMenu>(kTabs))
        return false;
    // Every slot of a page must be there, as a cell of the grid.
    for (int box = 0; box < kSlotsPerPage; ++box) {
        if (!Find<XViewbox>({kGrid, box}))
            return false;
    }

    m_packetId = ContainerIdOf(PartId::Packet);
    m_vipId = ContainerIdOf(PartId::VipPacket);
    for (IContainer* container : {Packet(), VipPacket()}) {
        if (container)
            container->BindWnd(WndId::PackSack);
    }
    m_page = 0;
    RefreshTabs();
    RefreshFill();
    RebuildList();
    RefreshBoxes();
    RefreshSellGreen();
    return true;
}

int CPackSackWnd::OnEvent(unsigned event, const WndArg&)
{
    switch (event) {
    case BagEvent::Used:
        DoExit();
        break;
    case ContainerEvent::SizeChanged:
        RefreshTabs();
        RefreshBoxes();
        RefreshFill();
        RemoveCard();
        break;
    case BagEvent::SellGreen:
        SellGreen();
        break;
    case ContainerEvent::SlotChanged:
        RebuildList();
        RefreshBoxes();
        RefreshFill();
        RefreshSellGreen();
        RemoveCard();
        break;
    default:
        break;
    }
    return 1;
}

int CPackSackWnd::FirstIndexOf(int page)
{
    if (page >= 0 && page < kPacketPages)
        return page * kSlotsPerPage;
    return page == kVipPage ? 0 : -1;
}

// The bags

IContainer* CPackSackWnd::Packet() const
{
    return ContainerOf(m_packetId);
}

IContainer* CPackSackWnd::VipPacket() const
{
    return ContainerOf(m_vipId);
}

IContainer* CPackSackWnd::Current() const
{
    return m_onVip ? VipPacket() : Packet();
}

const IContainerGoods* CPackSackWnd::ListedAt(int index) const
{
    const IContainer* container = Current();
    if (!container || index < 0 || index >= std::ssize(m_list))
        return nullptr;
    const SListed& listed = m_list[static_cast<size_t>(index)];
    const IContainerGoods* goods = container->GetGoods(listed.slot);
    return goods && goods->GetUID() == listed.uid ? goods : nullptr;
}

// Touches

void CPackSackWnd::OnClose()
{
    // Over the expedition map the lord bar is hidden again with the bag.
    if (FindWnd(WndId::ExpeditionMap)) {
        if (XWindow* bar = FindWnd(WndId::ActorAttr))
            bar->setVisible(false);
    }
    RemoveWindow();
}

void CPackSackWnd::OnTab(int tab)
{
    if (tab < 1)
        return;
    const bool vip = tab == kVipTab;
    if (vip != m_onVip) {
        m_onVip = vip;
        RebuildList();
    }
    m_page = tab - 1;
    RefreshBoxes();
    RefreshFill();
    RemoveCard();
}

void CPackSackWnd::OnSwipe(const SSwipe& swipe)
{
    // A swipe goes to the neighbouring tab that is shown.
    auto* tabs = Find<XTapMenu>(kTabs);
    for (int tab = m_page + 1 + static_cast<int>(swipe.turn); tabs && tab >= 1 && tab <= kVipTab;
         tab += static_cast<int>(swipe.turn)) {
        const XWindow* item = tabs->childByTag<XWindow>(tab);
        if (!item || !item->isVisible())
            continue;
        m_swipedAt = engine::director().time();
        tabs->SetHoldTapByTag(tab);
        tabs->SetTapIsDone(true);
        return OnTab(tab);
    }
}

void CPackSackWnd::OnCell(int box)
{
    // The lift that ends a swipe is no touch on the cell under it.
    if (m_swipedAt == engine::director().time()) {
        if (auto* grid = Find<XViewBoxs>(kGrid))
            grid->shut();
        return;
    }
    if (!Current() || box < 0 || box >= kSlotsPerPage)
        return;
    const SBox& touched = m_boxes[static_cast<size_t>(box)];
    m_location = touched.index;
    if (touched.state == kLocked) {
        RemoveCard();
        return BuyCellsUpTo(touched.index);
    }
    if (const IContainerGoods* goods = ListedAt(touched.index)) {
        RemoveCard();
        OpenCard(*goods);
    }
}

void CPackSackWnd::BuyCellsUpTo(int index)
{
    if (const IContainer* packet = Packet())
        SendRequest(Request::AskReport, ReportMsg::BuyPacketGirdNeedGold, index - packet->GetSize() + 1);
}

void CPackSackWnd::OpenCard(const IContainerGoods& goods)
{
    const IThingClass* kind = ClassOf(goods);
    if (!kind)
        return;
    const int32_t container = static_cast<int32_t>(Current()->GetID());
    const Uid uid = goods.GetUID();
    engine::Ref<CBagCard> card;
    if (kind->IsEquipment()) {
        auto equipment = CEquipmentContainer::Create();
        equipment->setContentSize(kCardSize);
        equipment->setPosition(kCardPosition);
        equipment->RefreshEquipInfo({container, m_location, uid});
        card = equipment;
    } else if (kind->IsMagicWeapon()) {
        auto weapon = CMagicWeaponContainer::Create();
        weapon->setContentSize(kCardSize);
        weapon->setPosition(kCardPosition);
        weapon->RefreshContainer({uid, container, m_location});
        card = weapon;
    } else if (kind->IsFragment()) {
        auto fragment = CFragContainer::Create();
        fragment->setContentSize(kCardSize);
        fragment->setPosition(kCardPosition);
        fragment->RefreshContainer({uid, container, m_location});
        card = fragment;
    }
    if (card)
        addChild(card, 0, kCard);
}

void CPackSackWnd::RemoveCard()
{
    removeChildByTag(kCard);
}

void CPackSackWnd::AskToSellGreen() const
{
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->OnOneKeySaleEquip();
}

void CPackSackWnd::SellGreen() const
{
    for (const IContainer* container : {Packet(), VipPacket()}) {
        ForEachGoods(container, [](const IContainerGoods& goods) {
            const IGoods* thing = goods.GetGoods();
            if (IsGreenEquipment(goods) && PropOf(thing, GoodsProp::Type) != EquipmentType::Tally)
                SendCommand(Command::SellGoods, SSellGoods{thing->GetUID()});
        });
    }
}

// What is shown

void CPackSackWnd::RefreshTabs()
{
    constexpr int kMostOpenPages = kPacketPages - 1;
    auto* tabs = Find<XTapMenu>(kTabs);
    for (int tab = 1; tabs && tab <= kVipTab; ++tab) {
        if (XWindow* item = tabs->childByTag<XWindow>(tab))
            item->setVisible(false);
    }
    if (const IContainer* packet = Packet()) {
        const int full = std::min(packet->GetSize() / kSlotsPerPage, kMostOpenPages);
        for (int tab = 1; tab <= full + 1; ++tab)
            SetVisible({kTabs, tab}, true);
    }
    if (VipPacket())
        SetVisible({kTabs, kVipTab}, true);
}

void CPackSackWnd::RebuildList()
{
    m_list.clear();
    const IContainer* container = Current();
    ForEachGoods(container, [this](const IContainerGoods& goods) {
        m_list.push_back({goods.GetLocation(), goods.GetUID()});
    });
    // Goods of equal keys keep the order of their slots.
    std::ranges::stable_sort(m_list, {}, [container](const SListed& listed) {
        return container->GetGoods(listed.slot)->GetPropNum(GoodsProp::SortKey);
    });
}

void CPackSackWnd::RefreshBoxes()
{
    auto* grid = Find<XViewBoxs>(kGrid);
    if (!grid)
        return;
    grid->shut();
    for (int box = 0; box < kSlotsPerPage; ++box) {
        if (auto* cell = TryFind<XViewbox>({kGrid, box}))
            ShowBox(*cell, m_boxes[static_cast<size_t>(box)] = SBox{FirstIndexOf(m_page) + box, kEmpty}, *grid);
    }
}

void CPackSackWnd::ShowBox(XViewbox& cell, SBox& box, XViewBoxs& grid)
{
    cell.SetContextPic(nullptr);
    cell.SetCoverPic(nullptr);
    cell.SetSelectedPic(nullptr);
    cell.removeChildByTag(kCount);
    const IContainer* container = Current();
    if (!container || box.index < 0)
        return;
    if (box.index >= container->GetSize() && !m_onVip) {
        cell.SetContextPic(g_GlobalClient.GetSprite("common/box_lock.png").get());
        box.state = kLocked;
        return;
    }
    const IContainerGoods* goods = ListedAt(box.index);
    if (!goods || !ShowGoodsInCell(cell, *goods))
        return;
    box.state = kShowing;
    const auto mark = g_GlobalClient.GetSprite("common/box_checked_68.png");
    if (!mark)
        return;
    ScaleToSize(mark.get(), grid.GetGeometry().cell);
    cell.SetSelectedPic(mark.get());
    if (goods->GetPropNum(GoodsProp::CompleteNumber) > 1)
        cell.addChild(CountLabel(*goods), kCountZ, kCount);
}

void CPackSackWnd::RefreshFill()
{
    int held = 0;
    int slots = 0;
    for (const IContainer* container : {Packet(), VipPacket()}) {
        if (container) {
            held += container->GetGoodsNumber();
            slots += container->GetSize();
        }
    }
    SetText(kFill, Format("%d/%d", held, slots), held >= slots ? kFull : kBlack);
}

void CPackSackWnd::RefreshSellGreen()
{
    bool any = false;
    for (const IContainer* container : {Packet(), VipPacket()})
        ForEachGoods(container, [&any](const IContainerGoods& goods) { any = any || IsGreenEquipment(goods); });
    SetButtonOn(kSellGreen, any);
}
