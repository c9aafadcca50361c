#pragma once

#include "ui/XWindow.h"

#include <cstdint>

class COpening;
class COpeningFactory;
class COpeningScene;

/// Tells the opening story to a player who has no lord yet: steps through the scenes and, within each, through its
/// captions, and ends in the lord-creation window.
class COpeningDirector final : public XWindow {
public:
    COpeningDirector();

    /// Made on first use, with its opening layer on the running scene.
    static COpeningDirector* sharedOpeningDirector();
    /// The director while a story is being told; null otherwise. Makes none.
    static COpeningDirector* Current();

    /// Brings on the next scene, over which the one before leaves; past the last, the story ends.
    void NextScene();
    /// Shows the running scene's next caption; after its last, the next scene.
    void ActionNextAction();
    /// A tap: an entering scene shows at once, a caption gives way to the next.
    void OnSpeed();
    /// The running scene has entered: the one before it goes, and its first caption shows.
    void replaceScene();

    /// The story is broken off, as when its layer leaves the stage: the director is forgotten.
    void GiveUp();

    COpening* GetLayer() const { return m_layer; }
    COpeningScene* GetRunningScene() const { return m_running; }
    COpeningScene* GetPreviousScene() const { return m_previous; }
    int GetSceneNumber() const { return m_sceneNumber; }
    int GetCaptionNumber() const { return m_captionNumber; }
    bool IsOver() const { return m_over != 0; }

private:
    void EndStory();
    void CloseScenes();
    void ReleaseStory();
    /// Answers whether this was the shared director.
    bool Forget();

    engine::Ref<COpeningScene> m_running;
    engine::Ref<COpeningScene> m_previous;
    engine::Ref<COpeningFactory> m_factory;
    engine::Ref<COpening> m_layer;
    int m_sceneNumber = 0;
    int m_captionNumber = 0;
    uint8_t m_over = 0;
};
