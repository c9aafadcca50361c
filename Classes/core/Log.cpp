/*
 * Hands formatted lines to the engine's log and shows failed assertions in a message box.
 */
#include "core/Log.h"

#include "engine/Log.h"

namespace {

/// "LoadXmlFile" out of "bool CXmlParser::LoadXmlFile(std::string_view, int)".
std::string_view BareName(std::string_view signature)
{
    // This marker has a parenthesis of its own, so it must go before the text is cut at the first
    // one.
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    if (const size_t at = signature.find(kAnonymous); at != std::string_view::npos)
        signature.remove_prefix(at + kAnonymous.size());
    signature = signature.substr(0, signature.find('('));
    // With no separator found, npos + 1 wraps to 0 and the whole name is kept.
    return signature.substr(signature.find_last_of(": *&") + 1);
}

} // namespace

void LogList(FormatText format, std::initializer_list<FormatArg> args)
{
    engine::log(FormatList(format, args));
}

void AssertBox(std::source_location where)
{
    engine::messageBox(
        Format("%s function:%s line:%d", where.file_name(), BareName(where.function_name()), where.line()),
        "Assert error");
}
