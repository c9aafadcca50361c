/*
 * Stacks the pictures of one cell, with a caption and a glow that are made on first use. Each
 * picture setter goes through ReplacePicture, and content and cover are then fitted to the grid's
 * cell or, without a grid, to the background. A lift on an enabled cell goes to the grid, which
 * clears its other cells and calls SetSelected back on this one.
 */
#include "ui/widgets/XViewbox.h"

#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/XViewBoxs.h"

#include <cmath>

namespace {

enum ZOrder { kContentZ = 1, kSelectionZ = 2, kCoverZ = 3, kCaptionZ = 5, kGlowZ = 5 };

constexpr int kCaptionSize = 20;
constexpr engine::Point kCaptionCorner{80, 0};
constexpr engine::Point kGlowCentre{40, 40};

struct SGlow {
    std::string_view sheet;
    std::string_view framePrefix;
};
constexpr SGlow kPurpleGlow{"windows/equip_purple.plist", "equip_purple_"};
constexpr SGlow kOrangeGlow{"windows/equip_orange.plist", "equip_orange_"};
constexpr int kGlowFrames = 8;
constexpr float kGlowFrameSeconds = 0.1f;

} // namespace

// The grid owns its cells, so the cell refers back to it weakly; a strong reference would keep
// both alive for good.
XViewbox::XViewbox(XViewBoxs* grid) : m_grid(grid) {}

bool XViewbox::ReplacePicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite, int zOrder)
{
    if (!SwapPicture(slot, sprite))
        return false;
    // The centre is taken from the background if there is one, so the background should be set
    // before the other pictures.
    const engine::Sprite* background = GetBackGroundBitmap();
    sprite->setPosition((background ? background->contentSize() : contentSize()).center());
    addChild(sprite, zOrder);
    return true;
}

void XViewbox::FitPicture(engine::Sprite& picture) const
{
    // A grid cell of 80 with a border of 6 leaves 74 for the picture.
    const auto fit = [&](engine::Size outer, int margin) {
        ScaleToSize(&picture, {std::trunc(outer.width) - static_cast<float>(margin),
                               std::trunc(outer.height) - static_cast<float>(margin)});
    };
    if (const XViewBoxs* grid = m_grid.get()) {
        fit(grid->GetGeometry().cell, grid->GetGeometry().border);
    } else if (const engine::Sprite* background = GetBackGroundBitmap()) {
        // The content size leaves out the scale, so the size on screen is worked out here. With
        // neither grid nor background the picture keeps its own size.
        const engine::Size size = background->contentSize();
        fit({size.width * background->scaleX(), size.height * background->scaleY()}, m_inset);
    }
}

void XViewbox::SetContextPic(engine::Sprite* sprite)
{
    if (ReplacePicture(m_content, sprite, kContentZ))
        FitPicture(*sprite);
}

void XViewbox::SetCoverPic(engine::Sprite* sprite)
{
    if (ReplacePicture(m_cover, sprite, kCoverZ))
        FitPicture(*sprite);
}

void XViewbox::SetSelectedPic(engine::Sprite* sprite)
{
    // A new mark starts hidden and shows at the next SetSelected(true).
    if (ReplacePicture(m_selection, sprite, kSelectionZ))
        sprite->setVisible(false);
}

void XViewbox::SetSelected(bool selected)
{
    m_selected = selected;
    if (m_selection)
        m_selection->setVisible(selected);
}

void XViewbox::InitLabel()
{
    if (m_caption)
        return;
    // The anchor is the text's lower right corner, so a longer caption grows to the left.
    m_caption = XLabel::CreateText({}, kCaptionSize, engine::colors::kYellow, {1, 0});
    m_caption->SetOutline(1, engine::colors::kBlack);
    m_caption->setPosition(kCaptionCorner);
    addChild(m_caption, kCaptionZ);
}

XLabel& XViewbox::Caption()
{
    InitLabel();
    return *m_caption;
}

void XViewbox::InitEffect()
{
    if (m_glow)
        return;
    m_glow = engine::make<engine::Sprite>();
    m_glow->setPosition(kGlowCentre);
    addChild(m_glow, kGlowZ);
}

bool XViewbox::InitBox()
{
    InitLabel();
    InitEffect();
    return true;
}

void XViewbox::SetEffect(bool on, int type)
{
    // A glow that already runs is stopped first, or two animations would drive the same sprite.
    // When the glow is turned off, the sprite stays visible on its last frame; ClearEffect hides
    // it too.
    if (m_glow)
        m_glow->stopAllActions();
    if (!on)
        return;
    InitEffect();
    m_glow->setVisible(true);
    const SGlow& glow = type == CellGlow::Purple ? kPurpleGlow : kOrangeGlow;
    engine::FrameCache& frames = engine::spriteFrames();
    if (!frames.addSheet(glow.sheet))
        return;
    const auto animation = frames.numbered(glow.framePrefix, 1, kGlowFrames, kGlowFrameSeconds);
    m_glow->runAction(engine::repeatForever(engine::animate(animation)));
}

void XViewbox::ClearEffect()
{
    if (!m_glow)
        return;
    m_glow->stopAllActions();
    m_glow->setVisible(false);
}

bool XViewbox::SelectInGrid()
{
    XViewBoxs* grid = m_grid.get();
    // The grid calls SetSelected on this cell in turn, after it has cleared the others.
    if (grid)
        grid->SetSelected(this);
    return grid != nullptr;
}

bool XViewbox::OnTouchBegan(const engine::Touch& touch)
{
    // A disabled cell still claims the touch, but OnTouchEnded then does nothing with it.
    return !IsEnabled() || XWindow::OnTouchBegan(touch);
}

void XViewbox::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    // The selection comes first, so whatever the base class runs on the lift already finds this
    // cell selected in the grid.
    SelectInGrid();
    XWindow::OnTouchEnded(touch);
}
