/*
 * Builds a grid and its cells, which come from two sources. The grid element makes a number of
 * uniform cells itself, from a count and a list of pictures, and its child elements then add
 * individually described ones. Both kinds enter through the grid's addView, and the grid is
 * updated once after all of them. Cell elements work just under a grid parent and build no
 * children of their own.
 */
#include "engine/Sprite.h"
#include "ui/builder/Makers.h"
#include "ui/widgets/XLinkViewBox.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"

#include <algorithm>

namespace {

constexpr int kMostCells = 1000;
constexpr int kDefaultCellSize = 80;
constexpr int kDefaultBorder = 6;
constexpr int kWidestBorder = 50;
constexpr int kDefaultCellFontSize = 20;
constexpr size_t kLongestPictureList = 1023;

/// Takes the next name off a comma-separated list.
std::string_view TakeListItem(std::string_view& list)
{
    // Without a comma, find gives npos and the whole rest is the item. The min covers that last
    // item, which has no comma to remove: "a,b" leaves "b", and then nothing.
    const std::string_view item = list.substr(0, list.find(','));
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

void AddPlainCells(XViewBoxs& grid, int count, const CControlSite& site)
{
    // The list is cut by bytes, so a name that crosses the limit is shortened too.
    std::string_view pictures = site.Name("imgs").value_or("").substr(0, kLongestPictureList);
    const engine::Point offset = site.Pair("imgsoffset").value_or(engine::Point{});

    for (int index = 0; index < count; ++index) {
        const auto cell = XViewbox::Create(&grid);
        cell->setTag(index);
        cell->SetWndTraits(WndTraits::Enabled, true);
        cell->SetBackGroundBitmap(site.Picture("defaultimg"));
        cell->SetSelectedPic(site.Picture("selectedimg"));
        grid.addView(cell);
        if (!site.Has("imgs"))
            continue;
        // Once the list is used up, the remaining cells show the default picture. With three cells
        // and "a.png,b.png", cells 0 and 1 take the named pictures and cell 2 takes `defaultimg`.
        if (const auto picture =
                pictures.empty() ? site.Picture("defaultimg") : site.PictureOf(TakeListItem(pictures))) {
            cell->SetContextPic(picture);
            picture->setPosition(cell->contentSize().center() + offset);
        }
    }
}

void ApplyCellCaptionKeys(XViewbox& cell, const CControlSite& site)
{
    if (const auto font = site.Name("font"))
        cell.SetFontName(*font);
    cell.SetFontSize(site.FontSize("fsize", kDefaultCellFontSize));
    if (site.Has("fcolor"))
        cell.SetFontColor(site.Color("fcolor"));

    // Zero or an absent key leaves the cell's stroke as it is, a negative number turns it off, and
    // a positive one turns it on with that size.
    const int outline = site.Int("stroke");
    if (outline != 0)
        cell.SetFontStroke(outline > 0);
    if (outline > 0) {
        cell.SetFontStrokeSize(outline);
        // The colour falls back from `scolor` to `fcolor`, and then to black.
        cell.SetFontStrokeColor(site.Color("scolor", site.Color("fcolor")));
    }
    if (const auto caption = site.Text("caption"))
        cell.SetString(*caption);
}

/// Null outside a grid.
template <class T>
T* AddCell(const CControlSite& site)
{
    // Null here makes Build fail, and with it the WithChildren call of the enclosing element.
    auto* grid = dynamic_cast<XViewBoxs*>(&site.Parent());
    if (!grid)
        return nullptr;

    const auto cell = T::Create(grid);
    // The cell goes in through addView and not Attach, so its id and z order are set by hand. It
    // joins the grid before ApplyStockKeys, which does nothing for a widget without a parent
    // window.
    cell->setTag(site.Int("id"));
    cell->setZOrder(site.Int("zorder"));
    grid->addView(cell);
    site.ApplyStockKeys(*cell);
    // A missing picture must not wipe the background that `src` may have set.
    if (const auto background = site.Picture("defaultimg"))
        cell->SetBackGroundBitmap(background);
    cell->SetSelectedPic(site.Picture("selectedimg"));
    // Zero is a valid effect number, hence -1 for an absent key.
    if (const int glow = site.Int("effect", -1); glow >= 0)
        cell->SetEffect(true, glow);
    ApplyCellCaptionKeys(*cell, site);
    return cell;
}

} // namespace

XWindow* makers::ViewBoxs(const CControlSite& site)
{
    auto& grid = site.Add<XViewBoxs>();
    // A border that is too wide returns to the default instead of the limit: 50 stays 50, but 51
    // becomes 6.
    const int border = site.Length("border", kDefaultBorder);
    grid.SetGeometry({.columns = site.Count("eachrownum", 1, kMostCells),
                      .cell = {site.Length("sizex", kDefaultCellSize), site.Length("sizey", kDefaultCellSize)},
                      .interval = {site.Length("intervalx"), site.Length("intervaly")},
                      .border = border > kWidestBorder ? kDefaultBorder : border});
    grid.SetSubmit(site.IsMarkedForSubmission());

    // The cells are paid for together before the first one is made. Count keeps the number from 0
    // to 1000, so it converts to size_t unchanged.
    const int count = site.Count("viewcount", 0, kMostCells);
    if (!site.Afford(count))
        return nullptr;
    AddPlainCells(grid, count, site);
    XWindow* built = site.WithChildren(grid);
    // This follows both the plain cells and the child elements, so that the update covers them
    // all.
    grid.update();
    return built;
}

XWindow* makers::Viewbox(const CControlSite& site)
{
    return AddCell<XViewbox>(site);
}

XWindow* makers::LinkViewBox(const CControlSite& site)
{
    auto* cell = AddCell<XLinkViewBox>(site);
    if (!cell)
        return nullptr;
    cell->SetCoverPic(site.Picture("coverimg"));
    cell->SetContextPic(site.Picture("contextimg"));
    site.ApplyLinkKeys(*cell);
    return cell;
}
