/*
 * Lists the lord's friends, enemies or blacklist five to a page and lets the player select
 * entries, add or delete them and open a chat. The entries live in IFriendPart; the window keeps
 * the relation, the page, the selection and, in m_slots, the id and name behind each row. Tabs,
 * page turns and server events change that state and redraw by one path: CountPages where the
 * length may differ, ClearRows, then RefreshShow. ClearRows must precede RefreshShow, which writes
 * only the rows it has entries for.
 */
#include "windows/city/FriendsWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IConfigDataCenter.h"
#include "IFriendPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/AddFriendWnd.h"
#include "windows/city/DeleteFriendWnd.h"
#include "wndevents/Chat.h"
#include "world/Lord.h"

#include <tinyxml.h>

namespace {

using engine::Color;

constexpr int kEntriesPerPage = CFriendsWnd::kRows;
constexpr Color kOnlineName{38, 250, 48};
constexpr Color kOfflineName{0, 0, 0};
constexpr Color kNameOutline{20, 60, 20};
constexpr const char* kSelectionPicture = "common/select_frame.png";
/// A long name is drawn smaller, between the head and the sex.
constexpr float kNameWidth = 240;

/// The definition's one row, from which all five are made.
constexpr const char* kRowElement = "container";

// How the window looks for one relation. The captions are converted with ToGbk when they are
// shown, unlike the _gbk texts elsewhere in this file.
struct SRelationLook {
    int relation;
    bool buttons; ///< whether the add and delete buttons are shown
    const char* addCaption;
    const char* deleteCaption;
};

/// By tab: 1 friends, 2 enemies, 3 blacklist.
constexpr SRelationLook kRelationLooks[] = {
    {FriendKind::Friend, true, "添加好友", "删除好友"},
    {FriendKind::Enemy, false, "", ""},
    {FriendKind::Blacklist, true, "添  加", "删  除"},
};

// A value that is neither of the two gives an empty text, which leaves the label blank. ClassText
// does the same.
std::string SexText(int sex)
{
    if (sex == Sex::Male)
        return "男"_gbk;
    if (sex == Sex::Female)
        return "女"_gbk;
    return {};
}

std::string ClassText(int occupation)
{
    if (occupation == Occupation::Warrior)
        return "猛士"_gbk;
    if (occupation == Occupation::Strategist)
        return "策士"_gbk;
    return {};
}

std::string TitleText(int titleId)
{
    IConfigDataCenter* tables = g_GlobalClient.GetConfigDataCenter();
    const SGover* title = tables ? tables->GetGoverInfo(titleId) : nullptr;
    // The same word stands for a title that is unknown, one without a name and tables that are not
    // there.
    return title && !title->officialTitle.empty() ? ToGbk(title->officialTitle) : std::string("无"_gbk);
}

IFriendPart* Friends()
{
    return LordPart<IFriendPart>();
}

// Without the friend part the list counts as empty, which CountPages turns into a single blank
// page.
int EntryCount(int relation)
{
    const IFriendPart* friends = Friends();
    return friends ? friends->GetFriendNum(relation) : 0;
}

} // namespace

bool CFriendsWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The rows must exist before the loop below binds a click to each, since the definition itself
    // holds only one.
    if (!Build(builder, parent, definition) || !BuildRows(builder, definition))
        return false;
    const bool bound = BindTabs(kRelations, [this](int tab) { OnSelectRelationType(tab); })
                       && BindClick(kAdd, [this] { OnAddFriend(); }) && BindClick(kDelete, [this] { OnDelFriend(); })
                       && BindClick(kPrevious, [this] { OnBack(); }) && BindClick(kNext, [this] { OnNext(); })
                       && BindClose(kClose);
    if (!bound)
        return false;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        if (!BindClick(row, [this, row] { OnSelectFriend(row); }))
            return false;
    }
    // The handlers ignore the event's content and read the list again from the friend part.
    const bool listening =
        Listen(Response::FriendList, en_Src_Type_ID_Actor, [this](const IEvent&) { OnListChanged(); })
        && Listen(Response::AddFriend, en_Src_Type_ID_Actor, [this](const IEvent&) { OnAdded(); })
        && Listen(Response::DelFriend, en_Src_Type_ID_Actor, [this](const IEvent&) { OnDeleted(); });
    if (!listening)
        return false;
    RemoveSelectionFrames();
    ClearRows();
    CountPages();
    RefreshShow();
    return true;
}

/// The definition holds the first row; the other four are built from it and stand 92 units apart below it.
bool CFriendsWnd::BuildRows(CWndSysHelper* builder, const TiXmlElement* definition)
{
    for (const TiXmlElement* child = definition->FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::string_view(child->Value()) == kRowElement
            && !RepeatRow(builder, child, IntAttribute(child, "id", kFirstRow), kRows - 1, kRowStep))
            return false;
    // A definition without the row element would pass the loop above with nothing built, so each
    // row is looked up before the window goes on.
    for (int row = kFirstRow; row <= kLastRow; ++row)
        if (!TryFind<XContainer>(row))
            return false;
    return true;
}

int CFriendsWnd::RowFriendId(int row) const
{
    const int slot = row - kFirstRow;
    return slot >= 0 && slot < kRows ? m_slots[slot].friendId : -1;
}

// The page

void CFriendsWnd::CountPages()
{
    const int entries = EntryCount(m_relation);
    // Rounds up, with one page at least: 0 entries give 1 page, 5 give 1 and 6 give (6 + 4) / 5 =
    // 2.
    m_pageCount = std::max(1, (entries + kEntriesPerPage - 1) / kEntriesPerPage);
    // A deletion shortens the list by one, so this steps back one page at most; the clamp keeps the page in range
    // whatever the list has become.
    m_page = std::clamp(m_page, 0, m_pageCount - 1);
}

void CFriendsWnd::ClearRows()
{
    RemoveSelectionFrames();
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        SetVisible({row, kHead}, false);
        if (auto* head = Find<XViewbox>({row, kHead, kHeadBox}))
            head->SetCoverPic(nullptr);
        // The loop runs over the control ids from kName to kOnline, so the row's text labels have
        // to keep consecutive ids.
        for (int label = kName; label <= kOnline; ++label)
            SetText({row, label}, "");
    }
}

void CFriendsWnd::ClearSelection()
{
    // The id and the row are set and cleared together, here and in OnSelectFriend. The delete
    // handlers test only the id and then index m_slots by the row, which holds as long as the two
    // stay paired.
    m_selectedId = -1;
    m_selectedRow = -1;
    RemoveSelectionFrames();
}

void CFriendsWnd::RemoveSelectionFrames()
{
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        if (XWindow* holder = TryFind({row, kFrameHolder}))
            holder->removeChildByTag(kSelectionFrame);
    }
}

/// Fills the rows with the entries of the page. The rows may now show other lords, so nobody stays chosen.
void CFriendsWnd::RefreshShow()
{
    m_slots.fill({});
    ClearSelection();
    const IFriendPart* friends = Friends();
    int row = kFirstRow;
    // Page 0 covers the indexes 0 to 4 and page 1 covers 5 to 9. An index without an entry uses up
    // no row, so the filled rows stay together at the top.
    for (int index = m_page * kEntriesPerPage; friends && index < (m_page + 1) * kEntriesPerPage; ++index) {
        if (const SFriendContext* entry = friends->GetFriendInfo(m_relation, index))
            ShowFriend(row++, *entry);
    }
    RefreshPageButtons();
}

void CFriendsWnd::ShowFriend(int row, const SFriendContext& entry)
{
    // The name is kept beside the id because OnSelectFriend compares it with the label, and the
    // chat and delete windows are given it from here.
    m_slots[row - kFirstRow] = {entry.id, std::string(entry.name.View())};
    if (auto* head = Find<XViewbox>({row, kHead, kHeadBox})) {
        if (engine::Ref<engine::Sprite> picture = g_GlobalClient.GetSprite(entry.head)) {
            head->SetCoverPic(picture.get());
            // ClearRows hid the head, and it is shown again only when there is a picture for it.
            SetVisible({row, kHead}, true);
        }
    }
    const bool online = entry.online > 0;
    SetText({row, kName}, entry.name.Text(), online ? kOnlineName : kOfflineName);
    if (auto* name = Find<XLabel>({row, kName})) {
        name->FitWidth(kNameWidth);
        // The labels are reused from page to page, so the outline is also switched off for an
        // offline entry; otherwise it would remain from an online one shown in the row before.
        name->setStroke(online);
        if (online)
            name->setStrokeColor(kNameOutline);
    }
    SetText({row, kSex}, SexText(entry.sex));
    SetText({row, kClass}, ClassText(entry.occupation));
    SetText({row, kLevel}, Format("%d", entry.level));
    SetText({row, kTitle}, TitleText(entry.officialTitle));
    SetText({row, kOnline}, online ? "在线"_gbk : "离线"_gbk);
}

void CFriendsWnd::RefreshPageButtons()
{
    // Pages count from 0 inside and from 1 on screen: m_page 0 of three reads 1/3, with only the
    // next button on.
    SetText(kPage, Format("%d/%d", m_page + 1, m_pageCount));
    SetButtonOn(kNext, m_page + 1 < m_pageCount);
    SetButtonOn(kPrevious, m_page > 0);
}

// What the player does

void CFriendsWnd::OnSelectRelationType(int tab)
{
    ClearSelection();
    if (tab < 1 || tab > std::ssize(kRelationLooks))
        return;
    const SRelationLook& look = kRelationLooks[tab - 1];
    SetVisible(kAdd, look.buttons);
    SetVisible(kDelete, look.buttons);
    if (look.buttons) {
        SetText(kAdd, ToGbk(look.addCaption));
        SetText(kDelete, ToGbk(look.deleteCaption));
        // The one delete button serves two lists, so its action is bound again with each tab that
        // shows it. The relation is copied into the handler, because look is gone when the click
        // comes.
        BindClick(kDelete, [this, relation = look.relation] {
            relation == FriendKind::Blacklist ? OnDeleteBlacklist() : OnDelFriend();
        });
    }
    ClearRows();
    // The relation and the page are set before the count and the redraw, which both read them. A
    // new tab starts at its first page.
    m_relation = look.relation;
    m_page = 0;
    CountPages();
    RefreshShow();
}

void CFriendsWnd::OnBack()
{
    // The bounds are checked here as well as shown by the buttons, so m_page cannot leave the
    // range by this way.
    if (m_page <= 0)
        return;
    --m_page;
    ClearRows();
    RefreshShow();
}

void CFriendsWnd::OnNext()
{
    if (m_page + 1 >= m_pageCount)
        return;
    ++m_page;
    ClearRows();
    RefreshShow();
}

// The first press on a row selects it, and a second press on the same row opens the chat popup.
// The frame is drawn again on either press, after the one on any other row has been removed.
void CFriendsWnd::OnSelectFriend(int row)
{
    RemoveSelectionFrames();
    if (XWindow* holder = Find({row, kFrameHolder})) {
        if (engine::Ref<engine::Sprite> frame = g_GlobalClient.GetSprite(kSelectionPicture)) {
            // Stretched along the row and centred on it, its glow standing a little over the row's edges.
            frame->setScaleX(kSelectionWidth / frame->contentSize().width);
            frame->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
            holder->addChild(frame, 0, kSelectionFrame);
        }
    }
    if (row == m_selectedRow)
        return OnShowPopup();
    const std::string name = GetText({row, kName});
    const SPageSlot& slot = m_slots[row - kFirstRow];
    // A blank row ends the selection. A filled one is taken only if its label shows the name kept
    // in its slot, so the id chosen belongs to the name the player sees.
    if (name.empty()) {
        m_selectedId = -1;
        m_selectedRow = -1;
    } else if (name == slot.name) {
        m_selectedId = slot.friendId;
        m_selectedRow = row;
    }
}

void CFriendsWnd::OnShowPopup()
{
    // Ids count from 1 here, so the -1 of an empty selection is turned away before it can index
    // m_slots.
    if (m_selectedId < 1 || m_selectedRow < kFirstRow)
        return ShowFloatMsg(FloatMsgId::SelectPlayerFirst);
    if (XWindow* popup = OpenWnd(WndId::ChatFriend))
        popup->OnEvent(ChatFriendEvent::SetName, WndArg::OfText(m_slots[m_selectedRow - kFirstRow].name));
}

void CFriendsWnd::OnAddFriend()
{
    auto* adding = OpenWnd<CAddFriendWnd>(WndId::AddFriend);
    if (!adding)
        return;
    // Only the blacklist has a mode of its own in the add window; any other relation adds friends.
    if (m_relation == FriendKind::Blacklist)
        adding->AddBlacklist();
    else
        adding->AddFriends();
}

void CFriendsWnd::OnDelFriend()
{
    if (m_relation < 1 || m_selectedId < 1)
        return ShowFloatMsg(FloatMsgId::SelectFriendToDelete);
    // The row is not touched here. It leaves the page when Response::DelFriend arrives and
    // OnDeleted reads the list again.
    if (auto* deleting = OpenWnd<CDeleteFriendWnd>(WndId::DeleteFriend))
        deleting->DeleteFriends(m_selectedId, m_slots[m_selectedRow - kFirstRow].name);
}

void CFriendsWnd::OnDeleteBlacklist()
{
    if (m_relation < 1 || m_selectedId < 1)
        return ShowFloatMsg(FloatMsgId::SelectFriendToDelete);
    if (auto* deleting = OpenWnd<CDeleteFriendWnd>(WndId::DeleteFriend))
        deleting->DeleteBlacklist(m_selectedId, m_slots[m_selectedRow - kFirstRow].name);
}

// What the server says

void CFriendsWnd::OnListChanged()
{
    // The list comes sorted anew, so every row may now hold somebody else.
    CountPages();
    // The page stays where it was unless CountPages had to pull it back, but the selection is
    // lost, as it is with every RefreshShow.
    ClearRows();
    RefreshShow();
}

void CFriendsWnd::OnAdded()
{
    // The tab on screen is redrawn whichever list has grown, and the add window is closed only now
    // that the server has answered.
    CountPages();
    ClearRows();
    RefreshShow();
    CloseWnd(WndId::AddFriend);
    ShowFloatMsg(FloatMsgId::FriendAdded);
}

void CFriendsWnd::OnDeleted()
{
    // Counting comes first so that the page is valid when the rows are filled. If the sixth entry
    // is deleted while page 2/2 is shown, five remain, the count falls to 1 and m_page goes from 1
    // to 0.
    CountPages();
    ClearRows();
    RefreshShow();
    ShowFloatMsg(FloatMsgId::FriendDeleted);
}
