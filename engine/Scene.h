#pragma once

#include "engine/Node.h"

namespace engine {

/// The root of a tree that the director can run; as large as the screen.
class Scene : public Node {
public:
    Scene();
};

} // namespace engine
