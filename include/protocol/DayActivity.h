#pragma once

#include "protocol/Reward.h"

#include <cstdint>

/// The seven days of the check-in, each with its prizes; the table of report 17 lists them day by day.
constexpr int kCheckInDays = 7;
constexpr int kCheckInPrizesPerDay = 5;
constexpr int kCheckInPrizes = kCheckInDays * kCheckInPrizesPerDay;

/// One prize of the check-in table: its type, value (an image id for a hero) and count.
using SEveryDayPrize = SResItem;

/// The check-in state of report 18: for day i (0 to 6), bit 2i tells that it is signed in and bit 2i + 1 that it
/// may be signed in now.
constexpr bool IsDaySigned(int32_t state, int day)
{
    return (state >> (2 * day) & 1) != 0;
}

constexpr bool MayDayBeSigned(int32_t state, int day)
{
    return (state >> (2 * day + 1) & 1) != 0;
}
