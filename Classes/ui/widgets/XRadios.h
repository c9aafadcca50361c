#pragma once

#include "ui/widgets/Submittable.h"
#include "ui/widgets/XRadio.h"

#include <vector>

/// A grid of radios, its children, with a least and a greatest number of selected ones.
/// Indices run backwards: 0 is the last child.
class XRadios : public XWindow, public Submittable {
public:
    static engine::Ref<XRadios> Create() { return engine::make<XRadios>(); }

    WndType GetWindowType() const override { return WndType::Radios; }

    int GetRadioNum() const;
    XRadio* GetRadioByIndex(int index) const;
    int GetSelectedNum() const;
    /// The n-th of the selected radios, or null.
    XRadio* GetSelectedByIndex(int n) const;
    /// A GBK caption.
    void SetRadioText(int index, std::string_view text);

    /// Keeps the limits: selecting one too many releases the first, and the least number cannot be released.
    void SetRadioSelect(XRadio* radio, bool selected);
    /// Heeds no limit.
    void SetRadioSelect(int index, bool selected);
    /// Toggles a radio within the limits.
    void OnSelected(XRadio* radio);
    void ResetXRadiosState();

    void SetMinMuiltChoiceNum(int count) { m_minChoices = count; }
    int GetMinMuiltChoiceNum() const { return m_minChoices; }
    /// A count below 1 is ignored.
    void SetMaxMuiltChoiceNum(int count);
    int GetMaxMuiltChoiceNum() const { return m_maxChoices; }
    bool IsMuiltChoice() const { return m_maxChoices > 1; }

    /// A count below 1 is ignored.
    void SetColumn(int count);
    int GetColumn() const { return m_columns; }
    void SetHInterval(int interval) { m_hInterval = interval; }
    int GetHInterval() const { return m_hInterval; }
    void SetVInterval(int interval) { m_vInterval = interval; }
    int GetVInterval() const { return m_vInterval; }
    void SetRadioWidth(int width) { m_radioWidth = width; }
    int GetRadioWidth() const { return m_radioWidth; }
    void SetRadioHeight(int height) { m_radioHeight = height; }
    int GetRadioHeight() const { return m_radioHeight; }
    /// Places the radios row by row from the top left, and takes the size of the grid.
    void UpdateLayout();

    /// A decimal number with the digit 1 or 0 for each radio, the first child's leading.
    std::string GetSubmitContent() const override;

private:
    /// In index order.
    std::vector<XRadio*> Radios() const;
    std::vector<XRadio*> SelectedRadios() const;

    int m_minChoices = 0;
    int m_maxChoices = 1;
    int m_hInterval = 30;
    int m_vInterval = 15;
    int m_columns = 1;
    int m_radioWidth = 100;
    int m_radioHeight = 50;
};
