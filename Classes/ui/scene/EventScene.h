#pragma once

#include "IEventServer.h"
#include "engine/Scene.h"

/// The root of every screen. While it lives, window events reach its desktop, and it announces its entry and exit
/// as responses that carry its tag.
class CEventScene : public engine::Scene, public IEventSource {
public:
    CEventScene();
    ~CEventScene() override;

    static engine::Ref<CEventScene> Create(int tag);

    void onEnterFinished() override;
    void onExitStarting() override;

private:
    void FireEnterEvent();
    void FireExitEvent();
    void Announce(EventId response);
};

/// The tag of the running scene; `engine::kNoTag` before the first.
int RunningSceneTag();
