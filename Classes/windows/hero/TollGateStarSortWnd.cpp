/*
 * Shows a ranking in a fixed set of rows that are cloned once from a template and then shown or
 * hidden. Creation leaves them all hidden, and each ranking event replaces the stored rows,
 * writing them into the controls by rank rather than by their order in the payload.
 */
#include "windows/hero/TollGateStarSortWnd.h"

#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "wndevents/Campaign.h"

#include <tinyxml.h>

bool CTollGateStarSortWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    // Rows 3 to 9 are made from the definition of row 2.
    for (const TiXmlElement* child = definition->FirstChildElement(); child; child = child->NextSiblingElement())
        if (IntAttribute(child, "id", -1) == kTemplateRow
            && !RepeatRow(builder, child, kTemplateRow, kLastRow - kTemplateRow, kRowStep))
            return false;
    if (!BindClick(kClose, [] { NotifyWnd(WndId::ExpeditionMap, ExpeditionMapEvent::ToggleStarRanking); }))
        return false;
    // The map places the panel by its top right corner, below its button, and grows it from there.
    setAnchor({1, 1});
    ClearList();
    return true;
}

void CTollGateStarSortWnd::ClearList()
{
    m_rows.clear();
    for (int tag = kFirstRow; tag <= kLastRow; ++tag)
        SetVisible(tag, false);
}

int CTollGateStarSortWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == StarRankingEvent::Ranking)
        OnRanking(arg.Payload());
    return 1;
}

void CTollGateStarSortWnd::OnRanking(Bytes payload)
{
    // Clearing comes before decoding, so a payload that fails to decode leaves an empty list
    // instead of the previous ranking.
    ClearList();
    auto rows = DecodeArray<STollGateStartSortItem>(payload);
    if (!rows)
        return;
    m_rows = std::move(*rows);
    for (const STollGateStartSortItem& row : m_rows) {
        // A rank outside 1 to 7 has no row on screen; its entry is skipped here but stays in
        // m_rows.
        if (row.rank < 1 || row.rank > kLastRow - kFirstRow + 1)
            continue;
        // Rank 1 gives tag 3 and rank 7 gives tag 9. If two entries share a rank, the later one
        // overwrites the earlier.
        const int tag = row.rank + kTemplateRow;
        SetText({tag, kName}, row.name.Text());
        SetText({tag, kFirstNumber}, Format("%d", row.first));
        SetText({tag, kSecondNumber}, Format("%d", row.second));
        SetVisible(tag, true);
    }
}
