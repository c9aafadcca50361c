/*
 * Sends random tips to the chat as system lines in GBK markup. The node's timer picks a tip,
 * GetstrContent wraps it, and SendLocalSystemMessage delivers it to the registered store or,
 * without one, straight to the desktop's chat windows. The store pointer is shared by the whole
 * program, the timer belongs to the node.
 */
#include "ui/common/LocalPromptMsg.h"

#include "IChatContent.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/config/LoadingPrompt.h"
#include "core/text/Format.h"
#include "core/text/G2U.h"
#include "protocol/WndId.h"
#include "ui/XDesktop.h"

namespace {

constexpr std::string_view kTimer = "tips";
/// Tips are lines of the system channel, and show while it does.
constexpr ChatSwitch kTipsSwitch = ChatSwitch::System;

// Borrowed, never deleted here: it must be reset to null before the store is destroyed.
IChatStore* g_TipsStore = nullptr;

IChatContent* ChatWindow(const XDesktop& desktop, unsigned id)
{
    return desktop.childByTag<IChatContent>(static_cast<int>(id));
}

} // namespace

CLocalPromptMsg::CLocalPromptMsg()
{
    setTag(kTag);
}

void CLocalPromptMsg::SetChatStore(IChatStore* store)
{
    g_TipsStore = store;
}

void CLocalPromptMsg::RandomPromptSysMSGScheduler()
{
    schedule(kTimer, kFirstDelay, [this] {
        // Reusing the timer's name replaces the first delay with the interval, so tips fall at
        // 300, 420 and 540 seconds.
        schedule(kTimer, kInterval, [this] { SendRandomPromptSysMSG(); });
        SendRandomPromptSysMSG();
    });
}

std::string CLocalPromptMsg::GetRandomPromptStr()
{
    return RandomLoadingPrompt();
}

std::string CLocalPromptMsg::SystemPromptText(std::string_view element, std::string_view color, std::string_view text)
{
    return Format(R"(<%s f="Arial-BoldMT" fs="26" fc="%s"%s>%s</%s>)", element, color,
                  element == "ch" ? R"( IsP="0")" : "", text, element);
}

void CLocalPromptMsg::SendRandomPromptSysMSG()
{
    if (const std::string tip = GetRandomPromptStr(); !tip.empty())
        SendLocalSystemMessage(GetstrContent(CG2U::u2g(tip)));
}

std::string CLocalPromptMsg::GetstrContent(std::string_view tip)
{
    // Only the tip is escaped, as the other parts are fixed text.
    return "<msg>" + SystemPromptText("ch", "255,25,25", "系统"_gbk) + SystemPromptText("S", "255,220,0", "")
           + SystemPromptText("n", "255,220,0", "") + SystemPromptText("t", "255,25,25", EscapeMarkup(tip)) + "</msg>";
}

int CLocalPromptMsg::SendLocalSystemMessage(std::string_view markup)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    const XDesktop* desktop = windows ? windows->GetDesktop(nullptr) : nullptr;
    if (!g_GlobalClient.IsChatShown(kTipsSwitch))
        return 0;
    // The store is asked before the desktop is needed, so it can take a line with no desktop
    // active. Its answer is returned and the windows aren't touched here.
    if (g_TipsStore)
        return g_TipsStore->PostLocalSystemLine(markup);
    if (!desktop)
        return 0;
    // The large chat window is optional and doesn't affect the result.
    if (IChatContent* chat = ChatWindow(*desktop, WndId::Chat))
        chat->AddContent(markup);
    IChatContent* strip = ChatWindow(*desktop, WndId::ChatSmall);
    if (!strip)
        return 0;
    strip->AddContent(markup);
    return 1;
}
