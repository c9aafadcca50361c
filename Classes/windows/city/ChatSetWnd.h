#pragma once

#include "ui/XMainWnd.h"

/// The chat settings: which channels the chat windows show and keep.
class CChatSetWnd : public XMainWnd {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    void OnOk();
};
