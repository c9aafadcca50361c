#pragma once

#include "engine/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class XWindow;

/// The values are the change of the page number.
enum class PageTurn { Previous = -1, Next = 1 };

/// A sideways drag of more than 100 design units. A drag to the left asks for the next page.
struct SSwipe {
    PageTurn turn;
    engine::Point begin; ///< In design units.
    engine::Point end;

    /// The swipe that a touch between these points makes, if it is one.
    static std::optional<SSwipe> Between(engine::Point begin, engine::Point end);
};

/// The page that a list is on. There is always at least one page, and the first is page 0.
class CPageCounter {
public:
    explicit CPageCounter(int itemsPerPage = 1);

    /// Both move back to the last page if the current one is gone.
    void SetItemCount(size_t items);
    void SetPageCount(int pages);
    /// Goes to that page, or to the nearest that exists.
    void SetPage(int page);

    bool CanTurn(PageTurn turn) const;
    /// False, staying put, at either end.
    bool Turn(PageTurn turn);

    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    /// The index in the whole list of the item in that row of the current page.
    size_t ItemAt(int row) const;
    /// As in "2/5".
    std::string Text() const;

private:
    int m_itemsPerPage;
    int m_page = 0;
    int m_pageCount = 1;
};

/// Slides pages sideways, disabled while they move. Keep it as a member of the window that owns them.
class CPageSlider {
public:
    static constexpr float kSeconds = 0.5f;

    explicit CPageSlider(engine::Node& owner) : m_owner(owner) {}

    bool IsMoving() const { return m_moving; }

    /// Moves the pages by `width`, to the left for the next page, then calls `done`.
    /// False, doing nothing, while an earlier slide is under way.
    bool Slide(const std::vector<XWindow*>& pages, PageTurn turn, float width, std::function<void()> done = {},
               float seconds = kSeconds);

private:
    engine::Node& m_owner;
    bool m_moving = false;
};
