#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "hunting/HWThing.h"

#include <string_view>
#include <vector>

/// The per-frame contact test: props against the hunter, then arrows and the hunter against monsters, or a bomb
/// against every monster; then the things made since the last test join it. Spent things leave the field here.
class CHWContactListener : public engine::Node {
public:
    static engine::Ref<CHWContactListener> Create() { return engine::make<CHWContactListener>(); }

    void BeginListener();
    void EndListener();
    /// The next test kills every monster on the field instead of testing arrows.
    void Bomb() { m_bomb = 1; }
    /// Into the list of its side; any other side joins none.
    void AddThingToVector(CHWThing* thing);

    void update(float seconds) override;

    static engine::Rect IntersectsRect(const engine::Rect& a, const engine::Rect& b);
    static std::string_view GetSpriteFullPath(const engine::Sprite* sprite);

    /// The things under test on each side.
    const std::vector<engine::Ref<CHWThing>>& Listed(int camp) const { return m_lists[camp]; }
    bool IsStopped() const { return m_stop != 0; }

private:
    using List = std::vector<engine::Ref<CHWThing>>;

    void TestProps();
    /// False once the hunter has been caught: nothing more is tested this frame.
    bool TestArrows();
    void TestBomb();
    void TakeOverNewThings();
    /// Takes a spent thing off the field and out of the list; the index then names the next entry.
    static void Remove(List& list, size_t index);

    List m_lists[3];
    int m_bomb = 0;
    int m_stop = 0;
};
