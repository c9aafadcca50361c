#pragma once

/// The gate map of a city.
namespace CustomsEvent {
enum Id : unsigned {
    SelectGate = 100, ///< data: the gate id
    Attack = 101,
};
}

/// The battle news window.
namespace BattleNewsEvent {
enum Id : unsigned {
    DisableEntries = 1,
};
}

/// The ranking by gate stars.
namespace StarRankingEvent {
enum Id : unsigned {
    Ranking = 22,
};
}

/// The on-hook setup window.
namespace OnHookEvent {
enum Id : unsigned {
    Setup = 90,
    Started = 91,
    Result = 93,
    SpeedResult = 95,
};
}

namespace ExpeditionMapEvent {
enum Id : unsigned {
    ToggleStarRanking = 25,
    Leave = 26,
    ShowChapter = 39, ///< data: the chapter
    ShowLastChapter = 40,
    ShowNewCity = 41,
};
}
