// The magic weapon window's carousel: the four slots of the hero's weapons that turn round, front first, and the
// dots under them.

#include "windows/hero/MagicWeaponShared.h"
#include "windows/hero/MagicWeaponWnd.h"

#include "IContainer.h"
#include "IThingClass.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "ui/widgets/XContainer.h"
#include "world/Lord.h"

#include <algorithm>

using magicweapon::IsMagicWeapon;
using magicweapon::kSoulFadeSeconds;

namespace {

/// Where the four places of the carousel are, front first, and how large a slot shows there.
struct SPlace {
    engine::Point position;
    float scale;
};
// Indexed by place, not by slot: m_order says which slot stands at each place. Place 0 is the
// front at full size, and place 2, the smallest, is the back.
constexpr SPlace kPlaces[CMagicWeaponWnd::kKinds] = {
    {{451, 182}, 1.0f},
    {{723, 200}, 0.8f},
    {{490, 250}, 0.6f},
    {{180, 200}, 0.8f},
};
// Must stay above the other places, which get kKinds - place: 3, 2 and 1 for four slots.
constexpr int kFrontZ = 10;
constexpr float kTurnEndFadeSeconds = 0.2f;

constexpr float kDotStep = 23;
constexpr float kDotOffset = 45;
constexpr float kDotsWidth = 49;
constexpr float kDotsAbove = 5;

} // namespace

// The carousel

XWindow* CMagicWeaponWnd::Slot(int tag) const
{
    // Tags run from 1 to kKinds, the same numbers that m_order and m_slot hold.
    return TryFind({kCarousel, tag});
}

std::array<int, CMagicWeaponWnd::kKinds> CMagicWeaponWnd::SlotOrder() const
{
    return m_order;
}

// The dots are children of the window, not of the carousel, so the carousel's own position is
// added in. They are made once here, and ShowDots only changes their pictures.
void CMagicWeaponWnd::PlaceDots()
{
    const XWindow* carousel = Find(kCarousel);
    if (!carousel)
        return;
    const engine::Point origin = carousel->position();
    const float width = carousel->contentSize().width;
    for (int i = 0; i < kKinds; ++i) {
        auto dot = engine::Sprite::fromPicture(i == 0 ? "common/point_white.png" : "common/point_black.png");
        if (!dot)
            continue;
        // For a carousel 900 wide at x 0, the first dot is at (900 - 49) / 2 - 45 = 380.5 and the
        // second 23 further, at 403.5.
        dot->setPosition({(width - kDotsWidth) / 2 + origin.x - kDotOffset + kDotStep * static_cast<float>(i),
                          origin.y + kDotsAbove});
        addChild(dot, 0, kDot + i);
    }
}

void CMagicWeaponWnd::ShowDots()
{
    for (int i = 0; i < kKinds; ++i) {
        auto* dot = dynamic_cast<engine::Sprite*>(childByTag(kDot + i));
        if (!dot)
            continue;
        // Dot i stands for slot i + 1 whatever its place, so the dots keep still while the white
        // one moves.
        const bool current = i == m_slot - 1;
        dot->setPicture(current ? "common/point_white.png" : "common/point_black.png");
    }
}

// Puts the slots at their places at once, without a turn, following m_order.
void CMagicWeaponWnd::InitContainerPos()
{
    XWindow* carousel = Find(kCarousel);
    for (int place = 0; place < kKinds; ++place) {
        XWindow* slot = Slot(m_order[static_cast<size_t>(place)]);
        if (!slot)
            continue;
        // A move still running would otherwise carry the slot away from the position set next.
        slot->stopAllActions();
        slot->setPosition(kPlaces[place].position);
        slot->setScale(kPlaces[place].scale);
        if (carousel)
            carousel->reorderChild(slot, place == 0 ? kFrontZ : kKinds - place);
    }
    FadeBackSouls(kSoulFadeSeconds);
}

void CMagicWeaponWnd::FadeBackSouls(float seconds)
{
    for (int place = 0; place < kKinds; ++place) {
        const XWindow* slot = Slot(m_order[static_cast<size_t>(place)]);
        const auto* soul = slot ? dynamic_cast<const XWindow*>(slot->childByTag(kSoul)) : nullptr;
        engine::Sprite* picture = soul ? soul->GetBackGroundBitmap() : nullptr;
        if (!picture)
            continue;
        // Ends an earlier fade first; on the slot that has just come to the front it would go on
        // dimming the picture.
        picture->stopAllActions();
        if (place == 0)
            picture->setOpacity(255);
        else
            picture->runAction(engine::fadeOut(seconds));
    }
}

void CMagicWeaponWnd::PageSoulAreaLeft()
{
    TurnCarousel(1);
}

void CMagicWeaponWnd::PageSoulAreaRight()
{
    TurnCarousel(-1);
}

// Turns by one place: 1 brings the next slot to the front, -1 the previous one. m_order and m_slot
// change at once, while the lists follow in SoulContainerMoveEnd.
void CMagicWeaponWnd::TurnCarousel(int step)
{
    // A second turn is ignored until the first has ended.
    if (m_turning)
        return;
    XWindow* carousel = Find(kCarousel);
    if (!carousel)
        return;
    m_turning = true;
    // A step of 1 makes 1, 2, 3, 4 into 2, 3, 4, 1; a step of -1 makes it 4, 1, 2, 3.
    if (step > 0)
        std::ranges::rotate(m_order, m_order.begin() + 1);
    else
        std::ranges::rotate(m_order, m_order.end() - 1);
    // Adding kKinds keeps the remainder from going negative. From slot 1 back: (0 - 1 + 4) % 4 + 1
    // = 4; from slot 4 on: (3 + 1 + 4) % 4 + 1 = 1.
    m_slot = (m_slot - 1 + step + kKinds) % kKinds + 1;
    for (int place = 0; place < kKinds; ++place) {
        XWindow* slot = Slot(m_order[static_cast<size_t>(place)]);
        if (!slot)
            continue;
        slot->stopAllActions();
        slot->runAction(engine::spawn({engine::moveTo(kTurnSeconds, kPlaces[place].position),
                                       engine::scaleTo(kTurnSeconds, kPlaces[place].scale)}));
        carousel->reorderChild(slot, place == 0 ? kFrontZ : kKinds - place);
    }
    m_page = 1;
    ResetSoulInfo();
    // The end of the turn waits as an action on the carousel for as long as the slots move.
    // Stopping the carousel's actions cancels it, and m_turning must then be cleared by hand.
    carousel->runAction(
        engine::sequence({engine::delay(kTurnSeconds), engine::call([this] { SoulContainerMoveEnd(); })}));
}

void CMagicWeaponWnd::SoulContainerMoveEnd()
{
    m_turning = false;
    // What was chosen belongs to the kind that left the front.
    m_selected = kNoUid;
    // DealWithEquip has to come before SetPageButtons, which needs the new page count.
    ShowDots();
    DealWithEquip();
    SetPageButtons();
    FadeBackSouls(kTurnEndFadeSeconds);
    ShowDefaultSoul();
}

// Brings the kind of the given weapon to the front without a turn. Gives false, with nothing
// changed, if the goods can't be found, are no magic weapon or have a kind out of range.
bool CMagicWeaponWnd::RefreshSoulPos(Uid uid)
{
    const IGoods* goods = FindGoods(uid);
    const IThingClass* type = goods ? goods->GetThingClass() : nullptr;
    const int kind = goods ? goods->GetPropNum(GoodsProp::Type) : -1;
    if (!type || !type->IsMagicWeapon() || kind < 0 || kind >= kKinds)
        return false;
    // Cancels the waiting end of a turn, which would otherwise run later on top of the state set
    // here. That is why m_turning is cleared next.
    if (XWindow* carousel = Find(kCarousel))
        carousel->stopAllActions();
    m_turning = false;
    m_slot = kind + 1;
    // Kind 2 gives the order 3, 4, 1, 2, with m_slot at 3, so the first entry always equals
    // m_slot.
    for (int place = 0; place < kKinds; ++place)
        m_order[static_cast<size_t>(place)] = (kind + place) % kKinds + 1;
    m_page = 1;
    InitContainerPos();
    DealWithEquip();
    SetPageButtons();
    ShowDots();
    return true;
}
