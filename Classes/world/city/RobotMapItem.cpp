/*
 * Moves a scripted walker along its path and lets it speak at intervals. Walking and talking are
 * two independent chains of tagged actions, each of which schedules its own next step, so either
 * can be restarted without disturbing the other. Animations, path points and lines are to be
 * supplied before RunPath and Talk, which do nothing without points or lines.
 */
#include "world/city/RobotMapItem.h"

#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "world/city/Figure.h"

#include <algorithm>

namespace {

constexpr float kUsualScale = 1.3f;
constexpr engine::Point kUsualAnchor{0.5, 0.25};
constexpr engine::Point kNamePosition{0, 140};
constexpr int kOverBody = 1;

constexpr float kHeroFrameSeconds = 0.5f;
constexpr float kRestFrameSeconds = 0.3f;
constexpr float kRunFrameSeconds = 0.1f;

enum ActionTag { kWalk = 1, kTalk };

/// How soon a walker whose bubble would be cut tries its line again.
constexpr float kRetrySeconds = 1;

/// Whether the bubble, standing at `at` on the walker, lies wholly on the screen.
bool FitsOnScreen(const engine::Node& walker, const engine::Node& bubble, engine::Point at)
{
    // The bubble's pieces reach to the left of its origin, so its extent is gathered from the
    // children's boxes. The corners are then taken through the walker into screen coordinates,
    // which include the map's scroll and scale.
    float left = 0, right = 0, top = 0;
    for (const auto& piece : bubble.children()) {
        const engine::Rect box = piece->boundingBox();
        left = std::min(left, box.minX());
        right = std::max(right, box.maxX());
        top = std::max(top, box.maxY());
    }
    const engine::Point lowLeft = walker.toWorld(at + engine::Point{left, 0});
    const engine::Point highRight = walker.toWorld(at + engine::Point{right, top});
    const engine::Size screen = engine::director().visibleSize();
    return lowLeft.x >= 0 && highRight.x <= screen.width && highRight.y <= screen.height;
}

} // namespace

CRobotMapItem::CRobotMapItem(float scale, engine::Point anchor, std::string_view name, bool mirrored)
    : m_body(engine::make<engine::Sprite>())
{
    m_body->setScale(scale);
    m_body->setAnchor(anchor);
    m_body->setFlipX(mirrored);
    addChild(m_body);

    // The label hangs on the walker and not on the body, so the body's scale and mirroring do not
    // touch the name.
    const auto label = MakeNameLabel();
    label->setText(ToUtf8(name));
    label->setPosition(kNamePosition);
    addChild(label, kOverBody);
}

engine::Ref<CRobotMapItem> CRobotMapItem::Create(float scale, engine::Point anchor, float, std::string_view name,
                                                 bool mirrored)
{
    return engine::make<CRobotMapItem>(scale, anchor, name, mirrored);
}

engine::Ref<CRobotMapItem> CRobotMapItem::Create()
{
    return engine::make<CRobotMapItem>(kUsualScale, kUsualAnchor, "", false);
}

bool CRobotMapItem::SetAction(int figureId, int look)
{
    // Remembered for WalkToNextNode, which switches between standing and running only for figures
    // of the creature view.
    m_look = look;
    engine::Ref<engine::Animation> rest;
    engine::Ref<engine::Animation> run;
    if (look == RobotLook::HeroAction) {
        rest = ReadHeroRestAnimation(figureId, kHeroFrameSeconds);
        // This table supplies one animation, which serves both states.
        run = rest;
    } else if (look == RobotLook::CreatureView) {
        const TiXmlElement* figure = FindFigure(AsBytes(figureId));
        rest = ReadFigureAnimation(figure, "standanimation", kRestFrameSeconds);
        run = ReadFigureAnimation(figure, "runanimation", kRunFrameSeconds);
    }

    // A figure that only stands, as a task NPC's does, still serves a walker that stays where it is.
    if (rest)
        SetRestAction(rest);
    if (run)
        SetRunAction(run);
    // False may still mean that one of the two animations was found and is now in use.
    return rest && run;
}

void CRobotMapItem::SetBodyState(int state)
{
    // Setting the same state again must not restart the loop, or a walker would jump to its first
    // frame at each node. A state whose animation is missing is still recorded, and the body keeps
    // showing what it did.
    if (state == GetState())
        return;
    SetState(state);
    if (state == MapItemState::Standing && m_rest)
        LoopAnimation(*m_body, *m_rest);
    else if (state == MapItemState::Running && m_run)
        LoopAnimation(*m_body, *m_run);
}

void CRobotMapItem::RunPath()
{
    SetBodyState(MapItemState::Standing);
    if (m_path.empty())
        return;
    // Without this an earlier walk would go on beside the new one, both moving the walker and the
    // cursor.
    stopActionByTag(kWalk);
    // The direction needs no reset: if it was left at -1, AdvanceCursor turns it round at point 0.
    m_cursor = 0;
    WalkToNextNode();
}

void CRobotMapItem::Talk(float pause, float bubbleSeconds, float bubbleHeight)
{
    if (m_lines.empty())
        return;
    CGlobalClient::SeedRandomFromClock();
    m_pause = pause;
    m_bubbleSeconds = bubbleSeconds;
    m_bubbleHeight = bubbleHeight;
    stopActionByTag(kTalk);
    SayLineAfter(m_pause);
}

void CRobotMapItem::WalkToNextNode()
{
    const auto [target, seconds] = m_path[m_cursor];
    // A node at the very spot where the walker stands is a rest lasting its `seconds`.
    if (m_look == RobotLook::CreatureView)
        SetBodyState(target == position() ? MapItemState::Standing : MapItemState::Running);
    // The body is mirrored when it heads right. A purely vertical way or a rest keeps the way it
    // faced.
    if (target.x != position().x)
        m_body->setFlipX(target.x > position().x);

    // The point is captured by value, because the cursor has moved on by the time the walker
    // arrives.
    const auto arrive = [this, point = target] {
        // Exactly, since the next node is a rest only if it is the very same point.
        setPosition(point);
        WalkToNextNode();
    };
    runAction(engine::sequence({engine::moveTo(seconds, target), engine::call(arrive)}), kWalk);
    // The cursor advances as soon as the way begins, so it already names the next node when
    // `arrive` calls back.
    AdvanceCursor();
}

void CRobotMapItem::AdvanceCursor()
{
    const int count = static_cast<int>(m_path.size());
    // With a single point, turning round would lead to index -1; the walker instead repeats that
    // point.
    if (count < 2)
        return;
    // Turns at both ends without repeating them: three points are visited as 0, 1, 2, 1, 0, 1.
    if (const int next = m_cursor + m_direction; next < 0 || next >= count)
        m_direction = -m_direction;
    m_cursor += m_direction;
}

void CRobotMapItem::SayLineAfter(float seconds)
{
    runAction(engine::sequence({engine::delay(seconds), engine::call([this] { SayLine(); })}), kTalk);
}

void CRobotMapItem::SayLine()
{
    // Talk starts this chain only when there are lines, so the range is not empty.
    const int line = CGlobalClient::GenerateRandomNum(0, static_cast<int>(m_lines.size()) - 1);
    const auto bubble = MakeTalkBubble(m_lines[line]);
    // A line that the screen's edge would cut is kept until the walker is in view.
    if (bubble && !FitsOnScreen(*this, *bubble, {0, m_bubbleHeight}))
        return SayLineAfter(kRetrySeconds);
    if (bubble) {
        bubble->setPosition({0, m_bubbleHeight});
        addChild(bubble, kOverBody);
        bubble->runAction(engine::sequence({engine::delay(m_bubbleSeconds), engine::removeSelf()}));
    }
    // The wait includes the bubble's own time: a pause of 20 and a bubble of 5 seconds make 25,
    // which leaves 20 seconds of silence. It is scheduled even when no bubble could be made.
    SayLineAfter(m_pause + m_bubbleSeconds);
}
