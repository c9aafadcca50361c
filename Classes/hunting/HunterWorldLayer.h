#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "hunting/HunterWorld.h"

class CHWActor;
class CHWContactListener;
class CHWThing;
class CHWThingFactory;

/// The hunting field: the scrolling hills, the hunter, the monsters that come faster as the seconds pass, the props,
/// and the time, score and bombs over them.
class CHunterWorldLayer : public engine::Layer, public IHunterWorld {
public:
    enum Tag : int {
        kTimeLabel = 100,
        kPointsLabel = 101,
        kBombLabel = 102,
        kMenu = 103,
        kFarBackground = 104,
        kFarBackground2 = 105,
        kNearBackground = 106,
        kNearBackground2 = 107,
    };
    /// Items of the menu tagged `kMenu`.
    enum MenuTag : int { kBombItem = 0, kPauseItem = 1, kResumeItem = 2 };
    static constexpr int kMaxBombs = 3;
    static constexpr engine::Point kHunterStart{50, 320};

    static engine::Ref<CHunterWorldLayer> Create();

    // What the things on the field call
    int GetTimer() const override { return m_seconds; }
    engine::Node* GetActor() const override;
    void RefreshPointsInfo(int points) override;
    void AddBomb() override;
    void GameOver() override;

    int GetPoints() const { return m_points; }
    int GetBombs() const { return m_bombs; }
    bool IsPaused() const { return m_paused != 0; }
    bool IsOver() const { return m_over; }
    CHWContactListener* GetContactListener() const { return m_listener; }
    /// The bare thing whose duration is the delay before the next monster.
    CHWThing* GetMonsterDispatcher() const { return m_dispatcher; }

    // Menu handlers; the sender is ignored
    void pauseGame(engine::Node* sender);
    void resumGame(engine::Node* sender);
    void Bomb(engine::Node* sender);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// One second of play: the spawn rate for the next monster, a prop every thirty seconds, the clock.
    void DispathcerManager(float elapsed);

private:
    void LoadResourceData();
    void InitWorld();
    void InitWorldBackGround();
    void InitWindow();
    void CreateMonsterDispatcher();
    void BeginMonsterDispatcher();
    void LoopMonsterDispatcher();
    void ResetBGNPosition();
    void ResetBGFPosition();
    void RefreshHud();
    /// The bomb's flash takes itself away when its last frame has shown.
    static void DistoryBombEffect(engine::Node& effect);
    /// The nodes that pause and resume with the field.
    std::vector<engine::Ref<engine::Node>> PausedNodes() const;
    engine::MenuItem* MenuItemOf(int tag) const;
    /// The monsters and the hunter lower on the field are drawn in front.
    static int DepthOf(const CHWThing& thing);

    engine::Ref<CHWContactListener> m_listener;
    engine::Ref<CHWThing> m_dispatcher;
    engine::Ref<CHWThingFactory> m_factory;
    engine::Ref<CHWActor> m_actor;
    engine::Label* m_timeLabel = nullptr;
    engine::Label* m_pointsLabel = nullptr;
    engine::Label* m_bombLabel = nullptr;
    int32_t m_seconds = 0;
    int32_t m_points = 0;
    int32_t m_bombs = 0;
    uint8_t m_paused = 0;
    bool m_over = false;
    engine::Point m_margin;
};
