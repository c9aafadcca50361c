#include "host/DesktopAgent.h"

#include "core/Log.h"
#include "core/sdk/PlatformSdk.h"

namespace host {
namespace {

struct Describe {
    std::string operator()(const std::optional<std::string>& text) const { return text ? '"' + *text + '"' : "null"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
};

} // namespace

DesktopAgent::DesktopAgent(std::string user, DialogPresenter presenter)
    : m_user(std::move(user)), m_presenter(std::move(presenter))
{
}

void DesktopAgent::Call(const char* method, std::span<const platformsdk::Argument> arguments)
{
    std::string list;
    for (const auto& argument : arguments)
        list += (list.empty() ? "" : ", ") + std::visit(Describe{}, argument);
    Log("sdk: %s(%s)", method, list);

    if (const std::string_view name = method; name == "login" || name == "relogin")
        platformsdk::CPlatformSdk::ReportLoginSuccess(m_user, "");
}

bool DesktopAgent::Ask(const char* method)
{
    Log("sdk: %s()", method);
    return false;
}

void DesktopAgent::ShowTipDialog(const std::string& title, const std::string& text)
{
    Log("[%s] %s", title, text);
    m_presenter({title, text, Dialog::Kind::AskToLeave});
}

} // namespace host
