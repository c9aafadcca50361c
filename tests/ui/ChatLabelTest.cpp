/*
 * Parses chat markup into label views of a given width and inspects the runs that come out: their
 * texts, order, links, positions and pictures. Lay() converts the markup to GBK, keeps the
 * returned caption and puts the view into a window, and Runs() and Texts() then read the view's
 * children. Heights count from the bottom, so an earlier line has a greater y than a later one.
 * The last test limits the processor time and the number of runs for oversized or broken markup.
 */
#include "core/text/Gbk.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XLineItem.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include <time.h>

namespace {

/// The processor time of the calling thread: what a piece of work costs, however long it waits for a core.
std::chrono::nanoseconds ThreadTime()
{
    // Only the difference between two readings on the same thread has a meaning.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class ChatLabelTest : public testing::Test {
protected:
    // The width is set before the parsing, which breaks the lines. The local reference ends with
    // the call, so the returned pointer relies on the window that took the view as a child. A
    // further call overwrites the caption.
    XLabelView* Lay(std::string_view utf8Markup, int maxWidth = 640)
    {
        const auto view = XLabelView::Create();
        view->SetLabelViewMaxWidth(maxWidth);
        caption = view->parserText(ToGbk(utf8Markup));
        stage.ShowControls("")->addChild(view);
        return view.get();
    }

    static std::vector<const XLineItem*> Runs(const XLabelView* view)
    {
        std::vector<const XLineItem*> runs;
        for (const auto& child : view->children()) {
            if (const auto* run = dynamic_cast<const XLineItem*>(child.get()))
                runs.push_back(run);
        }
        return runs;
    }

    // A run without text, such as a picture, gives an empty entry, so the indexes match those of
    // Runs().
    static std::vector<std::string> Texts(const XLabelView* view)
    {
        std::vector<std::string> texts;
        for (const XLineItem* run : Runs(view))
            texts.push_back(run->GetLabel()->getString());
        return texts;
    }

    UiStage stage;
    std::string caption;
};

TEST_F(ChatLabelTest, APrivateMessageReadsChannelSenderToReceiverAndText)
{
    const XLabelView* view =
        Lay("<msg><ch IsP='1' fc='255,0,0'>私聊</ch><S>关羽</S><n>张飞</n><b>跳过</b><t>明日出征</t></msg>");
    EXPECT_EQ(caption, ToGbk("【私聊】"));
    // The "b" element leaves no run, and "对" is put in between the sender and the receiver.
    EXPECT_THAT(Texts(view), testing::ElementsAre("【私聊】", "关羽", "对", "张飞", "明日出征"));
    float x = 0;
    const XLineItem* linked = Runs(view).front();
    for (const XLineItem* run : Runs(view)) {
        EXPECT_EQ(run->position().x, x);
        // A run starts where the whole points of the widths before it end: after a width of 36.7
        // the next one starts 36 further on.
        x += std::trunc(run->contentSize().width);
        EXPECT_EQ(linked, run) << "the runs are linked in their order";
        // The guard lets a chain that ends too early fail the check above instead of being
        // followed through null.
        linked = linked ? linked->GetNextItem() : nullptr;
    }
    // The line has five runs, so index 3 is the one before the last; this checks the link
    // backwards.
    EXPECT_EQ(Runs(view).back()->GetPrevItem(), Runs(view)[3]);

    // Without the private mark a receiver is no part of the line.
    EXPECT_THAT(Texts(Lay("<msg><ch>世界</ch><S>关羽</S><n>张飞</n><t>好</t></msg>")),
                testing::ElementsAre("【世界】", "关羽", "好"));
}

TEST_F(ChatLabelTest, AWideTextGoesOnOnANewLineAndLiftsTheFirst)
{
    const XLabelView* one = Lay("<msg><ch>世界</ch><t>短</t></msg>", 200);
    // The height of a single line is taken first, as the measure for the wrapped view below.
    const float lineHeight = one->contentSize().height;
    const XLabelView* view = Lay("<msg><ch>世界</ch><S>关羽</S><t>今日黄昏时分在城东校场集合</t></msg>", 200);
    const auto runs = Runs(view);
    // The runs are the channel, the sender and the two halves of the text.
    ASSERT_EQ(runs.size(), 4u);
    const XLineItem* head = runs[2];
    const XLineItem* tail = runs[3];
    EXPECT_EQ(head->GetLabel()->getString() + tail->GetLabel()->getString(), "今日黄昏时分在城东校场集合");
    // The last line stands at the bottom, at 0, and the line before it is raised as a whole, the
    // channel and the sender included.
    EXPECT_EQ(tail->position(), (engine::Point{0, 0}));
    EXPECT_GT(head->position().y, 0);
    EXPECT_EQ(runs[0]->position().y, head->position().y);
    EXPECT_GT(view->contentSize().height, lineHeight);
    EXPECT_LE(head->position().x + head->contentSize().width, 200);
}

/// The first characters of a long talk, of Chinese, punctuation and some Latin.
std::string Talk(size_t characters)
{
    // Split once and kept; the pieces point into the literal, which lives as long as the program.
    static const std::vector<std::string_view> talk =
        Utf8Chars("今日黄昏时分在城东校场集合，随我出征讨伐南蛮。带足粮草与兵器、Bow and 20 arrows，莫要迟到！");
    std::string text;
    // Counts characters and not bytes, so a text is never cut inside a character, and starts over
    // when the sentence is used up.
    for (size_t i = 0; i < characters; ++i)
        text += talk[i % talk.size()];
    return text;
}

TEST_F(ChatLabelTest, ALongTextGoesOnOverAsManyLinesAsItNeedsAndEachFits)
{
    // A picture sits 1.5 higher than the text and lifts the line before it by 2 less than the others; the next run
    // starts at the whole point before a picture's end.
    constexpr float kSlack = 4;
    const std::string text40 = Talk(40);
    const std::string text120 = Talk(120);
    const std::string text300 = Talk(300);
    const struct {
        std::string body;
        std::string reads; ///< what the runs after the channel and the sender read together
        std::vector<int> widths;
        float shortBy = 0; ///< how far the runs may reach above the view
    } bodies[] = {
        {"<t>" + text40 + "</t>", text40, {200, 440, 900}},
        {"<t fs='26'>" + text120 + "</t>", text120, {200, 440, 900}},
        {"<t>" + text300 + "</t>", text300, {200, 440, 900}},
        {"<t fs='26'>" + text40 + "</t><img>02</img><img>05</img><lk url='14?1=5'>点此报名</lk><t fs='26'>" + text120
             + "</t>",
         text40 + "点此报名" + text120,
         {200, 440, 900}},
        // Expressions taller than the text lift every line by their height, but lines 2 and 3 count by the text's.
        {"<t>" + text300 + "</t><img>20</img><t>" + text40 + "</t><img>02</img>",
         text300 + text40,
         {200, 440, 900},
         2 * (26 - 21)},
        // Each character is wider than the line.
        {"<t fs='128'>" + Talk(12) + "</t>", Talk(12), {120}},
    };
    for (const auto& [body, reads, widths, shortBy] : bodies) {
        // The widths of a body grow from one pass to the next, so the lines and the height of the
        // pass before serve as a comparison.
        float previousHeight = 0;
        size_t previousLines = 0;
        for (const int width : widths) {
            SCOPED_TRACE(testing::Message() << width << " " << body.substr(0, 60));
            const XLabelView* view = Lay("<msg><ch>世界</ch><S>关羽</S>" + body + "</msg>", width);
            const auto runs = Runs(view);
            std::string read;
            float top = 0;
            std::set<float> lines;
            for (size_t i = 0; i < runs.size(); ++i) {
                const engine::Rect box{runs[i]->position(), runs[i]->contentSize()};
                const std::string shows = runs[i]->GetLabel()->getString();
                // The first two runs are the channel and the sender, which are not part of the
                // body.
                if (i >= 2)
                    read += shows;
                top = std::max(top, box.maxY());
                // Runs with text that share a lower edge form one line. Pictures are left out
                // because they stand at a height of their own.
                if (!shows.empty())
                    lines.insert(box.minY());
                // A single character at the start of a line is excused, as it cannot be broken
                // further: at size 128 it is wider than the 120 of the line.
                if (Utf8Chars(shows).size() != 1 || box.minX() != 0) {
                    EXPECT_LE(box.maxX(), width) << shows;
                }
                for (size_t j = 0; j < i; ++j) {
                    // Two runs may share a strip less than 1 wide, from the cut-off widths, or at
                    // most 4 high, from the raised pictures.
                    const engine::Rect common = box.intersection({runs[j]->position(), runs[j]->contentSize()});
                    EXPECT_TRUE(common.size.width < 1 || common.size.height <= kSlack)
                        << shows << " over " << runs[j]->GetLabel()->getString() << " by " << common.size.height;
                }
            }
            EXPECT_EQ(read, reads) << "nothing is lost or doubled";
            // The view is as tall as its runs reach, so that rows of them stack without overlap.
            const float height = view->contentSize().height;
            // With tall expressions the runs may reach 2 * (26 - 21) = 10 above the view, and 4
            // more for the slack.
            EXPECT_GE(height, top - shortBy - kSlack);
            EXPECT_LE(height, top + kSlack);
            if (previousLines != 0) {
                // A wider view must be lower exactly when it needs fewer lines; with as many lines
                // the height may not shrink.
                EXPECT_EQ(lines.size() < previousLines, height < previousHeight) << lines.size() << " lines";
            }
            previousLines = lines.size();
            previousHeight = height;
        }
    }
}

TEST_F(ChatLabelTest, ALinkThatDoesNotFitMovesWholeAndPicturesNeedAKnownCode)
{
    const XLabelView* view =
        Lay("<msg><ch>世界</ch><t>请看这里</t><lk url='14?1=5'>一个很长很长的链接</lk><img>02</img><img>27</img>"
            "<img>2</img></msg>",
            200);
    const auto runs = Runs(view);
    // Channel, text, link and three pictures: the link is one run, where a plain text would have
    // been split.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[2]->GetLabel()->getString(), "一个很长很长的链接");
    EXPECT_EQ(runs[2]->position().x, 0);
    EXPECT_GT(runs[1]->position().y, runs[2]->position().y);
    // Only "02" gets a picture. "27" and the one-digit "2" keep their runs, but without a picture.
    EXPECT_NE(runs[3]->GetBackGroundBitmap(), nullptr);
    EXPECT_EQ(runs[4]->GetBackGroundBitmap(), nullptr);
    EXPECT_EQ(runs[5]->GetBackGroundBitmap(), nullptr);
}

TEST_F(ChatLabelTest, AVipLevelFromOneToTenShowsInFrontOfTheNameOrUnderIt)
{
    // The VIP marks of a line, and whether each stands in a run of its own.
    const auto marks = [](const XLabelView* view) {
        std::vector<std::string> found;
        for (const XLineItem* run : Runs(view)) {
            for (const auto& child : run->children()) {
                // The run's own label is a child as well and must not be taken for a mark.
                if (const auto* mark = dynamic_cast<const XLabel*>(child.get()); mark && mark != run->GetLabel())
                    found.push_back(mark->getString() + (run->GetLabel()->getString().empty() ? " alone" : " under"));
            }
        }
        return found;
    };
    // Levels 0 and 11 lie just outside the accepted range, and a style of 2 shows no mark even for
    // a valid level.
    const struct {
        int style;
        const char* vip;
        std::vector<std::string> shows;
    } cases[] = {
        {VipShowStyle::InFront, "10", {"VIP10 alone"}},
        {VipShowStyle::Below, "3", {"VIP3 under"}},
        {VipShowStyle::InFront, "0", {}},
        {VipShowStyle::InFront, "11", {}},
        {2, "5", {}},
    };
    for (const auto& [style, vip, shows] : cases) {
        // Lay() is not used here because the style has to be set before the text is parsed.
        const auto view = XLabelView::Create();
        view->SetVIPShowStyle(style);
        view->parserText(ToGbk("<msg><ch>世界</ch><S vip='" + std::string(vip) + "'>关羽</S><t>好</t></msg>"));
        stage.ShowControls("")->addChild(view);
        EXPECT_EQ(marks(view.get()), shows) << style << " " << vip;
    }
}

TEST_F(ChatLabelTest, HostileMarkupShowsWhatItCanAndStaysSmall)
{
    std::string deep = "<msg>";
    for (int i = 0; i < 5000; ++i)
        deep += "<t>";
    std::string many = "<msg>";
    for (int i = 0; i < 5000; ++i)
        many += "<t>字</t>";
    // Every wrap looks ahead for pictures.
    std::string wrapsBeforePictures = "<msg>";
    for (int i = 0; i < 150; ++i)
        wrapsBeforePictures +=
            "<t>今日黄昏时分在城东校场集合随我出征</t><img>02</img><lk url='1'>报名报名报名报名</lk>";
    const std::string hostile[] = {
        "",
        "not markup",
        "<msg><t>未完",
        "<msg><ch>世界</ch><t fs='2147483647' fc='999,-1,x' ds='1e39,nan'>大</t></msg>",
        "<msg><t>" + std::string(100000, 'a') + "</t></msg>",
        deep,
        many + "</msg>",
        "<msg><S vip='2147483647'>甲</S><lk url='" + std::string(5000, '1') + "'>乙</lk></msg>",
        std::string(200000, '<'),
        "<msg>" + std::string(100000, '<') + "<t>a</t></msg>",
        wrapsBeforePictures + "</msg>",
        // Every one of these would fill hundreds of lines.
        "<msg>" +
            [] {
                // Together 300 * 600 = 180000 characters of size 128, for a view only 300 wide.
                std::string texts;
                for (int i = 0; i < 300; ++i)
                    texts += "<t fs='128'>" + Talk(600) + "</t>";
                return texts;
            }()
            + "</msg>",
        "<msg><t>\xb0</t><t>\xff\xfe\x80</t><ch>\xe9\xad</ch></msg>",
        "<msg><t fc='255,255,255,255,255' f='" + std::string(3000, 'f') + "'>x</t><img>" + std::string(9000, '0')
            + "</img></msg>",
    };
    for (const std::string& markup : hostile) {
        SCOPED_TRACE(markup.substr(0, 40));
        const auto start = ThreadTime();
        const XLabelView* view = Lay(markup, 300);
        // The measured time covers all of Lay(), with the conversion to GBK and the showing of the
        // window.
        EXPECT_LT(ThreadTime() - start, std::chrono::seconds(2));
        // A few runs for each of the elements that are read.
        EXPECT_LE(view->children().size(), 800u);
        stage.Step();
    }
    // The caption is that of the last markup, which has no channel.
    EXPECT_EQ(caption, "");
}

} // namespace
