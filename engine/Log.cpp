/*
 * Sends log lines and notices to replaceable outlets, which share one lock, so a sink or presenter
 * is not swapped while it is being called.
 */
#include "engine/Log.h"

#include "engine/Immortal.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Outlets {
    // Recursive because `messageBox` calls `log` while it holds the lock, and a sink or presenter
    // may log on the same thread.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> sink;
    std::function<void(std::string_view, std::string_view)> presenter;
};

Outlets& outlets()
{
    static Immortal<Outlets> instance;
    return instance.value;
}

} // namespace

void log(std::string_view line)
{
    const std::scoped_lock lock(outlets().mutex);
    if (outlets().sink)
        return outlets().sink(line);
    // The line and its newline go out in a single write under the lock, so lines from several
    // threads do not mix.
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void messageBox(std::string_view text, std::string_view title)
{
    const std::scoped_lock lock(outlets().mutex);
    log("[" + std::string(title) + "] " + std::string(text));
    if (outlets().presenter)
        outlets().presenter(text, title);
}

void setLogSink(std::function<void(std::string_view)> sink)
{
    const std::scoped_lock lock(outlets().mutex);
    outlets().sink = std::move(sink);
}

void setMessageBoxPresenter(std::function<void(std::string_view, std::string_view)> presenter)
{
    const std::scoped_lock lock(outlets().mutex);
    outlets().presenter = std::move(presenter);
}

} // namespace engine
