/*
 * Measures how much the client's resident memory grows while the server sends it chat. The
 * benchmark enters the city, opens the chat, sends a warm-up batch, takes the memory as its
 * baseline and sends ten times as many lines again. The growth is reported only when three views
 * of the chat window hold exactly eight rows each, so old rows must have made way for new ones.
 */
#include "protocol/Chat.h"
#include "benchmarks/Benchmark.h"
#include "core/text/Format.h"
#include "engine/Director.h"
#include "server/Lord.h"
#include "server/Session.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XScrollView.h"

#include <string>

namespace {

/// The city with the chat window and the strip open, to which the server says line after line.
class ChattyCity : public CityJourney {
public:
    using Journey::EnterCity;

    bool OpenChat() { return OpenWnd(WndId::Chat) != nullptr && IsOpen(WndId::ChatSmall); }

    /// Lines of the world and country channels and private ones by turns, each with an expression.
    void Say(int lines)
    {
        for (int i = 0; i < lines; ++i, ++m_said) {
            const std::string markup = Format("<msg><t>第%d句：今日黄昏城东集合</t><img>05</img></msg>"_gbk, m_said);
            // The running number picks the kind: 0 goes to the world, 1 to the country, 2 is a
            // private line from the lord to itself, 3 goes to the world again. It carries on from
            // one call to the next.
            if (m_said % 3 == 2) {
                SPrivateChatHead head{};
                head.senderName = GetLord().Name();
                head.addresseeName = GetLord().Name();
                head.length = static_cast<uint16_t>(markup.size());
                GetSession().Send(Pack(SMessageHead{MainId::Chat, ChatKind::Private}, head, TextBytes(markup)));
            } else {
                SChatHead head{};
                head.senderName = GetLord().Name();
                head.length = static_cast<uint16_t>(markup.size());
                const uint8_t channel = m_said % 3 == 0 ? ChatKind::World : ChatKind::Country;
                GetSession().Send(Pack(SMessageHead{MainId::Chat, channel}, head, TextBytes(markup)));
            }
            if (i % 50 == 49)
                Settle();
        }
        Settle();
    }

    /// The rows of a view of the chat window.
    size_t Rows(int view) const
    {
        // A view that is missing or of another type counts as 0 rows, which fails the check for
        // eight.
        const auto* scroll = dynamic_cast<const XScrollView*>(Find({WndId::Chat, view}));
        return scroll ? scroll->getContainer()->children().size() : 0;
    }

private:
    void TestBody() override {}

    int m_said = 0;
};

void ChatMemory(bench::Report& report)
{
    constexpr int kWarmUp = 500;
    constexpr int kLines = 5000;
    ChattyCity city;
    if (!city.EnterCity() || !city.OpenChat())
        return report.Fail("the chat window did not open in the city");
    city.Say(kWarmUp);
    const double before = bench::ResidentMegabytes();
    const double started = engine::director().time();
    city.Say(kLines);
    const double growth = bench::ResidentMegabytes() - before;
    if (city.Rows(20) != 8 || city.Rows(21) != 8 || city.Rows(22) != 8)
        return report.Fail("the views do not keep their eight newest rows");
    // Two MiB over 5,000 lines leave about 420 bytes a line.
    report.AtMost("memory grown over 5,000 more chat lines", growth, 2, "MiB");
    report.Note("game time to take them", engine::director().time() - started, "s");
}

const bench::Benchmark kChatMemory("chat: memory over 5,000 lines", ChatMemory);

} // namespace
