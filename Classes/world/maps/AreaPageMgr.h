#pragma once

#include "protocol/Area.h"

#include <map>
#include <memory>
#include <vector>

/// One page of an area: its locations by id.
class CAreaPage {
public:
    /// Keeps a copy; a later location with the same id replaces the earlier one.
    void AddLoc(const SAreaLocInfo& loc) { m_locs.insert_or_assign(int32_t{loc.locId}, loc); }
    int GetLocNum() const { return static_cast<int>(m_locs.size()); }
    /// The i-th location in ascending id order, or null past the end.
    const SAreaLocInfo* GetLocByIndex(int index) const;

    /// A page from the locations of a reply. A page shows at most nine; one that came empty holds one empty
    /// location, with id 0.
    static std::unique_ptr<CAreaPage> FromLocs(const std::vector<SAreaLocInfo>& locs);

private:
    std::map<int32_t, SAreaLocInfo> m_locs;
};

/// The pages of the area on show, by page id. It holds a few pages around the one shown, so that turning a page
/// finds it ready.
class CAreaPageMgr {
public:
    /// The cache is trimmed back to this while pages are being turned.
    static constexpr int kMostPages = 10;

    /// Replaces a page already stored under that id.
    void AddPage(int pageId, std::unique_ptr<CAreaPage> page) { m_pages[pageId] = std::move(page); }
    const CAreaPage* GetPage(int pageId) const;
    int GetPageNum() const { return static_cast<int>(m_pages.size()); }
    void RemovePage(int pageId) { m_pages.erase(pageId); }
    /// Nothing when the cache is empty.
    void RemovePageMinID();
    void RemovePageMaxID();
    void RemoveAll() { m_pages.clear(); }

private:
    std::map<int, std::unique_ptr<CAreaPage>> m_pages;
};

inline CAreaPageMgr g_AreaPageMgr;
