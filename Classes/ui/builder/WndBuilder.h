#pragma once

#include "engine/Ref.h"

#include <string_view>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class TiXmlElement;
class WndArg;
class XGeneralWindow;
class XWindow;
struct SVocabulary;

/// Turns XML elements into widgets. The two builders differ only in the vocabulary that they read.
/// Every operation refuses a null window or element.
class CWndBuilder {
public:
    explicit constexpr CWndBuilder(const SVocabulary& vocabulary) : m_vocabulary(vocabulary) {}

    /// Applies a window element's own keys to an XMainWnd, and enables it.
    bool CreateMainWndProperty(XWindow* window, const TiXmlElement* element) const;
    /// The same for an XGeneralWindow, whose element must also give the nine pieces of its frame.
    bool CreateGeneralWndProperty(XWindow* window, const TiXmlElement* element) const;
    bool CreateGeneralProperty(XGeneralWindow* window, const TiXmlElement* element) const;

    /// Builds one control, with all that it holds, under `parent`. Null when this element or one inside
    /// it has no maker or is out of place; what was built until then stays in the tree.
    XWindow* CreateXWindow(XWindow* parent, const TiXmlElement* element) const;
    /// Builds the element's children in order, and stops at the first that fails.
    bool CreateControls(XWindow* parent, const TiXmlElement* element) const;
    /// Applies the keys that most controls share. The control must already be a window's child.
    bool CreateStockProperty(XWindow* control, const TiXmlElement* element) const;

    /// The window type of the widget that an element of this name makes; 0 for an unknown name, and also for
    /// some names that make nothing. Reserved names keep the types of the widgets they once stood for.
    int GetControlType(std::string_view element) const;

    /// A cached sprite frame of that name, or else the image file.
    static engine::Ref<engine::Sprite> GetSprite(std::string_view name);
    static engine::Ref<engine::Sprite> GetSprite(int imageId);

    /// A builder keeps no windows of its own, so these have nothing to act on.
    bool CreateWndSys(engine::Node*) const { return false; }
    int OnMessage(unsigned, const WndArg&) const { return -1; }
    void CloseWndSys() const {}

private:
    const SVocabulary& m_vocabulary;
};
