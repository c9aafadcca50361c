#pragma once

#include "IHuntReportSink.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "protocol/Wire.h"

/// Over the frozen field after a hunt: the prize, and the choice of another hunt or the way back to the city.
class CHunterWorldMenuLayer : public engine::Layer {
public:
    enum Tag : int { kPrizeLabel = 0, kMenu = 1, kRestartPanel = 2, kQuestion = 3 };
    /// Buttons of the menus.
    enum Button : int { kRestart = 1, kReturn = 2, kConfirm = 1, kClose = 2 };
    /// Its tag on the hunting scene.
    static constexpr int kLayerTag = 238;

    static engine::Ref<CHunterWorldMenuLayer> create();

    /// "军功+%d" with the prize.
    void RefreshPrize(int prize);
    /// Builds the question whether to buy another hunt, once.
    void CreateRestartMenuNode();
    /// Two 32-bit numbers, the second the price in gold; any other length is ignored.
    void RefreshCost(Bytes data);
    int GetCost() const { return m_cost; }

    void Restart();
    void Return();
    void OnConfirmRestart();
    void OnCancelRestart();

private:
    bool Init();
    engine::MenuItem* ConfirmButton() const;

    int32_t m_cost = 0;
    bool m_confirmed = false;
};

/// Hands the two reports that belong to the hunting scene to its game-over layer.
class CHuntReports final : public IHuntReportSink {
public:
    /// Only on the game-over layer of the running hunting scene, and only with a valid price.
    void OnRestartPrice(Bytes payload) override;
    /// Puts the game-over layer over the running hunting scene, once.
    void OnPrize(int32_t prize) override;
};

extern CHuntReports g_HuntReports;
