#pragma once

#include "protocol/Wire.h"

/// The hunting game's ear for the two reports that go to its scene and not to a window.
class IHuntReportSink {
public:
    /// The price of another round has come while the hunting scene runs.
    virtual void OnRestartPrice(Bytes payload) = 0;
    virtual void OnPrize(int32_t prize) = 0;

protected:
    ~IHuntReportSink() = default;
};
