#pragma once

#include "core/text/Format.h"

#include <source_location>

void LogList(FormatText format, std::initializer_list<FormatArg> args);

/// One line of the debug log. The format is a plain UTF-8 literal; a GBK value goes through `ToUtf8` first.
template <class... Args>
void Log(FormatText format, Args... args)
{
    LogList(format, {FormatArg(args)...});
}

/// Shows the "Assert error" box that names the caller. The game goes on.
void AssertBox(std::source_location where = std::source_location::current());

/// Shows the assertion box unless the condition holds, and hands the condition back.
inline bool Verify(bool condition, std::source_location where = std::source_location::current())
{
    if (!condition)
        AssertBox(where);
    return condition;
}
