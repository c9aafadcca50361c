#include "tests/random/RandomPlayer.h"

namespace {

/// A few game minutes of the random player, from fixed seeds.
class RandomPlay : public RandomPlayer, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(RandomPlay, BreaksNothingInFiveGameMinutes)
{
    Play({.seed = GetParam(), .minutes = 5});
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u));

} // namespace
