#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace platformsdk {

/// A text in UTF-8, which may be absent; a number; or a flag.
using Argument = std::variant<std::optional<std::string>, int, bool>;

/// The far side of `CPlatformSdk`: the app's Java classes on a phone, the host on a desktop.
class IPlatformAgent {
public:
    virtual ~IPlatformAgent() = default;

    /// Calls the SDK's method of that name and those argument types; nothing happens when it has none.
    virtual void Call(const char* method, std::span<const Argument> arguments) = 0;
    /// Calls a method that answers yes or no; a missing one answers no.
    virtual bool Ask(const char* method) = 0;
    /// Both texts are UTF-8. A confirmation comes back through `exitApp`.
    virtual void ShowTipDialog(const std::string& title, const std::string& text) = 0;
};

} // namespace platformsdk
