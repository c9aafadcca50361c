#pragma once

#include "protocol/Arena.h"
#include "ui/XMainWnd.h"

/// The arena's daily award (window 321): what yesterday's rank brings, and the button that takes it. The arena
/// window fills it as it opens it.
class CArenaAwardWnd : public XMainWnd {
public:
    enum Control { kBackground = 1, kTake = 2, kClose = 3, kSilver = 4, kGold = 5, kRanking = 6 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// Takes the arena window's two awards; kind 1 fills one label, kind 2 the other, other kinds nothing.
    void ShowAward(const SArenaAwardInfo* awards);
    void SetLastDayRanking(int rank);
};
