#include "ui/markup/InteractWnd.h"

#include "ui/XDesktop.h"
#include "ui/builder/WndSysHelper.h"

bool CInteractWnd::SetContent(std::string_view text)
{
    const XDesktop* desktop = GetDesktop();
    if (!desktop)
        return false;

    const ScriptType type = CScriptParser::CheckScriptType(text);
    if (type == ScriptType::Html)
        DisplayContext(desktop, m_parser.HtmlParse(text).get());
    else if (type == ScriptType::Xml)
        DisplayContext(desktop, m_parser.XmlParse(text));
    return true;
}

bool CInteractWnd::DisplayContext(const engine::Node* node, const TiXmlElement* element)
{
    if (!node || !element)
        return false;
    g_WndSysHelper.CreateGeneralWndProperty(this, element);
    return true;
}
