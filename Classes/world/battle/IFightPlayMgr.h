#pragma once

#include "engine/Ref.h"

class CFightMatrix;
class CFightPaket;
struct SFightResult;

/// What holds a decoded battle and plays it back.
class IFightPlayMgr {
public:
    virtual ~IFightPlayMgr() = default;

    /// A side of camp 1 and one of camp 2. A second side of a camp replaces the first.
    virtual void SetLeftMatrix(engine::Ref<CFightMatrix> side) = 0;
    virtual void SetRightMatrix(engine::Ref<CFightMatrix> side) = 0;
    /// In record order.
    virtual void InsertFightPaketList(engine::Ref<CFightPaket> packet) = 0;
    /// Once, last.
    virtual void SetFightResult(SFightResult result) = 0;
};
