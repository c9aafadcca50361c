#include "windows/city/ChatSendChannelNameWnd.h"

#include "protocol/Chat.h"
#include "wndevents/Chat.h"

namespace {

enum Control { kWorld = 4, kCountry = 5, kPrivate = 6 };

} // namespace

bool CChatSendChannelNameWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The private choice opens the name input, which takes the activation and so closes this window.
    return Build(builder, parent, definition) && BindClick(kWorld, [this] { Choose(ChatKind::World, true); })
           && BindClick(kCountry, [this] { Choose(ChatKind::Country, true); })
           && BindClick(kPrivate, [this] { Choose(ChatKind::Private, false); }) && MakePopup();
}

void CChatSendChannelNameWnd::Choose(int channel, bool closes)
{
    NotifyWnd(WndId::Chat, ChatEvent::SelectChannel, WndArg::Numbers(channel));
    if (closes)
        DoExit();
}
