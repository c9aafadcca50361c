/*
 * Runs a client with an empty desktop on which tests can show windows built from XML. The
 * constructor launches it and puts up a first scene, so a desktop exists before Show needs one.
 * Each scene change builds a new desktop, and windows shown earlier belong to the old one.
 */
#include "tests/support/UiStage.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "engine/Application.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "ui/builder/WndSysHelper.h"

#include <gtest/gtest.h>

namespace {

class BareClient final : public engine::Application {
public:
    bool onLaunch() override { return g_GlobalClient.Create(); }
    void onTerminate() override { g_GlobalClient.Release(); }
};

// Ties the scene's entry in the global client's cache to its lifetime, so that no entry outlives
// its scene.
class ListedScene final : public engine::Scene {
public:
    ListedScene() { g_GlobalClient.PushSceneToCache(this); }
    ~ListedScene() override { g_GlobalClient.PopSceneFromCache(this); }
};

host::Options StageOptions(engine::Size screen, std::vector<std::string> assetFolders)
{
    host::Options options;
    options.size = screen;
    options.assetFolders = std::move(assetFolders);
    return options;
}

} // namespace

UiStage::UiStage(engine::Size screen, std::vector<std::string> assetFolders)
    : Player(StageOptions(screen, std::move(assetFolders)), std::make_unique<BareClient>())
{
    EXPECT_TRUE(Launch());
    ChangeScene();
}

XDesktop& UiStage::Desktop() const
{
    return *g_GlobalClient.GetDeskTop();
}

engine::Ref<engine::Scene> UiStage::MakeScene(int sceneTag)
{
    const auto scene = engine::make<ListedScene>();
    scene->setTag(sceneTag);
    scene->addChild(g_GlobalClient.GetWndMgr()->CreateDesktop(scene));
    return scene;
}

XDesktop& UiStage::ChangeScene(int sceneTag)
{
    engine::director().replaceScene(MakeScene(sceneTag));
    // Runs a frame on the new scene before its desktop is handed out.
    Step();
    return Desktop();
}

XMainWnd* UiStage::Show(std::string_view definition) const
{
    CXmlParser parser;
    parser.Parse(definition, TIXML_ENCODING_UTF8);
    const auto window = engine::make<XMainWnd>();
    // Properties are applied before the controls are created; if either step fails, the window
    // never reaches the desktop and the caller gets null.
    if (!g_WndSysHelper.CreateMainWndProperty(window, parser.GetRootNode())
        || !g_WndSysHelper.CreateControls(window, parser.GetRootNode()))
        return nullptr;
    Desktop().addChild(window);
    // The plain pointer stays usable because the desktop holds the window as its child.
    return window;
}

XMainWnd* UiStage::ShowControls(std::string_view controls) const
{
    return Show(R"(<mainwnd id="1" rect="0,0,1024,640">)" + std::string(controls) + "</mainwnd>");
}

void UiStage::AddPicture(std::string_view name, engine::Size size)
{
    const auto texture = engine::make<engine::Texture>(size, size);
    const auto frame = engine::make<engine::SpriteFrame>(texture, texture->bounds());
    frame->name = name;
    engine::spriteFrames().add(name, frame);
}

void UiStage::Drag(engine::Point from, engine::Point to, int steps)
{
    Down(from);
    // Counts from 1 so that the last move lands on the target before the release: from 0 to 100 in
    // 4 steps gives 25, 50, 75, 100. With no steps, only the press and the release remain.
    for (int step = 1; step <= steps; ++step)
        Move(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    Up(to);
}
