#pragma once

#include "ui/XGeneralWindow.h"
#include "ui/markup/ScriptParser.h"

#include <vector>

/// A framed window that is given its content as markup or XML. XML describes the frame with its root element
/// and the controls inside it with the root's children. The markup has no layout of its own, so it is parsed
/// but shows nothing.
class CInteractWnd : public XGeneralWindow {
public:
    /// Replaces what the last content showed. False while the window is on no desktop.
    bool SetContent(std::string_view text);

    bool DisplayContext(const engine::Node* node, const CHtmlNode* tree);
    bool DisplayContext(const engine::Node* node, const TiXmlElement* element);
    /// Removes the controls that the last content made.
    void ClearContent();

private:
    bool DisplayContent(const CHtmlNode* tree);
    bool DisplayContent(const TiXmlElement* element);

    CScriptParser m_parser;
    std::vector<engine::WeakRef<engine::Node>> m_content;
};
