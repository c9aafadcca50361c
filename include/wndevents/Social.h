#pragma once

/// The ranking window.
namespace RankListEvent {
enum Id : unsigned {
    Ranking = 40,
};
}
