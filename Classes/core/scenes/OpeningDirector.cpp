/*
 * Leads a story through numbered scenes and captions that a factory makes, with one shared
 * director alive while it is told. NextScene brings a scene on; once that has entered,
 * replaceScene clears the one before and starts the captions, and ActionNextAction walks through
 * them until the factory has no more, then turns to NextScene again. When the scenes run out,
 * EndStory opens lord creation behind a fade to black. Forget closes the story, whether it was
 * told to the end or its layer left the stage early.
 */
#include "core/scenes/OpeningDirector.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/scenes/Opening.h"
#include "core/scenes/OpeningFactory.h"
#include "core/scenes/OpeningScene.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "protocol/WndId.h"
#include "wndevents/Login.h"

namespace {

constexpr float kCoverSeconds = 1;
constexpr std::string_view kCoverPicture = "windows/opening/1.png";

engine::Ref<COpeningDirector>& Shared()
{
    static engine::Ref<COpeningDirector> shared;
    return shared;
}

} // namespace

COpeningDirector::COpeningDirector() : m_factory(COpeningFactory::Create()), m_layer(COpening::Create())
{
    addChild(m_factory);
}

COpeningDirector* COpeningDirector::sharedOpeningDirector()
{
    auto& shared = Shared();
    if (!shared) {
        shared = engine::make<COpeningDirector>();
        if (engine::Scene* scene = engine::director().runningScene())
            scene->addChild(shared->m_layer);
    }
    return shared;
}

COpeningDirector* COpeningDirector::Current()
{
    return Shared();
}

void COpeningDirector::NextScene()
{
    ++m_sceneNumber;
    if (m_previous)
        m_previous->removeFromParent();
    // Past the last scene m_running stays null, so taps and caption steps do nothing during the
    // ending, while the last scene waits in m_previous for CloseScenes.
    m_previous = std::exchange(m_running, nullptr);

    auto scene = m_factory->CreateScene(m_sceneNumber);
    if (!scene)
        return EndStory();
    m_running = scene;
    m_layer->addChild(scene, scene->GetType() == COpeningScene::kPicture ? 0 : -1);
    scene->ActionEnter();
    // Entering may already have let the one before go.
    if (m_previous && m_previous->parent() == m_layer) {
        // Drawn over the new scene while it leaves.
        m_layer->reorderChild(m_previous, m_previous->zOrder());
        m_previous->ActionExit();
    }
}

void COpeningDirector::ActionNextAction()
{
    if (!m_running)
        return;
    ++m_captionNumber;
    if (auto caption = m_factory->CreateActionNode(m_sceneNumber, m_captionNumber))
        m_running->actionAction(caption);
    else
        NextScene();
}

void COpeningDirector::OnSpeed()
{
    if (!m_running)
        return;
    if (!m_running->IsEntered())
        return m_running->DoEnter();
    m_running->StopActions();
    ActionNextAction();
}

void COpeningDirector::replaceScene()
{
    if (m_previous) {
        m_previous->DoExit();
        m_previous = nullptr;
    }
    if (m_running) {
        // ActionNextAction counts up before it asks, so zero here brings caption 1 of the new
        // scene.
        m_captionNumber = 0;
        ActionNextAction();
    }
}

void COpeningDirector::EndStory()
{
    // A second call would open the window again and lay another cover over the first.
    if (m_over)
        return;
    m_over = 1;

    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    if (XWindow* window = windows ? windows->CreateWnd(WndId::CreateActor, windows->GetDesktop(nullptr)) : nullptr) {
        window->setVisible(true);
        window->OnEvent(CreateLordEvent::EnableName, WndArg::Numbers(1));
    }

    auto cover = g_GlobalClient.GetSprite(kCoverPicture);
    // The cover's action also closes the scenes and releases the story, so an empty sprite has to
    // carry it when the picture is missing.
    if (!cover)
        cover = engine::make<engine::Sprite>();
    cover->setColor(engine::colors::kBlack);
    cover->setOpacity(0);
    cover->setAnchor({0, 0});
    cover->setPosition({0, 0});
    m_layer->addChild(cover);
    // The scenes are taken away after one second, when the cover is fully black, so their going is
    // not seen; after another second of clearing, the story is released.
    cover->runAction(engine::sequence({engine::fadeIn(kCoverSeconds), engine::call([this] { CloseScenes(); }),
                                       engine::fadeOut(kCoverSeconds), engine::call([this] { ReleaseStory(); })}));
}

void COpeningDirector::CloseScenes()
{
    // The loop goes over the addresses of the two members, so that reset empties the members
    // themselves and not copies.
    for (auto* scene : {&m_previous, &m_running}) {
        if (*scene)
            (*scene)->DoExit();
        scene->reset();
    }
}

void COpeningDirector::GiveUp()
{
    Forget();
}

void COpeningDirector::ReleaseStory()
{
    // Forgotten first, so that the layer, on leaving the stage, finds no story to give up.
    if (Forget())
        m_layer->removeFromParent();
}

bool COpeningDirector::Forget()
{
    // Once the slot is empty, Current answers null and the next sharedOpeningDirector begins a new
    // story with its numbers at zero. A repeated call finds another value there and changes
    // nothing.
    auto& shared = Shared();
    if (shared != this)
        return false;
    // This may be called from an action in the layer's own tree: the director lives to the end of the frame.
    engine::director().keepForFrame(std::exchange(shared, nullptr));
    removeAllChildren();
    return true;
}
