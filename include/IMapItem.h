#pragma once

#include "EventSource.h"
#include "engine/Node.h"
#include "protocol/Things.h"

#include <optional>
#include <string>
#include <variant>

class IMapThing;

enum en_MapItemType {
    en_MapItemType_Unkown = 0,
    en_MapItemType_Actor = 1,
    en_MapItemType_Hero = 2,
    en_MapItemType_TaskNpc = 3,
    en_MapItemType_Robot = 4,
};

/// The rows of `IMapItem::OnCommand`. Those without a note are accepted by every item and do nothing.
namespace MapItemCommand {
enum Id : unsigned {
    SetProperty = 1, ///< number: a `MapItemProperty`; value: what to store
    GetProperty = 2, ///< number: a `MapItemProperty`; value: receives it
    Move = 3,        ///< value: the pixel to walk to, a `tagPOINTS`
    Attack = 4,
    BeHit = 5,
    Die = 6,
    Fallow = 7,
    ChangeBody = 8,
    DestroyMagic = 9,
    Born = 10,
    Upgrade = 11,
    Stand = 12,
    PerAttack = 13,
    Appearance = 14,
    FlowText = 15,
    BloodInfo = 16,
    ChatInfo = 17,
    EndAttack = 18,
    MouseAni = 19,
    Setting = 20,
    AddTitle = 21,
    ClearTitle = 22,
    RefreshContentSize = 24,
    SetPropVisable = 25, ///< number: `kMapItemHead`; value: an int, not 0 to show it
    Clicked = 26,        ///< number: 1 for the pressed look, 0 for the usual one
    Count,
};
}

/// What `MapItemCommand::SetPropVisable` shows or hides: the icon over an NPC's head.
constexpr int kMapItemHead = 3;

namespace MapItemProperty {
enum Id {
    Position = 1,    ///< `tagPOINTS`, in pixels
    AnchorPoint = 2, ///< `engine::Point`
    UserName = 3,    ///< GBK text
    ShowName = 4,
    NameColor = 5, ///< `engine::Color`
    IsMoving = 6,
    RunStep = 7,
    State = 8,
    Country = 9,      ///< int
    Vip = 10,         ///< int
    ContentSize = 11, ///< `engine::Size`
    Talk = 12,        ///< GBK text
    Count,
};
}

/// The typed argument of a command. An item ignores a value of another type than it expects.
using MapItemValue =
    std::variant<std::monostate, int, tagPOINTS, engine::Point, engine::Size, engine::Color, std::string>;

/// The node that draws a creature on the city map.
class IMapItem : public engine::Node, public IEventSource {
public:
    /// Builds the figure; the data is the 32-bit figure id.
    virtual bool OnCreateItem(Bytes data) = 0;
    /// Answers 0 for a row that has no command.
    virtual int OnCommand(unsigned row, int number, MapItemValue& value) = 0;
    /// The thing that the item shows; null for a walker, and once the thing has let go of the item or is gone.
    virtual void SetData(IMapThing* thing) = 0;
    virtual IMapThing* GetData() const = 0;
    /// Touches pass through an item that is not enabled.
    virtual void SetEnable(bool enabled) = 0;
    virtual bool GetEnable() const = 0;
    /// Takes the item off its map, which is what keeps it alive.
    virtual void Release() = 0;
    /// An `en_MapItemType`.
    virtual int GetItemClass() const = 0;

    /// `OnCommand` for commands that give no value back: `item->Command(MapItemCommand::Clicked, 1)`.
    int Command(unsigned row, int number = 0, MapItemValue value = {}) { return OnCommand(row, number, value); }

    void SetProperty(int property, MapItemValue value) { OnCommand(MapItemCommand::SetProperty, property, value); }

    /// Nothing when the item does not answer that property with a `T`.
    template <class T>
    std::optional<T> GetProperty(int property)
    {
        MapItemValue value;
        OnCommand(MapItemCommand::GetProperty, property, value);
        const T* held = std::get_if<T>(&value);
        return held ? std::optional<T>(*held) : std::nullopt;
    }
};

class IMapItemFactory {
public:
    virtual ~IMapItemFactory() = default;

    /// The item of a lord or a task NPC; null for another `en_MapItemType` and for a figure that cannot be built.
    virtual engine::Ref<IMapItem> CreateItem(int kind, Bytes data) = 0;
};

/// Called back by `IMapThing::Accept` with the kind of thing that was touched.
class IMapItemVisitor {
public:
    virtual ~IMapItemVisitor() = default;

    virtual void VisitPlayer() = 0;
    virtual void VisitTaskNPC() = 0;
};
