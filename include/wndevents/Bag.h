#pragma once

/// The bag window. It also hears `ContainerEvent::SizeChanged` and `SlotChanged` of both its bags.
namespace BagEvent {
enum Id : unsigned {
    Used = 26, ///< A card has sent its item to be used elsewhere: the bag closes.
    SellGreen = 998,
};
}
