#pragma once

#include "ui/XGeneralWindow.h"
#include "ui/markup/ScriptParser.h"

/// A framed window that is given its content as markup or XML. Of XML it shows the frame that the root
/// element describes; the content itself is parsed but not drawn.
class CInteractWnd : public XGeneralWindow {
public:
    /// False while the window is on no desktop.
    bool SetContent(std::string_view text);

    static bool DisplayContext(const engine::Node* node, const CHtmlNode* tree) { return node && tree; }
    bool DisplayContext(const engine::Node* node, const TiXmlElement* element);

private:
    CScriptParser m_parser;
};
