/*
 * Shows a task NPC as a looping standing figure, some with an icon over the head, and answers the
 * commands and properties sent to it as a map item. OnCreateItem must succeed before the rest is
 * of use, since it supplies the body size that the content size is worked out from. The icon and
 * the speech bubble are kept as tagged children and looked up when needed, so either may be
 * absent.
 */
#include "world/city/TaskNpcMapItem.h"

#include "core/XmlParser.h"
#include "engine/Actions.h"
#include "world/city/Figure.h"
#include "world/city/MapTiles.h"

namespace {

constexpr float kStandFrameSeconds = 0.5f;
constexpr engine::Color kPressedTint{240, 240, 240};
constexpr uint8_t kPressedOpacity = 200;

constexpr int kBubbleZOrder = 1;
constexpr float kBubbleSeconds = 5;
constexpr engine::Point kBubbleOverIcon{0, 5};
constexpr engine::Point kBubbleWithoutIcon{0, 150};

// The icon of one figure and its place on the item. Figures without a row go without an icon.
struct SHeadIcon {
    int figureId;
    const char* picture;
    engine::Point position;
};

constexpr SHeadIcon kHeadIcons[] = {
    {50001, "common/black_icon.png", {53, 130}},   {50002, "common/winehouse_icon.png", {38, 175}},
    {50003, "common/arena_icon.png", {62, 210}},   {50004, "common/granttask_icon.png", {97, 190}},
    {50006, "common/zaotang_icon.png", {50, 180}}, {50007, "common/hunt_icon.png", {50, 190}},
    {50008, "common/yamen_icon.png", {80, 220}},
};

} // namespace

CTaskNpcMapItem::CTaskNpcMapItem() : m_body(engine::make<engine::Sprite>())
{
    setAnchor({0.5, 0});
    m_body->setAnchor({0, 0});
    addChild(m_body);
}

bool CTaskNpcMapItem::OnCreateItem(Bytes data)
{
    const TiXmlElement* figure = FindFigure(data);
    const auto stand = ReadFigureAnimation(figure, "standanimation", kStandFrameSeconds);
    // Failing before anything is added lets the factory discard the item.
    if (!stand)
        return false;
    setZOrder(FigureZOrder(figure));
    // The first frame needs no check, because ReadFigureAnimation returns no animation that is
    // empty or has a null frame.
    m_bodySize = stand->frames.front()->rect.size;
    AddHeadIcon(IntAttribute(figure, "id"));
    LoopAnimation(*m_body, *stand);
    SetState(MapItemState::Standing);
    // Has to follow AddHeadIcon, whose icon counts towards the height.
    FitContentSize();
    return true;
}

int CTaskNpcMapItem::cmdRefreshContentSize(int, MapItemValue&)
{
    FitContentSize();
    return 1;
}

int CTaskNpcMapItem::cmdSetPropVisable(int what, MapItemValue& value)
{
    engine::Node* icon = childByTag(kHeadIconTag);
    const int* shown = std::get_if<int>(&value);
    // Another property, a value that is not an int or an NPC without an icon changes nothing, yet
    // the command still reports 1.
    if (what == kMapItemHead && icon && shown) {
        icon->setVisible(*shown != 0);
        FitContentSize();
    }
    return 1;
}

int CTaskNpcMapItem::cmdClicked(int pressed, MapItemValue&)
{
    // 1 is a press; any other value restores the plain look.
    m_body->setColor(pressed == 1 ? kPressedTint : engine::colors::kWhite);
    m_body->setOpacity(pressed == 1 ? kPressedOpacity : 255);
    return 1;
}

void CTaskNpcMapItem::propPosition(Access access, MapItemValue& value)
{
    // Reading truncates to whole pixels, so 100.7 is reported as 100. A value of another type is
    // ignored when writing.
    if (access == Access::Get)
        value = ToPixel(position());
    else if (const auto* pixel = std::get_if<tagPOINTS>(&value))
        setPosition(ToPoint(*pixel));
}

void CTaskNpcMapItem::propContentSize(Access access, MapItemValue& value)
{
    if (access == Access::Get)
        value = contentSize();
    else if (const auto* size = std::get_if<engine::Size>(&value))
        setContentSize(*size);
}

void CTaskNpcMapItem::propTalk(Access access, MapItemValue& value)
{
    // The old bubble goes first, so two lines never overlap, and setting a value that is not text
    // just clears it.
    if (engine::Node* shown = childByTag(kBubbleTag))
        shown->removeFromParent();
    const auto* text = std::get_if<std::string>(&value);
    const auto bubble = access == Access::Set && text ? MakeTalkBubble(*text) : nullptr;
    if (!bubble)
        return;

    const engine::Node* icon = childByTag(kHeadIconTag);
    // Placed just above the icon's position: for figure 50001 that is (53, 130) plus (0, 5), so
    // (53, 135). The icon counts here even while it is hidden.
    bubble->setPosition(icon ? icon->position() + kBubbleOverIcon : kBubbleWithoutIcon);
    addChild(bubble, kBubbleZOrder, kBubbleTag);
    // The bubble removes itself; if a new line has replaced it earlier, its timer belongs to the
    // removed node and does not touch the new one.
    bubble->runAction(engine::sequence({engine::delay(kBubbleSeconds), engine::removeSelf()}));
}

void CTaskNpcMapItem::AddHeadIcon(int figureId)
{
    const auto* row = std::ranges::find(kHeadIcons, figureId, &SHeadIcon::figureId);
    // Neither an unlisted figure nor an icon picture that fails to load keeps the NPC from being
    // created.
    const auto icon = row == std::end(kHeadIcons) ? nullptr : engine::Sprite::fromPicture(row->picture);
    if (!icon)
        return;
    icon->setPosition(row->position);
    addChild(icon, 0, kHeadIconTag);
}

void CTaskNpcMapItem::FitContentSize()
{
    const engine::Node* icon = childByTag(kHeadIconTag);
    // Only a visible icon adds height: a body of 80 by 120 with an icon 30 high gives 80 by 150,
    // and 80 by 120 once the icon is hidden. The width is the body's alone.
    const float iconHeight = icon && icon->isVisible() ? icon->contentSize().height : 0;
    setContentSize({m_bodySize.width, m_bodySize.height + iconHeight});
}
