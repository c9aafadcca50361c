#pragma once

/// The main menu as the city sees it: a bar of icons that gets out of the way when the lord walks.
class IFoldingMenu {
public:
    virtual ~IFoldingMenu() = default;

    /// Answers whether the menu can fold at all: its fold button is enabled.
    virtual bool DoIconScaleMove(bool unfolded) = 0;
};
