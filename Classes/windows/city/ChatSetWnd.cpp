/*
 * Shows the stored chat switches as radios and writes them back when OK is clicked. Create and
 * OnOk both walk kSwitchOfRadio, whose order has to match the child tags of the group.
 */
#include "windows/city/ChatSetWnd.h"

#include "core/GlobalClient.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"

#include <iterator>

namespace {

enum Control { kOk = 1, kRadios = 2, kClose = 4 };
/// In the group: radio i is the child kFirstRadio + i.
constexpr int kFirstRadio = 1;

/// The radios in their order in the group, and the switches that they stand for.
constexpr ChatSwitch kSwitchOfRadio[] = {ChatSwitch::World, ChatSwitch::Private, ChatSwitch::System,
                                         ChatSwitch::Country};

// Gives null for a missing group, a missing child or a child of another type, so callers test one
// result.
XRadio* RadioOf(const XRadios* radios, int tag)
{
    return radios ? dynamic_cast<XRadio*>(radios->FindWindowByID(tag)) : nullptr;
}

} // namespace

bool CChatSetWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!(Build(builder, parent, definition) && BindClick(kOk, [this] { OnOk(); }) && BindClose(kClose)))
        return false;
    auto* radios = Find<XRadios>(kRadios);
    if (!radios)
        return false;
    // Index 2, for example, is the child with tag 3 and stands for ChatSwitch::System.
    for (size_t i = 0; i < std::size(kSwitchOfRadio); ++i) {
        XRadio* radio = RadioOf(radios, kFirstRadio + static_cast<int>(i));
        if (!radio)
            return false;
        radios->SetRadioSelect(radio, g_GlobalClient.IsChatShown(kSwitchOfRadio[i]));
    }
    return true;
}

void CChatSetWnd::OnOk()
{
    const auto* radios = Find<XRadios>(kRadios);
    for (size_t i = 0; i < std::size(kSwitchOfRadio); ++i) {
        // A radio that is not found leaves its stored switch as it was.
        if (const XRadio* radio = RadioOf(radios, kFirstRadio + static_cast<int>(i)))
            g_GlobalClient.SetChatShown(kSwitchOfRadio[i], radio->IsSelected());
    }
    DoExit();
}
