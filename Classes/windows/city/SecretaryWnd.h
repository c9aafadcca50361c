#pragma once

#include "ISecretaryRows.h"
#include "protocol/Secretary.h"
#include "ui/Paging.h"
#include "ui/XMainWnd.h"

#include <map>
#include <string>
#include <vector>

class XButton;
class XLabel;

/// The secretary (window 236): a paged strip of cards, one for each daily activity, with how often it was done
/// today, how often it may be and the liveness that it gives; below, the day's liveness and six prize boxes that
/// open at rising liveness. The scripts decide which cards there are and where a card's button leads.
class CSecretaryWnd : public XMainWnd, public ISecretaryRows {
public:
    enum Control {
        kClose = 1,
        kLiveness = 3,
        kStrip = 4,
        kPreviousPage = 5,
        kNextPage = 6,
        kFirstBox = 7,  ///< to 12, prize 1 to 6
        kFirstGlow = 13 ///< to 18, shown while the prize can be claimed
    };
    /// In a prize box.
    enum BoxControl {
        kSilverIcon = 1,
        kSilver = 2,
        kMeritIcon = 3,
        kMerit = 4,
        kSoulIcon = 5,
        kSouls = 6,
        kArmyOrderIcon = 7,
        kArmyOrders = 8,
        kNeeded = 9,
        kReceived = 10
    };
    /// On a card.
    enum CardControl { kCardPicture = 1, kGo = 2, kTimesCaption = 3, kTimes = 4, kLivenessCaption = 5, kPoints = 6 };

    static constexpr int kCardsPerPage = 6;
    static constexpr float kCardStep = 150;
    static constexpr float kCardStart = 3.5f;

    CSecretaryWnd() : m_slider(*this) {}

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void onEnter() override;

    /// Adds the card of that activity to the last page, or a new page; 0 ends the filling. The card, or null.
    engine::Node* addBtnContainerToWndWithIndex(int index) override;

    /// As the page buttons do: nothing at either end or while the pages move.
    void TurnPage(PageTurn turn);

    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_currentPage; }
    bool IsPageMoving() const { return m_slider.IsMoving(); }
    bool IsFilled() const { return m_filled; }
    /// The page with that tag (from 1), or null.
    XWindow* Page(int page) const;
    /// The page marks, from the left.
    const std::vector<engine::Ref<XWindow>>& PageMarks() const { return m_pageMarks; }

private:
    void BinEvent();
    void LoadVipTag();
    bool BindClickAll();
    void InitImgPath();
    void InitAwardBtnInfo();

    int OnLiveness(Bytes payload);
    engine::Ref<XWindow> CreateBtnContainerWithIndex(int activity);
    void SetPageNumberImg();
    void RefreshPageMarks();
    void RefreshPageBtnState();
    void RefreshLivenessInfo();
    void RefreshLivenessGiftState();

    void OnClose();
    void OnPageLeft();
    void OnPageRight();
    void Slide(PageTurn turn);
    void OnReceive(int prize);
    void OnBtnLuaCallBack(XWindow* button);

    XButton* Box(int prize) const;

    int32_t m_liveness = 0;
    int32_t m_maxLiveness = 0;
    std::map<int32_t, SLivenessIntegral> m_activities;
    std::map<int, SLivenessPrize> m_prizes;
    std::map<int, engine::Ref<XWindow>> m_pages;
    int m_pageCount = 1;
    int m_currentPage = 0;
    std::map<int32_t, std::string> m_activityPictures;
    std::vector<engine::Ref<XWindow>> m_pageMarks;
    CPageSlider m_slider;
    bool m_filled = false;
    int32_t m_vipLevel = 0;
};
