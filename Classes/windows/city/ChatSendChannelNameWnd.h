#pragma once

#include "ui/XMainWnd.h"

/// Chooses the channel that the chat window sends on.
class CChatSendChannelNameWnd : public XMainWnd {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

private:
    void Choose(int channel, bool closes);
};
