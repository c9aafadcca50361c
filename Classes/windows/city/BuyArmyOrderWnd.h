#pragma once

#include "protocol/Wire.h"
#include "ui/XMainWnd.h"

#include <cstdint>
#include <optional>

class IEvent;

/// Sells army orders for gold (window 124), opened from the lord bar: the player types a count, the server quotes
/// its price, and the confirm window completes the purchase.
class CBuyArmyOrderWnd : public XMainWnd {
public:
    enum Control { kBackground = 1, kClose = 2, kCount = 3, kMaximum = 4, kBuy = 5, kPrice = 6, kCell = 7 };
    /// The count box is read this often and its price asked for.
    static constexpr float kQuoteSeconds = 1.0f;
    /// The longest count that the box takes.
    static constexpr int kLargestCount = 9999;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The count in the box: its leading digits, 0 for none, at most kLargestCount; negative when it starts with '-'.
    int TypedCount() const;
    /// The most orders that `gold` pays for, with `bought` of `dailyMax` bought today.
    static int LargestAffordable(int dailyMax, int bought, int gold);
    /// The gold that the `k`-th order of the day costs.
    static int OrderPrice(int k);

    void OnMaximum();
    void OnBuy();
    void AskPrice();

private:
    void OnClose();
    void OnPrice(Bytes payload);
    void OnPropertyChanged(const IEvent& event);

    /// The last price quoted, for the count it was quoted for.
    struct SQuote {
        int32_t count;
        int32_t gold;
    };
    std::optional<SQuote> m_quote;
};
