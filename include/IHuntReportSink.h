#pragma once

#include "protocol/Wire.h"

/// The children of the hunting scene that the client's core looks for by tag.
enum en_HuntLayerTag : int {
    en_HuntLayerTag_Play = 237,
    en_HuntLayerTag_GameOver = 238,
};

/// The hunting game's ear for the two reports that go to its scene and not to a window.
class IHuntReportSink {
public:
    /// The price of another round has come while the hunting scene runs and its game-over layer is shown. The
    /// payload is a whole `SSubjectPrice` whose gold is not negative.
    virtual void OnRestartPrice(Bytes payload) = 0;
    /// The prize of the hunt that has ended; the game-over layer is not there yet.
    virtual void OnPrize(int32_t prize) = 0;

protected:
    ~IHuntReportSink() = default;
};
