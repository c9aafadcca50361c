#include "ui/builder/ActivityWndHelper.h"

#include "core/XmlParser.h"
#include "ui/XDesktop.h"
#include "ui/XMainWnd.h"

XMainWnd* CActivityWndHelper::ShowWindow(XDesktop& desktop, std::string_view xml) const
{
    CXmlParser parser;
    parser.Parse(xml, TIXML_ENCODING_LEGACY);
    const TiXmlElement* root = parser.GetRootNode();
    if (!root || root->GetDocument()->Error())
        return nullptr;

    const auto window = engine::make<XMainWnd>();
    CreateMainWndProperty(window, root);
    CreateControls(window, root);

    // The one that the last message replaced may still be here too, so the first match is not enough.
    for (engine::Node* child : desktop.children()) {
        if (auto* old = dynamic_cast<XWindow*>(child); old && old->tag() == window->tag())
            old->DoExit();
    }
    desktop.addChild(window);
    return window;
}
