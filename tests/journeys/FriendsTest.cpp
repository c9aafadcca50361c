/*
 * Drives the friends window through its three lists (1 friends, 2 enemies, 3 blacklist) and the
 * boxes that it opens for adding, deleting and chatting. Open() brings the player from the login
 * to the filled window; the tests then tap, compare the raw packets and read the rows back by tag
 * path. The lord's lists on the server are the shared state: some tests change them there and let
 * the client follow, others let a guest in to see the online mark change. The chosen friend is
 * tracked by id, and a delete, a page turn or a new list must clear it.
 */
#include "protocol/Friends.h"
#include "IFriendPart.h"
#include "core/text/Format.h"
#include "protocol/Actions.h"
#include "server/Lord.h"
#include "server/lord/Friends.h"
#include "tests/support/GuestJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XLabel.h"
#include "windows/city/AddFriendWnd.h"
#include "windows/city/ChatFriendWnd.h"
#include "windows/city/DeleteFriendWnd.h"
#include "windows/city/FriendsWnd.h"
#include "windows/city/MenuWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CFriendsWnd;
constexpr int kWnd = WndId::Friends;

// The path to one control of a row. The row is a tag from kFirstRow to kLastRow and not an index
// from 0, so an index has to be added to kFirstRow first.
TagPath Cell(int row, int control)
{
    return {kWnd, row, control};
}

/// The veteran's lists, as the server keeps them and the client sorts them: those online first, then by level.
constexpr const char* kFriendNames[] = {"沈长风", "陆青禾", "顾云书"};

class Friends : public GuestJourney {
protected:
    // Null while the window is closed, which is what the waits for its opening and closing look
    // at.
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Opens the window from the main menu and waits for the lists.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // The steward's gift floats over the city for a while after the arrival.
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        // Cleared after the arrival and before the tap, so that Sent() starts with what opening
        // the window sends.
        ClearSent();
        Tap({WndId::Menu, CMenuWnd::kFriends});
        // An open window is not enough, because its rows are filled from the server's answer; the
        // first friend's name shows that the list has come.
        return WaitUntil([this] { return Window() && Text(Cell(Wnd::kFirstRow, Wnd::kName)) == kFriendNames[0]; });
    }

    /// The names in the five rows, empty rows included.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int row = Wnd::kFirstRow; row <= Wnd::kLastRow; ++row)
            names.push_back(Text(Cell(row, Wnd::kName)));
        return names;
    }

    /// Where a label's text stands on the screen.
    engine::Rect TextBox(const TagPath& path) const
    {
        // Measures the text itself, since the tests compare how far the drawn letters reach.
        // Without the label the box is empty.
        const auto* label = Find<XLabel>(path);
        return label ? label->GetTrueTypeLabel()->worldBoundingBox() : engine::Rect{};
    }

    // A null node and a node that is no XWindow both count as off, because the cast gives null for
    // either.
    static bool IsOn(const engine::Node* node)
    {
        const auto* window = dynamic_cast<const XWindow*>(node);
        return window && window->IsEnabled();
    }

    // Puts an entry into a list on the server, past the window and its checks, and lets the client
    // catch up. The name has to be in GBK here, while AddByName() takes UTF-8. The entry's online
    // mark stays 0, so it is sorted behind those who are online.
    void AddOnServer(int kind, std::string_view name, int id)
    {
        SFriendClientContext entry{};
        entry.id = id;
        entry.name = name;
        entry.level = 30;
        entry.sex = 1;
        entry.occupation = 1;
        server::AddFriend(GetLord(), kind, entry);
        Settle();
    }

    /// Adds by name through window 208, as the player does.
    void AddByName(std::string_view utf8)
    {
        Tap({kWnd, Wnd::kAdd});
        Type({WndId::AddFriend, CAddFriendWnd::kNameInput}, utf8);
        Tap({WndId::AddFriend, CAddFriendWnd::kOk});
    }
};

TEST_F(Friends, TheMenuOpensTheListsAndAsksForThem)
{
    ASSERT_TRUE(Open());
    // Contains() leaves room for other packets that may go out while the window opens.
    EXPECT_THAT(Sent(), Contains(Hex("05 04 4d 10")));
    EXPECT_THAT(Names(), ElementsAre("沈长风", "陆青禾", "顾云书", "", ""));
    const std::vector<std::string> first = Texts({kWnd, Wnd::kFirstRow});
    // The labels of a row in their order: name, sex, occupation, level, office and whether the
    // friend is online.
    EXPECT_THAT(first, ElementsAre("沈长风", "男", "猛士", "64", "县尉", "在线"));
    EXPECT_EQ(Text(Cell(Wnd::kFirstRow + 2, Wnd::kOnline)), "离线");
    EXPECT_TRUE(IsOpen(Cell(Wnd::kFirstRow, Wnd::kHead)));
    EXPECT_FALSE(IsOpen(Cell(Wnd::kLastRow, Wnd::kHead)));
    EXPECT_EQ(Text({kWnd, Wnd::kPage}), "1/1");
    // There is a single page, so neither button has anywhere to turn to.
    EXPECT_FALSE(IsOn(Find({kWnd, Wnd::kNext})));
    EXPECT_FALSE(IsOn(Find({kWnd, Wnd::kPrevious})));
    Look("friends");

    // The enemies have no add or delete; the blacklist has its own captions.
    Tap({kWnd, Wnd::kRelations, 2});
    EXPECT_THAT(Names(), ElementsAre("韩铁衣", "", "", "", ""));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kAdd}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kDelete}));
    Look("friends-enemies");
    Tap({kWnd, Wnd::kRelations, 3});
    EXPECT_THAT(Names(), ElementsAre("柳如烟", "", "", "", ""));
    // Both captions have two spaces between their characters, and the match is exact.
    EXPECT_EQ(Text({kWnd, Wnd::kAdd}), "添  加");
    EXPECT_EQ(Text({kWnd, Wnd::kDelete}), "删  除");
    Tap({kWnd, Wnd::kClose});
    EXPECT_TRUE(WaitUntil([] { return !Window(); }));
}

TEST_F(Friends, AddingByNameFindsALordOfTheCityAndClosesTheBox)
{
    ASSERT_TRUE(Open());
    ClearSent();
    AddByName("林婉儿");
    // The name goes out in GBK in a field of 36 bytes: three characters take 6, and 30 more fill
    // it up. The last four bytes are the list, low byte first, here 1 for friends.
    EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 4e 10"), Hex("c1 d6 cd f1 b6 f9"), Buffer(30), Hex("01 00 00 00"))));
    EXPECT_TRUE(WaitUntil([] { return !FindWnd<CAddFriendWnd>(WndId::AddFriend); }));
    EXPECT_TRUE(Shows("添加成功"));
    EXPECT_THAT(Names(), Contains("林婉儿"));
    // The row shows only the client's copy, so the server's own list is asked too.
    EXPECT_TRUE(server::HasFriend(GetLord(), FriendKind::Friend, GetServer().FindLord("林婉儿"_gbk)->Id()));
}

TEST_F(Friends, AddingAnotherPlayerOnTheBlacklist)
{
    ASSERT_TRUE(Open());
    LetGuestIn("guest");
    // The guest has just come in, so it is the last of the server's lords; this must be read
    // before anybody else joins.
    const std::string guest = ToUtf8(GetServer().GetLords().back()->Name());
    Tap({kWnd, Wnd::kRelations, 3});
    Tap({kWnd, Wnd::kAdd});
    // One box serves both lists, and the title that is visible tells which of them it will add to.
    EXPECT_TRUE(IsOpen({WndId::AddFriend, CAddFriendWnd::kBlacklistTitle}));
    EXPECT_FALSE(IsOpen({WndId::AddFriend, CAddFriendWnd::kFriendTitle}));
    Type({WndId::AddFriend, CAddFriendWnd::kNameInput}, guest);
    Look("friends-blacklist-add");
    Tap({WndId::AddFriend, CAddFriendWnd::kOk});
    // Those online come first.
    EXPECT_TRUE(WaitUntil([&] { return Text(Cell(Wnd::kFirstRow, Wnd::kName)) == guest; }));
    EXPECT_EQ(Text(Cell(Wnd::kFirstRow, Wnd::kOnline)), "在线");
    EXPECT_EQ(Text(Cell(Wnd::kFirstRow + 1, Wnd::kName)), "柳如烟");
    Look("friends-blacklist");
    EXPECT_FALSE(FindWnd<CAddFriendWnd>(WndId::AddFriend));
}

TEST_F(Friends, AFriendWhoComesAndGoesIsShownSoAtTheNextLook)
{
    ASSERT_TRUE(Open());
    Link& guest = LetGuestIn("guest");
    const std::string name = ToUtf8(GetServer().GetLords().back()->Name());
    AddByName(name);
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::count(Names(), name) == 1; }));
    // Asks the client's data and not the rows. The answer is 1 for online, 0 for offline and -1
    // for a friend who is not in the list, so that a missing friend is not taken for an offline
    // one.
    const auto onlineOf = [](int id) {
        const auto* friends = LordPart<IFriendPart>();
        for (int index = 0; friends && index < friends->GetFriendNum(FriendKind::Friend); ++index) {
            if (const SFriendContext* entry = friends->GetFriendInfo(FriendKind::Friend, index); entry->id == id)
                return entry->online;
        }
        return -1;
    };
    const int id = GetServer().GetLords().back()->Id();
    EXPECT_EQ(onlineOf(id), 1);

    // The guest leaves: its friend hears so, and the list shows it when drawn again.
    guest.socket->CloseConnect();
    ASSERT_TRUE(WaitUntil([&] { return onlineOf(id) == 0; }));
    // Going to another list and back draws the rows again from the changed data.
    Tap({kWnd, Wnd::kRelations, 2});
    Tap({kWnd, Wnd::kRelations, 1});
    const std::vector<std::string> names = Names();
    // The row has to be searched for: those online come first, so going offline can move the guest
    // down. The index found is then added to kFirstRow to get the row's tag.
    const auto row = std::ranges::find(names, name);
    ASSERT_NE(row, names.end());
    EXPECT_EQ(Text(Cell(Wnd::kFirstRow + static_cast<int>(row - names.begin()), Wnd::kOnline)), "离线");

    // And comes back.
    LetGuestIn("guest");
    // The id was taken before the guest left, so this also needs the guest to come back as the
    // same lord.
    EXPECT_TRUE(WaitUntil([&] { return onlineOf(id) == 1; }));
}

TEST_F(Friends, TheBoxRefusesWhatTheServerWouldNotAdd)
{
    ASSERT_TRUE(Open());
    // No name, the player's own name, somebody who is a friend already and somebody on the
    // blacklist. The box can tell all four from what the client knows, so none of them may cost a
    // packet.
    const struct {
        std::string name;
        const char* shown;
    } cases[] = {
        {"", "请输入玩家名字"},
        {ToUtf8(Lord()->GetName()), "不能添加自己"},
        {"陆青禾", "对方已经是你的好友"},
        {"柳如烟", "对方已在黑名单中"},
    };
    for (const auto& refused : cases) {
        // Cleared for each case, so that the check for no packets speaks of this name alone.
        ClearSent();
        AddByName(refused.name);
        EXPECT_TRUE(Shows(refused.shown)) << refused.name;
        EXPECT_THAT(Sent(), IsEmpty()) << refused.name;
        EXPECT_TRUE(FindWnd<CAddFriendWnd>(WndId::AddFriend)) << "the box stays open";
        EXPECT_EQ(Text({WndId::AddFriend, CAddFriendWnd::kNameInput}), refused.name) << "and keeps what was typed";
        // The box stays open after a refusal, and the next AddByName() begins with a tap on the
        // window behind it.
        Tap({WndId::AddFriend, CAddFriendWnd::kCancel});
    }
    // A name that the server does not know: it says so, and the box stays as it was.
    AddByName("无名氏");
    // This refusal comes from the server and has to be waited for, while the box's own words are
    // there at once.
    EXPECT_TRUE(WaitForText("查无此人"));
    EXPECT_EQ(Text({WndId::AddFriend, CAddFriendWnd::kNameInput}), "无名氏");
    Tap({WndId::AddFriend, CAddFriendWnd::kCancel});
    // A full list.
    for (int id = 1; id <= 97; ++id)
        AddOnServer(FriendKind::Friend, Format("友%d"_gbk, id), 20000 + id);
    // The three friends from the start and 97 more make 100, and at that number the box refuses.
    ClearSent();
    AddByName("林婉儿");
    EXPECT_TRUE(Shows("好友已满，请先删除一些好友"));
    EXPECT_THAT(Sent(), IsEmpty());
    Tap({WndId::AddFriend, CAddFriendWnd::kCancel});

    // Each list is full on its own: a full list of friends leaves room on the blacklist.
    Tap({kWnd, Wnd::kRelations, 3});
    AddByName("林婉儿");
    // The same name as before, but the last four bytes now say 3, the blacklist.
    EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 4e 10"), Hex("c1 d6 cd f1 b6 f9"), Buffer(30), Hex("03 00 00 00"))));
    EXPECT_TRUE(WaitUntil([] { return !FindWnd<CAddFriendWnd>(WndId::AddFriend); }));
    for (int id = 1; id <= 38; ++id)
        AddOnServer(FriendKind::Blacklist, Format("敌%d"_gbk, id), 21000 + id);
    // One entry from the start, the one just added and 38 more make 40, which fills the blacklist.
    // The name tried next is unknown to the server, yet the box refuses before the server is
    // asked.
    ClearSent();
    AddByName("无名氏");
    EXPECT_TRUE(Shows("黑名单已满，请先删除一些"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Friends, DeletingAsksFirstAndSendsTheChosenFriend)
{
    ASSERT_TRUE(Open());
    Tap({kWnd, Wnd::kDelete});
    // With nobody chosen the button only says so; the question opens for a chosen friend.
    EXPECT_TRUE(Shows("请先选择要删除的玩家"));

    Tap({kWnd, Wnd::kFirstRow + 2});
    EXPECT_EQ(Window()->GetSelectedId(), 9003);
    ClearSent();
    Tap({kWnd, Wnd::kDelete});
    ASSERT_TRUE(IsOpen(WndId::DeleteFriend));
    EXPECT_EQ(Text({WndId::DeleteFriend, CDeleteFriendWnd::kQuestion}), "你确定要删除顾云书");
    EXPECT_TRUE(IsOpen({WndId::DeleteFriend, CDeleteFriendWnd::kFriendTitle}));
    // The word that nobody was chosen fades before the look.
    EXPECT_TRUE(WaitUntil([this] { return !Shows("请先选择要删除的玩家"); }));
    Look("friends-delete");
    Tap({WndId::DeleteFriend, CDeleteFriendWnd::kOk});
    // The id goes out low byte first: 2b 23 is 0x232b, which is 9003, the friend chosen above. The
    // 1 after it is the list.
    EXPECT_THAT(Sent(), Contains(Hex("05 04 4f 10  2b 23 00 00  01 00 00 00")));
    // The box closes with the tap, but the row empties only after the server has answered, so that
    // is waited for.
    EXPECT_FALSE(IsOpen(WndId::DeleteFriend));
    EXPECT_TRUE(WaitUntil([this] { return Names()[2].empty(); }));
    EXPECT_TRUE(Shows("删除成功"));
    // -1 stands for nobody. Were the old id kept, the next delete would ask about a friend who is
    // gone.
    EXPECT_EQ(Window()->GetSelectedId(), -1);
    EXPECT_FALSE(server::HasFriend(GetLord(), FriendKind::Friend, 9003));

    // On the blacklist, with a cancel first.
    Tap({kWnd, Wnd::kRelations, 3});
    Tap({kWnd, Wnd::kFirstRow});
    Tap({kWnd, Wnd::kDelete});
    EXPECT_TRUE(IsOpen({WndId::DeleteFriend, CDeleteFriendWnd::kBlacklistTitle}));
    Tap({WndId::DeleteFriend, CDeleteFriendWnd::kCancel});
    EXPECT_FALSE(IsOpen(WndId::DeleteFriend));
    ClearSent();
    // Cancelling has kept the choice, so the question opens again without another tap on the row.
    Tap({kWnd, Wnd::kDelete});
    Tap({WndId::DeleteFriend, CDeleteFriendWnd::kOk});
    // 2d 23 is 9005, the one entry of the blacklist, and 3 is its list.
    EXPECT_THAT(Sent(), Contains(Hex("05 04 4f 10  2d 23 00 00  03 00 00 00")));
    EXPECT_TRUE(WaitUntil([this] { return Names()[0].empty(); }));
}

TEST_F(Friends, ASecondTouchOpensThePopUpAndAnEmptyRowChoosesNobody)
{
    ASSERT_TRUE(Open());
    Tap({kWnd, Wnd::kFirstRow + 1});
    EXPECT_FALSE(FindWnd<CChatFriendWnd>(WndId::ChatFriend));
    Look("friends-chosen");
    Tap({kWnd, Wnd::kFirstRow + 1});
    ASSERT_TRUE(FindWnd<CChatFriendWnd>(WndId::ChatFriend));
    // GetName() gives the name in GBK, unlike Text(), so the literal is converted before the two
    // are compared.
    EXPECT_EQ(FindWnd<CChatFriendWnd>(WndId::ChatFriend)->GetName(), "陆青禾"_gbk);
    CloseWnd(WndId::ChatFriend);
    Settle();

    Tap({kWnd, Wnd::kLastRow});
    // A tap on an empty row clears the earlier choice, so the delete below finds nobody to act on.
    EXPECT_EQ(Window()->GetSelectedId(), -1);
    Tap({kWnd, Wnd::kDelete});
    EXPECT_TRUE(Shows("请先选择要删除的玩家"));
}

TEST_F(Friends, PagesOfFiveAndAPageTurnChoosesNobody)
{
    ASSERT_TRUE(Open());
    // The page's five rows are made from one, each a row's height below the one before.
    for (int row = Wnd::kFirstRow + 1; row <= Wnd::kLastRow; ++row)
        EXPECT_EQ(Find({kWnd, row - 1})->position() - Find({kWnd, row})->position(), (engine::Point{0, Wnd::kRowStep}));
    // Three friends and these two fill the five rows exactly; the third newcomer is the one who
    // needs a second page.
    AddOnServer(FriendKind::Friend, "甲一"_gbk, 30001);
    AddOnServer(FriendKind::Friend, "乙二"_gbk, 30002);
    EXPECT_EQ(Text({kWnd, Wnd::kPage}), "1/1") << "five fill one page";
    AddOnServer(FriendKind::Friend, "丙三"_gbk, 30003);
    EXPECT_EQ(Text({kWnd, Wnd::kPage}), "1/2");
    EXPECT_TRUE(IsOn(Find({kWnd, Wnd::kNext})));

    Tap({kWnd, Wnd::kFirstRow});
    ASSERT_EQ(Window()->GetSelectedId(), Window()->RowFriendId(Wnd::kFirstRow));
    Tap({kWnd, Wnd::kNext});
    // The three newcomers have the same level and the last one added is sorted last, so it alone
    // stands on page 2.
    EXPECT_THAT(Names(), ElementsAre("丙三", "", "", "", ""));
    EXPECT_EQ(Text({kWnd, Wnd::kPage}), "2/2");
    EXPECT_FALSE(IsOn(Find({kWnd, Wnd::kNext})));
    EXPECT_TRUE(IsOn(Find({kWnd, Wnd::kPrevious})));
    // The friend chosen on page 1 is not on this page; a delete must not act on it.
    EXPECT_EQ(Window()->GetSelectedId(), -1);
    Tap({kWnd, Wnd::kDelete});
    EXPECT_TRUE(Shows("请先选择要删除的玩家"));

    // Deleting the only friend of the last page goes back to page 1.
    Tap({kWnd, Wnd::kFirstRow});
    Tap({kWnd, Wnd::kDelete});
    Tap({WndId::DeleteFriend, CDeleteFriendWnd::kOk});
    // Six less one leaves five, a single page again; a window that stayed on page 2 would have no
    // rows to show.
    EXPECT_TRUE(WaitUntil([this] { return Text({kWnd, Wnd::kPage}) == "1/1"; }));
    EXPECT_EQ(Names()[0], kFriendNames[0]);
}

TEST_F(Friends, AListSentAnewChoosesNobodyAndLeavesNoStaleRows)
{
    ASSERT_TRUE(Open());
    Tap({kWnd, Wnd::kFirstRow + 2});
    ASSERT_EQ(Window()->GetSelectedId(), 9003);
    // The server's list comes again with a newcomer, sorted anew: a row may now hold somebody else.
    SFriendClientContext newcomer{};
    newcomer.id = 30020;
    newcomer.name = "白起"_gbk;
    // Online and with a level above the first friend's 64, the newcomer is sorted to the top and
    // moves the others down a row.
    newcomer.level = 99;
    newcomer.online = 1;
    GetLord().friends[FriendKind::Friend].push_back(newcomer);
    // Sends the list as it now stands, because writing into the lord's list alone tells the client
    // nothing.
    server::SendFriends(GetLord());
    Settle();
    EXPECT_THAT(Names(), ElementsAre("白起", "沈长风", "陆青禾", "顾云书", ""));
    // The friend chosen before has moved from the third row to the fourth, and the third now holds
    // 陆青禾. A choice remembered by its row would delete the wrong one.
    EXPECT_EQ(Window()->RowFriendId(Wnd::kFirstRow + 3), 9003);
    EXPECT_EQ(Window()->GetSelectedId(), -1);
    Tap({kWnd, Wnd::kDelete});
    EXPECT_TRUE(Shows("请先选择要删除的玩家"));
}

TEST_F(Friends, ANameOfThirtyTwoBytesIsKeptWhole)
{
    ASSERT_TRUE(Open());
    const std::string longName = "一二三四五六七八九十甲乙丙丁戊己"_gbk;
    // Sixteen characters of two bytes each in GBK make 32; the same name in UTF-8 would have 48.
    ASSERT_EQ(longName.size(), 32u);
    Tap({kWnd, Wnd::kRelations, 3});
    AddOnServer(FriendKind::Blacklist, longName, 30010);
    // Drawn smaller, it keeps clear of the head and of the sex.
    const engine::Rect name = TextBox(Cell(Wnd::kFirstRow + 1, Wnd::kName));
    // Both boxes are in world coordinates, so they can be compared although they belong to
    // different nodes. The name must begin right of the head and end left of the sex.
    EXPECT_GT(name.minX(), Find(Cell(Wnd::kFirstRow + 1, Wnd::kHead))->worldBoundingBox().maxX());
    EXPECT_LT(name.maxX(), TextBox(Cell(Wnd::kFirstRow + 1, Wnd::kSex)).minX());
    Look("friends-long-name");
    Tap({kWnd, Wnd::kFirstRow + 1});
    EXPECT_EQ(Window()->GetSelectedId(), 30010);
    Tap({kWnd, Wnd::kFirstRow + 1});
    ASSERT_TRUE(FindWnd<CChatFriendWnd>(WndId::ChatFriend));
    // The whole string is compared, so a name cut short on its way through list and pop-up would
    // fail here.
    EXPECT_EQ(FindWnd<CChatFriendWnd>(WndId::ChatFriend)->GetName(), longName);
}

} // namespace
