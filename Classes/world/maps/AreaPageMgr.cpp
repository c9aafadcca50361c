/*
 * Keeps pages ordered by page id and each page's locations ordered by location id; lookups return
 * pointers into these maps, valid until the page is removed or replaced.
 */
#include "world/maps/AreaPageMgr.h"

#include <iterator>

const SAreaLocInfo* CAreaPage::GetLocByIndex(int index) const
{
    if (index < 0 || index >= GetLocNum())
        return nullptr;
    return &std::next(m_locs.begin(), index)->second;
}

std::unique_ptr<CAreaPage> CAreaPage::FromLocs(const std::vector<SAreaLocInfo>& locs)
{
    auto page = std::make_unique<CAreaPage>();
    if (locs.empty()) {
        page->AddLoc(SAreaLocInfo{});
        return page;
    }
    // The cut to nine comes before AddLoc merges equal ids: nine rows of which two share an id
    // leave eight locations.
    for (size_t i = 0; i < locs.size() && i < kAreaPageLocs; ++i)
        page->AddLoc(locs[i]);
    return page;
}

const CAreaPage* CAreaPageMgr::GetPage(int pageId) const
{
    const auto found = m_pages.find(pageId);
    return found == m_pages.end() ? nullptr : found->second.get();
}

void CAreaPageMgr::RemovePageMinID()
{
    if (!m_pages.empty())
        m_pages.erase(m_pages.begin());
}

void CAreaPageMgr::RemovePageMaxID()
{
    if (!m_pages.empty())
        m_pages.erase(std::prev(m_pages.end()));
}
