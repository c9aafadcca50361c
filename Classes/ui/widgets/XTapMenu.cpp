/*
 * Passes the held state between tabs known only by weak references, and lets a caller poll DoTap
 * for each change.
 */
#include "ui/widgets/XTapMenu.h"

void XTapMenu::AddTapMenuItem(XTapMenuItem* tab)
{
    if (!tab)
        return;
    tab->AddToMenu(this);
    m_tabs.emplace_back(tab);
}

void XTapMenu::SetHoldTap(XTapMenuItem* tab)
{
    if (!tab || tab == GetHoldTap())
        return;
    m_tapIsDone = false;
    // Releasing the listed tabs first leaves the new one as the only one held.
    RefreshAllItemState(TapState::NotHeld);
    m_held = tab;
    tab->SetTapMenuItemState(TapState::Held);
}

void XTapMenu::SetHoldTapByTag(int tag)
{
    SetHoldTap(childByTag<XTapMenuItem>(tag));
}

void XTapMenu::RefreshAllItemState(int state)
{
    std::erase_if(m_tabs, [](const auto& tab) { return !tab.get(); });
    for (const auto& tab : m_tabs)
        tab.get()->SetTapMenuItemState(state);
}

XTapMenuItem* XTapMenu::DoTap()
{
    // The exchange marks the tab as reported while testing whether it already was.
    return std::exchange(m_tapIsDone, true) ? nullptr : GetHoldTap();
}

std::string XTapMenu::GetSubmitContent() const
{
    const XTapMenuItem* held = GetHoldTap();
    return held ? std::to_string(held->tag()) : "-1";
}
