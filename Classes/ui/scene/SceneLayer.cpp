#include "ui/scene/SceneLayer.h"

#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/sdk/PlatformSdk.h"
#include "ui/DesignArea.h"
#include "ui/XDesktop.h"
#include "ui/XWindow.h"

CSceneLayer::CSceneLayer()
{
    setKeysEnabled(true);
}

void CSceneLayer::onBackKey()
{
    showTipDialog("退出窗口"_gbk, "是否退出游戏?"_gbk);
}

engine::Ref<CEventScene> CSceneLayer::BuildScene(int sceneTag, std::initializer_list<SSceneWnd> windows)
{
    auto scene = CEventScene::Create(sceneTag);
    const auto desktop = CreateDesktop(scene);
    m_hasAllWindows = Verify(desktop) && CreateWnd(desktop, windows);
    scene->addChild(this);
    if (desktop)
        scene->addChild(desktop);
    return scene;
}

XDesktop* CSceneLayer::GetDesktop() const
{
    return parent() ? parent()->childByTag<XDesktop>(en_NodeIdentify_Desktop) : nullptr;
}

engine::Ref<XDesktop> CSceneLayer::CreateDesktop(engine::Scene* scene)
{
    IWndMgr* manager = g_GlobalClient.GetWndMgr();
    return manager ? manager->CreateDesktop(scene) : nullptr;
}

bool CSceneLayer::CreateWnd(XDesktop* desktop, std::initializer_list<SSceneWnd> windows)
{
    return std::ranges::all_of(windows, [desktop](const SSceneWnd& wanted) {
        XWindow* window = g_GlobalClient.GetWndMgr()->CreateWnd(wanted.id, desktop);
        if (window && wanted.look == SSceneWnd::kHidden)
            window->setVisible(false);
        return window != nullptr;
    });
}

void StretchOverScreen(engine::Layer& layer)
{
    // A layer scales about its centre.
    const engine::Point scale = DesignScale();
    layer.setContentSize({kDesignWidth, kDesignHeight});
    layer.setScale(scale.x, scale.y);
    layer.setPosition({(scale.x - 1) * kDesignWidth / 2, (scale.y - 1) * kDesignHeight / 2});
}
