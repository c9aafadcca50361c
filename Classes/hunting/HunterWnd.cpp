/*
 * Fills the hunting entrance from two events and acts on its hunt button. The ranking event writes
 * the lord's own place, rebuilds the rows and shows the window; the cost event stores the price
 * and says whether the next hunt is free. Both handlers return 0 for a payload that cannot be
 * decoded. The stored price links the cost event to the button: a click starts a hunt while free
 * ones are left, and otherwise opens the purchase prompt with that price.
 */
#include "hunting/HunterWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XLabel.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/Hunt.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

using engine::Point;
using engine::Ref;

/// Rows are tagged from here on, above the tags of anything that the definition puts into the panel.
constexpr int kFirstRow = 100;

constexpr const char* kPlaceFont = "font/vipnum.fnt";
constexpr int kRowFontSize = 18;
constexpr engine::Color kRowColor{0, 0, 0};

constexpr Point kPlaceAt{10, -5};
constexpr Point kNameAt{100, 0};
constexpr Point kCountryAt{295, 0};
constexpr Point kScoreAt{550, 0};

// The anchor decides which edge stays put: names and countries start at their x, while scores,
// anchored at 1, end at x 550 so that their last digits line up.
Ref<XLabel> RowLabel(std::string_view gbk, engine::Point anchor, Point at, int tag)
{
    auto label = XLabel::CreateText(gbk, kRowFontSize, kRowColor, anchor);
    label->setPosition(at);
    label->setTag(tag);
    return label;
}

int HuntsLeft(const IActor& lord)
{
    // Allowed minus taken: 3 and 1 leave 2. The result may be 0 or less, so callers test for at
    // least one.
    return PropOf(&lord, en_Creature_PropID_HuntFreeTimesMax) - PropOf(&lord, en_Creature_PropID_HuntTimes);
}

} // namespace

bool CHunterWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The chain stops at the first failure, so the controls must be built before they are bound. A
    // definition without the rows panel makes the creation fail here.
    return parent && Build(builder, parent, definition) && BindClick(kClose, [this] { OnClose(); })
           && BindClick(kHunt, [this] { OnHunt(); }) && Find(kRows) && ScaleBG();
}

int CHunterWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case HuntEvent::Ranking:
        return OnRanking(arg.Payload());
    case HuntEvent::Cost:
        return OnCost(arg.Payload());
    default:
        return 1;
    }
}

int CHunterWnd::OnRanking(Bytes payload)
{
    // The lord's own place, then the rows.
    const auto ranking = DecodeHeadedRows<int32_t, SHuntingSortItem>(payload);
    if (!ranking)
        return 0;
    const int32_t ownPlace = ranking->head;
    // Places count from 0 in the message: 0 is shown as 1, and a negative place means that the
    // lord has none.
    SetText(kOwnPlace, ownPlace < 0 ? std::string("无"_gbk) : Format("%d", ownPlace + 1));
    // The own place is already written at this point, but without readable rows the window is not
    // shown.
    if (!ranking->rows)
        return 0;
    RefreshContainer(*ranking->rows);
    setVisible(true);
    return 1;
}

void CHunterWnd::RefreshContainer(const std::vector<SHuntingSortItem>& rows)
{
    XWindow* panel = Find(kRows);
    if (!panel)
        return;
    // A later ranking takes the place of the rows of an earlier one, rather than being written over them.
    for (size_t i = 0; i < kMostRows; ++i)
        if (engine::Node* old = panel->childByTag(kFirstRow + static_cast<int>(i)))
            old->removeFromParent();
    const float height = panel->contentSize().height;
    // The same limit as in the removal above; if only this one grew, rows beyond the eighth would
    // outlive the next ranking.
    for (size_t i = 0; i < std::min(rows.size(), kMostRows); ++i) {
        const SHuntingSortItem& entry = rows[i];
        auto row = XWindow::Create();
        // Measured down from the panel's top: in a panel 216 high the first row sits at 189 and
        // the eighth at 0.
        row->setPosition({0, height - kRowHeight * static_cast<float>(i + 1)});

        auto place = XLabel::Create();
        place->setFontFile(kPlaceFont);
        place->setGbkString(Format("%d", entry.place + 1));
        place->setAnchor({0.5f, 0.5f});
        place->setPosition(kPlaceAt);
        place->setTag(kPlace);
        row->addChild(place);
        row->addChild(RowLabel(entry.name.Text(), {0, 0.5f}, kNameAt, kName));
        row->addChild(RowLabel(CGlobalClient::GetCountryName(entry.country), {0, 0.5f}, kCountryAt, kCountry));
        row->addChild(RowLabel(Format("%d", entry.score), {1, 0.5f}, kScoreAt, kScore));
        panel->addChild(row, 0, kFirstRow + static_cast<int>(i));
    }
}

int CHunterWnd::OnCost(Bytes payload)
{
    const auto cost = Decode<SSubjectPrice>(payload);
    if (!cost)
        return 0;
    // Stored before the lord is looked up, so that the button has its price even if the texts
    // cannot be set yet.
    m_cost = cost->gold;
    const IActor* lord = Lord();
    if (!lord)
        return 1;
    if (HuntsLeft(*lord) > 0) {
        SetText(kCost, "免费"_gbk);
        SetVisible(kCurrency, false);
    } else if (m_cost > 0) {
        SetText(kCost, Format("%d", m_cost));
        SetVisible(kCurrency, true);
    } else {
        SetText(kCost, "");
    }
    return 1;
}

void CHunterWnd::OnHunt()
{
    const IActor* lord = Lord();
    if (!lord)
        return;
    // Counted afresh from the lord's properties, not taken from the text that the last cost event
    // left.
    if (HuntsLeft(*lord) >= 1)
        return SendRequest(Request::StartHunt);
    // No price has arrived, or it is zero: there is nothing to offer, so the click does nothing.
    if (m_cost < 1)
        return;
    auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt);
    if (!prompt)
        return;
    prompt->OnHideBg();
    prompt->BuyHuntTimes(m_cost);
}
