#pragma once

#include "ui/XMainWnd.h"

/// The chat line of the city. For now it only stands on the city's desktop; its lines come later.
class CChatSmallWnd : public XMainWnd {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        return Build(builder, parent, definition);
    }
};
