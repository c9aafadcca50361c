#pragma once

#include "engine/Director.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// A running scene, a clock, and a trace of what happened.
class Stage : public testing::Test {
protected:
    Stage()
    {
        engine::director().replaceScene(m_scene);
        engine::director().runFrame(0);
    }
    ~Stage() override { engine::director().shutDown(); }

    template <class T = engine::Node, class... Args>
    T* Add(Args&&... args)
    {
        const auto node = engine::make<T>(std::forward<Args>(args)...);
        m_scene->addChild(node);
        return node;
    }

    static void Play(int frames, float secondsEach = 0.25f)
    {
        for (int frame = 0; frame < frames; ++frame)
            engine::director().runFrame(secondsEach);
    }

    auto Note(std::string word)
    {
        return [this, word] { m_trace += word + ' '; };
    }
    /// The notes since the last call, each followed by a space.
    std::string TakeTrace() { return std::exchange(m_trace, {}); }

    std::string m_trace;
    engine::Ref<engine::Scene> m_scene = engine::make<engine::Scene>();
};
