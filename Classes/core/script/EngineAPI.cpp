/*
 * Exposes points, the director, nodes and widgets to Lua as tolua classes. Nodes go out through
 * PushNode, which picks the class name from kNodeClasses, or through PushNodeAs, which is given
 * the name; while a script engine runs, it holds the node until CollectNode releases it. Points go
 * out as copies that Lua owns. Node methods come in through Self, which checks the whole argument
 * list before a value is converted. Open must run before a node or point is pushed, and before
 * tolua_BrightArea_open, which adds methods to a class that Open declares.
 */
#include "core/script/EngineAPI.h"

#include "core/script/Binding.h"
#include "core/script/BrightAreaSprite.h"
#include "core/script/ScriptEngine.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/XMainWnd.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XLuaButton.h"
#include "ui/widgets/XLuaWindow.h"

#include <lua.hpp>

#include <cstdio>
#include <ranges>

using namespace binding;

namespace engine_api {

namespace {

/// A class that scripts know: its name, its base, and whether a node is one.
struct SNodeClass {
    const char* name;
    // Null marks the root of the tree; Open hands tolua an empty base name for it.
    const char* base;
    bool (*is)(engine::Node*);
};

// The cast also accepts subclasses, so an XLuaButton passes the test for XLuaWindow and for
// XWindow too. That is why the order of kNodeClasses decides which name a node gets. A null node
// is of no class.
template <class T>
bool Is(engine::Node* node)
{
    return dynamic_cast<T*>(node) != nullptr;
}

/// Most derived first.
constexpr SNodeClass kNodeClasses[] = {
    {"CBrightAreaSprite", "CCSprite", Is<CBrightAreaSprite>},
    {"XLuaButton", "XLuaWindow", Is<XLuaButton>},
    {"XLuaWindow", "XWindow", Is<XLuaWindow>},
    {"XButton", "XWindow", Is<XButton>},
    {"XLabelView", "XWindow", Is<XLabelView>},
    {"XMainWnd", "XWindow", Is<XMainWnd>},
    {"XWindow", "CCNode", Is<XWindow>},
    {"CCLabelTTF", "CCNode", Is<engine::Label>},
    {"CCSprite", "CCNode", Is<engine::Sprite>},
    {"CCNode", nullptr, Is<engine::Node>},
};

/// Lets go of a node that the script no longer holds.
int CollectNode(lua_State* state)
{
    // Undoes the one Hold that PushNodeAs took when it registered this node for collection.
    // Without a running engine nothing is released, just as PushNodeAs registers nothing then.
    if (CScriptEngine* engine = CScriptEngine::Running())
        engine->Release(static_cast<engine::Node*>(tolua_tousertype(state, 1, nullptr)));
    return 0;
}

int CollectPoint(lua_State* state)
{
    // Frees the heap copy made by PushPoint; deleting null does nothing.
    delete static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr));
    return 0;
}

void PushPoint(lua_State* state, engine::Point point)
{
    // The script gets its own copy, so changing x on the result of getPosition does not move the
    // node until the point is passed to setPosition.
    tolua_pushusertype_and_takeownership(state, new engine::Point(point), "CCPoint");
}

// CCPoint

int PointNew(lua_State* state)
{
    tolua_Error error;
    // Slot 1 holds the class table, tested on its own here, so Check skips it with Any and the
    // coordinates start at slot 2. Missing ones become 0: CCPoint:new(3) gives (3, 0).
    if (!tolua_isusertable(state, 1, "CCPoint", 0, &error)
        || !Check(state, error, {Arg::Any, Arg::OptionalNumber, Arg::OptionalNumber}))
        return Raise(state, error, "new");
    PushPoint(state, {Float(state, 2), Float(state, 3)});
    return 1;
}

int MakePoint(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "ccp");
    PushPoint(state, {Float(state, 1), Float(state, 2)});
    return 1;
}

int PointX(lua_State* state)
{
    const auto* point = static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr));
    return PushNumber(state, point ? point->x : 0);
}

int PointY(lua_State* state)
{
    const auto* point = static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr));
    return PushNumber(state, point ? point->y : 0);
}

int SetPointX(lua_State* state)
{
    // tolua calls a setter with the object in slot 1 and the new value in slot 2. The write goes
    // straight into the point that Lua owns.
    if (auto* point = static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr)))
        point->x = Float(state, 2);
    return 0;
}

int SetPointY(lua_State* state)
{
    if (auto* point = static_cast<engine::Point*>(tolua_tousertype(state, 1, nullptr)))
        point->y = Float(state, 2);
    return 0;
}

/// The object of a method; raises the error that names the method when it is missing or of another class.
template <class T>
T* Self(lua_State* state, const char* type, std::initializer_list<Arg> arguments, const char* method)
{
    tolua_Error error;
    // Raise leaves by a long jump, so the code below runs only when the test has passed. Nil
    // passes this test as well, and is caught by the cast further down.
    if (!tolua_isusertype(state, 1, type, 0, &error))
        Raise(state, error, method);
    // Slot 1 is the object, so the listed arguments start at 2. For setTag with {Number}, slot 2
    // must be a number and slot 3 must be empty.
    int index = 2;
    for (const Arg arg : arguments) {
        // Kinds that are not named in this chain, such as Function and Any, are accepted without a
        // test.
        const bool fine = arg == Arg::Number            ? tolua_isnumber(state, index, 0, &error)
                          : arg == Arg::OptionalNumber  ? tolua_isnumber(state, index, 1, &error)
                          : arg == Arg::String          ? tolua_isstring(state, index, 0, &error)
                          : arg == Arg::Boolean         ? tolua_isboolean(state, index, 0, &error)
                          : arg == Arg::OptionalBoolean ? tolua_isboolean(state, index, 1, &error)
                          : arg == Arg::Point           ? tolua_isusertype(state, index, "CCPoint", 0, &error)
                          : arg == Arg::Node            ? tolua_isusertype(state, index, "CCNode", 0, &error)
                                                        : true;
        if (!fine)
            Raise(state, error, method);
        ++index;
    }
    if (!tolua_isnoobj(state, index, &error))
        Raise(state, error, method);
    // The name test relies on the class recorded in Lua; this cast tests the C++ object itself. It
    // also turns a nil object into null, so a caller can use the result of Self without testing
    // it.
    auto* self = dynamic_cast<T*>(ToNode(state, 1));
    if (!self) {
        char message[96];
        std::snprintf(message, sizeof message, "invalid 'self' in function '%s'", method);
        // The message does not start with #, so tolua_error prints it as it stands and does not
        // read the error object, which may therefore be null.
        tolua_error(state, message, nullptr);
    }
    return self;
}

/// A static function called with the class table first.
bool IsStaticCall(lua_State* state, const char* type, std::initializer_list<Arg> arguments, tolua_Error& error)
{
    // Static functions are called with a colon, as in CCSprite:create(name), which puts the class
    // table in slot 1 and the first real argument in slot 2.
    if (!tolua_isusertable(state, 1, type, 0, &error))
        return false;
    int index = 2;
    for (const Arg arg : arguments)
        if (!(arg == Arg::Number   ? tolua_isnumber(state, index++, 0, &error)
              : arg == Arg::String ? tolua_isstring(state, index++, 0, &error)
                                   : true))
            return false;
    return tolua_isnoobj(state, index, &error);
}

// CCNode

int NodeGetTag(lua_State* state)
{
    return PushNumber(state, Self<engine::Node>(state, "CCNode", {}, "getTag")->tag());
}

int NodeSetTag(lua_State* state)
{
    // The object expression is evaluated before the arguments of the call, so Self has checked
    // slot 2 by the time Int reads it. The other one-line bindings rely on the same order.
    Self<engine::Node>(state, "CCNode", {Arg::Number}, "setTag")->setTag(Int(state, 2));
    return 0;
}

int NodeIsVisible(lua_State* state)
{
    lua_pushboolean(state, Self<engine::Node>(state, "CCNode", {}, "isVisible")->isVisible());
    return 1;
}

int NodeSetVisible(lua_State* state)
{
    Self<engine::Node>(state, "CCNode", {Arg::Boolean}, "setVisible")->setVisible(lua_toboolean(state, 2));
    return 0;
}

int NodeGetPosition(lua_State* state)
{
    PushPoint(state, Self<engine::Node>(state, "CCNode", {}, "getPosition")->position());
    return 1;
}

int NodeSetPosition(lua_State* state)
{
    // The count includes the node: setPosition(point) has 2 values on the stack, setPosition(10,
    // 20) has 3. Every other count takes the two-number form and fails its check, so the error
    // speaks of numbers.
    const bool byPoint = lua_gettop(state) == 2;
    engine::Node* node = byPoint ? Self<engine::Node>(state, "CCNode", {Arg::Point}, "setPosition")
                                 : Self<engine::Node>(state, "CCNode", {Arg::Number, Arg::Number}, "setPosition");
    node->setPosition(byPoint ? ToPoint(state, 2) : engine::Point{Float(state, 2), Float(state, 3)});
    return 0;
}

int NodeSetAnchorPoint(lua_State* state)
{
    Self<engine::Node>(state, "CCNode", {Arg::Point}, "setAnchorPoint")->setAnchor(ToPoint(state, 2));
    return 0;
}

int NodeSetScale(lua_State* state)
{
    Self<engine::Node>(state, "CCNode", {Arg::Number}, "setScale")->setScale(Float(state, 2));
    return 0;
}

int NodeGetChildByTag(lua_State* state)
{
    // PushNode turns null into nil, so a script can test the result when no child has the tag.
    return PushNode(state,
                    Self<engine::Node>(state, "CCNode", {Arg::Number}, "getChildByTag")->childByTag(Int(state, 2)));
}

int NodeGetParent(lua_State* state)
{
    return PushNode(state, Self<engine::Node>(state, "CCNode", {}, "getParent")->parent());
}

int NodeAddChild(lua_State* state)
{
    engine::Node* parent =
        Self<engine::Node>(state, "CCNode", {Arg::Node, Arg::OptionalNumber, Arg::OptionalNumber}, "addChild");
    engine::Node* child = ToNode(state, 2);
    // Nil passes the Node check, so the child can be null here. A child that already has a parent,
    // or is the parent itself, is ignored without an error; a script has to remove a node from its
    // old parent before adding it elsewhere.
    if (!child || child->parent() || child == parent)
        return 0;
    // Parent and child take slots 1 and 2, so 3 values mean one extra number and 4 mean both.
    // Choosing the overload by count leaves the defaults for left-out numbers to the engine.
    const int count = lua_gettop(state);
    if (count >= 4)
        parent->addChild(child, Int(state, 3), Int(state, 4));
    else if (count == 3)
        parent->addChild(child, Int(state, 3));
    else
        parent->addChild(child);
    return 0;
}

int NodeRemoveFromParent(lua_State* state)
{
    // A missing or nil flag counts as true; a script must pass false outright to get false.
    Self<engine::Node>(state, "CCNode", {Arg::OptionalBoolean}, "removeFromParentAndCleanup")
        ->removeFromParent(lua_isnoneornil(state, 2) || lua_toboolean(state, 2));
    return 0;
}

int NodeGetHandle(lua_State* state)
{
    return PushNumber(state, Handles().OfNode(Self<engine::Node>(state, "CCNode", {}, "getHandle")));
}

// CCDirector, which lives as long as the program

int DirectorShared(lua_State* state)
{
    tolua_Error error;
    if (!IsStaticCall(state, "CCDirector", {}, error))
        return Raise(state, error, "sharedDirector");
    // Pushed without registering it for collection, and its class has no collector, so Lua never
    // deletes the director.
    tolua_pushusertype(state, &engine::director(), "CCDirector");
    return 1;
}

int DirectorRunningScene(lua_State* state)
{
    tolua_Error error;
    // Checked by hand because Self works only on nodes. The object passed in is not read: the
    // scene comes from the engine's own director.
    if (!tolua_isusertype(state, 1, "CCDirector", 0, &error) || !tolua_isnoobj(state, 2, &error))
        return Raise(state, error, "getRunningScene");
    return PushNode(state, engine::director().runningScene());
}

// CCSprite and CCLabelTTF

int SpriteCreate(lua_State* state)
{
    tolua_Error error;
    if (!IsStaticCall(state, "CCSprite", {Arg::String}, error))
        return Raise(state, error, "create");
    return PushNode(state, engine::Sprite::fromPicture(String(state, 2)));
}

int LabelSetString(lua_State* state)
{
    // Scripts work in GBK and the label in UTF-8, so text is converted here on the way in and in
    // LabelGetString on the way out.
    Self<engine::Label>(state, "CCLabelTTF", {Arg::String}, "setString")->setText(ToUtf8(String(state, 2)));
    return 0;
}

int LabelGetString(lua_State* state)
{
    // lua_pushlstring copies the bytes, so the temporary string from ToGbk may end with this
    // statement.
    return PushString(state, ToGbk(Self<engine::Label>(state, "CCLabelTTF", {}, "getString")->text()));
}

// The widgets

int WindowGetMainWnd(lua_State* state)
{
    XMainWnd* main = Self<XWindow>(state, "XWindow", {}, "GetMainWnd")->GetMainWnd();
    // The class name is fixed rather than looked up. PushNodeAs pushes nothing when it fails, so
    // nil is pushed here to keep the promised single result.
    if (!PushNodeAs(state, main, "XMainWnd"))
        lua_pushnil(state);
    return 1;
}

int MainWndDoExit(lua_State* state)
{
    Self<XMainWnd>(state, "XMainWnd", {}, "DoExit")->DoExit();
    return 0;
}

int LabelViewFormatRichText(lua_State* state)
{
    Self<XLabelView>(state, "XLabelView", {Arg::String, Arg::Number}, "FormatRichText")
        ->FormatRichText(String(state, 2), Int(state, 3));
    return 0;
}

int LabelViewCreate(lua_State* state)
{
    tolua_Error error;
    if (!IsStaticCall(state, "XLabelView", {}, error))
        return Raise(state, error, "CreateXLabelView");
    return PushNode(state, XLabelView::Create());
}

int ButtonSetFontFile(lua_State* state)
{
    Self<XButton>(state, "XButton", {Arg::String, Arg::OptionalNumber}, "setFontFile")->setFontFile(String(state, 2));
    return 0;
}

int ButtonSetString(lua_State* state)
{
    Self<XButton>(state, "XButton", {Arg::String}, "setString")->setString(String(state, 2), 1.0f);
    return 0;
}

int ButtonCreate(lua_State* state)
{
    tolua_Error error;
    if (!IsStaticCall(state, "XButton", {}, error))
        return Raise(state, error, "create");
    return PushNode(state, XButton::Create());
}

// CBrightAreaSprite

int BrightAreaCreate(lua_State* state)
{
    tolua_Error error;
    if (!IsStaticCall(state, "CBrightAreaSprite", {}, error))
        return Raise(state, error, "create");
    // The Ref from create lasts until the end of this statement, and PushNode asks the engine to
    // hold the node before that. If init fails, the Ref is null and the script gets nil.
    return PushNode(state, CBrightAreaSprite::create());
}

int BrightAreaInit(lua_State* state)
{
    lua_pushboolean(state, Self<CBrightAreaSprite>(state, "CBrightAreaSprite", {}, "init")->init());
    return 1;
}

int BrightAreaSetSpriteAndPosition(lua_State* state)
{
    // Width and height are in slots 2 and 3, the lower left corner in slot 4. With 200, 80 and
    // ccp(50, 30), the bright area runs from x 50 to 250 and from y 30 to 110.
    Self<CBrightAreaSprite>(state, "CBrightAreaSprite", {Arg::Number, Arg::Number, Arg::Point}, "SetSpriteAndPosition")
        ->SetSpriteAndPosition(Float(state, 2), Float(state, 3), ToPoint(state, 4));
    return 0;
}

struct SMethod {
    const char* name;
    lua_CFunction call;
};

void DefineClass(lua_State* state, const char* name, std::initializer_list<SMethod> methods)
{
    // Looks the class up by name in the module that is open, so the caller must have opened the
    // global one and the class must already be declared by tolua_cclass.
    tolua_beginmodule(state, name);
    for (const SMethod& method : methods)
        tolua_function(state, method.name, method.call);
    tolua_endmodule(state);
}

} // namespace

void Open(lua_State* state)
{
    // Every type name is registered first, because tolua_cclass below attaches bases and
    // collectors to the metatables made here.
    tolua_usertype(state, "CCPoint");
    tolua_usertype(state, "CCDirector");
    for (const SNodeClass& type : kNodeClasses)
        tolua_usertype(state, type.name);

    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    tolua_cclass(state, "CCPoint", "CCPoint", "", CollectPoint);
    tolua_beginmodule(state, "CCPoint");
    tolua_function(state, "new", PointNew);
    tolua_variable(state, "x", PointX, SetPointX);
    tolua_variable(state, "y", PointY, SetPointY);
    tolua_endmodule(state);
    tolua_function(state, "ccp", MakePoint);
    tolua_cclass(state, "CCDirector", "CCDirector", "", nullptr);
    DefineClass(state, "CCDirector", {{"sharedDirector", DirectorShared}, {"getRunningScene", DirectorRunningScene}});

    // Bases have to be declared before the classes built on them, since tolua copies the ancestors
    // a base has at that moment. The table runs from most derived to root, so it is walked
    // backwards: CCNode, then XWindow, XLuaWindow and XLuaButton. Otherwise an XLuaButton could
    // fail the CCNode test in ToNode.
    for (const SNodeClass& type : kNodeClasses | std::views::reverse)
        tolua_cclass(state, type.name, type.name, type.base ? type.base : "", CollectNode);
    DefineClass(state, "CCNode",
                {{"getTag", NodeGetTag},
                 {"setTag", NodeSetTag},
                 {"isVisible", NodeIsVisible},
                 {"setVisible", NodeSetVisible},
                 {"getPosition", NodeGetPosition},
                 {"setPosition", NodeSetPosition},
                 {"setAnchorPoint", NodeSetAnchorPoint},
                 {"setScale", NodeSetScale},
                 {"getChildByTag", NodeGetChildByTag},
                 {"getParent", NodeGetParent},
                 {"addChild", NodeAddChild},
                 {"removeFromParentAndCleanup", NodeRemoveFromParent},
                 {"getHandle", NodeGetHandle}});
    // Subclasses list only what they add; getTag and the other CCNode methods are found through
    // the base.
    DefineClass(state, "CCSprite", {{"create", SpriteCreate}});
    DefineClass(state, "CCLabelTTF", {{"setString", LabelSetString}, {"getString", LabelGetString}});
    DefineClass(state, "XWindow", {{"GetMainWnd", WindowGetMainWnd}});
    DefineClass(state, "XMainWnd", {{"DoExit", MainWndDoExit}});
    DefineClass(state, "XLabelView",
                {{"FormatRichText", LabelViewFormatRichText}, {"CreateXLabelView", LabelViewCreate}});
    DefineClass(state, "XButton",
                {{"setFontFile", ButtonSetFontFile}, {"setString", ButtonSetString}, {"create", ButtonCreate}});
    tolua_endmodule(state);
}

bool PushNodeAs(lua_State* state, engine::Node* node, std::string_view type)
{
    // The type must be listed in kNodeClasses and the node must really be of it. On failure the
    // stack is untouched and the caller decides what to push.
    const auto known = std::ranges::find(kNodeClasses, type, &SNodeClass::name);
    if (!node || known == std::end(kNodeClasses) || !known->is(node))
        return false;
    CScriptEngine* engine = CScriptEngine::Running();
    // The name comes from the table because tolua needs a zero-terminated string, which a
    // string_view does not promise.
    tolua_pushusertype(state, node, known->name);
    // Registration reads the value just pushed, so it follows the push. It succeeds only if the
    // pointer is not registered yet: a node pushed three times is held once, which matches the
    // single Release in CollectNode.
    if (engine && tolua_register_gc(state, lua_gettop(state)))
        engine->Hold(node);
    return true;
}

int PushNode(lua_State* state, engine::Node* node)
{
    // The first match is the most derived listed class: an XLuaButton stops at its own entry,
    // while a node of no listed subclass falls through to CCNode. Null matches nothing and becomes
    // nil, so one value is pushed either way.
    const auto known =
        std::ranges::find_if(kNodeClasses, [node](const SNodeClass& type) { return node && type.is(node); });
    if (known == std::end(kNodeClasses) || !PushNodeAs(state, node, known->name))
        lua_pushnil(state);
    return 1;
}

engine::Node* ToNode(lua_State* state, int index)
{
    tolua_Error error;
    if (!tolua_isusertype(state, index, "CCNode", 0, &error))
        return nullptr;
    // PushNodeAs stored the address as an engine::Node pointer, so it must be read back as exactly
    // that type. Going to a subclass needs a dynamic_cast afterwards, as in Self.
    return static_cast<engine::Node*>(tolua_tousertype(state, index, nullptr));
}

engine::Point ToPoint(lua_State* state, int index)
{
    // The slot's type is not tested here, so callers check it as Arg::Point first. That check lets
    // nil through, which gives a default point.
    const auto* point = static_cast<engine::Point*>(tolua_tousertype(state, index, nullptr));
    return point ? *point : engine::Point{};
}

} // namespace engine_api

// The spotlight has a module of its own, opened after the client's functions.
int tolua_BrightArea_open(lua_State* state)
{
    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    // Open has already declared this class with its base and collector; only its methods are added
    // here. Until then a script finds just the inherited ones on it.
    engine_api::DefineClass(state, "CBrightAreaSprite",
                            {{"create", engine_api::BrightAreaCreate},
                             {"init", engine_api::BrightAreaInit},
                             {"SetSpriteAndPosition", engine_api::BrightAreaSetSpriteAndPosition}});
    tolua_endmodule(state);
    return 1;
}
