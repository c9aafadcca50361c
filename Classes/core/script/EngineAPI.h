#pragma once

#include <string_view>

struct lua_State;

namespace engine {
class Node;
struct Point;
}

/// The engine classes that scripts see (director, point, node, sprite, TrueType label) and the client's widget classes
/// on them. A node that a script holds is kept alive until the script lets go of it, so a script's object never points
/// at freed memory; a number that names a node goes through the handle table instead.
namespace engine_api {

void Open(lua_State* state);

/// Pushes the node typed as the most derived class that scripts know; nil for null.
int PushNode(lua_State* state, engine::Node* node);
/// Pushes the node typed as that class when it is one; false and nothing pushed otherwise.
bool PushNodeAs(lua_State* state, engine::Node* node, std::string_view type);
/// Null when the value is no node.
engine::Node* ToNode(lua_State* state, int index);
engine::Point ToPoint(lua_State* state, int index);

} // namespace engine_api
