/*
 * Takes a player's name, which the opener may fill in beforehand, and on confirm passes it to the
 * chat window as the one to talk to.
 */
#include "windows/city/InputNameWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "protocol/Chat.h"
#include "wndevents/Chat.h"

namespace {

enum Control { kName = 1, kConfirm = 2, kClose = 3 };

} // namespace

bool CInputNameWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return Build(builder, parent, definition) && Find<XWindow>(kName) && BindClick(kConfirm, [this] { OnConfirm(); })
           && BindClose(kClose) && MakePopup();
}

int CInputNameWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // An empty name leaves the field as it is. Events that aren't handled here are answered with 1
    // as well.
    if (event == InputNameEvent::SetName) {
        if (const auto name = arg.Text()) {
            m_name = *name;
            if (!m_name.empty())
                SetText(kName, m_name);
        }
    }
    return 1;
}

void CInputNameWnd::OnConfirm()
{
    // Read from the field and not from m_name, since the player may have changed the name.
    const std::string name = GetText(kName);
    // A name longer than a chat header carries would reach somebody else.
    if (name.empty() || name.size() > kChatNameBytes)
        return ShowFloatMsg(FloatMsgId::EnterName);
    NotifyWnd(WndId::Chat, ChatEvent::TalkTo, WndArg::OfText(name));
    DoExit();
}
