/*
 * Measures the mailbox window when it is full: opening it, and turning its pages. The server's
 * lord is topped up to a hundred mails and a hundred friends, and nothing is timed until the
 * client's own parts report both counts. The openings are reported first; then the window is
 * opened once more and paged from front to back, with each turn checked against the page number
 * the window shows.
 */
#include "IFriendPart.h"
#include "IMailPart.h"
#include "benchmarks/WindowCity.h"
#include "core/text/Gbk.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Friends.h"
#include "server/lord/Mail.h"
#include "windows/city/EmailWnd.h"
#include "world/Lord.h"

#include <string>

namespace {

constexpr int kMails = 100;
constexpr int kFriends = 100;
constexpr int kWnd = WndId::Email;

/// A veteran with a hundred mails and a hundred friends, who opens the mailbox and turns its pages.
class MailCity : public bench::WindowCity {
public:
    /// Fills the inbox with mails of all three classes, and the friend list; false when the client did not get them.
    bool FillUp()
    {
        server::Lord& lord = GetLord();
        // Counts on from the mails the lord already has, so the total becomes 100 whatever was
        // there before. The remainder picks the class: 3 gives a plain system mail, 4 one with 104
        // silver attached, 5 a letter from another lord.
        for (int n = static_cast<int>(lord.mails.size()); n < kMails; ++n) {
            const std::string title = ToGbk("军报第" + std::to_string(n) + "号");
            if (n % 3 == 0) {
                server::DeliverSystemMail(lord, title, "前线无事。"_gbk);
            } else if (n % 3 == 1) {
                server::DeliverSystemMail(lord, title, "犒赏三军。"_gbk, {{en_ResType_Silver, 0, 100 + n}});
            } else {
                server::Mail letter;
                letter.mailClass = MailClass::Actor;
                letter.sender = "陆青禾"_gbk;
                letter.senderHead = 1002;
                letter.title = title;
                letter.body = server::MailBody("一路平安。"_gbk);
                server::DeliverMail(lord, std::move(letter));
            }
        }
        for (int n = static_cast<int>(lord.friends[FriendKind::Friend].size()); n < kFriends; ++n) {
            SFriendClientContext entry{};
            entry.id = 20000 + n;
            entry.head = 1011 + n % 10;
            entry.name = ToGbk("故人" + std::to_string(n));
            entry.level = 1 + n % 60;
            server::AddFriend(lord, FriendKind::Friend, entry);
        }
        Settle();
        // The lists above are the server's; the wait ends when the client holds exactly as many.
        return static_cast<bool>(WaitUntil([] {
            const auto* mails = LordPart<IMailPart>();
            const auto* friends = LordPart<IFriendPart>();
            return mails && mails->GetMailNum() == kMails && friends
                   && friends->GetFriendNum(FriendKind::Friend) == kFriends;
        }));
    }

    /// Presses the next-page button, then measures its release, which turns the page, and the frame drawn after it.
    double TurnPage(bench::Samples& work)
    {
        // The button is located and pressed outside the timing. The release is timed twice over:
        // alone into `work`, and together with the drawing in the result.
        const engine::Point next = CenterOf({kWnd, CEmailWnd::kInbox, CEmailWnd::kNext});
        GetPlayer().Down(next);
        return bench::MeasureDrawnWork([&] { work.Add(bench::Milliseconds([&] { GetPlayer().Up(next); })); });
    }

    static int Page()
    {
        // Without a window the answer is -1, which matches no expected page.
        const auto* window = FindWnd<CEmailWnd>(kWnd);
        return window ? window->Page() : -1;
    }
};

void OpenAndTurn(bench::Report& report)
{
    MailCity city;
    if (!city.EnterCity() || !city.FillUp())
        return report.Fail("the lord did not get its hundred mails and friends");
    // Draws the city once with no work, so that its own pictures do not count towards the first
    // opening.
    bench::MeasureDrawnWork([] {});
    if (!bench::ReportOpenings(
            report, "210 mailbox, 100 mails and 100 friends", [&city] { return city.OpenAndDraw(kWnd); },
            [&city] { city.Close(kWnd); }))
        return;

    // ReportOpenings closes the window after each opening, so it has to be opened again here.
    if (city.OpenAndDraw(kWnd) < 0)
        return report.Fail("the mailbox did not open");
    bench::Samples turns;
    bench::Samples work;
    // The window starts on page 0, so there is one turn fewer than there are pages. The division
    // drops a partly filled last page.
    for (int page = 1; page < kMails / CEmailWnd::kRows; ++page) {
        const double ms = city.TurnPage(work);
        // A release that missed the button would time a frame in which nothing turned, so the page
        // must have moved by exactly one.
        if (ms < 0 || MailCity::Page() != page)
            return report.Fail("the page did not turn");
        turns.Add(ms);
    }
    report.AtMost("210 mailbox, turning a page of 100 mails: drawn frame, slowest", turns.Max(),
                  bench::kFrameMilliseconds, "ms");
    report.Note("210 mailbox, turning a page of 100 mails: drawn frame, median", turns.Median(), "ms");
    report.Note("210 mailbox, turning a page of 100 mails: work without drawing, median", work.Median(), "ms");
}

const bench::Benchmark kEmail("city windows: 210 mailbox with 100 mails and 100 friends", OpenAndTurn);

} // namespace
