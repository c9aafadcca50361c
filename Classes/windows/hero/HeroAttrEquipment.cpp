// The hero window's equipment: the cells of what the hero wears, and the pages of the bag's equipment to put on.

#include "windows/hero/HeroAttrShared.h"
#include "windows/hero/HeroAttrWnd.h"

#include "IContainer.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/HeroLook.h"
#include "world/Lord.h"

#include <algorithm>

using heroattr::CellOf;
using heroattr::ClearCell;

namespace {

// Enlarges a picture of 68 to 80, a factor of about 1.18.
constexpr float kSoughtMarkScale = 80.0f / 68.0f;

} // namespace

// Equipment

void CHeroAttrWnd::ClearWornCells()
{
    auto* grid = Find<XViewBoxs>(kWorn);
    if (!grid)
        return;
    grid->shut();
    for (const auto& cell : grid->GetViewBoxsArray()) {
        ClearCell(*cell);
        RemoveEquipGlows(*this, *cell);
    }
    m_worn.fill(0);
    // Reset together with the glows removed above: a flag left set would keep ShowWornCells from
    // adding the glow again.
    m_wornGlow.fill(false);
}

// Cell and container place share one index. m_worn records the uid behind each cell for
// OnWornCell, with 0 for an empty one. Without the grid or the hero's container, the cells stay as
// they are.
void CHeroAttrWnd::ShowWornCells()
{
    auto* grid = Find<XViewBoxs>(kWorn);
    const IContainer* worn = FindContainer(m_heroes[static_cast<size_t>(m_selected)].equipmentId);
    if (!grid || !worn)
        return;
    for (int place = 0; place < kWornCells; ++place) {
        XViewbox* cell = CellOf(grid, place);
        if (!cell)
            continue;
        // The container may have fewer places than the grid has cells; those beyond its size count
        // as empty.
        const IContainerGoods* goods = place < worn->GetSize() ? worn->GetGoods(place) : nullptr;
        if (!goods || !FindThing<IEquipment>(goods->GetUID())) {
            ClearCell(*cell);
            m_worn[static_cast<size_t>(place)] = 0;
            continue;
        }
        m_worn[static_cast<size_t>(place)] = goods->GetUID();
        ShowGoodsInCell(*cell, *goods);
        const bool tally = goods->GetPropNum(GoodsProp::Type) == EquipmentType::Tally;
        // A tally shows no level; other equipment of level 5 shows "+5".
        cell->SetString(tally ? "" : Format("+%d", goods->GetPropNum(GoodsProp::Level)));

        // The flag prevents a second glow when the cells are shown again without being cleared. It
        // is set only when AddEquipGlow succeeds, so a failed glow is tried again next time.
        if (!m_wornGlow[static_cast<size_t>(place)]
            && AddEquipGlow(*this, *grid, *cell, goods->GetPropNum(GoodsProp::Quality)))
            m_wornGlow[static_cast<size_t>(place)] = true;
    }
}

// A filled cell opens its card with the action to take the item off; an empty one leads to the
// equipment page, where something can be chosen for it.
void CHeroAttrWnd::OnWornCell(int cell)
{
    if (cell >= 0 && cell < kWornCells && m_worn[static_cast<size_t>(cell)] != 0)
        return OpenCard(m_worn[static_cast<size_t>(cell)], CEquipmentPropToolTipWnd::kUnload);
    SelectTab(kEquipmentTab);
    ShowEquipmentPage();
}

// Collects uids, not pointers, from the ordinary bag and then the VIP bag. The goods are looked up
// again when sorting and showing, so an item that has since gone is simply not found.
void CHeroAttrWnd::RebuildEquipmentList()
{
    m_equipment.clear();
    for (const unsigned part : {PartId::Packet, PartId::VipPacket}) {
        const IContainer* bag = LordContainer(part);
        for (int slot = 0; bag && slot < bag->GetSize(); ++slot) {
            const IContainerGoods* goods = bag->GetGoods(slot);
            const IThing* thing = goods ? FindThing(goods->GetUID()) : nullptr;
            if (thing && thing->GetThingClass() && thing->GetThingClass()->IsEquipment())
                m_equipment.push_back(goods->GetUID());
        }
    }
}

void CHeroAttrWnd::SortEquipmentList()
{
    // Equal keys keep the containers' order.
    const auto key = [](Uid uid) {
        // The first bag that holds the uid supplies the key; an item found in neither sorts as 0.
        // Lower keys come first.
        for (const unsigned part : {PartId::Packet, PartId::VipPacket})
            if (const IContainer* bag = LordContainer(part))
                if (const IContainerGoods* goods = bag->GetGoods(uid))
                    return goods->GetPropNum(GoodsProp::SortKey);
        return 0;
    };
    std::ranges::stable_sort(m_equipment, {}, key);
}

int CHeroAttrWnd::GetEquipmentPageCount() const
{
    // Rounds up, so one item more than a full page opens a second page. An empty list still counts
    // as one page, which keeps the lower and upper limits of the page clamps in order.
    return std::max(1, static_cast<int>((m_equipment.size() + kBagCells - 1) / kBagCells));
}

void CHeroAttrWnd::ClearBagCells()
{
    auto* grid = Find<XViewBoxs>({kEquipmentPage, kBagGrid});
    if (!grid)
        return;
    grid->shut();
    for (const auto& cell : grid->GetViewBoxsArray()) {
        ClearCell(*cell);
        // Takes away the mark that FillBagPage puts on a sought item.
        cell->SetSelectedPic(nullptr);
    }
    m_bagCells.fill(0);
}

// Sorts and shows the list as it stands; collecting the bags' contents is left to
// RebuildEquipmentList.
void CHeroAttrWnd::ShowEquipmentPage()
{
    ShowPage(kEquipmentPage);
    SortEquipmentList();
    FillBagPage();
}

void CHeroAttrWnd::FillBagPage()
{
    ClearBagCells();
    // The page is kept within the list when it shrinks.
    m_page = std::clamp(m_page, 1, GetEquipmentPageCount());
    auto* grid = Find<XViewBoxs>({kEquipmentPage, kBagGrid});
    // Pages count from 1 and entries from 0: with 10 cells to a page, page 3 would start at entry
    // 20.
    const size_t first = static_cast<size_t>(m_page - 1) * kBagCells;
    const size_t end = std::min(first + kBagCells, m_equipment.size());
    int cellIndex = 0;
    for (size_t entry = first; entry < end && grid; ++entry) {
        XViewbox* cell = CellOf(grid, cellIndex);
        const IContainerGoods* goods = nullptr;
        for (const unsigned part : {PartId::Packet, PartId::VipPacket})
            if (const IContainer* bag = LordContainer(part); bag && !goods)
                goods = bag->GetGoods(m_equipment[entry]);
        // A skipped entry does not advance cellIndex, so the following items close the gap and
        // m_bagCells keeps matching what each cell shows.
        if (!cell || !goods)
            continue;
        if (!ShowGoodsInCell(*cell, *goods)) {
            ClearCell(*cell);
            continue;
        }
        m_bagCells[static_cast<size_t>(cellIndex)] = goods->GetUID();
        // Marks the item that GotoEquipment is looking for, and m_found tells its loop to stop on
        // this page.
        if (goods->GetUID() == m_sought) {
            auto mark = g_GlobalClient.GetSprite(std::string_view("common/box_checked_68.png"));
            if (mark)
                mark->setScale(kSoughtMarkScale);
            cell->SetSelectedPic(mark);
            cell->SetSelected(true);
            m_found = true;
        }
        const bool strengthened = goods->GetPropNum(GoodsProp::Kind) == GoodsKind::Equipment
                                  && goods->GetPropNum(GoodsProp::Type) != EquipmentType::Tally;
        cell->SetString(strengthened ? Format("+%d", goods->GetPropNum(GoodsProp::Level)) : std::string());
        ++cellIndex;
    }
    ShowPageBar();
}

// On the first page the previous button is off, on the last the next button. A single page turns
// both off and hides the number, which otherwise reads like "2/5".
void CHeroAttrWnd::ShowPageBar()
{
    const int pages = GetEquipmentPageCount();
    const auto setButton = [this](int child, bool on, const char* caption) {
        auto* button = Find<XButton>({kEquipmentPage, child});
        if (!button)
            return;
        const char* picture = on ? "common/btn_red_116.png" : "common/btn_black_116.png";
        button->InitButtonView(picture, picture, picture);
        SetButtonOn({kEquipmentPage, child}, on);
        SetText({kEquipmentPage, child}, ToGbk(caption));
    };
    setButton(kPrevious, m_page > 1, "上一页");
    setButton(kNext, m_page < pages, "下一页");
    SetVisible({kEquipmentPage, kPageNumber}, pages > 1);
    if (pages > 1)
        SetText({kEquipmentPage, kPageNumber}, Format("%d/", m_page) + Format("%d", pages));
}

void CHeroAttrWnd::TurnPage(int by)
{
    const int page = std::clamp(m_page + by, 1, GetEquipmentPageCount());
    // At either end the clamp gives the same page back, and the cells need no refill.
    if (page == m_page)
        return;
    m_page = page;
    FillBagPage();
}

void CHeroAttrWnd::GotoEquipment(Uid uid)
{
    m_found = false;
    m_sought = uid;
    ShowPage(kEquipmentPage);
    // Pages on in the list's order from the page on show, without sorting it.
    for (;;) {
        FillBagPage();
        // Stops at the item or at the last page, so the search ends even when the uid is not in
        // the list.
        if (m_found || m_page >= GetEquipmentPageCount())
            break;
        ++m_page;
    }
    // Cleared so that later refills do not mark the item again; the present mark stays until the
    // next one.
    m_sought = 0;
}

void CHeroAttrWnd::OnBagCell(int cell)
{
    // A cell opens the item that it shows, and an empty cell nothing.
    if (cell >= 0 && cell < kBagCells && m_bagCells[static_cast<size_t>(cell)] != 0)
        OpenCard(m_bagCells[static_cast<size_t>(cell)], CEquipmentPropToolTipWnd::kEquip);
}

void CHeroAttrWnd::OpenCard(Uid uid, int action)
{
    auto* card = OpenWnd<CEquipmentPropToolTipWnd>(WndId::EquipmentPropToolTip);
    if (card)
        card->OnEvent(CEquipmentPropToolTipWnd::kShowWithActions,
                      WndArg::OfObject(SEquipmentPropToolTipContext{GetSelectedHeroId(), uid, action}));
}

// Binds this window to both bags and to the heroes' worn equipment. The bags' ids are kept, with 0
// for a missing bag, so that changes can be matched and the bindings undone later.
void CHeroAttrWnd::BindContainers()
{
    IContainer* bag = LordContainer(PartId::Packet);
    IContainer* vipBag = LordContainer(PartId::VipPacket);
    m_bagId = bag ? bag->GetID() : 0;
    m_vipBagId = vipBag ? vipBag->GetID() : 0;
    for (IContainer* container : {bag, vipBag})
        if (container)
            container->BindWnd(WndId::HeroAttr);
    for (const HeroSlot& slot : m_heroes)
        if (IContainer* worn = slot.heroId > 0 ? FindContainer(slot.equipmentId) : nullptr)
            worn->BindWnd(WndId::HeroAttr);
}

void CHeroAttrWnd::UnbindContainers()
{
    // Each container is looked up again by id, and one that no longer exists is passed over.
    for (const uint32_t id : {m_bagId, m_vipBagId})
        if (IContainer* container = id ? FindContainer(id) : nullptr)
            container->UnBindWnd(WndId::HeroAttr);
    for (const HeroSlot& slot : m_heroes)
        if (IContainer* worn = slot.equipmentId ? FindContainer(slot.equipmentId) : nullptr)
            worn->UnBindWnd(WndId::HeroAttr);
}

void CHeroAttrWnd::OnContainerChanged(uint32_t containerId)
{
    // A missing bag has the stored id 0, so without this check a change reported for 0 would be
    // taken for that bag's.
    if (containerId == 0)
        return;
    if (containerId == m_bagId || containerId == m_vipBagId) {
        // The order matters: the page is cut from m_equipment, which must be collected and sorted
        // first.
        RebuildEquipmentList();
        SortEquipmentList();
        FillBagPage();
    } else if (containerId == m_heroes[static_cast<size_t>(m_selected)].equipmentId) {
        // Clearing first also removes the old glows, so a changed item gets the glow of its own
        // quality.
        ClearWornCells();
        ShowWornCells();
        ShowPageBar();
    }
}
