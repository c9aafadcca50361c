#include "core/script/BrightAreaSprite.h"

#include "core/Log.h"
#include "engine/Caches.h"
#include "engine/Shapes.h"
#include "ui/DesignArea.h"

namespace {

constexpr const char* kSheet = "windows/task.plist";
constexpr const char* kCorner = "corner.png";
constexpr engine::Size kScreen{1024, 640};
constexpr engine::Color kShade{0, 0, 0, 128};
constexpr uint8_t kCornerOpacity = 127;

} // namespace

CBrightAreaSprite::CBrightAreaSprite()
{
    engine::spriteFrames().addSheet(kSheet);
}

CBrightAreaSprite::~CBrightAreaSprite()
{
    Log("CBrightAreaSprite::~CBrightAreaSprite");
}

engine::Ref<CBrightAreaSprite> CBrightAreaSprite::create()
{
    auto sprite = engine::make<CBrightAreaSprite>();
    return sprite->init() ? sprite : nullptr;
}

void CBrightAreaSprite::SetSpriteAndPosition(float width, float height, engine::Point point)
{
    m_canvas = engine::make<engine::RenderTexture>(kScreen, kShade);
    if (width != 0 && height != 0) {
        const auto hole = engine::make<engine::ColorLayer>(engine::Color{0, 0, 0, 255}, engine::Size{width, height});
        hole->setBlend(engine::blends::kErase);
        hole->setPosition(point);
        m_canvas->render(*hole);

        // Each corner piece points inward: the picture is the lower left one. It is drawn over the veil as it is; a
        // blend that weighs the veil's own alpha would leave a pale square round each corner.
        struct SCorner {
            engine::Point at;
            bool flipX;
            bool flipY;
        };
        const SCorner corners[] = {
            {{point.x + width, point.y + height}, true, true},
            {{point.x, point.y + height}, false, true},
            {{point.x, point.y}, false, false},
            {{point.x + width, point.y}, true, false},
        };
        for (const SCorner& corner : corners) {
            const auto piece = engine::Sprite::fromFrame(kCorner);
            if (!piece)
                break;
            piece->setOpacity(kCornerOpacity);
            piece->setFlipX(corner.flipX);
            piece->setFlipY(corner.flipY);
            piece->setPosition(corner.at);
            m_canvas->render(*piece);
        }
    }
    // The engine's render textures are upright, so the picture needs no flip.
    const auto shade = engine::make<engine::Sprite>(m_canvas->texture());
    shade->setAnchor({0, 0});
    shade->setPosition({0, 0});
    removeAllChildren();
    addChild(shade);
    // The veil, its hole and what a script adds to it are in design points, stretched over the screen as the
    // desktop is.
    const engine::Point scale = DesignScale();
    setScale(scale.x, scale.y);
}
