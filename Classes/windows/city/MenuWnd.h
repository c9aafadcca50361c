#pragma once

#include "IFoldingMenu.h"
#include "ui/XMainWnd.h"

/// The main menu of the city. For now it only stands on the city's desktop; its icons come later.
class CMenuWnd : public XMainWnd, public IFoldingMenu {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        return Build(builder, parent, definition);
    }

    /// With no icons there is nothing to fold.
    void DoIconScaleMove(bool) override {}
};
