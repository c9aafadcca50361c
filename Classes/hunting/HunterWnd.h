#pragma once

#include "protocol/Rankings.h"
#include "ui/XMainWnd.h"

/// The hunting game's entrance in the city (window 237): the hunting ranking with the lord's own place and the
/// leading hunters, whether the next hunt is free or what it costs, and the button that asks the server for a hunt.
/// It is made hidden and shows itself when the ranking arrives.
class CHunterWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kHunt = 2,
        kOwnPlace = 3,
        kCost = 4,
        kCurrency = 5,
        kRows = 6,
        kBackground = 50,
    };
    /// In a row, which the window tags by its index among the rows shown.
    enum RowControl { kPlace = 1, kName = 2, kCountry = 3, kScore = 4 };
    /// The most rows that the window shows.
    static constexpr size_t kMostRows = 8;
    static constexpr float kRowHeight = 27;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    /// The last cost of a hunt received, in gold; 0 before any.
    int32_t GetCost() const { return m_cost; }

private:
    int OnRanking(Bytes payload);
    int OnCost(Bytes payload);
    void RefreshContainer(const std::vector<SHuntingSortItem>& rows);
    void OnHunt();
    void OnClose() { RemoveWindow(); }
    /// Stretches the background over the design area.
    bool ScaleBG() { return CoverScreen(kBackground); }

    int32_t m_cost = 0;
};
