#pragma once

#include "ui/XMainWnd.h"

#include <string>

/// Asks for the name of the player to talk to in private.
class CInputNameWnd : public XMainWnd {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void OnConfirm();

private:
    std::string m_name;
};
