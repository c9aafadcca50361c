/*
 * Builds the exit question and binds its two buttons: confirm ends the engine's director, cancel
 * only takes the window away.
 */
#include "core/scenes/Exit.h"

#include "engine/Director.h"

bool CExit::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return Build(builder, parent, definition) && BindClick(kConfirm, [this] { ConfirmExit(); })
           && BindClick(kCancel, [this] { Exit(); });
}

void CExit::ConfirmExit()
{
    engine::director().end();
}

void CExit::Exit()
{
    DoExit();
}
