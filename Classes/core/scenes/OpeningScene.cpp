/*
 * Plays one scene of the opening story as a chain of callbacks with the current COpeningDirector.
 * ActionEnter runs the enter effect, DoEnter marks the scene entered and calls the director, and
 * each ActionOver asks the director for the next action. The director may be absent, and then
 * those calls are skipped.
 */
#include "core/scenes/OpeningScene.h"

#include "core/scenes/OpeningDirector.h"
#include "engine/Actions.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "ui/DesignArea.h"

COpeningScene::COpeningScene(engine::Ref<engine::Sprite> background, Type type)
    : m_sheet(engine::make<engine::Page>()), m_background(std::move(background)), m_type(type)
{
    SetWindowPos({{0, 0}, {kDesignWidth, kDesignHeight}});
    m_sheet->setContentSize({kDesignWidth, kDesignHeight});
    addChild(m_sheet);
    if (m_background)
        m_sheet->addChild(m_background);
}

engine::Ref<COpeningScene> COpeningScene::Create(engine::Ref<engine::Sprite> background, Type type)
{
    return engine::make<COpeningScene>(std::move(background), type);
}

void COpeningScene::ActionEnter()
{
    if (!m_enterAction || !m_background)
        return DoEnter();
    m_background->runAction(engine::sequence({*m_enterAction, engine::call([this] { DoEnter(); })}));
}

void COpeningScene::DoEnter()
{
    // An effect that is cut short would leave the picture partly faded, hence the full opacity.
    // Stopping the actions also drops the pending call at the end of the enter sequence, so
    // DoEnter is not run a second time by it.
    if (m_background) {
        m_background->stopAllActions();
        m_background->setOpacity(255);
    }
    stopAllActions();
    m_entered = 1;
    if (COpeningDirector* director = COpeningDirector::Current())
        director->replaceScene();
}

void COpeningScene::ActionExit()
{
    if (!m_exitAction)
        return;
    // On the page the action carries picture and caption together; on the background the caption
    // stays put.
    if (m_exitOn == Exit::Page)
        m_sheet->runAction(*m_exitAction);
    else if (m_background)
        m_background->runAction(*m_exitAction);
}

void COpeningScene::actionAction(engine::Ref<engine::Node> caption)
{
    // The old caption must leave the sheet before m_caption is overwritten. A null caption just
    // clears the current one.
    if (m_caption)
        m_sheet->removeChild(m_caption);
    m_caption = std::move(caption);
    if (m_caption)
        m_sheet->addChild(m_caption);
}

void COpeningScene::ActionOver()
{
    if (m_caption)
        m_caption->cleanUp();
    if (COpeningDirector* director = COpeningDirector::Current())
        director->ActionNextAction();
}

void COpeningScene::StopActions()
{
    stopAllActions();
    m_sheet->stopAllActions();
    if (m_caption)
        m_caption->stopAllActions();
    if (m_background)
        m_background->stopAllActions();
}
