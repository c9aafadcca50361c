/*
 * Covers the steps of turning a page: a long enough drag becomes a turn, the counter accepts or
 * refuses it, and the slider moves the windows. The parts hold no references to each other, so the
 * caller joins them.
 */
#include "ui/Paging.h"

#include "core/text/Format.h"
#include "engine/Actions.h"
#include "ui/XWindow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSwipeDistance = 100;
/// Keeps a drag of exactly the swipe distance from counting through the rounding of the screen's scale.
constexpr float kRoundingSlack = 0.01f;

} // namespace

std::optional<SSwipe> SSwipe::Between(engine::Point begin, engine::Point end)
{
    const float distance = end.x - begin.x;
    if (std::abs(distance) <= kSwipeDistance + kRoundingSlack)
        return std::nullopt;
    return SSwipe{distance < 0 ? PageTurn::Next : PageTurn::Previous, begin, end};
}

CPageCounter::CPageCounter(int itemsPerPage) : m_itemsPerPage(std::max(itemsPerPage, 1)) {}

void CPageCounter::SetItemCount(size_t items)
{
    // Rounds up: 21 items at 10 a page give (21 + 9) / 10 = 3 pages. No items give 0, which
    // SetPageCount raises to 1.
    SetPageCount(static_cast<int>((items + m_itemsPerPage - 1) / m_itemsPerPage));
}

void CPageCounter::SetPageCount(int pages)
{
    m_pageCount = std::max(pages, 1);
    // Brings the page back into range when the count shrinks: on page 4 of 5, a new count of 2
    // leads to page 1.
    SetPage(m_page);
}

void CPageCounter::SetPage(int page)
{
    m_page = std::clamp(page, 0, m_pageCount - 1);
}

bool CPageCounter::CanTurn(PageTurn turn) const
{
    return turn == PageTurn::Next ? m_page + 1 < m_pageCount : m_page > 0;
}

bool CPageCounter::Turn(PageTurn turn)
{
    if (!CanTurn(turn))
        return false;
    m_page += static_cast<int>(turn);
    return true;
}

size_t CPageCounter::ItemAt(int row) const
{
    // The row counts within the page: row 3 of page 2, at 10 a page, is item 23.
    return static_cast<size_t>(m_page) * m_itemsPerPage + row;
}

std::string CPageCounter::Text() const
{
    return Format("%d/%d", m_page + 1, m_pageCount);
}

bool CPageSlider::Slide(const std::vector<XWindow*>& pages, PageTurn turn, float width, std::function<void()> done,
                        float seconds)
{
    // A slide asked for during another is refused, and its done callback is not called.
    if (m_moving)
        return false;
    m_moving = true;

    std::vector<std::pair<engine::Ref<XWindow>, float>> starts;
    for (XWindow* page : pages) {
        if (!page)
            continue;
        page->SetWndTraits(WndTraits::Enabled, false);
        starts.emplace_back(page, page->position().x);
    }

    // One action on the owner moves them all, so the slide ends even if a page is removed on the way.
    const auto move = [starts](float offset) {
        for (const auto& [page, x] : starts)
            page->setPositionX(x + offset);
    };
    const auto finish = [this, starts, done = std::move(done)] {
        for (const auto& [page, x] : starts)
            page->SetWndTraits(WndTraits::Enabled, true);
        m_moving = false;
        if (done)
            done();
    };
    // The next page comes in from the right: with a width of 600, a window waiting at x 600 ends
    // at 0.
    const float distance = turn == PageTurn::Next ? -width : width;
    m_owner.runAction(engine::sequence({engine::tween(seconds, 0, distance, move), engine::call(finish)}));
    return true;
}
