/*
 * Turns rows of the XML tables into creature animations, skill slots and status animations. For a
 * creature, the tables are loaded on demand, everything is gathered in a local SCreatureActions,
 * and the creature receives it only at the end, so a failure leaves it unchanged. Its hero id,
 * skill ids and attack kind are read on the way and must be set before. Statuses come from a
 * factory of their own with a separate table.
 */
#include "world/battle/FightActionFactory.h"

#include "core/Log.h"
#include "engine/Caches.h"
#include "protocol/Battle.h"
#include "world/battle/DisplayCreature.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kHeroActions = "scp/heroaction.xml";
constexpr const char* kSkillHeads = "scp/skillhead.xml";
constexpr const char* kSkills = "scp/skill.xml";
constexpr const char* kStates = "scp/state.xml";
constexpr size_t kTextBytes = 63;

using Frames = std::vector<engine::Ref<engine::SpriteFrame>>;

engine::Point PointOf(const TiXmlElement* element, const char* name, engine::Point fallback = {})
{
    return PointAttribute(element, name).value_or(fallback);
}

engine::Texture* PictureOf(const TiXmlElement* element)
{
    const std::string_view path = TextAttribute(element, "src");
    return path.empty() ? nullptr : engine::textures().load(path);
}

/// The frames of every child element from `first` up to `last`, counting every child element. A child that is no
/// "frame" is passed over; a frame without a rectangle is null.
Frames FramesOf(const TiXmlElement* element, engine::Texture* picture, size_t first = 0, size_t last = SIZE_MAX)
{
    Frames frames;
    size_t index = 0;
    for (const TiXmlElement* child : ChildElements(element)) {
        // Counted before the name is checked, so a split position includes other elements. With
        // children frame, sound, frame and a split at 2, each half gets one frame.
        const size_t at = index++;
        if (at < first || at >= last || child->ValueStr() != "frame")
            continue;
        const auto rect = RectAttribute(child, "rect");
        frames.push_back(rect ? engine::make<engine::SpriteFrame>(picture, *rect) : nullptr);
    }
    return frames;
}

// Must be asked before Made, which strips the null entries this looks for. Skill rows are refused
// for a frame without a rectangle; hero rows just lose that frame.
bool Whole(const Frames& frames)
{
    return std::ranges::find(frames, nullptr) == frames.end();
}

engine::Ref<engine::Animation> Made(Frames frames, float delay)
{
    std::erase(frames, nullptr);
    return engine::make<engine::Animation>(std::move(frames), delay);
}

} // namespace

CFightActionFactory& CFightActionFactory::Instance()
{
    static CFightActionFactory factory;
    return factory;
}

bool CFightActionFactory::LoadXml()
{
    if (m_loaded)
        return true;
    // Each file is read even when one before it fails; the skill heads, for one, are not needed.
    const bool heroes = m_heroActions.LoadXmlFile(kHeroActions) && m_heroActions.GetRootNode();
    const bool heads = m_skillHeads.LoadXmlFile(kSkillHeads);
    const bool skills = m_skills.LoadXmlFile(kSkills) && m_skills.GetRootNode();
    // Set after a failed load too, so creating more creatures does not read the files again.
    // UnLoadXml clears it and allows a new attempt.
    m_loaded = true;
    return heroes && heads && skills;
}

void CFightActionFactory::UnLoadXml()
{
    if (!m_loaded)
        return;
    m_heroActions.UnLoad();
    m_skillHeads.UnLoad();
    m_skills.UnLoad();
    m_loaded = false;
}

bool CFightActionFactory::OnCreateCreatureAction(CDisplayCreature* creature)
{
    if (!creature)
        return false;
    LoadXml();
    const int heroId = creature->GetHeroID() < 1 ? kDefaultHero : creature->GetHeroID();
    const TiXmlElement* row = m_heroActions.GetNodeByProp("id", heroId);
    if (!row) {
        Log("CFightActionFactory::OnCreateCreatureAction no hero %d", heroId);
        return false;
    }

    SCreatureActions actions;
    actions.shadow = PointOf(row, "shadowpoint");
    const TiXmlElement* first = row->FirstChildElement();
    const TiXmlElement* rest = row->FirstChildElement("rest");
    engine::Texture* picture = PictureOf(first);
    const auto figureRect = RectAttribute(rest ? rest->FirstChildElement() : nullptr, "rect");
    // The picture comes from the row's first child, the rectangle from the first element inside
    // the first "rest".
    if (!picture || !figureRect)
        return false;
    actions.figure = engine::make<engine::SpriteFrame>(picture, *figureRect);

    for (const TiXmlElement* child : ChildElements(row)) {
        const std::string_view name = child->ValueStr();
        // The figure rests in the frames that gave its size; a later "rest" is the larger figure that windows show.
        if (name == "rest" && child != rest)
            continue;
        engine::Texture* source = PictureOf(child);
        if (name == "rest" || name == "hurt") {
            Frames frames = FramesOf(child, source);
            if (!source || frames.empty())
                return false;
            (name == "rest" ? actions.rest : actions.hurt) =
                Made(std::move(frames), name == "rest" ? kRestDelay : kFrameDelay);
        } else if (name == "attack") {
            if (!source)
                return false;
            // Frames before the split make the swing, the others the blow.
            const int split = IntAttribute(child, "disconnect", -1);
            // With "disconnect" 3 and eight frames, 0 to 2 go to attack1 and 3 to 7 to attack2.
            // Without it the cut is 0: attack1 is empty and attack2 gets everything.
            const size_t cut = split < 0 ? 0 : static_cast<size_t>(split);
            actions.attack1 = Made(FramesOf(child, source, 0, cut), kFrameDelay);
            actions.attack2 = Made(FramesOf(child, source, cut), kFrameDelay);
        }
    }
    // attack1 needs no check, as it is made together with attack2.
    if (!actions.rest || !actions.hurt || !actions.attack2)
        return false;

    if (const TiXmlElement* head = m_skillHeads.GetNodeByProp("id", heroId))
        actions.skillHeadType = IntAttribute(head, "type");

    const int skillIds[2] = {creature->GetSkillID(0), creature->GetSkillID(1)};
    bool anySkill = false;
    int current = -1;
    // A negative id leaves its slot empty. Id 0 counts as a skill but is not made current, and the
    // later slot wins: ids 12 and 15 select 15, ids 0 and 12 select 12, and 0 alone selects none.
    for (int i = 0; i < 2; ++i) {
        if (skillIds[i] < 0 || !BuildSkill(skillIds[i], actions.skills[i]))
            continue;
        anySkill = true;
        if (skillIds[i] != 0)
            current = skillIds[i];
    }
    // The default skill is used only if neither slot could be built, and without it the creature
    // fails.
    if (!anySkill) {
        if (!BuildSkill(kDefaultSkill, actions.skills[0])) {
            Log("CFightActionFactory::OnCreateCreatureAction no skill %d", kDefaultSkill);
            return false;
        }
        current = kDefaultSkill;
    }

    const int kind = creature->GetAttackKind();
    // Other attack kinds have no missile. A missile whose picture is missing is logged, and the
    // creature is still made.
    const int missile = kind == AttackKind::Arrow ? kArrowRow : kind == AttackKind::Bolt ? kBoltRow : 0;
    if (missile) {
        const TiXmlElement* skill = m_skills.GetNodeByProp("id", missile);
        engine::Texture* source = PictureOf(skill);
        if (source)
            actions.normalEffect = Made(FramesOf(skill, source), kFrameDelay);
        else
            Log("CFightActionFactory::OnCreateCreatureAction no missile %d", missile);
    }

    // This has to come first, because SetCurPlaySkill searches the slots stored here.
    creature->SetActions(std::move(actions));
    if (current >= 0)
        creature->SetCurPlaySkill(current);
    return true;
}

// Writes to the slot only on success, so a refused row leaves it as it was and the caller can go
// on to the next.
bool CFightActionFactory::BuildSkill(int id, SSkillSlot& slot) const
{
    const TiXmlElement* row = m_skills.GetNodeByProp("id", id);
    if (!row || row->ValueStr() != "Skill")
        return false;
    engine::Texture* source = PictureOf(row);
    if (!source)
        return false;

    SSkillSlot made;
    made.id = id;
    made.noInjury = IntAttribute(row, "noinjury") != 0;
    made.point = PointOf(row, "point");
    made.showType = IntAttribute(row, "showtype");
    made.text = std::string(TextAttribute(row, "text").substr(0, kTextBytes));
    made.direction = IntAttribute(row, "direction");
    made.anchor = PointOf(row, "anchor", made.anchor);
    made.soundId = IntAttribute(row, "soundid");

    const int truncation = IntAttribute(row, "truncation", -1);
    // Works like the split of an attack: without "truncation" all the frames go to effectEnd.
    const size_t cut = truncation < 0 ? 0 : static_cast<size_t>(truncation);
    Frames start = FramesOf(row, source, 0, cut);
    Frames end = FramesOf(row, source, cut);
    if (!Whole(start) || !Whole(end))
        return false;
    made.effectStart = Made(std::move(start), kFrameDelay);
    made.effectEnd = Made(std::move(end), kFrameDelay);

    int stateRow = 0;
    int stateValue = 0;
    // Both numbers must parse. "12,5" takes the state animation from row 12 of the same table and
    // the value 5; the value is kept even if that row has no picture.
    if (const char* state = row->Attribute("state");
        state && std::sscanf(state, "%d,%d", &stateRow, &stateValue) == 2) {
        const TiXmlElement* other = m_skills.GetNodeByProp("id", stateRow);
        if (engine::Texture* picture = PictureOf(other)) {
            Frames frames = FramesOf(other, picture);
            if (Whole(frames))
                made.state = Made(std::move(frames), kFrameDelay);
        }
        made.stateValue = stateValue;
    }
    slot = std::move(made);
    return true;
}

CStatusAnimateFactory& CStatusAnimateFactory::Instance()
{
    static CStatusAnimateFactory factory;
    return factory;
}

bool CStatusAnimateFactory::LoadXml()
{
    return m_states.LoadXmlFile(kStates) && m_states.GetRootNode();
}

engine::Ref<SStatusAnimate> CStatusAnimateFactory::CreateStatusAnimate(int id)
{
    // While there is no root node, each call tries to load the table again.
    if (!m_states.GetRootNode())
        LoadXml();
    const TiXmlElement* row = m_states.GetNodeByProp("id", id);
    if (!row || !row->Attribute("type") || !row->Attribute("ico"))
        return nullptr;
    auto status = engine::make<SStatusAnimate>();
    status->id = id;
    status->type = IntAttribute(row, "type");
    status->icon = std::string(TextAttribute(row, "ico"));
    status->point = PointOf(row, "point");

    Frames frames;
    if (engine::Texture* picture = PictureOf(row)) {
        for (const TiXmlElement* frame = row->FirstChildElement("frame"); frame;
             frame = frame->NextSiblingElement("frame")) {
            const auto rect = RectAttribute(frame, "rect");
            // The first frame without a rectangle ends the list; the frames before it are kept.
            if (!rect)
                break;
            frames.push_back(engine::make<engine::SpriteFrame>(picture, *rect));
        }
    }
    // Without a picture the animation is empty but not null, which is why ShowStatus checks for
    // frames before it takes the first.
    status->animation = engine::make<engine::Animation>(std::move(frames), CFightActionFactory::kFrameDelay);
    return status;
}
