#pragma once

#include "world/Lord.h"

/// Answers questions about the player for the windows.
class CGameClientFacade {
public:
    static const CGameClientFacade* Instance()
    {
        static const CGameClientFacade instance;
        return &instance;
    }

    bool IsVipTraits(uint32_t bits) const { return LordHasVipTraits(bits); }
};
