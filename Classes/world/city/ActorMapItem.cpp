/*
 * Draws a lord on the city map as an animated body with labels for name, country and VIP level,
 * and walks it to pixel targets. Commands and properties arrive through the tables of the base
 * class and end in the overrides here. OnCreateItem has to load the two animations first, because
 * ShowState changes nothing without them. Each walk, jump and arrival passes through ShowState,
 * which keeps the recorded state in step with the animation on screen. For the player's own lord
 * it also tells the chat strip, and a walk puts an arrow on the map at its target.
 */
#include "world/city/ActorMapItem.h"

#include "IThing.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "wndevents/Chat.h"
#include "world/city/Figure.h"
#include "world/city/MapTiles.h"

#include <cmath>

namespace {

constexpr float kBodyScale = 1.3f;
constexpr engine::Point kBodyAnchor{0.5, 0.25};
constexpr float kStandFrameSeconds = 0.3f;
constexpr float kRunFrameSeconds = 0.1f;
constexpr float kPixelsPerSecond = 180;
constexpr int kWalkActionTag = 1;

constexpr int kLabelZOrder = 1;
constexpr engine::Point kNamePosition{30, 156};
constexpr float kCountryGap = 5;
constexpr engine::Point kVipPosition{80, 175};
constexpr float kVipRight = 75;
constexpr int kHighestVipLevel = 6;

constexpr int kPathArrowZOrder = 999;
constexpr float kPathArrowFrameSeconds = 0.1f;
constexpr engine::Rect kPathArrowFrames[] = {
    {2, 2, 166, 117}, {2, 121, 166, 117}, {2, 240, 166, 117}, {2, 359, 166, 117}};

// Country ids are counted from Wei, so Wei itself gives index 0 and the first mark. An id below
// Wei, or three or more above it, gives an empty mark instead of reading past the table.
std::string_view CountryMark(int countryId)
{
    constexpr std::string_view kMarks[] = {"[魏]", "[蜀]", "[吴]"};
    const int index = countryId - CountryId::Wei;
    return index >= 0 && index < std::ssize(kMarks) ? kMarks[index] : "";
}

// The figure's own "anchor" attribute wins; kBodyAnchor serves only figures that have none.
engine::Point BodyAnchor(const TiXmlElement& figure)
{
    return PointAttribute(&figure, "anchor").value_or(kBodyAnchor);
}

engine::Ref<engine::Sprite> MakePathArrow()
{
    const auto frames = engine::textures().animation("windows/xunlu.png", kPathArrowFrames, kPathArrowFrameSeconds);
    if (!frames)
        return nullptr;
    auto arrow = engine::make<engine::Sprite>();
    LoopAnimation(*arrow, *frames);
    return arrow;
}

} // namespace

// Name and country start at the same point. PlaceCountryLabel moves the country aside as soon as
// either text is set.
CActorMapItem::CActorMapItem()
    : m_body(engine::make<engine::Sprite>()), m_nameLabel(MakeNameLabel()), m_countryLabel(MakeNameLabel()),
      m_vipLabel(engine::make<engine::BitmapLabel>("", "font/viplevel.fnt"))
{
    m_body->setScale(kBodyScale);
    m_nameLabel->setPosition(kNamePosition);
    m_countryLabel->setPosition(kNamePosition);
    m_vipLabel->setPosition(kVipPosition);
    addChild(m_body);
    addChild(m_nameLabel, kLabelZOrder);
    addChild(m_countryLabel, kLabelZOrder);
    addChild(m_vipLabel, kLabelZOrder);
}

// Fails when the data holds no figure or when either animation is missing, so a figure that was
// created can both stand and run. No state is shown yet: that waits for the first position or
// move.
bool CActorMapItem::OnCreateItem(Bytes data)
{
    const TiXmlElement* figure = FindFigure(data);
    if (!figure)
        return false;
    m_body->setAnchor(BodyAnchor(*figure));
    m_artFacesRight = IntAttribute(figure, "flipcondition", 1) > 0;
    setZOrder(FigureZOrder(figure));
    m_stand = ReadFigureAnimation(figure, "standanimation", kStandFrameSeconds);
    m_run = ReadFigureAnimation(figure, "runanimation", kRunFrameSeconds);
    return m_stand && m_run;
}

// The arrow is a child of the map, not of this figure, so detaching the figure would leave it
// behind. It has to go first.
void CActorMapItem::Release()
{
    RemovePathArrow();
    CCreatureMapItem::Release();
}

// Returns 0 when the value is no pixel position, -1 when the figure is already at the target, and
// 1 when a walk has begun.
int CActorMapItem::cmdMove(int, MapItemValue& value)
{
    const auto* pixel = std::get_if<tagPOINTS>(&value);
    if (!pixel)
        return 0;
    const engine::Point target = ToPoint(*pixel);
    if (target == position()) {
        EndWalk();
        return -1;
    }

    const engine::Point way = target - position();
    // The time follows from the distance, which keeps the pace the same for every walk: a way of
    // 108 by 144 pixels is 180 long and takes one second.
    const float seconds = std::hypot(std::trunc(way.x), std::trunc(way.y)) / kPixelsPerSecond;
    // A new target replaces a walk under way. This also drops the old EndWalk call, which would
    // otherwise make the figure stand in the middle of the new walk. The new walk starts from
    // wherever the figure has got to.
    stopActionByTag(kWalkActionTag);
    runAction(engine::sequence({engine::moveTo(seconds, target), engine::call([this] { EndWalk(); })}), kWalkActionTag);
    ShowState(MapItemState::Running);
    // Flips when the way and the art disagree: art facing right is flipped for a walk to the left,
    // art facing left for a walk to the right. A purely vertical way counts as going right.
    m_body->setFlipX((way.x < 0) == m_artFacesRight);
    if (ShowsOwnLord())
        ShowPathArrow(target);
    return 1;
}

// The property carries GBK while the label holds UTF-8, so the text is converted both ways. A new
// name has a new width, which is why the country label is placed again.
void CActorMapItem::propUserName(Access access, MapItemValue& value)
{
    if (access == Access::Get) {
        value = ToGbk(m_nameLabel->text());
    } else if (const auto* name = std::get_if<std::string>(&value)) {
        m_nameLabel->setText(ToUtf8(*name));
        PlaceCountryLabel();
    }
}

// The country mark shares the colour of the name. The colour can only be set: a Get leaves the
// value as it was.
void CActorMapItem::propNameColor(Access access, MapItemValue& value)
{
    const auto* color = std::get_if<engine::Color>(&value);
    if (access == Access::Set && color) {
        m_nameLabel->setColor(*color);
        m_countryLabel->setColor(*color);
    }
}

void CActorMapItem::propPosition(Access access, MapItemValue& value)
{
    if (access == Access::Get) {
        value = ToPixel(position());
    } else if (const auto* pixel = std::get_if<tagPOINTS>(&value)) {
        setPosition(ToPoint(*pixel));
        // Without this a walk under way would go on and pull the figure from its new place to the
        // old target. It also gives a newly created figure its first animation.
        EndWalk();
    }
}

void CActorMapItem::propCountry(Access access, MapItemValue& value)
{
    if (access == Access::Get) {
        value = m_countryId;
    } else if (const int* countryId = std::get_if<int>(&value)) {
        m_countryId = *countryId;
        m_countryLabel->setText(CountryMark(m_countryId));
        PlaceCountryLabel();
    }
}

void CActorMapItem::propVip(Access access, MapItemValue& value)
{
    if (access == Access::Get) {
        value = m_vipLevel;
    } else if (const int* level = std::get_if<int>(&value)) {
        m_vipLevel = *level;
        if (m_vipLevel < 1 || m_vipLevel > kHighestVipLevel)
            return;
        m_vipLabel->setText(Format("VIP%d", m_vipLevel));
        // The text ends at a fixed x by starting further left the wider it is: a width of 40 puts
        // it at 75 - 40 = 35.
        m_vipLabel->setPositionX(kVipRight - m_vipLabel->contentSize().width);
    }
}

bool CActorMapItem::ShowsOwnLord() const
{
    const IMapThing* lord = GetData();
    // The null test matters: a figure without a thing must not pass for the own lord when there is
    // no own actor either.
    return lord && lord == g_GlobalClient.GetOwnActor();
}

// Shared by arrival, by a jump and by a move to the spot where the figure already is. It may be
// called when no walk is running.
void CActorMapItem::EndWalk()
{
    stopActionByTag(kWalkActionTag);
    ShowState(MapItemState::Standing);
    RemovePathArrow();
}

void CActorMapItem::ShowState(MapItemState::Id state)
{
    const bool stands = state == MapItemState::Standing;
    engine::Animation* animation = stands ? m_stand : m_run;
    // Repeating the current state would restart its animation and send the chat strip the same
    // message again. Without an animation the state stays as it was, so that it never names
    // something that is not shown.
    if (state == GetState() || !animation)
        return;
    LoopAnimation(*m_body, *animation);
    SetState(state);

    if (ShowsOwnLord())
        TellChatStrip(stands);
}

void CActorMapItem::OnDataChanged()
{
    // The lord is placed, and so stands, before the figure knows whose it is: the strip hears of it now.
    if (ShowsOwnLord() && GetState() == MapItemState::Standing)
        TellChatStrip(true);
}

void CActorMapItem::TellChatStrip(bool stands) const
{
    if (IWndMgr* windows = g_GlobalClient.GetWndMgr())
        windows->OnEvent(WndId::ChatSmall, ChatStripEvent::SetVisibleState, WndArg::Numbers(stands));
}

// The arrow is added to the figure's parent, so it stays at the target while the figure walks
// towards it. Without a parent or a loaded picture there is no arrow, and the walk goes on
// regardless.
void CActorMapItem::ShowPathArrow(engine::Point target)
{
    RemovePathArrow();
    const auto arrow = MakePathArrow();
    if (!arrow || !parent())
        return;
    arrow->setPosition({target.x, target.y + arrow->contentSize().height / 6});
    parent()->addChild(arrow, kPathArrowZOrder, kPathArrowTag);
    m_pathArrow = arrow.get();
}

// The reference is weak: if the arrow has already gone with its map, get() gives null and there is
// nothing to remove. Calling this twice does no harm.
void CActorMapItem::RemovePathArrow()
{
    if (engine::Node* arrow = m_pathArrow.get())
        arrow->removeFromParent();
    m_pathArrow = {};
}

void CActorMapItem::PlaceCountryLabel()
{
    // Half of each width separates two centred labels. With a name 81 wide and a country 40 wide,
    // x becomes 30 - (40 + 20) - 5 = -35.
    const float halves =
        std::trunc(m_nameLabel->contentSize().width / 2) + std::trunc(m_countryLabel->contentSize().width / 2);
    m_countryLabel->setPositionX(kNamePosition.x - halves - kCountryGap);
}
