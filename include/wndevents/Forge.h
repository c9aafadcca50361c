#pragma once

/// The equipment strengthening window.
namespace StrengthenEvent {
enum Id : unsigned {
    ShowItem = 23,
    ShowOwnHero = 27,
    Context = 30,
    Result = 31,
};
}
