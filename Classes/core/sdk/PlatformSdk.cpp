/*
 * Passes the game's login, payment, floating button and statistics requests to a platform agent,
 * and brings the agent's answers back to the game. Requests turn GBK text into UTF-8 and go out by
 * method name; login and pay first store their call-backs in static members. The Report methods
 * post the answer to the director, which runs the stored call-back later. Without an agent,
 * requests do nothing and questions answer no.
 */
#include "core/sdk/PlatformSdk.h"

#include "core/Log.h"
#include "core/sdk/PlatformAgent.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"

namespace platformsdk {
namespace {

// Not owned: nothing here deletes it, so whoever sets it must keep it alive until it is replaced
// or cleared.
IPlatformAgent* g_agent = nullptr;

// An absent text stays absent and isn't turned into an empty one.
Argument Text(std::optional<std::string_view> gbk)
{
    return gbk ? std::optional(ToUtf8(*gbk)) : std::nullopt;
}

void Call(const char* method, std::initializer_list<Argument> arguments = {})
{
    // The span covers the caller's temporary list, which ends with the call, so an agent has to
    // copy what it wants to keep.
    if (g_agent)
        g_agent->Call(method, {arguments.begin(), arguments.size()});
}

/// The stored call-back is read on the main thread only, and copied because it may make the next request.
template <class Callback, class... Values>
void AnswerOnMainThread(const Callback& stored, Values... values)
{
    // The call-back is captured by reference, so it must outlive the posted task, as the static
    // members do. The values are copied into the task.
    engine::director().post([&stored, values...] {
        if (const Callback callback = stored)
            callback(values...);
    });
}

} // namespace

// One pair serves login and relogin, another serves pay. A new request replaces its pair, so a
// late answer to an earlier one reaches the newer call-backs.
CPlatformSdk::LoginCallback CPlatformSdk::s_loginCallbackSuc;
CPlatformSdk::Callback CPlatformSdk::s_loginCallbackFail;
CPlatformSdk::Callback CPlatformSdk::s_payCallbackSuc;
CPlatformSdk::Callback CPlatformSdk::s_payCallbackFail;

void CPlatformSdk::login(LoginCallback success, Callback failure)
{
    // Stored before the call, so that an answer that comes at once finds them.
    s_loginCallbackSuc = std::move(success);
    s_loginCallbackFail = std::move(failure);
    Call("login");
}

void CPlatformSdk::relogin(LoginCallback success, Callback failure)
{
    s_loginCallbackSuc = std::move(success);
    s_loginCallbackFail = std::move(failure);
    Call("relogin");
}

void CPlatformSdk::pay(std::optional<std::string_view> order, Callback success, Callback failure)
{
    s_payCallbackSuc = std::move(success);
    s_payCallbackFail = std::move(failure);
    Call("pay", {Text(order)});
}

bool CPlatformSdk::is3rdLoginSupported()
{
    return g_agent && g_agent->Ask("is3rdLoginSupported");
}

void CPlatformSdk::inserver(int serverId)
{
    // Sent as a number, not as text, because the agent picks the method by its argument types as
    // well as its name.
    Call("inserver", {serverId});
}

void CPlatformSdk::createFloat()
{
    Call("createFloat");
}

void CPlatformSdk::destroyFloat()
{
    Call("destroyFloat");
}

void CPlatformSdk::showFloat(bool shown)
{
    Call("showFloat", {shown});
}

void CPlatformSdk::submitExtendData4CreateGameRole(std::string_view roleId, std::string_view roleName, int serverId,
                                                   std::string_view serverName)
{
    Call("submitExtendData4CreateGameRole", {Text(roleId), Text(roleName), serverId, Text(serverName)});
}

void CPlatformSdk::submitExtendData4LoginGameRole(std::string_view roleId, std::string_view roleName,
                                                  std::string_view roleLevel, int serverId, std::string_view serverName)
{
    // The level goes as text while the server's number stays an int; changing either would ask for
    // a method with other argument types.
    Call("submitExtendData4LoginGameRole", {Text(roleId), Text(roleName), Text(roleLevel), serverId, Text(serverName)});
}

void CPlatformSdk::onEventCnt(std::string_view event, std::string_view label)
{
    Call("onEventCnt", {Text(event), Text(label)});
}

void CPlatformSdk::onEventSum(std::string_view event, std::string_view label, std::string_view value, bool flag)
{
    Call("onEventSum", {Text(event), Text(label), Text(value), flag});
}

void CPlatformSdk::startLevel(std::string_view gateId)
{
    Call("startLevel", {Text(gateId)});
}

void CPlatformSdk::failLevel(std::string_view gateId)
{
    Call("failLevel", {Text(gateId)});
}

void CPlatformSdk::finishLevel(std::string_view gateId)
{
    Call("finishLevel", {Text(gateId)});
}

void CPlatformSdk::SetAgent(IPlatformAgent* agent)
{
    g_agent = agent;
}

IPlatformAgent* CPlatformSdk::GetAgent()
{
    return g_agent;
}

void CPlatformSdk::ReportLoginSuccess(std::optional<std::string_view> user, std::optional<std::string_view> extra)
{
    // The views may point to memory that is gone once this returns, so the texts are copied before
    // the answer is posted. They pass on as given, without conversion.
    const auto own = [](std::optional<std::string_view> text) {
        return text ? std::optional<std::string>(*text) : std::nullopt;
    };
    AnswerOnMainThread(s_loginCallbackSuc, own(user), own(extra));
}

void CPlatformSdk::ReportLoginFailure()
{
    AnswerOnMainThread(s_loginCallbackFail);
}

void CPlatformSdk::ReportPaySuccess()
{
    AnswerOnMainThread(s_payCallbackSuc);
}

void CPlatformSdk::ReportPayFailure()
{
    AnswerOnMainThread(s_payCallbackFail);
}

} // namespace platformsdk

void showTipDialog(std::string_view title, std::string_view text)
{
    if (auto* agent = platformsdk::CPlatformSdk::GetAgent())
        agent->ShowTipDialog(ToUtf8(title), ToUtf8(text));
}

void exitApp()
{
    // Posted instead of run at once, so the caller finishes before the director is told to end.
    engine::director().post([] { engine::director().end(); });
}

void OnThirdPartyPaySuccess()
{
    Log("call OnThirdPartyPaySuccess");
}

void OnThirdPartyPayFailed()
{
    Log("call OnThirdPartyPayFailed");
}

void RequestThirdPartyPay()
{
    // Sends an absent order, not an empty one, and replaces the call-backs of any earlier payment.
    platformsdk::CPlatformSdk::pay(std::nullopt, OnThirdPartyPaySuccess, OnThirdPartyPayFailed);
}
