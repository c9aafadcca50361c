#pragma once

#include "protocol/Wire.h"

/// A fight scene's ear for the battle record that its loading screen waits for.
class IFightMessageSink {
public:
    /// The node tag under which the fight scene hangs in the scene that a loading screen has built.
    static constexpr int kTag = 222;

    /// The message without its head.
    virtual void OnRecv(Bytes payload) = 0;

protected:
    ~IFightMessageSink() = default;
};
