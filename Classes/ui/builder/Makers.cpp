/*
 * Finds the maker for an XML element and runs it, and holds the steps that makers share. Build
 * looks the element up by name or code, charges the budget and calls the maker, which may call
 * WithChildren to build the child elements through Build again. One budget is passed by reference
 * through this whole recursion, so nodes spent in one branch are gone for the next. A null from
 * any child stops its siblings and is handed up by the makers above.
 */
#include "ui/builder/Makers.h"

#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "ui/builder/Vocabulary.h"
#include "ui/widgets/CaptionStyle.h"
#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XLuaWindow.h"

#include <array>
#include <map>

namespace {

// One row of the table: the long name, the short code, and the function that builds the widget.
struct SElement {
    std::string_view name;
    std::string_view code;
    int type; ///< The window type of the widget it stands for; "nodebg" has one that no widget reports.
    XWindow* (*make)(const CControlSite&);
};

/// Every element of both vocabularies. Those without a maker are reserved, and fail like unknown ones.
constexpr SElement kElements[] = {
    {"desktop", "a", 0, nullptr},
    {"mainwnd", "b", 1, nullptr},
    {"window", "c", 2, nullptr},
    {"control", "d", 3, nullptr},
    {"button", "e", 4, makers::Button},
    {"statebuton", "f", 5, nullptr},
    {"edit", "g", 6, makers::Edit},
    {"label", "h", 7, makers::Label},
    {"checkbox", "i", 8, nullptr},
    {"listBox", "j", 9, nullptr},
    {"progressbar", "k", 10, makers::Progressbar},
    {"radio", "l", 12, makers::Radio},
    {"radios", "m", 11, makers::Radios},
    {"scrollbar", "n", 13, nullptr},
    {"xiteminput", "o", 20, nullptr},
    {"xitemtext", "p", 21, nullptr},
    {"xitemtextlink", "q", 22, nullptr},
    {"xline", "r", 23, nullptr},
    {"tapmenuitem", "s", 24, makers::TapMenuItem},
    {"tapmenu", "t", 25, makers::TapMenu},
    {"editbox", "u", 26, makers::EditBox},
    {"colorlabel", "v", 27, makers::ColorLabel},
    {"imglabel", "w", 28, makers::ImgLabel},
    {"superscrollview", "x", 29, makers::ScrollView},
    {"container", "y", 30, makers::Container},
    {"scissorarea", "z", 31, makers::ScissorArea},
    {"grade", "aa", 32, makers::Grade},
    {"nodebg", "ab", 46, makers::NodeBackground},
    {"viewboxs", "ac", 33, makers::ViewBoxs},
    {"viewbox", "ad", 45, makers::Viewbox},
    {"linkbtn", "ae", 37, makers::LinkButton},
    {"linklabel", "af", 38, makers::LinkLabel},
    {"linkcon", "ag", 39, makers::LinkContainer},
    {"linkimg", "ah", 41, makers::LinkStaticBitmap},
    {"linkbvbtn", "ai", 42, makers::LinkSubmitButton},
    {"linkvb", "aj", 40, makers::LinkViewBox},
    {"luabtn", "ak", 36, makers::LuaButton},
    {"luacon", "al", 44, makers::LuaContainer},
    {"timelb", "am", 43, makers::TimerLabel},
    {"staticbitmap", "an", 14, makers::StaticBitmap},
    {"tooltip", "ao", 15, nullptr},
    {"itemcontainer", "ap", 16, nullptr},
    {"animate", "aq", 17, makers::Animate},
    {"chat", "ar", 18, nullptr},
    {"buttonicon", "as", 19, nullptr},
};

using ControlMap = std::map<std::string_view, const SElement*>;

/// The elements by their names, and by their codes.
std::array<ControlMap, 2> InitControlMap()
{
    // The maps hold pointers into kElements and views of its literals, which live as long as the
    // program. emplace keeps the first entry if a name or code occurs twice.
    std::array<ControlMap, 2> maps;
    for (const SElement& element : kElements) {
        maps[0].emplace(element.name, &element);
        maps[1].emplace(element.code, &element);
    }
    return maps;
}

const SElement* FindElement(std::string_view name, const SVocabulary& vocabulary)
{
    // Built on the first call and shared by later ones. The lookup is exact, so the capital in
    // "listBox" matters.
    static const std::array<ControlMap, 2> maps = InitControlMap();
    const ControlMap& map = maps[vocabulary.shortNames ? 1 : 0];
    const auto found = map.find(name);
    return found != map.end() ? found->second : nullptr;
}

} // namespace

int ControlType(std::string_view element, const SVocabulary& vocabulary)
{
    // Reserved elements report their type too: "checkbox" gives 8 although Build fails for it. A
    // result of 0 may also mean "desktop".
    const SElement* kind = FindElement(element, vocabulary);
    return kind ? kind->type : 0;
}

XWindow* CControlSite::Build()
{
    const SElement* kind = FindElement(m_element.Value(), Vocabulary());
    // Afford comes last because it spends: an unknown, reserved or too deeply nested element costs
    // nothing.
    if (!kind || !kind->make || m_budget.depth == 0 || !Afford(1))
        return nullptr;

    // Depth is lent for the duration of the maker and given back, so it bounds nesting and not the
    // total. Starting from 32, the outermost element's children see 31, and those of the 32nd
    // level see 0 and fail. The node that Afford took is not returned.
    --m_budget.depth;
    XWindow* widget = kind->make(*this);
    ++m_budget.depth;
    return widget;
}

XWindow* CControlSite::WithChildren(XWindow& widget) const
{
    for (const TiXmlElement* child : ChildElements(&m_element)) {
        // Each child gets a site of its own with this widget as parent. Children built before a
        // failing one stay attached.
        if (!CControlSite(widget, *child, Vocabulary(), m_budget).Build())
            return nullptr;
    }
    return &widget;
}

XWindow* CControlSite::WithChildrenEnabled(XWindow& widget) const
{
    // The children are built before the widget is enabled. Their stock keys ask the parent's
    // IsEnabled, so they go by its state from before this final step.
    XWindow* built = WithChildren(widget);
    widget.SetWndTraits(WndTraits::Enabled, true);
    return built;
}

bool CControlSite::Afford(size_t nodes) const
{
    // The check precedes the subtraction, so the budget cannot fall below zero, and a refused
    // request takes nothing: with 192 left, asking for 200 leaves 192. It also ensures that the
    // cast to int fits.
    if (nodes > static_cast<size_t>(m_budget.nodes))
        return false;
    m_budget.nodes -= static_cast<int>(nodes);
    return true;
}

void CControlSite::ApplyStockKeys(XWindow& widget) const
{
    // The widget has to be attached first, since without a parent window none of the keys is
    // applied.
    const auto* parent = dynamic_cast<XWindow*>(widget.parent());
    if (!parent)
        return;
    if (const auto background = Picture("src"))
        widget.SetBackGroundBitmap(background);
    if (const auto caption = Text("caption")) {
        // The caption is GBK whichever vocabulary it came in, so a label need not guess.
        if (auto* label = dynamic_cast<XLabel*>(&widget))
            label->setUtf8String(ToUtf8(*caption));
        else
            widget.SetWindowText(*caption);
    }
    if (const auto rect = Rect("rect"))
        widget.SetWindowPos(*rect);
    widget.setVisible(Flag("visible", true));
    // A disabled parent overrides the child's own `enabled` key.
    widget.SetWndTraits(WndTraits::Enabled, Flag("enabled", true) && parent->IsEnabled());
}

void CControlSite::ApplyLinkKeys(LinkMessages& widget) const
{
    // Messages pass through Text, so they are converted to GBK where needed and cut to its limit;
    // absent ones are set to empty.
    widget.SetBeganLinkMsg(Text("beganurl").value_or(""));
    widget.SetEndLinkMsg(Text("endurl").value_or(""));
    widget.SetCancelLinkMsg(Text("cancelurl").value_or(""));
}

void CControlSite::ApplyLuaKeys(XLuaWindow& widget) const
{
    // Function names are taken as written, through Name, without the conversion that Text does.
    widget.RegisterTouchBeganScriptFunction(Name("beluafun").value_or(""));
    widget.RegisterTouchEndedScriptFunction(Name("edluafun").value_or(""));
    widget.RegisterTouchCancelScriptFunction(Name("ccluafun").value_or(""));
}

void CControlSite::ApplyFontKeys(CaptionStyle& widget) const
{
    if (const auto font = Name("font"))
        widget.SetFontName(*font);
    // Size and colour are set even when their keys are absent, to 18 and black, whereas the font
    // name is left alone.
    widget.SetFontSize(FontSize("fontsize", kDefaultFontSize));
    widget.SetFontColor(Color("fontcolor"));
}

void CControlSite::ApplyTextBoxKeys(CaptionStyle& widget) const
{
    if (const auto box = TextBox("dimensions"))
        widget.SetDimensions(*box);
    widget.SetHorizontal(Int("horizontal"));
    widget.SetVertical(Int("vertical"));
}

bool CControlSite::IsMarkedForSubmission() const
{
    // The `sub` key counts just in a vocabulary that marks its inputs.
    return Vocabulary().marksInputs && Int("sub") == 1;
}
