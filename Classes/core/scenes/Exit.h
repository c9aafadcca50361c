#pragma once

#include "ui/XMainWnd.h"

/// A window of its own that asks whether to leave the game, for a build that has no exit dialog of the platform's.
/// No window id makes it: the back key asks the platform.
class CExit : public XMainWnd {
public:
    enum Control { kConfirm = 1, kCancel = 2 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// Ends the game.
    void ConfirmExit();
    /// Takes the question away, and the game goes on.
    void Exit();
};
