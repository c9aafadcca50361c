#pragma once

#include <string_view>

/// A chat window that takes lines of chat markup (GBK) from outside, such as the client's own tips.
class IChatContent {
public:
    virtual ~IChatContent() = default;

    virtual void AddContent(std::string_view markup) = 0;
};
