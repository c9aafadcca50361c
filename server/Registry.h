#pragma once

#include "protocol/Payment.h"
#include "server/Npc.h"
#include "server/Query.h"
#include "server/Session.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace server {

/// Where a feature says what it answers. A handler is a lambda whose parameters after the session say what
/// the request carries; they arrive decoded:
///
///     void RegisterTribute(Registry& on)
///     {
///         on.Request(Request::PayTribute, [](Session& session, int envoy, int silver) { ... });
///         on.Price(ReportMsg::TributePrice, [](Session& session) { session.Report(ReportMsg::TributePrice, 20); });
///         on.Command(Command::SellGoods, [](Session& session, Uid goods) { ... });
///         on.Message(MainId::Area, AreaMsg::AskPage, [](Session& session, int32_t area, int32_t page) { ... });
///     }
///
/// Each server registers its features anew, so state that all lords share is a `shared_ptr` captured there.
/// A request has one handler; a second one is a programming error and stops the server.
class Registry {
public:
    /// An interact request. The parameters (integers, `std::string`) are its values 1, 2, ...; a missing one is
    /// 0 or empty. A single `const Query&` gets the request whole.
    template <class F>
    void Request(int request, F handler)
    {
        Add(m_requests, request, FromValues(std::function(std::move(handler)), 1));
    }

    /// The question "14?1=report"; the parameters are its values 2, 3, ...
    template <class F>
    void Price(ReportMsg::Id report, F handler)
    {
        Add(m_prices, report, FromValues(std::function(std::move(handler)), 2));
    }

    /// A command of the lord, by its full 16-bit id. The parameters (integers, packed records) are its fields and
    /// must take up the message exactly; a last `Bytes` takes whatever is left.
    template <class F>
    void Command(uint16_t commandId, F handler)
    {
        Add(m_commands, commandId, FromFields(std::function(std::move(handler))));
    }

    /// Any other message; the parameters are as for a command.
    template <class F>
    void Message(MainId::Id mainId, uint8_t subId, F handler)
    {
        Add(m_messages, MessageKey(mainId, subId), FromFields(std::function(std::move(handler))));
    }

    /// A message whose first byte says which feature answers it, as the kind byte of main 16 does. The handler gets
    /// the whole payload, kind byte included; a kind that no feature takes is refused as unknown.
    template <class F>
    void Message(MainId::Id mainId, uint8_t subId, uint8_t kind, F handler)
    {
        Add(m_messages, KindKey(mainId, subId, kind), FromFields(std::function(std::move(handler))));
    }

    /// Whether a feature takes that message (other than an interact request), whatever its fields say.
    bool Answers(SMessageHead head, Bytes payload) const;
    /// Whether a feature takes that interact request; `report` is the first value of Request::AskReport.
    bool AnswersRequest(int request, int report = 0) const { return FindHandler(request, report) != nullptr; }

    /// What an NPC of the city does when a player touches it.
    void MeetNpc(Npc::Id npc, std::function<void(Session&)> handler)
    {
        Add(m_meetings, npc, FromFields(std::move(handler)));
    }
    /// Runs that handler; false when no feature has given one.
    bool Meet(Session& session, Npc::Id npc) const
    {
        return m_meetings.contains(npc) && m_meetings.at(npc)(session, {});
    }

    /// The operator's word that an account has paid, which comes on a link of its own, before any login. The
    /// handler answers on that link.
    void Payment(std::function<void(Session& link, const SPaymentNotice&)> handler) { m_payment = std::move(handler); }

    // Hooks run in the order of the feature table.

    /// A lord has come to be: give it what it starts with. It has no session yet.
    void LordCreated(std::function<void(Lord&)> hook) { m_lordCreated.push_back(std::move(hook)); }
    /// The client has been told that its lord is ready.
    void LordEntered(std::function<void(Session&)> hook) { m_lordEntered.push_back(std::move(hook)); }
    /// The link of a playing lord has ended.
    void LordLeft(std::function<void(Session&)> hook) { m_lordLeft.push_back(std::move(hook)); }
    /// Once a second of the server's clock, for each playing lord.
    void Tick(std::function<void(Session&)> hook) { m_tick.push_back(std::move(hook)); }

private:
    friend class Server;

    using QueryHandler = std::function<void(Session&, const Query&)>;
    /// False when the payload does not fit the handler's fields.
    using FieldHandler = std::function<bool(Session&, Bytes)>;

    /// Hands a playing lord's message to its handler, or refuses it as unknown or malformed.
    void Dispatch(Session& session, SMessageHead head, Bytes payload) const;
    void DispatchRequest(Session& session, Bytes payload) const;
    /// The handler of a message other than an interact request, with the payload left for its fields and the
    /// message's name for the log; null when no feature takes it.
    const FieldHandler* FindHandler(SMessageHead head, Bytes& payload, std::string& name) const;
    const QueryHandler* FindHandler(int request, int report) const;
    /// Hands a payment notice to its handler; any other message ends the link.
    void DispatchPayment(Session& link, uint8_t subId, Bytes payload) const;

    static int MessageKey(uint8_t mainId, uint8_t subId) { return mainId << 8 | subId; }
    /// Above every plain key.
    static int KindKey(uint8_t mainId, uint8_t subId, uint8_t kind)
    {
        return 1 << 24 | MessageKey(mainId, subId) << 8 | kind;
    }
    static void Add(std::map<int, QueryHandler>& handlers, int key, QueryHandler handler);
    static void Add(std::map<int, FieldHandler>& handlers, int key, FieldHandler handler);

    static QueryHandler FromValues(QueryHandler handler, int) { return handler; }

    template <class... Values>
    static QueryHandler FromValues(std::function<void(Session&, Values...)> handler, int firstKey)
    {
        return [=](Session& session, [[maybe_unused]] const Query& query) {
            [[maybe_unused]] int key = firstKey;
            std::apply(handler, std::tuple<Session&, std::decay_t<Values>...>{
                                    session, query.Get<std::decay_t<Values>>(key++)...});
        };
    }

    template <class... Fields>
    static FieldHandler FromFields(std::function<void(Session&, Fields...)> handler)
    {
        return [=](Session& session, Bytes payload) {
            std::tuple<std::decay_t<Fields>...> fields;
            const auto takeAll = [&](auto&... field) { return (Take(payload, field) && ...); };
            if (!std::apply(takeAll, fields) || !payload.empty())
                return false;
            std::apply([&](auto&... field) { handler(session, field...); }, fields);
            return true;
        };
    }

    template <class T>
    static bool Take(Bytes& rest, T& field)
    {
        if constexpr (std::is_same_v<T, Bytes>) {
            field = std::exchange(rest, Bytes());
        } else {
            const auto value = DecodeHead<T>(rest);
            if (!value)
                return false;
            field = *value;
            rest = rest.subspan(sizeof(T));
        }
        return true;
    }

    std::map<int, QueryHandler> m_requests;
    std::map<int, QueryHandler> m_prices;
    std::map<int, FieldHandler> m_commands;
    std::map<int, FieldHandler> m_messages;
    std::map<int, FieldHandler> m_meetings;
    std::function<void(Session&, const SPaymentNotice&)> m_payment;
    std::vector<std::function<void(Lord&)>> m_lordCreated;
    std::vector<std::function<void(Session&)>> m_lordEntered;
    std::vector<std::function<void(Session&)>> m_lordLeft;
    std::vector<std::function<void(Session&)>> m_tick;
};

} // namespace server
