/*
 * Keeps a thing's picture and hit box in step whenever the picture or the scale changes, and finds
 * the world that a thing stands in.
 */
#include "hunting/HWThing.h"

#include "hunting/HunterWorld.h"

void CHWThing::Crash(CHWThing*) {}

void CHWThing::onEnter()
{
    engine::Node::onEnter();
}

void CHWThing::SetThingBg(engine::Sprite* picture)
{
    if (picture == m_picture.get())
        return;
    // The old picture must leave the children before m_picture is overwritten.
    if (m_picture)
        removeChild(m_picture, true);
    m_picture = picture;
    if (m_picture)
        addChild(m_picture);
    FitToPicture();
}

void CHWThing::SetContentScale(float x, float y)
{
    m_contentScale = {x, y};
    FitToPicture();
}

void CHWThing::FitToPicture()
{
    if (!m_picture)
        return;
    const engine::Size picture = m_picture->contentSize();
    // A picture of 100 by 80 with scales 0.6 and 0.5 gives a box of 60 by 40, with the picture
    // centred at 30, 20 and overhanging its edges.
    const engine::Size box{picture.width * m_contentScale.x, picture.height * m_contentScale.y};
    setContentSize(box);
    m_picture->setPosition(box.center());
}

void CHWThing::SetBirnAction(const engine::Action* action)
{
    if (action)
        runAction(*action);
}

void CHWThing::RunDeathAction(const engine::Action* action)
{
    if (action)
        runAction(*action);
}

IHunterWorld* WorldOf(const engine::Node& thing)
{
    // Only the direct parent is asked; with no parent, or one that is no world, the cast gives
    // null.
    return dynamic_cast<IHunterWorld*>(thing.parent());
}
