#pragma once

#include "protocol/TollGates.h"
#include "ui/XMainWnd.h"

#include <vector>

/// The star ranking of the expedition (window 320): seven players with two numbers each. The expedition map shows
/// and hides it as a panel and asks the server for its rows.
class CTollGateStarSortWnd : public XMainWnd {
public:
    enum Control { kClose = 1, kTemplateRow = 2 };
    enum RowControl { kName = 1, kFirstNumber = 2, kSecondNumber = 3 };
    static constexpr int kFirstRow = 3;
    static constexpr int kLastRow = 9;
    static constexpr float kRowStep = 42;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    const std::vector<STollGateStartSortItem>& GetRows() const { return m_rows; }

private:
    void ClearList();
    void OnRanking(Bytes payload);

    std::vector<STollGateStartSortItem> m_rows;
};
