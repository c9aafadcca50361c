#include "ui/builder/Makers.h"

#include "core/XmlParser.h"
#include "engine/Sprite.h"
#include "ui/builder/Vocabulary.h"
#include "ui/widgets/CaptionStyle.h"
#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XLuaWindow.h"

#include <algorithm>

namespace {

struct SElement {
    std::string_view name;
    std::string_view code;
    XWindow* (*make)(const CControlSite&);
};

/// Every element of both vocabularies. Those without a maker are reserved, and fail like unknown ones.
constexpr SElement kElements[] = {
    {"desktop", "a", nullptr},
    {"mainwnd", "b", nullptr},
    {"window", "c", nullptr},
    {"control", "d", nullptr},
    {"button", "e", makers::Button},
    {"statebuton", "f", nullptr},
    {"edit", "g", makers::Edit},
    {"label", "h", makers::Label},
    {"checkbox", "i", nullptr},
    {"listBox", "j", nullptr},
    {"progressbar", "k", makers::Progressbar},
    {"radio", "l", makers::Radio},
    {"radios", "m", makers::Radios},
    {"scrollbar", "n", nullptr},
    {"xiteminput", "o", nullptr},
    {"xitemtext", "p", nullptr},
    {"xitemtextlink", "q", nullptr},
    {"xline", "r", nullptr},
    {"tapmenuitem", "s", makers::TapMenuItem},
    {"tapmenu", "t", makers::TapMenu},
    {"editbox", "u", makers::EditBox},
    {"colorlabel", "v", makers::ColorLabel},
    {"imglabel", "w", makers::ImgLabel},
    {"superscrollview", "x", makers::ScrollView},
    {"container", "y", makers::Container},
    {"scissorarea", "z", makers::ScissorArea},
    {"grade", "aa", makers::Grade},
    {"nodebg", "ab", makers::NodeBackground},
    {"viewboxs", "ac", makers::ViewBoxs},
    {"viewbox", "ad", makers::Viewbox},
    {"linkbtn", "ae", makers::LinkButton},
    {"linklabel", "af", makers::LinkLabel},
    {"linkcon", "ag", makers::LinkContainer},
    {"linkimg", "ah", makers::LinkStaticBitmap},
    {"linkbvbtn", "ai", makers::LinkSubmitButton},
    {"linkvb", "aj", makers::LinkViewBox},
    {"luabtn", "ak", makers::LuaButton},
    {"luacon", "al", makers::LuaContainer},
    {"timelb", "am", makers::TimerLabel},
    {"staticbitmap", "an", makers::StaticBitmap},
    {"tooltip", "ao", nullptr},
    {"itemcontainer", "ap", nullptr},
    {"animate", "aq", makers::Animate},
    {"chat", "ar", nullptr},
    {"buttonicon", "as", nullptr},
};

} // namespace

XWindow* CControlSite::Build()
{
    const auto spelling = Vocabulary().shortNames ? &SElement::code : &SElement::name;
    const auto kind = std::ranges::find(kElements, std::string_view(m_element.Value()), spelling);
    if (kind == std::end(kElements) || !kind->make || m_budget.depth == 0 || !Afford(1))
        return nullptr;

    --m_budget.depth;
    XWindow* widget = kind->make(*this);
    ++m_budget.depth;
    return widget;
}

XWindow* CControlSite::WithChildren(XWindow& widget) const
{
    for (const TiXmlElement* child : ChildElements(&m_element)) {
        if (!CControlSite(widget, *child, Vocabulary(), m_budget).Build())
            return nullptr;
    }
    return &widget;
}

XWindow* CControlSite::WithChildrenEnabled(XWindow& widget) const
{
    XWindow* built = WithChildren(widget);
    widget.SetWndTraits(WndTrait::Enabled, true);
    return built;
}

bool CControlSite::Afford(size_t nodes) const
{
    if (nodes > static_cast<size_t>(m_budget.nodes))
        return false;
    m_budget.nodes -= static_cast<int>(nodes);
    return true;
}

void CControlSite::ApplyStockKeys(XWindow& widget) const
{
    const auto* parent = dynamic_cast<XWindow*>(widget.parent());
    if (!parent)
        return;
    if (const auto background = Picture("src"))
        widget.SetBackGroundBitmap(background);
    if (const auto caption = Text("caption"))
        widget.SetWindowText(*caption);
    if (const auto rect = Rect("rect"))
        widget.SetWindowPos(*rect);
    widget.setVisible(Flag("visible", true));
    widget.SetWndTraits(WndTrait::Enabled, Flag("enabled", true) && parent->IsEnabled());
}

void CControlSite::ApplyLinkKeys(LinkMessages& widget) const
{
    widget.SetBeganLinkMsg(Text("beganurl").value_or(""));
    widget.SetEndLinkMsg(Text("endurl").value_or(""));
    widget.SetCancelLinkMsg(Text("cancelurl").value_or(""));
}

void CControlSite::ApplyLuaKeys(XLuaWindow& widget) const
{
    widget.RegisterTouchBeganScriptFunction(Name("beluafun").value_or(""));
    widget.RegisterTouchEndedScriptFunction(Name("edluafun").value_or(""));
    widget.RegisterTouchCancelScriptFunction(Name("ccluafun").value_or(""));
}

void CControlSite::ApplyFontKeys(CaptionStyle& widget) const
{
    if (const auto font = Name("font"))
        widget.SetFontName(*font);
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
    return Vocabulary().marksInputs && Int("sub") == 1;
}
