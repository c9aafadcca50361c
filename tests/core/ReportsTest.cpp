/*
 * Feeds report ids to the report sink and compares which windows hear which event, on the running
 * scene and on a second live one. Recording windows stand under the ids of the real ones and write
 * into two lists, one for each scene. The lists are cleared before each report, so an expected row
 * describes one report alone. The payload is the same three bytes throughout and is checked inside
 * the window that gets it.
 */
#include "SceneTag.h"
#include "core/net/ReportMsgDispatchSink.h"
#include "protocol/Messages.h"
#include "protocol/WndId.h"
#include "tests/support/Hex.h"
#include "tests/support/UiStage.h"
#include "ui/XMainWnd.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// Writes down each window event that it hears as "window:event", with " bare" when it came without a payload.
class RecordingWnd final : public XMainWnd {
public:
    explicit RecordingWnd(std::vector<std::string>& heard) : m_heard(heard) {}

    int OnEvent(unsigned event, const WndArg& arg) override
    {
        // The tag is the window id given on adding, so 113:8 means that window 113 got event 8.
        m_heard.push_back(std::to_string(tag()) + ":" + std::to_string(event) + (arg.HasPayload() ? "" : " bare"));
        if (arg.HasPayload()) {
            // These three bytes are what follows the head, so the head must be cut off before the
            // event.
            EXPECT_EQ(Buffer(arg.Payload().begin(), arg.Payload().end()), Hex("a1 b2 c3")) << m_heard.back();
        }
        return 1;
    }

private:
    std::vector<std::string>& m_heard;
};

/// Every window that a report goes to.
using enum WndId::Type;
// A window left out here would record nothing, and a row that expects it would fail.
constexpr int kReportedWindows[] = {
    Menu,           HeroAttr,          Prompt,         DayActivity, GrantTask, BuyArmyOrder, OnlineGiftBag,
    MoneyTree,      Failman,           Master,         Chat,        MainCity,  MainCityUp,   GunsmithUp,
    ShopUp,         ArenaUp,           MoneyFactoryUp, MarcketUp,   BankUp,    HouseUp,      WineHouse,
    GhostShop,      CityLevyFailGover, Secretary,      Hunter,      Arena,     OnHook,       BlackMarket,
    ActivityLottery};

/// What the windows heard on the running scene and on the other one; it outlives the windows.
struct Heard {
    std::vector<std::string> m_running;
    std::vector<std::string> m_other;
};

// The order of the bases matters: Heard is built first and destroyed last, after m_elsewhere and
// the UiStage, whose windows hold references to its lists.
class Reports : public testing::Test, protected Heard, public UiStage {
protected:
    Reports() : m_elsewhere(MakeScene())
    {
        // Each open on the running scene and on a second live one.
        for (const int window : kReportedWindows) {
            Desktop().addChild(engine::make<RecordingWnd>(m_running), 0, window);
            DesktopOf(*m_elsewhere).addChild(engine::make<RecordingWnd>(m_other), 0, window);
        }
    }

    static XDesktop& DesktopOf(const engine::Scene& scene)
    {
        return *scene.childByTag<XDesktop>(en_NodeIdentify_Desktop);
    }

    engine::Ref<engine::Scene> m_elsewhere;
};

TEST_F(Reports, EachGoesToItsWindowsAndAPriceFirstOpensThePromptThatAsksIt)
{
    struct Case {
        uint8_t subId;
        std::vector<std::string> windows;
        bool toEveryScene = true; ///< false: made and told on the running scene alone
    };
    // Windows are listed in the order of being told: report 22 reaches 214 before 135. The scope
    // belongs to the report and not to the window, as 311 hears event 90 on the running scene
    // alone but 91 on both. The ids 0 and 47 lie just outside the range of 1 to 46 and reach
    // nobody.
    const Case cases[] = {
        {1, {"113:8"}, false},
        {2, {"218:7", "219:7", "220:7", "221:7", "222:7", "223:7", "224:7", "225:7"}},
        {3, {"235:17"}},
        {4, {"235:15"}},
        {5, {"113:80"}, false},
        {6, {"113:9"}, false},
        {7, {"113:72"}, false},
        {8, {"227:12"}},
        {9, {"227:13"}},
        {10, {"312:20"}},
        {11, {"312:21"}},
        {12, {"312:22 bare"}},
        {13, {"318:47"}},
        {14, {"318:48"}},
        {15, {"228:34"}},
        {16, {"228:35"}},
        {17, {"117:70"}},
        {18, {"117:71"}},
        {19, {"305:38"}},
        {20, {"120:81"}},
        {21, {"124:73"}},
        {22, {"214:76", "135:76"}},
        {23, {"214:77", "132:77"}},
        {24, {"113:68"}, false},
        {25, {"113:65"}, false},
        {26, {"102:66", "126:66"}},
        {27, {"311:90"}, false},
        {28, {"311:91"}},
        {29, {"201:92"}},
        {30, {"311:93"}},
        {31, {"311:95"}},
        {32, {"113:94"}, false},
        {33, {"113:96"}, false},
        {34, {"237:51"}}, // outside the hunting scene
        {35, {}},         // only the hunting scene takes a prize
        {36, {"130:52"}},
        {37, {"130:55"}},
        {38, {"130:53"}},
        {39, {"130:54"}},
        {40, {"130:56"}},
        {41, {"130:57"}},
        {42, {"130:58"}},
        {43, {"228:50"}},
        {44, {"236:101"}},
        {45, {"113:11"}, false},
        {46, {"103:29 bare"}}, // whatever the size of the context
        {0, {}},
        {47, {}},
    };
    for (const Case& report : cases) {
        // Cleared and not replaced, since the windows refer to these very vectors.
        m_running.clear();
        m_other.clear();
        g_ReportMsgDispatchSink.OnRecv(Pack(SMessageHead{MainId::Report, report.subId}, Hex("a1 b2 c3")));
        EXPECT_THAT(m_running, ElementsAreArray(report.windows)) << int{report.subId};
        if (report.toEveryScene) {
            EXPECT_THAT(m_other, ElementsAreArray(report.windows)) << int{report.subId};
        } else {
            EXPECT_THAT(m_other, IsEmpty()) << int{report.subId};
        }
    }
}

} // namespace
