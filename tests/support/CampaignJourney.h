#pragma once

#include "IMessageDispatch.h"
#include "server/lord/Gates.h"
#include "tests/support/Journey.h"

/// Hears the battle records that reach the client, beside the battle sink. Each is kept without its head.
struct BattleEar final : IMessageRootDispatchSink {
    BattleEar();
    ~BattleEar();
    void OnRecv(Bytes message) override;

    std::vector<Buffer> records;
};

/// A journey into the expedition: its map, a city's gates and their battles.
class CampaignJourney : public Journey {
protected:
    static constexpr int kFrontierCity = server::ExpeditionCityId(2, 4);

    /// Forgets the expedition of an earlier journey in this process.
    CampaignJourney();

    /// From the city by the menu's expedition button, until the map shows.
    [[nodiscard]] Result EnterExpedition();
    /// Taps the city on the map, until its gate map shows.
    [[nodiscard]] Result OpenCity(int city);
};
