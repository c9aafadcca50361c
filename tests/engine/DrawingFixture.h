#pragma once

#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "tests/support/ScratchAssets.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {

MATCHER_P(LooksLike, expected, "")
{
    *result_listener << "is " << +arg.r << "," << +arg.g << "," << +arg.b;
    return std::abs(arg.r - expected.r) <= 3 && std::abs(arg.g - expected.g) <= 3 && std::abs(arg.b - expected.b) <= 3;
}

/// A running, empty scene of 256 × 256 points, an empty asset folder, and the log.
class DrawingFixture : public testing::Test {
protected:
    static constexpr Size kArea{256, 256};

    DrawingFixture()
    {
        // Earlier tests may have left the screen open at their size, pictures of the same names, and the record
        // of what was missing.
        display().close();
        display().setOffscreenSize({});
        purgeUnusedPictures();
        textures().forgetMissing();
        setLogSink([this](std::string_view line) { m_log.emplace_back(line); });
        director().replaceScene(m_scene);
        director().runFrame(0);
    }

    ~DrawingFixture() override
    {
        director().shutDown();
        display().close();
        display().setOffscreenSize({});
        setLogSink({});
    }

    /// An opaque picture file, as a portable pixmap.
    void WritePicture(const std::string& name, int width, int height, const std::function<Color(int, int)>& at) const
    {
        std::string file = "P6 " + std::to_string(width) + " " + std::to_string(height) + " 255\n";
        for (const Color color : Pixels(width, height, at).pixels)
            file += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
        m_assets.Write(name, file);
    }

    static Bitmap Pixels(int width, int height, const std::function<Color(int x, int fromTop)>& at)
    {
        Bitmap bitmap{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            bitmap.pixels.push_back(premultiplied(at(i % width, i / width)));
        return bitmap;
    }

    /// Adds the node to the scene by its lower left corner.
    template <class T>
    T& Place(const Ref<T>& node, Point corner = {})
    {
        node->setAnchor({});
        node->setPosition(corner);
        m_scene->addChild(node);
        return *node;
    }

    void Draw() { ASSERT_TRUE(display().draw(m_scene, kArea)); }
    static Color At(int x, int y) { return display().pixelAt({x, y}); }

    ScratchAssets m_assets;
    std::vector<std::string> m_log;
    Ref<Scene> m_scene = make<Scene>();
};

} // namespace engine
