/*
 * Holds one player's name, set by an event, and acts on it: a click either passes the name to the
 * chat window or asks the server about that lord, then removes the pop-up.
 */
#include "windows/city/ChatFriendWnd.h"

#include "core/net/Send.h"
#include "protocol/Actions.h"
#include "wndevents/Chat.h"

namespace {

enum Control { kChat = 1, kLook = 2, kClose = 3 };

} // namespace

// A name over the limit sends nothing at all, because shortening it to fit the fixed field could
// point to another player.
void SendLookAtPlayer(std::string_view name)
{
    if (name.size() <= kChatNameBytes)
        SendCommand(Command::LookAtActorInfo, FixedText<33>::Of(name));
}

bool CChatFriendWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return Build(builder, parent, definition) && BindClick(kChat, [this] { OnChat(); })
           && BindClick(kLook, [this] { OnHeroMsg(); }) && BindClose(kClose) && MakePopup();
}

int CChatFriendWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event != ChatFriendEvent::SetName)
        return 1;
    const auto name = arg.Text();
    // A name keeps all its bytes, or is not taken: a cut one would name somebody else.
    if (name && name->size() <= kChatNameBytes)
        m_name = *name;
    return 1;
}

void CChatFriendWnd::OnChat()
{
    if (XWindow* chat = OpenWnd(WndId::Chat))
        chat->OnEvent(ChatEvent::TalkTo, WndArg::OfText(m_name));
    RemoveWindow();
}

void CChatFriendWnd::OnHeroMsg()
{
    // Any such window still open is closed before the new request goes out.
    CloseWnd(WndId::OtherActorAttr);
    SendLookAtPlayer(m_name);
    RemoveWindow();
}
