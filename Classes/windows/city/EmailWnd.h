#pragma once

#include "engine/Geometry.h"
#include "ui/XMainWnd.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

class IMail;
class IMailPart;
class XRadio;
class XWindow;
struct SMailBodyRun;

/// The mailbox (window 210): the inbox, five mails a page with the newest first and a check box each for deleting;
/// the reading panel with the laid-out body, the attachments to take and the reply; and the writing panel with a
/// sliding strip of the lord's friends to pick the receiver from. The mails are those of the lord's mail part.
class CEmailWnd : public XMainWnd {
public:
    enum Control { kTabs = 1, kClose = 3, kInbox = 4, kReading = 5, kWriting = 6 };
    enum Tab { kInboxTab = 1, kWriteTab = 2 };
    enum InboxControl { kPrevious = 1, kNext = 2, kDelete = 3, kChecks = 4, kFirstRow = 5, kPage = 10 };
    enum ReadingControl {
        kSender = 1,
        kTitle = 2,
        kBody = 3,
        kReply = 4,
        kBack = 5,
        kTime = 6,
        kAttachments = 7,
    };
    enum AttachmentControl { kCells = 22, kTake = 44, kAttachmentsBack = 45 };
    enum WritingControl {
        kReceiverInput = 1,
        kTitleInput = 2,
        kBodyInput = 3,
        kSend = 4,
        kStripHolder = 5,
        kStripLeft = 6,
        kStripRight = 7,
    };
    enum StripControl { kStrip = 1 };
    /// What a row shows, made anew at each redraw inside the row's holder.
    enum RowControl { kRowContent = 100, kRowSender = 1, kRowTime = 2, kRowTitle = 3, kRowIcon = 4 };
    /// The tag of the strip's first friend; the others follow in order.
    static constexpr int kFirstFriendNode = 1000;
    /// In a friend's node.
    enum FriendControl { kFriendShade = 0, kFriendName = 1, kFriendCheck = 2 };

    static constexpr int kRows = 5;
    static constexpr int kMaxBodyCharacters = 100;
    static constexpr float kBodyWidth = 720;
    static constexpr float kBodyTop = 150;
    static constexpr float kStripPage = 840;
    static constexpr float kFriendPitch = 120;
    static constexpr float kStripSeconds = 0.6f;
    /// Where a swipe moves the friend strip, in design units.
    static constexpr engine::Rect kSwipeArea{{151, 78}, {837, 150}};

    CEmailWnd();
    ~CEmailWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int CurrentMail() const { return m_currentMail; }
    bool IsSending() const { return m_sending; }
    bool IsStripMoving() const { return m_stripMoving; }
    const std::set<int>& TickedMails() const { return m_ticked; }
    /// The mail id that row (1 to 5) of the current page shows, or 0.
    int MailOfRow(int row) const;

private:
    // Touches
    void OnClickInbox();
    void OnWriteEmail();
    void OnExit();
    void OnPreviousPage();
    void OnNextPage();
    bool OnSelectEmail(XWindow* box);
    void OnTickChanged(XWindow* box);
    void OnOpenEmail(int row);
    void OnDelectEmail();
    void OnReply();
    void OnTakeRes();
    void OnSendMail();
    void OnMove(int direction);
    void OnSelectFriend(int index);
    void OnSwipe(engine::Point begin, engine::Point end);

    // The server's answers
    void OnMailList();
    void OnMailsDeleted();
    void OnMailDetail();
    void OnSendResult(Bytes payload);

    // Drawing
    void ShowPanel(int panel);
    void SetWritingBoxesEnabled(bool enabled);
    void CountPages();
    void ShowEmailPage();
    void FillRow(XWindow& row, const IMail& mail);
    void ShowPageControls();
    void SetPageButton(int control, bool on);
    void UntickAll();
    void ShowMail(const IMail& mail);
    void ShowAttachments(const IMail& mail);
    void Segmentation(std::string_view markup);
    void Incision(const SMailBodyRun& run);
    void BuildFriendStrip();
    /// The strip of friends in the writing panel, or null.
    XWindow* FriendStrip() const;
    /// Marks that friend's node as chosen and shades the others; no node for none, which clears every mark.
    void MarkFriend(const engine::Node* chosen);
    void UnmarkFriends();
    void SetStripArrows(float x);

    IMailPart* Mails() const;
    IMail* MailAt(int index) const;
    /// The index in the mail part of that row of the current page; may lie outside the list.
    int IndexOfRow(int row) const;
    XRadio* CheckBox(int row) const;

    int m_page = 0;
    int m_pageCount = 0;
    int m_currentMail = 0;
    bool m_sending = false;
    bool m_stripMoving = false;
    std::set<int> m_ticked;
    std::vector<std::string> m_friendNames; ///< GBK, in the order of the strip
    // Where the next character of the body goes, and the tallest character of its line.
    float m_bodyX = 0;
    float m_bodyY = kBodyTop;
    float m_lineHeight = 0;
};
