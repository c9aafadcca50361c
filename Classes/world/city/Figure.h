#pragma once

// The figure descriptions of "scp/creatureview.xml", and the pieces that every kind of figure is made of.

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Wire.h"

class CXmlParser;
class TiXmlElement;

/// The description of the figure whose 32-bit id the data holds, or null.
const TiXmlElement* FindFigure(Bytes figureId);
int FigureZOrder(const TiXmlElement* figure);

/// The animation in the figure's child of that name. Null when the child, its picture or a frame's rectangle is
/// missing, or when it has no frames.
engine::Ref<engine::Animation> ReadFigureAnimation(const TiXmlElement* figure, const char* name, float defaultDelay);

/// The "rest" animation of a figure of "scp/heroaction.xml"; frames without a rectangle are passed over. Null when
/// the figure, the animation or its picture is missing.
engine::Ref<engine::Animation> ReadHeroRestAnimation(int figureId, float secondsPerFrame);

/// Which child element of a figure of "scp/heroaction.xml" holds its resting frames. A row's first "rest" is the
/// small figure of the battle field; its last child, a "rest" too, is the figure as large as in the city, which the
/// windows show (a gate's guard, the robes of the ranks, the figure of a task).
enum class RestChild { First, Last };

/// A figure standing still, as the windows draw one, and how far to the left of its place its shadow puts it.
struct SRestingFigure {
    engine::Ref<engine::Sprite> sprite;
    float shadowX = 0;
};

/// The first resting frame of a figure of a hero-action table: the figure's first or last child element must be
/// named "rest"; its "src" is the picture and the "rect" of its first child element the part shown. The sprite is
/// null when any of these is missing; the shadow's x is the first number of the figure's "shadowpoint", 0 without
/// one.
SRestingFigure MakeRestingFigure(const CXmlParser& actions, int figureId, RestChild which);

/// Shows the animation on the sprite, from now on and in place of whatever it did.
void LoopAnimation(engine::Sprite& sprite, engine::Animation& animation);

/// An empty label for over a figure's head.
engine::Ref<engine::Label> MakeNameLabel();

/// A speech bubble as wide as its GBK text, with its tail at the origin; null when a picture is missing.
engine::Ref<engine::Node> MakeTalkBubble(std::string_view text);
