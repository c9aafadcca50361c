#pragma once

#include "protocol/PropertyTables.h"
#include "server/Lord.h"

namespace server {

/// Changes a property of one of the lord's things. The client takes some properties only with a whole context.
template <class Context>
void ChangeProperty(Lord& lord, ThingClassId thingClass, Uid thing, Context& context, int id, int value)
{
    if (ReadProperty(context, id) == value || !WriteProperty(context, id, value))
        return;
    if (IsWritableProperty(context, id))
        lord.ActOn(thing, Action::BrushPropData, SBrushProp{SBrushProp::kNumber, id, value});
    else
        lord.SendThing(thingClass, thing, AsBytes(context));
}

} // namespace server
