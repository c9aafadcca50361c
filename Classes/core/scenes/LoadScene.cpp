/*
 * Dresses a loading screen with a landscape, a looping runner and a progress bar, and moves the
 * last two together whenever progress is reported. A static Scene call makes the layer and wraps
 * it in a tagged scene with a tip beside it; the base class then asks Builds whether it may make
 * the target scene. The two concrete screens differ in the targets they accept, in whether a timer
 * ends them, and in how they finish.
 */
#include "core/scenes/LoadScene.h"

#include "core/GlobalClient.h"
#include "core/config/LoadingPrompt.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/DesignArea.h"
#include "ui/scene/SceneLayer.h"
#include "ui/widgets/XProgressbar.h"

using namespace engine;

namespace {

Ref<Node> MakeRunner()
{
    const auto gallop = spriteFrames().numbered("windows/loading/load_animation", 1, 4, 0.2f);
    gallop->restoresPicture = true;
    // An animation without frames gives a sprite without a picture; calling front() on the empty
    // list would be undefined.
    const auto runner = make<Sprite>(gallop->frames.empty() ? nullptr : gallop->frames.front().get());
    runner->setAnchor({0.9f, 0});
    runner->setPosition({0, 13});
    runner->runAction(repeatForever(animate(gallop)));
    return runner;
}

Ref<Node> MakeBar()
{
    const auto bar = XProgressbar::Create();
    bar->SetBackGroundBitmap(g_GlobalClient.GetSprite("windows/loading/load_progress_null.png"));
    bar->SetBitmapUp(g_GlobalClient.GetSprite("windows/loading/load_progress_full.png"));
    bar->setPosition({0, 3});
    bar->SetCurValue(0);
    bar->HideText();
    return bar;
}

} // namespace

CBarLoadingScreen::CBarLoadingScreen(const char* name, SSceneOrder order) : CLoadingScreen(name, std::move(order))
{
    StretchOverScreen(*this);
    if (const auto landscape = g_GlobalClient.GetSprite("windows/loading/load_bg1.png")) {
        landscape->setAnchor({0, 0});
        addChild(landscape);
    }
    addChild(MakeRunner(), 0, kRunner);
    addChild(MakeBar(), 0, kBar);
}

Ref<Scene> CBarLoadingScreen::BuildSceneWithPrompt(int sceneTag)
{
    auto scene = BuildScene(sceneTag);
    scene->addChild(make<CLoadingPromptLayer>());
    return scene;
}

void CBarLoadingScreen::OnProgress()
{
    auto* bar = childByTag<XProgressbar>(kBar);
    bar->SetMaxValue(GetMaxProgress());
    bar->SetCurValue(GetCurProgress());
    // The runner's x is the finished share of the progress times the design width, so it keeps
    // pace with the bar's fill.
    childByTag(kRunner)->setPositionX(GetCurProgress() / GetMaxProgress() * kDesignWidth);
    // The base class comes last because it may replace the scene once the progress is full; by
    // then bar and runner show the final value.
    CLoadingScreen::OnProgress();
}

Ref<Scene> CLoadScene::Scene(SSceneOrder order)
{
    if (RunningSceneTag() == en_NodeIdentify_LoadScene)
        return nullptr;
    return make<CLoadScene>(std::move(order))->BuildSceneWithPrompt(en_NodeIdentify_LoadScene);
}

bool CLoadScene::Builds(en_SceneClass kind) const
{
    // The places that are no battle.
    constexpr en_SceneClass kKinds[] = {en_SceneClass_Login,      en_SceneClass_Game,  en_SceneClass_Area,
                                        en_SceneClass_Expedition, en_SceneClass_Arena, en_SceneClass_Hunter};
    // For a kind not listed, the base class builds no target, and its OnReplace then only logs an
    // error.
    return std::ranges::find(kKinds, kind) != std::end(kKinds);
}

void CLoadScene::OnStart()
{
    // If OnFinish has not cancelled the timer after 15 seconds, the screen completes at the
    // time-out speed.
    GiveUpAfter(15);
}

CLoginLoadScene::CLoginLoadScene(SSceneOrder order) : CBarLoadingScreen("CLoginLoadScene", std::move(order))
{
    SetCurMaxProgress(0);
}

Ref<Scene> CLoginLoadScene::Scene(SSceneOrder order)
{
    return make<CLoginLoadScene>(std::move(order))->BuildSceneWithPrompt(en_NodeIdentify_LoginLoadScene);
}

void CLoginLoadScene::OnFinish()
{
    // Replaces the base version, which also cancels the give-up timer; OnStart sets none here, so
    // there is nothing to cancel.
    Complete(1.8f);
}

void CLoadingPromptLayer::onEnter()
{
    Layer::onEnter();
    StretchOverScreen(*this);
    // Entering again would otherwise lay a second tip over the first.
    removeAllChildren();
    if (const std::string tip = RandomLoadingPrompt(); !tip.empty()) {
        const auto label = make<Label>(tip, "Arial", 26.0f);
        label->setPosition({512, 608});
        addChild(label);
    }
}
