#pragma once

#include "ui/XMainWnd.h"

#include <array>
#include <string>

struct SFriendContext;

/// The lord's friends, enemies and blacklist (window 207), five to a page, as the friend part holds them. From here
/// the player adds a friend or a blacklist entry by name (window 208), deletes the chosen one (window 115) and opens
/// the name pop-up of the chosen player (window 209). The window keeps no copy of the lists: each change of the
/// friend part reaches it as a response, and it fills the page anew.
class CFriendsWnd : public XMainWnd {
public:
    enum Control {
        kFirstRow = 2,
        kLastRow = 6,
        kRelations = 10,
        kAdd = 13,
        kDelete = 14,
        kPrevious = 15,
        kNext = 16,
        kPage = 17,
        kClose = 18,
    };
    /// In a row.
    enum RowControl {
        kFrameHolder = 3,
        kHead = 31,
        kName = 32,
        kSex = 33,
        kClass = 34,
        kLevel = 35,
        kTitle = 36,
        kOnline = 37,
    };
    /// The view box inside the head panel, and the selection frame inside the frame holder.
    static constexpr int kHeadBox = 0;
    static constexpr int kSelectionFrame = 111;
    static constexpr int kRows = kLastRow - kFirstRow + 1;
    static constexpr float kRowStep = 92;
    static constexpr float kSelectionWidth = 902;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    // What the player does
    void OnSelectRelationType(int tab);
    void OnBack();
    void OnNext();
    void OnSelectFriend(int row);
    void OnAddFriend();
    void OnDelFriend();
    void OnDeleteBlacklist();
    /// The name pop-up of the chosen player.
    void OnShowPopup();

    int GetRelation() const { return m_relation; }
    int GetPage() const { return m_page; }
    int GetPageCount() const { return m_pageCount; }
    int GetSelectedId() const { return m_selectedId; }
    int GetSelectedRow() const { return m_selectedRow; }
    /// The friend id shown in that row, -1 for an empty one.
    int RowFriendId(int row) const;

private:
    /// What a row of the page shows.
    struct SPageSlot {
        int32_t friendId = -1;
        std::string name; ///< GBK, all of it
    };

    bool BuildRows(CWndSysHelper* builder, const TiXmlElement* definition);
    void CountPages();
    void ClearRows();
    void ClearSelection();
    void RemoveSelectionFrames();
    void RefreshShow();
    void ShowFriend(int row, const SFriendContext& entry);
    void RefreshPageButtons();
    void OnListChanged();
    void OnAdded();
    void OnDeleted();

    int m_relation = 1;
    int m_page = 0;
    int m_pageCount = 1;
    int32_t m_selectedId = -1;
    int m_selectedRow = -1;
    std::array<SPageSlot, kRows> m_slots;
};
