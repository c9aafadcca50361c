/*
 * Reads window and control definitions from XML elements, with the vocabulary given at
 * construction deciding how keys are spelled. The two window methods test the widget's concrete
 * type, then set its properties directly from the element's keys. The control methods instead hand
 * parent, element and a fresh budget to a CControlSite, which does the building. Nothing but the
 * vocabulary reference is kept between calls.
 */
#include "ui/builder/WndBuilder.h"

#include "core/GlobalClient.h"
#include "engine/Caches.h"
#include "engine/Sprite.h"
#include "ui/XGeneralWindow.h"
#include "ui/XMainWnd.h"
#include "ui/builder/Makers.h"

namespace {

// The fallback size counts only when the element has no rect; the window then sits at the origin
// with that size.
void ApplyWindowKeys(XWindow& window, const CElementKeys& keys, engine::Size sizeWithoutRect)
{
    window.setTag(keys.Int("id"));
    window.setZOrder(keys.Int("zorder"));
    if (const auto caption = keys.Text("caption"))
        window.SetWindowText(*caption);
    window.SetWindowPos(keys.Rect("rect").value_or(engine::Rect{{}, sizeWithoutRect}));
    window.SetWndTraits(WndTraits::Enabled, true);
}

} // namespace

bool CWndBuilder::CreateMainWndProperty(XWindow* window, const TiXmlElement* element) const
{
    auto* mainWindow = dynamic_cast<XMainWnd*>(window);
    if (!mainWindow || !element)
        return false;

    // The sheet comes first, as the background may be one of its frames.
    const CElementKeys keys(*element, m_vocabulary);
    if (const auto sheet = keys.Name("plist")) {
        engine::spriteFrames().addSheet(*sheet);
        mainWindow->SetPlistName(*sheet);
    }
    const auto background = keys.Picture("src");
    if (background)
        window->SetBackGroundBitmap(background);
    // With no rect, the window takes its background's texture size: a 960 by 640 texture gives a
    // window of 960 by 640 at the origin. With neither rect nor picture the size is empty.
    ApplyWindowKeys(*window, keys, background ? background->texture()->size() : engine::Size{});
    return true;
}

bool CWndBuilder::CreateGeneralWndProperty(XWindow* window, const TiXmlElement* element) const
{
    auto* generalWindow = dynamic_cast<XGeneralWindow*>(window);
    if (!generalWindow || !element)
        return false;
    // These keys are applied before the frame is read, so a false from the next call leaves them
    // set on the window.
    ApplyWindowKeys(*window, CElementKeys(*element, m_vocabulary), {});
    return CreateGeneralProperty(generalWindow, element);
}

bool CWndBuilder::CreateGeneralProperty(XGeneralWindow* window, const TiXmlElement* element) const
{
    // Pairs a key with the member that receives its rect, so that one loop can fill the nine
    // pieces.
    static constexpr std::pair<const char*, engine::Rect SNineSlices::*> kPieces[] = {
        {"lefttop", &SNineSlices::leftTop},   {"top", &SNineSlices::top},       {"righttop", &SNineSlices::rightTop},
        {"left", &SNineSlices::left},         {"centre", &SNineSlices::centre}, {"right", &SNineSlices::right},
        {"leftdown", &SNineSlices::leftDown}, {"down", &SNineSlices::down},     {"rightdown", &SNineSlices::rightDown},
    };
    if (!window || !element)
        return false;

    const CElementKeys keys(*element, m_vocabulary);
    SNineSlices slices;
    slices.image = keys.PictureName("src");
    // Pieces gather in a local first; one missing rect returns before SetSlices, and the window
    // keeps the slices it had.
    for (const auto& [key, piece] : kPieces) {
        const auto rect = keys.Rect(key);
        if (!rect)
            return false;
        slices.*piece = *rect;
    }
    window->SetSlices(std::move(slices));
    window->BackGroundSlicer();
    return true;
}

XWindow* CWndBuilder::CreateXWindow(XWindow* parent, const TiXmlElement* element) const
{
    // The budget lasts for one outer call and is shared by reference with the site.
    SBuildBudget budget;
    return parent && element ? CControlSite(*parent, *element, m_vocabulary, budget).Build() : nullptr;
}

// Here the element is just the container: its children become widgets under the parent, but it
// makes none itself.
bool CWndBuilder::CreateControls(XWindow* parent, const TiXmlElement* element) const
{
    SBuildBudget budget;
    return parent && element && CControlSite(*parent, *element, m_vocabulary, budget).WithChildren(*parent);
}

bool CWndBuilder::CreateStockProperty(XWindow* control, const TiXmlElement* element) const
{
    // A control with no parent, or whose parent is a plain node, ends up as null here and is
    // refused by the same test.
    auto* parent = control ? dynamic_cast<XWindow*>(control->parent()) : nullptr;
    if (!parent || !element)
        return false;
    SBuildBudget budget;
    CControlSite(*parent, *element, m_vocabulary, budget).ApplyStockKeys(*control);
    return true;
}

int CWndBuilder::GetControlType(std::string_view element) const
{
    return ControlType(element, m_vocabulary);
}

engine::Ref<engine::Sprite> CWndBuilder::GetSprite(std::string_view name)
{
    return g_GlobalClient.GetSprite(name);
}

engine::Ref<engine::Sprite> CWndBuilder::GetSprite(int imageId)
{
    return g_GlobalClient.GetSprite(imageId);
}
