#pragma once

#include "ui/XWindow.h"
#include "ui/builder/ElementKeys.h"

class CaptionStyle;
class LinkMessages;
class XLuaWindow;

/// What is left for one window's controls to use up, so that no description can build without end.
struct SBuildBudget {
    int nodes = 8192;
    int depth = 32;
};

/// One element on its way to becoming a widget: its keys, and the steps that the makers share.
class CControlSite : public CElementKeys {
public:
    CControlSite(XWindow& parent, const TiXmlElement& element, const SVocabulary& vocabulary, SBuildBudget& budget)
        : CElementKeys(element, vocabulary), m_parent(parent), m_element(element), m_budget(budget)
    {
    }

    /// Runs the element's maker; null when there is none or it fails.
    XWindow* Build();

    XWindow& Parent() const { return m_parent; }

    /// Adds the widget to the parent under the element's id and z order.
    template <class T>
    T& Attach(const engine::Ref<T>& widget) const
    {
        m_parent.addChild(widget, Int("zorder"), Int("id"));
        return *widget;
    }

    /// Makes a widget, attaches it and applies the stock keys.
    template <class T>
    T& Add() const
    {
        T& widget = Attach(T::Create());
        ApplyStockKeys(widget);
        return widget;
    }

    /// Builds the child elements under the widget, and gives it back unless one of them fails.
    XWindow* WithChildren(XWindow& widget) const;
    /// The same for a widget that is enabled afterwards, whatever its keys said.
    XWindow* WithChildrenEnabled(XWindow& widget) const;

    /// Takes that many nodes from the budget; false when it does not reach.
    bool Afford(size_t nodes) const;

    void ApplyLinkKeys(LinkMessages& widget) const;
    void ApplyLuaKeys(XLuaWindow& widget) const;
    void ApplyFontKeys(CaptionStyle& widget) const;
    void ApplyTextBoxKeys(CaptionStyle& widget) const;
    void ApplyStockKeys(XWindow& widget) const;
    bool IsMarkedForSubmission() const;

    static constexpr int kDefaultFontSize = 18;

private:
    XWindow& m_parent;
    const TiXmlElement& m_element;
    SBuildBudget& m_budget;
};

/// The window type of the widget that an element stands for; 0 for a name that is not in the table.
int ControlType(std::string_view element, const SVocabulary& vocabulary);

/// One maker for each kind of element. Each gives its widget, or null when it fails.
namespace makers {

XWindow* Label(const CControlSite& site);
XWindow* LinkLabel(const CControlSite& site);
XWindow* TimerLabel(const CControlSite& site);
XWindow* ColorLabel(const CControlSite& site);
XWindow* Edit(const CControlSite& site);
XWindow* EditBox(const CControlSite& site);

XWindow* Button(const CControlSite& site);
XWindow* LuaButton(const CControlSite& site);
XWindow* LinkButton(const CControlSite& site);
XWindow* LinkSubmitButton(const CControlSite& site);

XWindow* StaticBitmap(const CControlSite& site);
XWindow* LinkStaticBitmap(const CControlSite& site);
XWindow* Animate(const CControlSite& site);
XWindow* ImgLabel(const CControlSite& site);
XWindow* Grade(const CControlSite& site);
XWindow* Progressbar(const CControlSite& site);

XWindow* Radios(const CControlSite& site);
XWindow* Radio(const CControlSite& site);
XWindow* TapMenu(const CControlSite& site);
XWindow* TapMenuItem(const CControlSite& site);

XWindow* ViewBoxs(const CControlSite& site);
XWindow* Viewbox(const CControlSite& site);
XWindow* LinkViewBox(const CControlSite& site);

XWindow* ScrollView(const CControlSite& site);
XWindow* Container(const CControlSite& site);
XWindow* ScissorArea(const CControlSite& site);
XWindow* LuaContainer(const CControlSite& site);
XWindow* LinkContainer(const CControlSite& site);
XWindow* NodeBackground(const CControlSite& site);

} // namespace makers
