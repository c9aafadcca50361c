#pragma once

/// The battle window as the result windows see it: they can have the battle played once more.
class IFightReplay {
public:
    virtual void Repeat() = 0;

protected:
    ~IFightReplay() = default;
};
