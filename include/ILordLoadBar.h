#pragma once

/// The bar that shows how much of the lord's data has arrived. The loading of the lord looks for it
/// in the running scene's transition layer, so only the loading screen after the login implements it.
class ILordLoadBar {
public:
    /// Lets the bar run up to that percentage.
    virtual void SetCurMaxProgress(float progress) = 0;

protected:
    ~ILordLoadBar() = default;
};
