#pragma once

#include "engine/Geometry.h"

#include <string>

class CXmlParser;
class IHero;
class IThing;
class TiXmlElement;
class XPanel;
class XViewBoxs;
class XViewbox;

namespace engine {
class Node;
}

// How the hero windows write a hero: the colour of its name, its title, its state, its occupation and its
// fighting properties. Texts are GBK.

/// Yellow for a lord's own hero, else the colour of the hero's quality.
engine::Color HeroNameColor(const IThing& hero);
/// The rank's name in the governor table, "无" when the table has no such rank.
std::string OfficialTitleText(int titleId);
/// "训练中" in red while the hero trains, else "休息中".
void ShowTrainingState(XPanel& window, int control, const IThing& hero);
std::string OccupationText(int occupation);
/// The caption of a hero's tab: "主角" for the lord's own hero, else the hero's name.
std::string HeroTabName(const IHero& hero);

/// The row of a skill in "scp/introduce.xml", whose other kinds of row may carry a "skill" too.
const TiXmlElement* FindSkillIntro(const CXmlParser& introduce, int skillId);

/// The properties page's labels, by child id.
namespace HeroPropLabel {
enum : int { SkillName = 7, SkillText = 8, First = 9, Last = 21 };
}
/// Fills the thirteen property labels of a properties page.
void ShowHeroProperties(XPanel& page, const IThing& hero);

/// The glow that runs round a worn item of quality 4 (orange) or 3 (purple). It is added to the window over the
/// cell and tagged with the cell's tag plus one of these.
namespace EquipGlow {
enum : int { OrangeTag = 100, PurpleTag = 200 };
}
/// Puts the glows' frames where the windows find them.
void LoadEquipGlowFrames();
/// False, adding nothing, for another quality or without the frames. The grid is a child of the window.
bool AddEquipGlow(engine::Node& window, const XViewBoxs& grid, const XViewbox& cell, int quality);
void RemoveEquipGlows(engine::Node& window, const XViewbox& cell);
