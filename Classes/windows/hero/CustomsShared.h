#pragma once

// What the campaign window and its chosen gate's details, kept in a file of their own, share.

#include "ITollGatePart.h"
#include "engine/Geometry.h"

namespace customs {

/// The background of a gate's slot while it is not chosen.
constexpr const char* kGateBack = "custom_gate_bg.png";
using engine::colors::kWhite;

inline int Prop(const ITollGate& gate, int id)
{
    return gate.GetPropNum(id);
}

} // namespace customs
