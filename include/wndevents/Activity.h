#pragma once

/// The daily activity window.
namespace DayActivityEvent {
enum Id : unsigned {
    CheckInPrizes = 70,
    CheckInState = 71,
    /// The second number names the tab, from 1 (the check-in) to 4 (the hunting game).
    SelectTab = 72,
};
}

/// The online gift window.
namespace OnlineGiftEvent {
enum Id : unsigned {
    Gift = 66,
};
}

/// The lottery window.
namespace LotteryEvent {
enum Id : unsigned {
    AskState = 46,
    State = 47,
    Result = 48,
    PointsRanking = 49,
    DrawBought = 50,
    Awards = 61,
};
}
