#pragma once

#include "ui/XTopWindow.h"

/// Where the nine pieces of a frame lie in their image; y counts from the image's top.
struct SNineSlices {
    std::string image;
    engine::Rect leftTop, top, rightTop;
    engine::Rect left, centre, right;
    engine::Rect leftDown, down, rightDown;
};

/// A top-level window whose background is a frame of nine pieces, tiled and never stretched.
/// It routes touches even while it is disabled.
class XGeneralWindow : public XTopWindow {
public:
    void SetSlices(SNineSlices slices) { m_slices = std::move(slices); }
    /// Cuts the pieces from the image and lays them out over the window, in place of any earlier ones.
    void BackGroundSlicer();

    void onEnter() override;
    void onExit() override;

private:
    void BackGroundSet(engine::Size image);
    void Tile(const engine::Rect& piece, const engine::Rect& area, int zOrder);

    SNineSlices m_slices;
    std::vector<engine::Ref<engine::Node>> m_tiles;
};
