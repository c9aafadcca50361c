#pragma once

#include "engine/Sprite.h"
#include "world/city/CreatureMapItem.h"

#include <string>
#include <string_view>
#include <vector>

/// The table that a walker's figure comes from.
namespace RobotLook {
enum Id { HeroAction = 0, CreatureView = 1 };
}

/// A walker of the scripts: a figure without a thing, which goes up and down a path and now and then says a line.
class CRobotMapItem final : public CCreatureMapItem {
public:
    CRobotMapItem(float scale, engine::Point anchor, std::string_view name, bool mirrored);

    /// The name is GBK. The height has no effect.
    static engine::Ref<CRobotMapItem> Create(float scale, engine::Point anchor, float height, std::string_view name,
                                             bool mirrored);
    static engine::Ref<CRobotMapItem> Create();

    int GetItemClass() const override { return en_MapItemType_Robot; }

    /// Takes the animations of that figure from a `RobotLook` table; false unless it has both.
    bool SetAction(int figureId, int look);
    void SetRestAction(engine::Animation* animation) { m_rest = animation; }
    void SetRunAction(engine::Animation* animation) { m_run = animation; }
    /// A `MapItemState`.
    void SetBodyState(int state);

    /// `seconds` is how long the way to that point takes.
    void PushPath(engine::Point point, float seconds) { m_path.push_back({point, seconds}); }
    /// Walks the path from its first point to its last and back, for ever.
    void RunPath();

    void PushTalk(std::string_view line) { m_lines.emplace_back(line); }
    /// From now on: `pause` seconds of silence, then one of the lines in a bubble, and so on.
    void Talk(float pause, float bubbleSeconds, float bubbleHeight);

private:
    struct SPathNode {
        engine::Point point;
        float seconds;
    };

    void WalkToNextNode();
    void AdvanceCursor();
    void SayLineAfter(float seconds);
    void SayLine();

    engine::Ref<engine::Sprite> m_body;
    engine::Ref<engine::Animation> m_rest;
    engine::Ref<engine::Animation> m_run;
    int m_look = RobotLook::HeroAction;

    std::vector<SPathNode> m_path;
    int m_cursor = 0;
    int m_direction = 1;

    std::vector<std::string> m_lines;
    float m_pause = 20;
    float m_bubbleSeconds = 5;
    float m_bubbleHeight = 150;
};
