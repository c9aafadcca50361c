#pragma once

#include <functional>
#include <string>

namespace host {

/// A box that the phone would show over the game. Texts are UTF-8.
struct Dialog {
    enum class Kind { Notice, AskToLeave };

    std::string title;
    std::string text;
    Kind kind = Kind::Notice;

    bool operator==(const Dialog&) const = default;
};

using DialogPresenter = std::function<void(const Dialog&)>;

} // namespace host
