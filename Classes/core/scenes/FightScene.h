#pragma once

// The four scenes in which a battle is played back, one for each road into battle. They differ only in their tag and
// in the picture behind the battle. The battle record reaches the scene through the battle sink, and the scene hands
// it to its battle window (300).

#include "IFightMessageSink.h"
#include "engine/Ref.h"
#include "ui/scene/SceneLayer.h"

class XWindow;

class CFightScene : public CSceneLayer, public IFightMessageSink {
public:
    /// Where the news line runs while a battle is shown: along the bottom edge, below the fighters' feet, so that
    /// it hides neither the numbers that rise over their heads nor the pictures of their skills.
    static constexpr engine::Point kNewsPlace{212, 4};

    /// Hands the record, after the map id, to the battle window on this scene's desktop.
    void OnRecv(Bytes record) override;

    void onEnter() override;
    void onExit() override;

protected:
    /// Builds the scene with its desktop and windows 99, 300 (hidden) and 402.
    engine::Ref<engine::Scene> BuildFightScene(int sceneTag);
    /// The picture behind the battle, an image id.
    virtual int ChosenMapID() const = 0;

private:
    /// The news line, which goes on from scene to scene, and where it stood before the battle.
    engine::WeakRef<XWindow> m_news;
    engine::Point m_newsHome;
};

class CAreaFightScene final : public CFightScene {
public:
    static constexpr int kMapId = 15007;

    static engine::Ref<engine::Scene> Scene();
    static int GetMapID() { return kMapId; }

private:
    int ChosenMapID() const override { return GetMapID(); }
};

class CExpeditionFightScene final : public CFightScene {
public:
    /// For a city that the gate-map table lacks.
    static constexpr int kMapId = 15001;

    static engine::Ref<engine::Scene> Scene();
    /// The picture of the chosen city in "scp/tollgatemap.xml"; 0 when the table cannot be read.
    static int GetMapID();

private:
    int ChosenMapID() const override { return GetMapID(); }
};

class CBattleFightScene final : public CFightScene {
public:
    static engine::Ref<engine::Scene> Scene();
    /// The picture of the campaign battle in "scp/tollgatemap.xml"; 0 when it is not there.
    static int GetMapID();

private:
    int ChosenMapID() const override { return GetMapID(); }
};

class CArenaFightScene final : public CFightScene {
public:
    static constexpr int kMapId = 15009;

    static engine::Ref<engine::Scene> Scene();
    static int GetMapID() { return kMapId; }

private:
    int ChosenMapID() const override { return GetMapID(); }
};
