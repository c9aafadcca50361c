#pragma once

struct SFightResult;

/// A window that shows how a battle ended: window 301 after a win, window 310 after a loss. The battle window opens
/// it, makes it visible, hands it a copy of the result and then has it show the result.
class IFightResultWnd {
public:
    virtual void SetResult(const SFightResult& result) = 0;
    /// Window 301 refreshes its stars and prizes, window 310 its prize information.
    virtual void ShowResult() = 0;

protected:
    ~IFightResultWnd() = default;
};
