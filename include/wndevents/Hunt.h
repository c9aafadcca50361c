#pragma once

/// The hunting window.
namespace HuntEvent {
enum Id : unsigned {
    Ranking = 50,
    Cost = 51,
};
}
