#pragma once

#include "protocol/Area.h"
#include "protocol/Wire.h"
#include "ui/Paging.h"
#include "ui/XMainWnd.h"

class CAreaPage;
class XContainer;

/// The map of one area (window 105): a page of nine locations at a time, turned by buttons or a swipe, with
/// the pages around the one shown asked for ahead. A location opens the window that describes it.
class CAreaMapWnd : public XMainWnd {
public:
    enum Control { kClose = 10, kNext = 11, kPrevious = 12, kPageLabel = 13, kBackground = 100 };
    enum Page { kFirstPage = 50, kSecondPage = 51 };
    enum class Move { None = 0, Up = 1, Down = 2 };
    static constexpr float kPageWidth = 1024;
    static constexpr float kSlideSeconds = 0.5f;

    ~CAreaMapWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int GetAreaId() const { return m_areaId; }
    int GetPageCount() const { return m_pageCount; }
    int GetCurPage() const { return m_curPage; }
    bool IsMoving() const { return m_slider.IsMoving(); }
    XContainer* CurrentPage() const;

    /// Turns to the next or the previous page, unless a turn is under way or there is none that way.
    void TurnPage(PageTurn turn);
    /// Writes "page/count" into the page label and enables both pages; nothing calls it.
    void ShowPageNumber();

private:
    bool MakePage(int tag, float x);
    void OnArea(Bytes payload);
    void OnPage(Bytes payload);
    void StorePage(int pageId, const std::vector<SAreaLocInfo>& locs);
    void AskAround() const;
    void ShowCurPage();
    void SetPageButtons();
    void ClearPage(XContainer& page) const;
    void OnLoc(int index);
    void OnClose();

    int m_areaId = -1;
    int m_pageCount = -1;
    int m_curPage = -1;
    int m_current = kFirstPage;
    Move m_move = Move::None;
    CPageSlider m_slider{*this};
};
