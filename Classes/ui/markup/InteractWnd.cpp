#include "ui/markup/InteractWnd.h"

#include "ui/XDesktop.h"
#include "ui/builder/WndSysHelper.h"

#include <algorithm>

bool CInteractWnd::SetContent(std::string_view text)
{
    const XDesktop* desktop = GetDesktop();
    if (!desktop)
        return false;

    ClearContent();
    const ScriptType type = CScriptParser::CheckScriptType(text);
    if (type == ScriptType::Html)
        DisplayContext(desktop, m_parser.HtmlParse(text).get());
    else if (type == ScriptType::Xml)
        DisplayContext(desktop, m_parser.XmlParse(text));
    return true;
}

bool CInteractWnd::DisplayContext(const engine::Node* node, const CHtmlNode* tree)
{
    return node && tree && DisplayContent(tree);
}

bool CInteractWnd::DisplayContext(const engine::Node* node, const TiXmlElement* element)
{
    if (!node || !element)
        return false;
    g_WndSysHelper.CreateGeneralWndProperty(this, element);
    return DisplayContent(element);
}

bool CInteractWnd::DisplayContent(const CHtmlNode*)
{
    return true;
}

bool CInteractWnd::DisplayContent(const TiXmlElement* element)
{
    const std::vector<engine::Node*> frame(children().begin(), children().end());
    // A control that cannot be built ends the content, as it ends a window's definition.
    for (const TiXmlElement* control : ChildElements(element)) {
        if (!g_WndSysHelper.CreateXWindow(this, control))
            break;
    }
    for (engine::Node* child : children()) {
        if (std::ranges::find(frame, child) == frame.end())
            m_content.emplace_back(child);
    }
    return true;
}

void CInteractWnd::ClearContent()
{
    for (const auto& control : std::exchange(m_content, {})) {
        if (engine::Node* node = control.get())
            node->removeFromParent();
    }
}
