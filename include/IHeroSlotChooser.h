#pragma once

/// A window that shows one hero of the hero window's list at a time, and is told which one the player chose there.
class IHeroSlotChooser {
public:
    virtual ~IHeroSlotChooser() = default;

    /// The slot of the hero window's list, 0 to 7.
    virtual void OnSelectHoldTagMenu(int slot) = 0;
};
