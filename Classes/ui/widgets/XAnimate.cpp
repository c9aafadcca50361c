#include "ui/widgets/XAnimate.h"

#include "engine/Actions.h"
#include "engine/Caches.h"
#include "ui/AnimationLoader.h"
#include "ui/widgets/Pictures.h"

XAnimate::~XAnimate()
{
    if (!m_sheet.empty())
        engine::spriteFrames().removeSheet(m_sheet);
}

void XAnimate::setSpriteAnimate(std::string_view sheet, std::string_view animationFile, std::string_view firstFrame,
                                std::string_view animation)
{
    m_sheet = sheet;
    engine::spriteFrames().addSheet(sheet);
    CAnimationLoader& loader = Singleton<CAnimationLoader>::Instance();
    loader.loadAnimations(animationFile);

    const auto sprite = engine::Sprite::fromFrame(firstFrame);
    if (!sprite)
        return;
    PlaceAtOrigin(*sprite);
    if (const auto play = loader.getSequence(animation))
        sprite->runAction(engine::repeatForever(*play));
    addChild(sprite, 0, kSpriteTag);
}
