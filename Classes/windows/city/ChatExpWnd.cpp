/*
 * Binds one click handler to each expression button; a click opens the chat window, adds the
 * button's code to its input and closes the picker.
 */
#include "windows/city/ChatExpWnd.h"

#include "core/text/Format.h"
#include "windows/city/ChatWnd.h"

bool CChatExpWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    for (int id = kFirstButton; id <= kLastButton; ++id) {
        if (!BindClick(id, [this, id] { OnExpression(id); }))
            return false;
    }
    return MakePopup();
}

std::string CChatExpWnd::CodeOf(int id)
{
    // Button ids start at 2, so button 2 gives "#01" and button 27 gives "#26".
    return Format("#%02d", id - 1);
}

void CChatExpWnd::OnExpression(int id)
{
    if (auto* chat = OpenWnd<CChatWnd>(WndId::Chat))
        chat->AddExpToEdit(CodeOf(id));
    RemoveWindow();
}
