// The magic weapon window's lists: the weapons of each kind in both bags, sorted, the chosen slot's list with the
// hero's own weapon first, and the pages of boxes that show it.

#include "windows/hero/MagicWeaponShared.h"
#include "windows/hero/MagicWeaponWnd.h"

#include "IContainer.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/hero/EquipmentProp.h"
#include "world/Lord.h"

#include <algorithm>
#include <functional>

using magicweapon::IsMagicWeapon;

namespace {

// Size of one box; kBoxRow has the same height, so a page shows a single row of them.
constexpr engine::Size kBox{80, 80};
// Distance from one box's left edge to the next. The grid wants the gap instead, so
// ShowMagicWeaponBox passes the step less the box's width: 100 - 80 = 20.
constexpr float kBoxStep = 100;
constexpr engine::Rect kBoxRow{{66, 8}, {790, 80}};
constexpr int kBoxInset = 10;
constexpr int kPageZ = 220;
constexpr engine::Point kMarkPosition{20, 60};
constexpr int kMarkZ = 10;

} // namespace

// Lists

bool CMagicWeaponWnd::SortDepend(const IContainerGoods* left, const IContainerGoods* right)
{
    const IGoods* a = left ? left->GetGoods() : nullptr;
    const IGoods* b = right ? right->GetGoods() : nullptr;
    // An entry without goods sorts before one with goods. Two without goods compare as equal,
    // which keeps the order strict, as the sort requires.
    if (!a || !b)
        return !a && b;
    const int keyA = a->GetPropNum(GoodsProp::SortKey);
    const int keyB = b->GetPropNum(GoodsProp::SortKey);
    if (keyA != keyB)
        return keyA < keyB;
    // Equal keys fall back to the objects' addresses, higher first. std::greater gives pointers to
    // unrelated objects a total order, which a bare > does not promise.
    return std::greater<const IGoods*>()(a, b);
}

// Rebuilds the lists from both bags. An entry keeps the container's id and the goods' uid instead
// of a pointer, so whoever uses it later has to look the goods up again.
void CMagicWeaponWnd::InitMagicVector()
{
    for (auto& list : m_lists)
        list.clear();
    // An id of 0 stands for no bag and is skipped; a bag that can't be found is passed over by the
    // loop's condition.
    for (const uint32_t id : {m_bagId, m_vipBagId}) {
        const IContainer* bag = id ? FindContainer(id) : nullptr;
        for (int slot = 0; bag && slot < bag->GetSize(); ++slot) {
            const IContainerGoods* goods = bag->GetGoods(slot);
            if (!goods || !IsMagicWeapon(*goods))
                continue;
            const int kind = goods->GetPropNum(GoodsProp::Type);
            // The kind is the index into m_lists, so a value outside 0 to kKinds - 1 must be
            // dropped here.
            if (kind >= 0 && kind < kKinds)
                m_lists[static_cast<size_t>(kind)].push_back({id, goods->GetUID()});
        }
    }
    for (auto& list : m_lists) {
        // Looks an entry up for each comparison. A container or goods that can't be found gives
        // null, which SortDepend accepts.
        const auto goodsOf = [](const SEntry& entry) {
            const IContainer* container = FindContainer(entry.containerId);
            return container ? container->GetGoods(entry.uid) : nullptr;
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const SEntry& a, const SEntry& b) { return SortDepend(goodsOf(a), goodsOf(b)); });
    }
}

// Gives the uid of the weapon worn for each kind, indexed by kind from 0, with kNoUid where none
// is worn.
std::array<Uid, CMagicWeaponWnd::kKinds> CMagicWeaponWnd::EquippedWeapons() const
{
    std::array<Uid, kKinds> equipped;
    equipped.fill(kNoUid);
    const IContainer* weapons = HeroWeapons();
    // Without a weapon container the count is 0, so the loop is skipped and each entry stays
    // kNoUid.
    const int kinds = weapons ? std::min(kKinds, weapons->GetSize()) : 0;
    for (int kind = 0; kind < kinds; ++kind) {
        for (int slot = 0; slot < weapons->GetSize(); ++slot) {
            const IContainerGoods* goods = weapons->GetGoods(slot);
            // The weapon is matched by its Type, not by the slot it lies in; the first match wins.
            if (goods && goods->GetPropNum(GoodsProp::Type) == kind) {
                equipped[static_cast<size_t>(kind)] = goods->GetUID();
                break;
            }
        }
    }
    return equipped;
}

// Builds the list for the slot in front, then its boxes, then the mark. It reads m_lists as they
// stand, so InitMagicVector has to run first when the bags have changed.
void CMagicWeaponWnd::DealWithEquip()
{
    // m_slot counts from 1 and kinds from 0: slot 3 shows the list at index 2.
    const size_t kind = static_cast<size_t>(m_slot - 1);
    m_shown.clear();
    for (const SEntry& entry : m_lists[kind])
        m_shown.push_back(entry.uid);
    if (const Uid worn = EquippedWeapons()[kind]; worn != kNoUid) {
        // Erasing first keeps the worn weapon from showing twice if its uid is in the bag list as
        // well. With A, B, C listed and B worn, the result is B, A, C.
        std::erase(m_shown, worn);
        m_shown.insert(m_shown.begin(), worn);
    }
    ShowMagicWeaponBox();
    // The mark goes on a box of page 1, so the boxes must have been made by now.
    MarkEquipViewBox();
}

// A page's holder is tagged with its page number, counted from 1, and has its grid under kGrid.
// Gives null for a page that wasn't built.
XViewBoxs* CMagicWeaponWnd::PageGrid(int page) const
{
    const XWindow* area = TryFind(kBoxArea);
    const engine::Node* holder = area ? area->childByTag(page) : nullptr;
    return holder ? holder->childByTag<XViewBoxs>(kGrid) : nullptr;
}

// Replaces the pages with new ones for m_shown and goes back to page 1. The page buttons are not
// touched, so callers follow with SetPageButtons.
void CMagicWeaponWnd::ShowMagicWeaponBox()
{
    XWindow* area = Find(kBoxArea);
    if (!area)
        return;
    area->removeAllChildren();
    m_page = 1;
    const int count = static_cast<int>(m_shown.size());
    // Rounds up: one weapon more than kBoxesPerPage makes two pages, and an empty list makes none.
    m_pageCount = (count + kBoxesPerPage - 1) / kBoxesPerPage;
    const engine::Size size = area->contentSize();
    for (int page = 1; page <= m_pageCount; ++page) {
        auto holder = XContainer::Create();
        holder->setContentSize(size);
        // Pages lie side by side, each one area width further right: page 1 at x 0, page 2 at one
        // width. MovePages relies on this spacing.
        holder->SetWindowPos({{static_cast<float>(page - 1) * size.width, 0}, size});
        holder->SetWndTraits(WndTraits::Enabled, true);

        auto grid = XViewBoxs::Create();
        grid->SetGeometry({kBoxesPerPage, kBox, {kBoxStep - kBox.width, 0}, kBoxInset});
        grid->setContentSize(kBoxRow.size);
        grid->SetWindowPos(kBoxRow);
        grid->SetWndTraits(WndTraits::Enabled, true);
        grid->ClickHandler = [this](XWindow*) { OnClickPacket(); };

        // The page covers index up to, but not including, end. Page 2 starts at kBoxesPerPage, and
        // the last page ends at count.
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
            // Goods that can't be found, or a quality without a frame, get no box. They don't
            // count as filled, so a blank box makes up the number at the end of the row.
            if (!frame)
                continue;
            auto box = newBox();
            box->SetContextPic(frame.get());
            if (auto cover = g_GlobalClient.GetSprite(goods->GetPropNum(GoodsProp::ImageID)))
                box->SetCoverPic(cover.get());
            box->SetString(Format("%d级"_gbk, goods->GetPropNum(GoodsProp::Level)));
            // The tag is the weapon's index in m_shown, not its place in the grid; the two differ
            // once a weapon has been skipped.
            box->setTag(index);
            box->SetWndTraits(WndTraits::Enabled, true);
            grid->addView(box.get());
            ++filled;
        }
        // Blank boxes complete the row. They are disabled and tagged kNoGoods, so they can't pass
        // for an index into m_shown.
        for (; filled < kBoxesPerPage; ++filled) {
            auto box = newBox();
            box->setTag(kNoGoods);
            box->SetWndTraits(WndTraits::Enabled, false);
            grid->addView(box.get());
        }
        grid->update();
        holder->addChild(grid, 0, kGrid);
        area->addChild(holder, kPageZ, page);
    }
}

// Puts the equipped mark on the first box of page 1 or takes it off. It can be called repeatedly,
// since a mark that is already there is kept.
void CMagicWeaponWnd::MarkEquipViewBox()
{
    const XViewBoxs* grid = PageGrid(1);
    if (!grid || grid->GetViewBoxNum() == 0)
        return;
    XViewbox& first = *grid->GetViewBoxsArray().front();
    const Uid worn = EquippedWeapons()[static_cast<size_t>(m_slot - 1)];
    // Tag 0 shows that the box really holds m_shown's first entry: had that weapon been skipped, a
    // later one or a blank would stand here. The worn weapon is also compared with m_shown, which
    // may have been built before a change of equipment.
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

// With no pages m_page is 1 and m_pageCount 0, so both buttons are off.
void CMagicWeaponWnd::SetPageButtons()
{
    SetButtonOn(kPrevious, m_page >= 2);
    SetButtonOn(kNext, m_page < m_pageCount);
}

// Box pages

void CMagicWeaponWnd::PageNextMagicBox(int pages)
{
    // A move past the last page is refused, not shortened: from page 2 of 3, a step of 2 does
    // nothing.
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
    // Entry i holds page i + 1. A page that is absent or no XWindow goes in as null, which keeps
    // the positions in step.
    for (int page = 1; page <= m_pageCount; ++page)
        windows.push_back(dynamic_cast<XWindow*>(area->childByTag(page)));
    // The distance is always positive, as the direction is passed separately. Two pages back is
    // two area widths with PageTurn::Previous.
    const float width = area->contentSize().width * static_cast<float>(std::abs(pages));
    if (!m_slider.Slide(windows, pages > 0 ? PageTurn::Next : PageTurn::Previous, width))
        return;
    // The page number changes only once the slide has been accepted, so the buttons never run
    // ahead of the boxes.
    m_page += pages;
    SetPageButtons();
}

bool CMagicWeaponWnd::IsPaging() const
{
    return m_slider.IsMoving();
}
