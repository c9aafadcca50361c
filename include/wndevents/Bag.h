#pragma once

/// The bag window.
namespace BagEvent {
enum Id : unsigned {
    SellGreen = 998,
};
}
