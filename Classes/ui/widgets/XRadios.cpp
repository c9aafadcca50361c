/*
 * Manages a grid of radio children: which are selected, where they stand and what they submit. No
 * list is stored; Radios rebuilds it from the children on each call, last child first, and indices
 * refer to that order. A touched radio calls OnSelected, which toggles it through the pointer form
 * of SetRadioSelect and so within the limits, while the index form and ResetXRadiosState bypass
 * them.
 */
#include "ui/widgets/XRadios.h"

#include <algorithm>

namespace {

XRadio* At(const std::vector<XRadio*>& radios, int index)
{
    return index >= 0 && index < std::ssize(radios) ? radios[static_cast<size_t>(index)] : nullptr;
}

} // namespace

std::vector<XRadio*> XRadios::Radios() const
{
    std::vector<XRadio*> radios;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        if (auto* radio = dynamic_cast<XRadio*>(child->get()))
            radios.push_back(radio);
    }
    return radios;
}

std::vector<XRadio*> XRadios::SelectedRadios() const
{
    std::vector<XRadio*> radios = Radios();
    std::erase_if(radios, [](const XRadio* radio) { return !radio->IsSelected(); });
    return radios;
}

int XRadios::GetRadioNum() const
{
    return static_cast<int>(Radios().size());
}

XRadio* XRadios::GetRadioByIndex(int index) const
{
    return At(Radios(), index);
}

int XRadios::GetSelectedNum() const
{
    return static_cast<int>(SelectedRadios().size());
}

XRadio* XRadios::GetSelectedByIndex(int n) const
{
    return At(SelectedRadios(), n);
}

void XRadios::SetRadioText(int index, std::string_view text)
{
    if (XRadio* radio = GetRadioByIndex(index))
        radio->SetString(text);
}

void XRadios::SetRadioSelect(XRadio* radio, bool selected)
{
    if (!radio || radio->parent() != this)
        return;
    const int count = GetSelectedNum();
    if (selected) {
        // GetSelectedByIndex(0) cannot be null here: m_maxChoices is never below 1, so at least
        // one radio is selected.
        if (count >= m_maxChoices)
            GetSelectedByIndex(0)->SetRadioState(RadioState::NotSelected);
        radio->SetRadioState(RadioState::Selected);
    } else if (count == 0 || count > m_minChoices) {
        // With a least number of 1, a sole selected radio does not get here and stays selected.
        radio->SetRadioState(RadioState::NotSelected);
    }
}

void XRadios::SetRadioSelect(int index, bool selected)
{
    if (XRadio* radio = GetRadioByIndex(index))
        radio->SetRadioState(selected ? RadioState::Selected : RadioState::NotSelected);
}

void XRadios::OnSelected(XRadio* radio)
{
    if (radio)
        SetRadioSelect(radio, !radio->IsSelected());
}

void XRadios::ResetXRadiosState()
{
    for (XRadio* radio : Radios())
        radio->SetRadioState(RadioState::NotSelected);
}

void XRadios::SetMaxMuiltChoiceNum(int count)
{
    if (count >= 1)
        m_maxChoices = count;
}

void XRadios::SetColumn(int count)
{
    // UpdateLayout divides by this number, so it must not become 0.
    if (count >= 1)
        m_columns = count;
}

void XRadios::UpdateLayout()
{
    const std::vector<XRadio*> radios = Radios();
    const int count = static_cast<int>(radios.size());
    if (count == 0)
        return;

    // Rounds up: 5 radios in 2 columns take (5 - 1) / 2 + 1 = 3 rows.
    const int rows = (count - 1) / m_columns + 1;
    const engine::Point interval{m_hInterval, m_vInterval};
    const engine::Point step = engine::Point{m_radioWidth, m_radioHeight} + interval;
    const auto corner = [&](int column, int row) {
        return engine::Point{static_cast<float>(column) * step.x, static_cast<float>(row) * step.y};
    };
    // k counts from the first child, which has the highest index. Rows are numbered from the
    // bottom, so k 0 lands in the top one.
    for (int k = 0; k < count; ++k)
        At(radios, count - 1 - k)->setPosition(corner(k % m_columns, rows - 1 - k / m_columns));

    const engine::Point extent = corner(m_columns, rows) - interval;
    setContentSize({extent.x, extent.y});
}

std::string XRadios::GetSubmitContent() const
{
    if (children().empty())
        return {};
    std::string digits;
    for (const XRadio* radio : Radios())
        digits += radio->IsSelected() ? '1' : '0';
    // Cuts the unselected radios that would become leading zeros once reversed: if only the second
    // of three children is selected, "010" becomes "01" and then "10". Without a '1', npos + 1
    // wraps to 0 and everything is erased, which gives "0" below.
    digits.erase(digits.rfind('1') + 1);
    std::ranges::reverse(digits);
    return digits.empty() ? "0" : digits;
}
