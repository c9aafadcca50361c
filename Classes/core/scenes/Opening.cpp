#include "core/scenes/Opening.h"

#include "SceneTag.h"
#include "core/scenes/OpeningDirector.h"
#include "ui/scene/SceneLayer.h"

COpening::COpening()
{
    StretchOverScreen(*this);
    setTouchPriority(TouchPriority::Opening);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

engine::Ref<COpening> COpening::Create()
{
    return engine::make<COpening>();
}

void COpening::onTouchEnded(const engine::Touch&)
{
    if (COpeningDirector* director = COpeningDirector::Current())
        director->OnSpeed();
}

void COpening::onExit()
{
    // Taken off the stage before the story's end, as when the scene gives way: the story is given up with it.
    if (COpeningDirector* director = COpeningDirector::Current(); director && director->GetLayer() == this)
        director->GiveUp();
    engine::Layer::onExit();
}
