#pragma once

#include "protocol/Yamen.h"
#include "ui/XMainWnd.h"

#include <map>
#include <vector>

/// The yamen (window 238): the wanted list, twelve cards to a page that the player swipes through and zooms into to
/// pursue a player; the wanted players the lord pursues; and the lord's arrests with its kill value, which gold clears.
class CYamenWnd : public XMainWnd {
public:
    enum Control { kArrestedPanel = 1, kWantedPanel = 2, kIndicator = 3, kClose = 4 };
    enum ArrestedControl {
        kKillValue = 1,
        kTimeLeft = 2,
        kClear = 3,
        kRows = 4,
        kToWanted = 5,
        kToAccepted = 6,
        kNoArrests = 7,
    };
    enum WantedControl {
        kMask = 13,
        kDots = 14,
        kToArrested = 15,
        kWantedTab = 16,
        kAcceptedTab = 17,
        kEmptyPage = 18,
    };
    /// On each card.
    enum CardControl { kCardClose = 1, kPursue = 2, kStamp = 3 };
    enum Mode { kWanted = 0, kAccepted = 1 };

    static constexpr int kMostRedMarks = 5;
    static constexpr float kCardScale = 0.3f;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kSwipeDistance = 100;

    ~CYamenWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void onEnter() override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

    int GetMode() const { return m_mode; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    bool IsTurning() const { return m_turning; }
    int KillValue() const { return m_killValue; }
    /// The tag (1 to 12) of the zoomed card, or 0.
    int ZoomedCard() const;
    /// The card of that tag on the page shown, or null.
    XWindow* Card(int tag) const;
    const std::map<int, SWantedContext>& Records() const { return m_records; }
    /// Where the card of that tag rests on the page.
    static engine::Point PlaceOf(int tag);

private:
    void OnTurnPage(int tab);
    void ShowWantedTabs(int mode);
    void AskPage(int page) const;
    void OnPage(int mode, Bytes payload);
    void LayOut(int difference);
    void BuildCards();
    engine::Ref<XWindow> MakeCard(const SWantedContext& record, bool own);
    void RemoveCards(std::vector<engine::Ref<XWindow>>& cards);
    void Slide(int difference);
    void EndSlide();
    void DrawDots();

    void OnShowWanted(XWindow* card);
    void OnHideWanted(XWindow* card);
    void ShowCardButtons(XWindow& card, bool shown);
    void Unzoom(XWindow& card);
    void OnAcceptWanted();
    void OnAccepted(Bytes payload);

    void OnArrested(Bytes payload);
    void OnClearKillValue();
    void OnKillValueChanged(const IEvent& event);

    std::map<int, SWantedContext> m_records;
    int m_mode = kWanted;
    bool m_listShown = false;
    int m_page = 0;
    int m_pageCount = 1;
    std::vector<engine::Ref<XWindow>> m_cards;
    std::vector<engine::Ref<XWindow>> m_outgoing;
    bool m_turning = false;
    engine::Ref<XWindow> m_zoomed;
    bool m_closePressed = false;
    int m_killValue = 0;
    float m_touchStartX = 0;
};
