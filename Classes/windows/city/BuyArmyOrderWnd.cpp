/*
 * Sells army orders at a price that the server quotes. A timer reads the count box and asks for a
 * quote through AskPrice; the answer arrives in OnEvent and is kept in m_quote together with its
 * count. OnBuy goes on only when that count still matches the box, then hands count and gold to
 * the confirm prompt, so no purchase is sent from here. A change in the lord's number of bought
 * orders drops the quote and asks again.
 */
#include "windows/city/BuyArmyOrderWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IEventServer.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/City.h"
#include "wndevents/Prompt.h"
#include "world/Lord.h"

#include <cctype>

namespace {

constexpr engine::Color kShort{250, 0, 0};
constexpr engine::Color kEnough{63, 232, 18};
constexpr engine::Point kCellAt{269, 316};
constexpr engine::Size kCellSize{80, 80};
constexpr int kCellInset = 10;

/// From the 20th order of the day on, each costs this much.
constexpr int kDearestOrder = 20;

} // namespace

bool CBuyArmyOrderWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The null checks stand before Build, and any control that fails to bind fails the whole
    // window.
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    if (!BindClick(kClose, [this] { OnClose(); }) || !BindClick(kMaximum, [this] { OnMaximum(); })
        || !BindClick(kBuy, [this] { OnBuy(); }) || !CoverScreen(kBackground)
        || !Listen(Response::BrushPropData, en_Src_Type_ID_Actor,
                   [this](const IEvent& event) { OnPropertyChanged(event); }))
        return false;
    auto cell = XViewbox::Create();
    cell->SetBackGroundBitmap(engine::Sprite::fromPicture("common/box_80.png"));
    cell->SetInset(kCellInset);
    cell->setContentSize(kCellSize);
    cell->setPosition(kCellAt);
    cell->SetContextPic(engine::Sprite::fromPicture("common/armyorder_icon.png").get());
    addChild(cell, 1, kCell);
    // The timer starts last, once every binding has succeeded; OnClose stops it before the window
    // goes.
    schedule("quote", kQuoteSeconds, [this](float) { AskPrice(); });
    return true;
}

void CBuyArmyOrderWnd::OnClose()
{
    unschedule("quote");
    RemoveWindow();
}

// Reads blanks, one optional sign, then digits up to the first other character: "12ab" gives 12, "
// -5" gives -5, and "abc" or an empty box gives 0.
int CBuyArmyOrderWnd::TypedCount() const
{
    const std::string text = GetText(kCount);
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative || (at < text.size() && text[at] == '+'))
        ++at;
    int count = 0;
    // Capping at every digit keeps the product small, so a long run of digits ends at 9999 and
    // cannot overflow.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        count = std::min(kLargestCount, count * 10 + (text[at] - '0'));
    return negative ? -count : count;
}

// The first order costs 2 gold, the 18th costs 19, and from the 19th on the price stays at 20.
int CBuyArmyOrderWnd::OrderPrice(int k)
{
    return k < kDearestOrder ? k + 1 : kDearestOrder;
}

// Adds up prices from the next order on until gold or the daily limit runs out. With none bought,
// a limit of 10 and 10 gold, 2 + 3 + 4 = 9 fits and the next 5 does not, so the result is 3.
int CBuyArmyOrderWnd::LargestAffordable(int dailyMax, int bought, int gold)
{
    int count = 0;
    int64_t spent = 0;
    for (int k = bought + 1; k <= dailyMax; ++k) {
        spent += OrderPrice(k);
        if (spent > gold)
            break;
        ++count;
    }
    return count;
}

void CBuyArmyOrderWnd::AskPrice()
{
    const int count = TypedCount();
    // An empty box is priced locally at 0 without asking the server; a negative count asks nothing
    // and leaves the last quote and label as they are.
    if (count == 0) {
        m_quote = SQuote{0, 0};
        return SetText(kPrice, "0");
    }
    if (count > 0)
        SendRequest(Request::AskReport, ReportMsg::BuyArmyOrder, count);
}

int CBuyArmyOrderWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == ArmyOrderEvent::Price)
        OnPrice(arg.Payload());
    return 1;
}

void CBuyArmyOrderWnd::OnPrice(Bytes payload)
{
    // A payload that does not decode leaves the previous quote standing.
    const auto quote = Decode<SArmyOrderQuote>(payload);
    if (!quote)
        return;
    m_quote = SQuote{quote->count, quote->gold};
    SetText(kPrice, Format("%d", quote->gold), LordProp(en_Creature_PropID_HoldGold) < quote->gold ? kShort : kEnough);
}

void CBuyArmyOrderWnd::OnPropertyChanged(const IEvent& event)
{
    // Each order of the day costs more than the one before: a purchase makes the last quote stale.
    const auto property = ChangedProperty(event);
    if (!property || *property != en_Creature_PropID_BuyArmyOrderNum || event.GetSrcPointer().As<IThing>() != Lord())
        return;
    // Dropping the quote before asking makes OnBuy wait for the new price, even if the count is
    // unchanged.
    m_quote.reset();
    AskPrice();
}

void CBuyArmyOrderWnd::OnMaximum()
{
    const int dailyMax = LordProp(en_Creature_PropID_CanBuyArmyOrderNumMax);
    const int bought = LordProp(en_Creature_PropID_BuyArmyOrderNum);
    if (dailyMax - bought <= 0)
        return;
    const int count = LargestAffordable(dailyMax, bought, LordProp(en_Creature_PropID_HoldGold));
    SetText(kCount, Format("%d", count));
    // Asks at once for the count just filled in, without waiting for the next tick.
    SendRequest(Request::AskReport, ReportMsg::BuyArmyOrder, count);
}

void CBuyArmyOrderWnd::OnBuy()
{
    const int count = TypedCount();
    if (count < 1) {
        SetText(kCount, "");
        return ShowFloatMsg(FloatMsgId::EnterCount);
    }
    const int dailyMax = LordProp(en_Creature_PropID_CanBuyArmyOrderNumMax);
    if (count > dailyMax)
        return ShowFloatMsg(FloatMsgId::TooManyArmyOrders);
    if (LordProp(en_Creature_PropID_BuyArmyOrderNum) >= dailyMax)
        return ShowFloatMsg(FloatMsgId::NoArmyOrderPurchasesLeft);
    // Only the price quoted for this very count is offered; a count typed since is quoted first.
    if (!m_quote || m_quote->count != count)
        return AskPrice();
    if (LordProp(en_Creature_PropID_HoldGold) < m_quote->gold)
        return ShowFloatMsg(FloatMsgId::NotEnoughGold);
    auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt);
    if (!prompt)
        return;
    prompt->OnHideBg();
    // The prompt gets the quoted gold along with the count, so the player confirms the very price
    // that was compared with the gold held.
    const SArmyOrdersPrice offer{m_quote->gold, count};
    prompt->OnEvent(PromptEvent::ArmyOrdersPrice, AsBytes(offer));
}
