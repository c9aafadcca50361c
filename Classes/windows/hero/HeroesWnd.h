#pragma once

#include "protocol/Arena.h"
#include "ui/Paging.h"
#include "ui/XMainWnd.h"

#include <vector>

/// The ranking of the strongest heroes (window 306), opened from the arena: the first three stand on their places,
/// the others in rows of six a page, paged by a swipe.
class CHeroesWnd : public XMainWnd {
public:
    enum Control { kFirst = 1, kSecond = 2, kThird = 3, kPages = 4, kClose = 101 };
    static constexpr int kTopPlaces = 3;
    static constexpr int kRowsPerPage = 6;

    CHeroesWnd() : m_slider(*this) {}

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// 1 for two entries or fewer, else a page for each six beyond the first three (none for exactly three).
    static int PageCount(size_t entries);

    const std::vector<SArenaHeroEntry>& Entries() const { return m_entries; }
    int Pages() const { return m_pages; }
    int Page() const { return m_page; }
    bool IsMoving() const { return m_slider.IsMoving(); }

private:
    int OnRanking(Bytes payload);
    void DrawTopThree();
    void DrawPages();
    void DrawDots();
    void Turn(PageTurn turn);
    std::vector<XWindow*> PageWindows() const;

    std::vector<SArenaHeroEntry> m_entries;
    int m_pages = 0;
    int m_page = 0;
    size_t m_next = 0;
    std::vector<engine::Ref<engine::Node>> m_dots;
    std::vector<engine::Ref<engine::Node>> m_drawn;
    CPageSlider m_slider;
};
