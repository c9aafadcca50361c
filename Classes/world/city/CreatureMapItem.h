/*
 * Declares the common base of the figures on the city map, with one virtual handler for each
 * command and property. Outside callers reach the handlers through OnCommand, which is final, so
 * the routing is the same for every figure. A kind of figure overrides just the handlers it needs,
 * and may override OnCreateItem, Release and OnDataChanged to load, clean up and react to its
 * data.
 */
#pragma once

#include "IMapItem.h"

#include <memory>

class IThing;

namespace MapItemState {
// None holds until the first animation is shown. As it differs from Standing, a new figure's first
// request to stand is not taken for a repetition.
enum Id { None = 0, Standing = 1, Running = 2 };
}

/// The base of every figure on the city map. It routes commands and properties to virtual operations, nearly all of
/// which do nothing until a kind of figure overrides them.
class CCreatureMapItem : public IMapItem {
public:
    bool OnCreateItem(Bytes) override { return true; }
    int OnCommand(unsigned row, int number, MapItemValue& value) final;
    void SetData(IMapThing* thing) final;
    IMapThing* GetData() const final;
    // The flag is only stored here; OnCommand does not look at it.
    void SetEnable(bool enabled) final { m_enabled = enabled; }
    bool GetEnable() const final { return m_enabled; }
    // An override that has more to clean up should do so first and call this last, since the
    // parent may hold the last reference to the figure.
    void Release() override { removeFromParent(); }
    int GetItemClass() const override { return en_MapItemType_Unkown; }

    /// A `MapItemState`: which animation the figure shows.
    int GetState() const { return m_state; }
    // Only records the state. Whoever calls it has to switch the animation as well.
    void SetState(int state) { m_state = state; }

protected:
    /// The figure has been given its thing, or lost it.
    virtual void OnDataChanged() {}

    // One handler serves both directions: on Get it writes the value, on Set it reads it. The
    // value can hold several types, so a handler must check the type before it uses it.
    enum class Access { Get, Set };

    virtual int cmdSetProperty(int property, MapItemValue& value)
    {
        return AccessProperty(property, Access::Set, value);
    }
    virtual int cmdGetProperty(int property, MapItemValue& value)
    {
        return AccessProperty(property, Access::Get, value);
    }
    // This and the defaults below return 1, so a command that a figure does not implement still
    // counts as accepted. OnCommand gives 0 for a number without a handler.
    virtual int cmdMove(int, MapItemValue&) { return 1; }
    virtual int cmdAttack(int, MapItemValue&) { return 1; }
    virtual int cmdBeHit(int, MapItemValue&) { return 1; }
    virtual int cmdDie(int, MapItemValue&) { return 1; }
    virtual int cmdFallow(int, MapItemValue&) { return 1; }
    virtual int cmdChangeBody(int, MapItemValue&) { return 1; }
    virtual int cmdDestroyMagic(int, MapItemValue&) { return 1; }
    virtual int cmdBorn(int, MapItemValue&) { return 1; }
    virtual int cmdUpgrade(int, MapItemValue&) { return 1; }
    virtual int cmdStand(int, MapItemValue&) { return 1; }
    virtual int cmdPerAttack(int, MapItemValue&) { return 1; }
    virtual int cmdAppearance(int, MapItemValue&) { return 1; }
    virtual int cmdFlowText(int, MapItemValue&) { return 1; }
    virtual int cmdBloodInfo(int, MapItemValue&) { return 1; }
    virtual int cmdChatInfo(int, MapItemValue&) { return 1; }
    virtual int cmdEndAttack(int, MapItemValue&) { return 1; }
    virtual int cmdMouseAni(int, MapItemValue&) { return 1; }
    virtual int cmdSetting(int, MapItemValue&) { return 1; }
    virtual int cmdAddTitle(int, MapItemValue&) { return 1; }
    virtual int cmdClearTitle(int, MapItemValue&) { return 1; }
    virtual int cmdRefreshContentSize(int, MapItemValue&) { return 1; }
    virtual int cmdSetPropVisable(int, MapItemValue&) { return 1; }
    virtual int cmdClicked(int, MapItemValue&) { return 1; }

    // The only property with a default that does something, because every figure is a node and has
    // an anchor.
    virtual void propAnchorPoint(Access access, MapItemValue& value);
    // The empty defaults leave the value untouched on Get, so the caller finds in it what was
    // there before.
    virtual void propPosition(Access, MapItemValue&) {}
    virtual void propUserName(Access, MapItemValue&) {}
    virtual void propShowName(Access, MapItemValue&) {}
    virtual void propNameColor(Access, MapItemValue&) {}
    virtual void propIsMoving(Access, MapItemValue&) {}
    virtual void propRunStep(Access, MapItemValue&) {}
    virtual void propState(Access, MapItemValue&) {}
    virtual void propCountry(Access, MapItemValue&) {}
    virtual void propVip(Access, MapItemValue&) {}
    virtual void propContentSize(Access, MapItemValue&) {}
    virtual void propTalk(Access, MapItemValue&) {}

private:
    using CommandRow = int (CCreatureMapItem::*)(int, MapItemValue&);
    using PropertyRow = void (CCreatureMapItem::*)(Access, MapItemValue&);

    int AccessProperty(int property, Access access, MapItemValue& value);

    // Both tables are sized by their enums: surplus rows do not compile, while rows missing at the
    // end become null and are passed over.
    static const CommandRow m_Command[MapItemCommand::Count];
    static const PropertyRow m_Property[MapItemProperty::Count];

    // Weak, so a figure never keeps its thing alive and can tell when it has gone.
    std::weak_ptr<IThing> m_thing;
    bool m_enabled = true;
    int m_state = MapItemState::None;
};
