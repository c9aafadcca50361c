#include "windows/city/ChatSetWnd.h"

#include "core/GlobalClient.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"

namespace {

enum Control { kOk = 1, kRadios = 2, kClose = 4 };

/// The radios in their order in the group, and the switches that they stand for.
constexpr ChatSwitch kSwitchOfRadio[] = {ChatSwitch::World, ChatSwitch::Private, ChatSwitch::System,
                                         ChatSwitch::Country};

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
    for (int tag = 1; tag <= 4; ++tag) {
        XRadio* radio = RadioOf(radios, tag);
        if (!radio)
            return false;
        radios->SetRadioSelect(radio, g_GlobalClient.IsChatShown(kSwitchOfRadio[tag - 1]));
    }
    return true;
}

void CChatSetWnd::OnOk()
{
    const auto* radios = Find<XRadios>(kRadios);
    for (int tag = 1; tag <= 4; ++tag) {
        if (const XRadio* radio = RadioOf(radios, tag))
            g_GlobalClient.SetChatShown(kSwitchOfRadio[tag - 1], radio->IsSelected());
    }
    DoExit();
}
