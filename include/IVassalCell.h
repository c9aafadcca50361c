#pragma once

/// The window of one defeated general. Whoever opens it says which prison cell's record it is to show.
class IVassalCell {
public:
    /// 0, 1 or 2: the place of the general's record in the prison's report.
    virtual void SetWndTag(int cell) = 0;

protected:
    ~IVassalCell() = default;
};
