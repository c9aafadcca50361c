#pragma once

namespace engine {
class Node;
}

/// What the hunting field offers the things on it: the clock, the hunter, the score, the bombs and the end.
class IHunterWorld {
public:
    /// Seconds played so far.
    virtual int GetTimer() const = 0;
    /// The hunter, or null.
    virtual engine::Node* GetActor() const = 0;
    virtual void RefreshPointsInfo(int points) = 0;
    /// One more bomb in hand, at most three.
    virtual void AddBomb() = 0;
    /// The hunter has been caught: the field freezes and the score goes to the server.
    virtual void GameOver() = 0;

protected:
    ~IHunterWorld() = default;
};
