#pragma once

#include "ui/XMainWnd.h"

#include <string>

/// The expression picker: each of its 26 buttons adds a code from "#01" to "#26" to the chat input.
class CChatExpWnd : public XMainWnd {
public:
    static constexpr int kFirstButton = 2;
    static constexpr int kLastButton = 27;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    /// The code of expression button `id`.
    static std::string CodeOf(int id);

private:
    void OnExpression(int id);
};
