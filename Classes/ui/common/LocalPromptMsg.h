#pragma once

#include "engine/Node.h"

#include <string>
#include <string_view>

/// Posts a random tip of "scp/loadingprompt.xml" as a system line of the chat windows while the city lives: first
/// after five minutes, then every two.
class IChatStore;

class CLocalPromptMsg : public engine::Node {
public:
    static constexpr int kTag = 2016;
    static constexpr float kFirstDelay = 300;
    static constexpr float kInterval = 120;

    CLocalPromptMsg();

    void RandomPromptSysMSGScheduler();
    /// Adds the line to the chat windows of the active desktop, and to the chat store that keeps it for them;
    /// 1 when the small chat window took it, else 0. Nothing while the system channel is hidden.
    static int SendLocalSystemMessage(std::string_view markup);
    /// Where tips are kept; without one they only go to the open chat windows.
    static void SetChatStore(IChatStore* store);

    /// The chat markup of a system line that says the tip (GBK).
    static std::string GetstrContent(std::string_view tip);

private:
    /// One of the tips, in UTF-8; empty when the table gives none.
    static std::string GetRandomPromptStr();
    static std::string SystemPromptText(std::string_view element, std::string_view color, std::string_view text);
    void SendRandomPromptSysMSG();
};
