/*
 * Builds the widgets that hold other widgets, each from the keys of one element. A maker attaches
 * its widget to the parent, applies the keys and then builds the child elements under it, and a
 * child that fails turns the result into null. The strip background differs: it builds no child
 * elements, but adds a ready-made node and pays for that node's children from the shared budget.
 */
#include "core/GlobalClient.h"
#include "engine/Sprite.h"
#include "ui/builder/Makers.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLinkContainer.h"
#include "ui/widgets/XLuaContainer.h"
#include "ui/widgets/XScissorArea.h"
#include "ui/widgets/XScrollView.h"

namespace {

// A number other than the two one-way values becomes Both.
en_Scrollview_Direction ScrollDirection(int number)
{
    const auto direction = static_cast<en_Scrollview_Direction>(number);
    const bool oneWay =
        direction == en_Scrollview_Direction::Horizontal || direction == en_Scrollview_Direction::Vertical;
    return oneWay ? direction : en_Scrollview_Direction::Both;
}

} // namespace

XWindow* makers::ScrollView(const CControlSite& site)
{
    // Attach and ApplyStockKeys are called apart, not through Add, so that the size the view was
    // created with can be read before a `rect` key replaces it.
    auto& view = site.Attach(XScrollView::Create());
    const engine::Size initialSize = view.getViewSize();
    site.ApplyStockKeys(view);
    view.setDirection(ScrollDirection(site.Int("direction", -1)));
    view.setInitContainerSize(site.Int("initcontainersize") == 1);
    if (view.GetHitRect().isEmpty())
        view.setViewSize(initialSize);
    view.setContentOffset(site.Pair("contentoffset").value_or(engine::Point{}), false);
    view.setCellSpace(site.Length("cellspace"));

    XWindow* built = site.WithChildren(view);
    // The content size depends on the children, so this waits until they are built; it also runs
    // when one of them failed.
    view.UpdateContenSize();
    return built;
}

XWindow* makers::Container(const CControlSite& site)
{
    auto& container = site.Add<XContainer>();
    container.setAnchor(site.Pair("anchorpoint").value_or(engine::Point{}));
    return site.WithChildrenEnabled(container);
}

XWindow* makers::ScissorArea(const CControlSite& site)
{
    auto& area = site.Add<XScissorArea>();
    area.SetAlign(site.Pair("align").value_or(engine::Point{}));
    return site.WithChildrenEnabled(area);
}

XWindow* makers::LuaContainer(const CControlSite& site)
{
    auto& container = site.Add<XLuaContainer>();
    site.ApplyLuaKeys(container);
    return site.WithChildrenEnabled(container);
}

XWindow* makers::LinkContainer(const CControlSite& site)
{
    auto& container = site.Add<XLinkContainer>();
    site.ApplyLinkKeys(container);
    return site.WithChildrenEnabled(container);
}

XWindow* makers::NodeBackground(const CControlSite& site)
{
    auto& window = site.Add<XWindow>();
    const auto strip = g_GlobalClient.GetRepeateSpriteNode(site.Name("bgsrc").value_or(""), site.Length("width"));
    if (!strip)
        return &window;
    // The charge is the strip's number of children, taken before the strip joins the window.
    if (!site.Afford(strip->children().size()))
        return nullptr;
    window.addChild(strip);
    return &window;
}
