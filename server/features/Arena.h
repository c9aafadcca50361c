#pragma once

namespace server {

/// The gold of one more arena fight: what the counting house quotes and what a challenge that buys its fight takes.
constexpr int kArenaFightGold = 10;

} // namespace server
