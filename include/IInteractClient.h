#pragma once

#include <span>
#include <string>
#include <string_view>

/// One "key=value" of an interact request.
struct SInteractPair {
    std::string key;
    std::string value;

    bool operator==(const SInteractPair&) const = default;
};

/// Sends interact requests to the scene server. Windows use SendRequest of "core/net/Send.h".
class IInteractClient {
public:
    virtual bool Create() = 0;

    /// Sends a request written as "14?1=5&2=6". A text that does not pack is not sent.
    virtual void RequestUrl(std::string_view url) = 0;

    /// Sends `url` with `pairs` added to its first section. They are packed as they are, so what a player
    /// typed may hold '&', '#' and '=' without becoming part of the request's structure. Answers whether it was sent.
    virtual bool RequestUrl(std::string_view url, std::span<const SInteractPair> pairs) = 0;

    virtual void Freeze() = 0;
    virtual void Release() = 0;

protected:
    ~IInteractClient() = default;
};
