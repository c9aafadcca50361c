#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line of UTF-8 to the log. Any thread may call it.
void log(std::string_view line);

/// Shows a notice over the game, and logs it. Returns at once.
void messageBox(std::string_view text, std::string_view title);

/// Takes the log's lines in place of standard error; an empty function restores that.
void setLogSink(std::function<void(std::string_view line)> sink);

/// How the host shows message boxes. Without a presenter they are only logged.
void setMessageBoxPresenter(std::function<void(std::string_view text, std::string_view title)> presenter);

} // namespace engine
