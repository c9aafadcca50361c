#pragma once

#include "engine/Label.h"

#include <array>

/// What stands on the street besides its tiles and its people: the mills, the lamp, and the names on the cages.
class CCityProps {
public:
    static constexpr int kCages = 3;

    void Build(engine::Node& map);
    /// Petals and leaves that drift down over the whole street. Nothing builds the city with them yet.
    static void AddBlossoms(engine::Node& map);
    /// Writes a GBK name down the cage.
    void SetPrisoner(int cage, std::string_view name);

private:
    std::array<engine::Ref<engine::Label>, kCages> m_prisoners;
};
