/*
 * Matches an incoming message to the handler that a feature registered for it and calls that
 * handler. Handlers sit in maps by integer key, filled through Add and searched through the
 * FindHandler overloads, which serve dispatching and the Answers queries alike. Interact requests
 * are parsed into a query first; other messages reach their handler as bytes, and it reports
 * whether they fitted its fields.
 */
#include "server/Registry.h"

#include "core/text/Format.h"
#include "protocol/Request.h"

#include <cstdio>
#include <cstdlib>

namespace server {

namespace {

template <class Handler>
void AddOnce(std::map<int, Handler>& handlers, int key, Handler handler)
{
    // On a duplicate key emplace keeps the first entry and reports false, so a second feature
    // cannot silently go unheard.
    if (!handlers.emplace(key, std::move(handler)).second) {
        std::fprintf(stderr, "server: two features answer the request, command or message %d (0x%04x)\n", key, key);
        std::abort();
    }
}

template <class Handler>
const Handler* Find(const std::map<int, Handler>& handlers, int key)
{
    const auto found = handlers.find(key);
    return found == handlers.end() ? nullptr : &found->second;
}

void Reject(Session& session, const std::string& reason)
{
    std::fprintf(stderr, "server: %s\n", ToUtf8(reason).c_str());
    session.Refuse(reason);
}

} // namespace

void Registry::Add(std::map<int, QueryHandler>& handlers, int key, QueryHandler handler)
{
    AddOnce(handlers, key, std::move(handler));
}

void Registry::Add(std::map<int, FieldHandler>& handlers, int key, FieldHandler handler)
{
    AddOnce(handlers, key, std::move(handler));
}

bool Registry::Answers(SMessageHead head, Bytes payload) const
{
    std::string name;
    return FindHandler(head, payload, name) != nullptr;
}

const Registry::FieldHandler* Registry::FindHandler(SMessageHead head, Bytes& payload, std::string& name) const
{
    const FieldHandler* handler = Find(m_messages, MessageKey(head.mainId, head.subId));
    name = Format("%d/%d", head.mainId, head.subId);
    // A plain key wins over a kind key: for main 2, sub 3 the lookup tries 515 first, then 1 << 24
    // | 515 << 8 | kind.
    if (!handler && !payload.empty()) {
        handler = Find(m_messages, KindKey(head.mainId, head.subId, payload[0]));
        name += Format("/%d", payload[0]);
    }
    // Take cuts the command id off the caller's payload, so the handler decodes just the fields
    // after it. If Take fails, the payload and the earlier result stand.
    if (uint16_t command = 0;
        head.mainId == MainId::Thing && head.subId == ThingMsg::Command && Take(payload, command)) {
        handler = Find(m_commands, command);
        name += Format("/%d", command);
    }
    return handler;
}

const Registry::QueryHandler* Registry::FindHandler(int request, int report) const
{
    return request == ::Request::AskReport ? Find(m_prices, report) : Find(m_requests, request);
}

void Registry::Dispatch(Session& session, SMessageHead head, Bytes payload) const
{
    if (head.mainId == MainId::Interact && head.subId == InteractMsg::Request)
        return DispatchRequest(session, payload);

    std::string name;
    const FieldHandler* handler = FindHandler(head, payload, name);
    if (!handler)
        Reject(session, Format("未知的请求 %s"_gbk, name));
    else if (!(*handler)(session, payload))
        Reject(session, Format("请求格式有误 %s"_gbk, name));
}

void Registry::DispatchPayment(Session& link, uint8_t subId, Bytes payload) const
{
    const auto notice = Decode<SPaymentNotice>(payload);
    // m_payment is tested because calling an empty std::function throws; without a handler the
    // link still gets an answer before it closes.
    if (subId == PaymentMsg::Paid && notice && m_payment)
        m_payment(link, *notice);
    else
        link.Send(MainId::Payment, PaymentMsg::PaidResult, SPaymentResult{PaymentResult::NoLordInGame});
    link.Close();
}

void Registry::DispatchRequest(Session& session, Bytes payload) const
{
    const auto query = Query::Parse(payload);
    if (!query)
        return Reject(session, Format("请求格式有误 %d/%d"_gbk, MainId::Interact, InteractMsg::Request));

    const QueryHandler* handler = FindHandler(query->GetRequest(), query->Get(1));
    if (handler)
        (*handler)(session, *query);
    else
        Reject(session, Format("未知的请求 %s"_gbk, query->GetUrl()));
}

} // namespace server
