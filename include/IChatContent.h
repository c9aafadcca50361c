#pragma once

#include <string_view>

/// A chat window that takes lines of chat markup (GBK) from outside, such as the client's own tips.
class IChatContent {
public:
    virtual ~IChatContent() = default;

    virtual void AddContent(std::string_view markup) = 0;
};

/// The client's memory of chat lines, from which the chat windows are filled again when they are built.
class IChatStore {
public:
    virtual ~IChatStore() = default;

    /// Trims, shows on the open chat windows and keeps a system line of the client's own.
    /// 1 when the chat strip took it, else 0.
    virtual int PostLocalSystemLine(std::string_view markup) = 0;
};
