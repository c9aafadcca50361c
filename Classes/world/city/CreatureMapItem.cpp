/*
 * Routes numbered commands and properties to virtual handlers through two tables of member
 * pointers. A property access takes both steps: OnCommand finds cmdSetProperty or cmdGetProperty,
 * which pass the property number on to AccessProperty. Calls through these pointers stay virtual,
 * so a derived figure changes behaviour by overriding, without touching the tables.
 */
#include "world/city/CreatureMapItem.h"

#include "IThing.h"

// The place in the table is the command number, so the order must match MapItemCommand. A null row
// holds the place of a number that has no handler.
const CCreatureMapItem::CommandRow CCreatureMapItem::m_Command[] = {
    nullptr,
    &CCreatureMapItem::cmdSetProperty,
    &CCreatureMapItem::cmdGetProperty,
    &CCreatureMapItem::cmdMove,
    &CCreatureMapItem::cmdAttack,
    &CCreatureMapItem::cmdBeHit,
    &CCreatureMapItem::cmdDie,
    &CCreatureMapItem::cmdFallow,
    &CCreatureMapItem::cmdChangeBody,
    &CCreatureMapItem::cmdDestroyMagic,
    &CCreatureMapItem::cmdBorn,
    &CCreatureMapItem::cmdUpgrade,
    &CCreatureMapItem::cmdStand,
    &CCreatureMapItem::cmdPerAttack,
    &CCreatureMapItem::cmdAppearance,
    &CCreatureMapItem::cmdFlowText,
    &CCreatureMapItem::cmdBloodInfo,
    &CCreatureMapItem::cmdChatInfo,
    &CCreatureMapItem::cmdEndAttack,
    &CCreatureMapItem::cmdMouseAni,
    &CCreatureMapItem::cmdSetting,
    &CCreatureMapItem::cmdAddTitle,
    &CCreatureMapItem::cmdClearTitle,
    nullptr,
    &CCreatureMapItem::cmdRefreshContentSize,
    &CCreatureMapItem::cmdSetPropVisable,
    &CCreatureMapItem::cmdClicked,
};

// Indexed by MapItemProperty in the same way.
const CCreatureMapItem::PropertyRow CCreatureMapItem::m_Property[] = {
    nullptr,
    &CCreatureMapItem::propPosition,
    &CCreatureMapItem::propAnchorPoint,
    &CCreatureMapItem::propUserName,
    &CCreatureMapItem::propShowName,
    &CCreatureMapItem::propNameColor,
    &CCreatureMapItem::propIsMoving,
    &CCreatureMapItem::propRunStep,
    &CCreatureMapItem::propState,
    &CCreatureMapItem::propCountry,
    &CCreatureMapItem::propVip,
    &CCreatureMapItem::propContentSize,
    &CCreatureMapItem::propTalk,
};

int CCreatureMapItem::OnCommand(unsigned row, int number, MapItemValue& value)
{
    return row < MapItemCommand::Count && m_Command[row] ? (this->*m_Command[row])(number, value) : 0;
}

// The data is stored before the hook runs, so GetData already gives the new thing inside
// OnDataChanged.
void CCreatureMapItem::SetData(IMapThing* thing)
{
    m_thing = thing ? thing->weak_from_this() : std::weak_ptr<IThing>();
    OnDataChanged();
}

// Null once the thing has been destroyed. The result does not keep the thing alive, so it should
// not be stored.
IMapThing* CCreatureMapItem::GetData() const
{
    return static_cast<IMapThing*>(m_thing.lock().get());
}

void CCreatureMapItem::propAnchorPoint(Access access, MapItemValue& value)
{
    if (access == Access::Get)
        value = anchor();
    else if (const auto* point = std::get_if<engine::Point>(&value))
        setAnchor(*point);
}

// A result of 1 means only that the number is in range, not that a handler took the value.
int CCreatureMapItem::AccessProperty(int property, Access access, MapItemValue& value)
{
    if (property < 0 || property >= MapItemProperty::Count)
        return 0;
    if (m_Property[property])
        (this->*m_Property[property])(access, value);
    return 1;
}
