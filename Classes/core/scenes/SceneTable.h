#pragma once

#include "SceneTag.h"
#include "engine/Scene.h"
#include "protocol/Things.h"

/// A scene that is to be built.
struct SSceneOrder {
    en_SceneClass kind = en_SceneClass_Min;
    // The city only:
    std::string mapFile;
    tagPOINTS entry{};
};

/// Null for a kind that has no scene of its own.
engine::Ref<engine::Scene> BuildSceneOf(const SSceneOrder& order);
