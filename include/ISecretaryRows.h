#pragma once

namespace engine {
class Node;
}

/// What scripts ask of the secretary window while they fill its rows.
class ISecretaryRows {
public:
    /// The container of the row with that index, added to the window; null when there is none.
    virtual engine::Node* addBtnContainerToWndWithIndex(int index) = 0;

protected:
    ~ISecretaryRows() = default;
};
