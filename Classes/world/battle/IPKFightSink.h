#pragma once

#include "protocol/Wire.h"

/// The battle window, as a fight scene and the play manager reach it.
class IPKFightSink {
public:
    /// The battle record, the message without its head.
    virtual void OnRecv(Bytes record) = 0;
    /// The picture behind the battle.
    virtual void SetMapID(int mapId) = 0;
    /// The record is decoded: the field can be laid out.
    virtual void OnFightPerOk() = 0;
    /// The last packet has been played, or skipped to.
    virtual void OnFightEnd() = 0;

protected:
    ~IPKFightSink() = default;
};
