#pragma once

// The tables that dress the battle field: a creature's figure and its animations ("scp/heroaction.xml"), the style
// of its big-skill portrait ("scp/skillhead.xml"), its skills and the missiles of far attackers ("scp/skill.xml"),
// and the statuses that a creature can show ("scp/state.xml").

#include "core/XmlParser.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

#include <string>

class CDisplayCreature;
class TiXmlElement;

/// A skill as one creature plays it.
struct SSkillSlot {
    int id = -1;
    std::string text; ///< the picture of the skill's name
    int soundId = 0;
    bool noInjury = false;
    engine::Point point; ///< where the effect starts, from the attacker
    engine::Point anchor{0.5f, 0.5f};
    int showType = 0;
    int direction = 0; ///< non-zero: an area state aims at the other side
    engine::Ref<engine::Animation> effectStart;
    engine::Ref<engine::Animation> effectEnd;
    engine::Ref<engine::Animation> state;
    int stateValue = 0; ///< non-zero: the state stands at the centre of the attacker's side
};

/// What the hero-action tables give a field creature.
struct SCreatureActions { // NOLINT(bugprone-reserved-identifier): the name is the compiler's own, in the copy of
                          // `skills`
    engine::Ref<engine::SpriteFrame> figure;
    engine::Point shadow;
    engine::Ref<engine::Animation> rest;
    engine::Ref<engine::Animation> attack1;
    engine::Ref<engine::Animation> attack2;
    engine::Ref<engine::Animation> hurt;
    int skillHeadType = 0;
    SSkillSlot skills[2];
    engine::Ref<engine::Animation> normalEffect; ///< the missile of a far attacker
};

/// Where a creature shows a status, and whether it drifts away as it appears.
namespace StatusDisplay {
enum : int { Above = 0, Middle = 1, Rising = 2, Sinking = 3 };
}

/// One status as a creature shows it.
struct SStatusAnimate : engine::Object {
    int id = 0;
    int type = StatusDisplay::Above; ///< A `StatusDisplay`.
    std::string icon;
    engine::Point point;
    engine::Ref<engine::Animation> animation;
};

class CFightActionFactory {
public:
    static constexpr int kDefaultHero = 10053;
    static constexpr int kDefaultSkill = 2011;
    static constexpr int kArrowRow = 2;
    static constexpr int kBoltRow = 1;
    static constexpr float kRestDelay = 0.2f;
    static constexpr float kFrameDelay = 0.15f;

    static CFightActionFactory& Instance();
    ~CFightActionFactory() { UnLoadXml(); }

    bool LoadXml();
    void UnLoadXml();

    /// Gives the creature its figure and animations. False when it cannot be shown.
    bool OnCreateCreatureAction(CDisplayCreature* creature);

private:
    bool BuildSkill(int id, SSkillSlot& slot) const;

    CXmlParser m_heroActions;
    CXmlParser m_skillHeads;
    CXmlParser m_skills;
    bool m_loaded = false;
};

class CStatusAnimateFactory {
public:
    static CStatusAnimateFactory& Instance();

    bool LoadXml();
    /// Null for a status that the table lacks, or describes without its "type" or "ico".
    engine::Ref<SStatusAnimate> CreateStatusAnimate(int id);

private:
    CXmlParser m_states;
};
