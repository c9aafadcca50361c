#include "core/startup/WindowTable.h"
#include "IWndMgr.h"
#include "WndId.h"
#include "core/GlobalClient.h"
#include "engine/Caches.h"
#include "tests/support/UiStage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Windows that are not made without the player's lord and what it holds.
const std::set<unsigned> kNeedTheLord = {WndId::Customs, WndId::MoneyTree, WndId::MainCity, WndId::Master,
                                         WndId::CityLevyFailGover};

class WindowTableTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WindowTableTest, EveryWindowBuildsWithAllItsControlsAndPictures)
{
    UiStage stage({GetParam().first, GetParam().second});
    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    std::set<unsigned> ids;
    engine::NameSet reported;
    engine::textures().forgetMissing(); // what earlier runs missed must not hide what a window misses

    for (const SWindowClass& row : WindowTable()) {
        SCOPED_TRACE("window " + std::to_string(row.id));
        EXPECT_TRUE(ids.insert(row.id).second) << "the id has two rows";

        const XWindow* window = windows.CreateWnd(row.id, &stage.Desktop());
        if (kNeedTheLord.contains(row.id)) {
            // The journeys show these.
            EXPECT_FALSE(window) << "it was built without the lord";
            continue;
        }
        EXPECT_TRUE(window && window->tag() == static_cast<int>(row.id)) << "it was not built";
        stage.Step(2);
        for (const std::string& picture : engine::textures().missing())
            EXPECT_FALSE(reported.insert(picture).second) << "missing picture " << picture;

        windows.CloseWnd(row.id, &stage.Desktop());
        stage.Step();
    }
    EXPECT_FALSE(stage.HasLogged("missing control")) << "the log names the window and the control";
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTableTest,
                         testing::Values(std::pair{1024, 640}, std::pair{1280, 720}, std::pair{800, 600}),
                         [](const auto& screen) { return "Width" + std::to_string(screen.param.first); });

} // namespace
