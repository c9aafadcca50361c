#include "host/DesktopAgent.h"

#include "core/Log.h"
#include "core/config/GameParameter.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Gbk.h"
#include "protocol/Frame.h"
#include "protocol/Payment.h"

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace host {
namespace {

/// How long the payment service waits for the game server's answer.
constexpr int kAnswerSeconds = 5;

/// A blocking link to the server of `config.xml`, whose writes give up after a while; -1 when there is none.
int ConnectToServer()
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(g_GameParameter.port));
    if (inet_pton(AF_INET, g_GameParameter.ip.c_str(), &address.sin_addr) != 1)
        return -1;
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (link < 0)
        return -1;
    const timeval patience{kAnswerSeconds, 0};
    setsockopt(link, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(link);
        return -1;
    }
    return link;
}

bool SendAll(int link, Bytes bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(sent));
    }
    return true;
}

bool IsReadable(int link, int patienceMs)
{
    pollfd watched{link, POLLIN, 0};
    return poll(&watched, 1, patienceMs) > 0;
}

/// Reads the server's first message and says whether it credited the payment. `working` is lowered while the
/// thread waits for bytes and raised before it reads them, so that they are always seen in one place or the other.
bool ReadAnswer(int link, std::atomic<bool>& working)
{
    CFrameCutter cutter;
    std::optional<bool> credited;
    uint8_t chunk[256];
    while (!credited) {
        working = false;
        const bool readable = IsReadable(link, kAnswerSeconds * 1000);
        working = true;
        const ssize_t got = readable ? recv(link, chunk, sizeof(chunk), MSG_DONTWAIT) : -1;
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        const bool followed = cutter.Feed(Bytes(chunk, static_cast<size_t>(got)), [&](Bytes body) {
            const auto head = DecodeHead<SMessageHead>(body.subspan(sizeof(uint16_t)));
            const Bytes payload = body.subspan(std::min(body.size(), sizeof(uint16_t) + sizeof(SMessageHead)));
            const auto result = Decode<SPaymentResult>(payload);
            if (!credited && head && head->mainId == MainId::Payment && head->subId == PaymentMsg::PaidResult)
                credited = result && result->result == PaymentResult::Credited;
        });
        if (!followed)
            return false;
    }
    return *credited;
}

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
    else if (name == "pay")
        Pay();
}

DesktopAgent::~DesktopAgent() = default;

void DesktopAgent::Pay()
{
    // The word goes out at once, so that the server finds it on the link as soon as it takes the link.
    const int link = ConnectToServer();
    const SPaymentNotice notice{AccountName::Of(ToGbk(m_user)), kPayment};
    if (link < 0 || !SendAll(link, MakeFrame(Pack(SMessageHead{MainId::Payment, PaymentMsg::Paid}, notice)))) {
        if (link >= 0)
            close(link);
        Log("sdk: the payment service cannot reach %s:%d", g_GameParameter.ip, g_GameParameter.port);
        return platformsdk::CPlatformSdk::ReportPayFailure();
    }
    Payment& payment = m_payments.emplace_back();
    payment.link = link;
    payment.thread = std::jthread([&payment] {
        const bool credited = ReadAnswer(payment.link, payment.working);
        close(payment.link);
        if (credited)
            platformsdk::CPlatformSdk::ReportPaySuccess();
        else
            platformsdk::CPlatformSdk::ReportPayFailure();
        payment.answered = true;
        payment.working = false;
    });
}

bool DesktopAgent::IsIdle() const
{
    // The thread lowers its flag only to wait or once it has answered; the link of a thread that has closed it may read
    // as anything, but then the flag is up until the answer is posted.
    return std::ranges::all_of(m_payments, [](const Payment& payment) {
        const bool unread = !payment.answered && IsReadable(payment.link, 0);
        return !unread && !payment.working;
    });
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
