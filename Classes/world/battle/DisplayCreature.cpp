/*
 * Builds and drives the picture of one creature in battle. SetActions brings the animations and
 * creates the figure with its child sprites; after that SetCamp turns it and lays out the bars,
 * and SetStance works out its home from the side. Name, bars and status hang on the figure and
 * move with it, while damage numbers and hit markers go to the host and stay where they were
 * placed. Animations that loop run under tags, so one can be replaced without stopping the others.
 */
#include "world/battle/DisplayCreature.h"

#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/DrawActions.h"
#include "protocol/Wire.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kBarBack = "fight/skill/black.png";
constexpr const char* kHpBar = "fight/skill/blood.png";
constexpr const char* kAngerBar = "fight/skill/anger.png";
constexpr const char* kMiss = "fight/miss.png";
constexpr const char* kDodge = "fight/shanbi.png";
constexpr const char* kCritical = "fight/baoji.png";
constexpr const char* kRiseMarker = "fight/state/qlv.png";
constexpr const char* kSinkMarker = "fight/state/qhong.png";
constexpr const char* kGreenFont = "font/fightnum2.fnt";
constexpr const char* kCriticalFont = "font/fightnum.fnt";
constexpr int kNameSize = 20;
constexpr float kFigureScale = 1.3f;
constexpr size_t kNameBytes = 31;
// This orders children of the figure. The two values below order children of the host, where a
// marker covers a number.
constexpr int kStatusZOrder = 15;
constexpr int kNumberZOrder = 20;
constexpr int kMarkerZOrder = 21;
constexpr float kStackStep = 15;
constexpr float kRise = 100;
constexpr float kStatusDrift = 50;

} // namespace

engine::Ref<engine::Sprite> FieldPicture(std::string_view path)
{
    auto sprite = engine::Sprite::fromFile(path);
    return sprite ? sprite : engine::make<engine::Sprite>();
}

void RiseAndFade(engine::Node& shown, float hiddenFirst)
{
    std::vector<engine::Action> rise;
    if (hiddenFirst > 0) {
        shown.setVisible(false);
        rise = {engine::delay(hiddenFirst), engine::show()};
    }
    // The rise and the fade run together, but removeSelf comes after 1 s, when the 2 s fade is
    // only half done.
    rise.push_back(
        engine::spawn({engine::sequence({engine::moveBy(1, {0, kRise}), engine::removeSelf()}), engine::fadeOut(2)}));
    shown.runAction(engine::sequence(std::move(rise)));
}

// The moves are absolute, so a shake that replaces another still ends at the origin; stopping the
// old one keeps two from setting the position at once. Ten moves of 0.05 s and the return of 0.1 s
// take 0.6 s.
void ShakeNode(engine::Node& node)
{
    node.stopActionByTag(CDisplayCreature::kShakeTag);
    std::vector<engine::Action> steps;
    for (int i = 0; i < 5; ++i) {
        steps.push_back(engine::moveTo(0.05f, {0, 5}));
        steps.push_back(engine::moveTo(0.05f, {0, -5}));
    }
    steps.push_back(engine::moveTo(0.1f, {0, 0}));
    node.runAction(engine::sequence(std::move(steps)), CDisplayCreature::kShakeTag);
}

engine::Ref<CDisplayCreature> CDisplayCreature::Create(engine::Node* host, int heroId)
{
    return host ? engine::make<CDisplayCreature>(host, heroId) : nullptr;
}

CDisplayCreature::CDisplayCreature(engine::Node* host, int heroId) : m_host(host), m_heroId(heroId) {}

CDisplayCreature::~CDisplayCreature() = default;

void CDisplayCreature::SetName(std::string_view name)
{
    // The text ends at the first NUL. Without one, find gives npos and substr keeps the whole
    // field.
    m_name = CutGbk(name.substr(0, name.find('\0')), kNameBytes);
    if (m_nameLabel)
        m_nameLabel->SetWindowText(m_name);
}

void CDisplayCreature::SetHalf(std::string_view picture)
{
    m_half = std::string(picture.substr(0, 63));
}

void CDisplayCreature::SetActions(SCreatureActions actions)
{
    m_actions = std::move(actions);
    m_figure = engine::make<engine::Sprite>(m_actions.figure.get());
    // Needed before CreateCreaturePic, which places the status sprite by this size.
    m_size = m_figure->contentSize();
    CreateCreaturePic();
}

void CDisplayCreature::CreateCreaturePic()
{
    if (!m_figure)
        return;
    m_figure->setAnchor({0.5f, 0});
    m_nameLabel = XLabel::CreateText(m_name, kNameSize, engine::colors::kYellow);
    // The outline keeps the name readable over any ground.
    m_nameLabel->SetOutline(1, engine::colors::kBlack);
    m_nameLabel->SetWndTraits(WndTraits::Enabled, true);
    // Children inherit the figure's scale. On a figure scaled by 1.3, a label at 1 / 1.3, about
    // 0.77, comes out at its own size.
    m_nameLabel->setScale(1 / kFigureScale);
    m_angerBack = FieldPicture(kBarBack);
    m_angerBar = FieldPicture(kAngerBar);
    m_hpBack = FieldPicture(kBarBack);
    m_hpBar = FieldPicture(kHpBar);
    // Anchored at the left end, a bar shrinks toward the left when RefreshShow scales its width.
    for (engine::Sprite* bar : {m_angerBack.get(), m_angerBar.get(), m_hpBack.get(), m_hpBar.get()})
        bar->setAnchor({0, 0.5f});
    for (engine::Node* child : {static_cast<engine::Node*>(m_nameLabel.get()), static_cast<engine::Node*>(m_angerBack),
                                static_cast<engine::Node*>(m_angerBar), static_cast<engine::Node*>(m_hpBack),
                                static_cast<engine::Node*>(m_hpBar)})
        m_figure->addChild(child);

    m_fullAnger = engine::make<engine::Sprite>();
    m_fullAnger->setAnchor({0.5f, 0});
    m_fullAnger->setVisible(false);
    m_figure->addChild(m_fullAnger, 1);
    m_statusSprite = engine::make<engine::Sprite>();
    m_statusSprite->setVisible(false);
    m_statusSprite->setPosition({m_size.width / 2, m_size.height + 10});
    m_figure->addChild(m_statusSprite, kStatusZOrder);
}

// Without a figure only the camp is kept, so the layout needs a call after SetActions. The shadow
// offset changes sign along with the flip. For a 100 by 120 figure with shadow (10, -5) and a 60
// by 8 bar, the left side puts the HP bar at (50 - 30 - 10, 115) = (10, 115), the anger bar at
// (10, 104) and the name at (40, 135); on the right the HP bar starts at x 30.
void CDisplayCreature::SetCamp(int camp)
{
    m_camp = camp;
    if (!m_figure)
        return;
    m_figure->setFlipX(IsLeft());
    const float barWidth = m_hpBack->contentSize().width;
    const float barHeight = m_hpBack->contentSize().height;
    const float shadow = IsLeft() ? -m_actions.shadow.x : m_actions.shadow.x;
    const engine::Point hp{m_size.width / 2 - barWidth / 2 + shadow, m_size.height + m_actions.shadow.y};
    m_hpBack->setPosition(hp);
    m_hpBar->setPosition(hp);
    const engine::Point anger{hp.x, hp.y - barHeight - 3};
    m_angerBack->setPosition(anger);
    m_angerBar->setPosition(anger);
    m_nameLabel->setPosition({hp.x + barWidth / 2, hp.y + 20});
    m_fullAnger->setPositionX(hp.x + barWidth / 2);
}

// The bar's position is its left end, so half the width is added: a 60 wide bar at x 10 has its
// centre at 40. The bars must exist; ShowStatus makes sure by checking the status sprite, which is
// created with them.
engine::Point CDisplayCreature::HpRowCentre() const
{
    return {m_hpBack->position().x + m_hpBack->contentSize().width / 2, m_hpBack->position().y};
}

// Call it after SetCamp, since the side decides the formula. Cells count from 1. With no shadow,
// cell (1, 1) gives (377, 220) on the left and (647, 220) on the right; cell (2, 3) gives (202,
// 80) and (822, 80). The two sides mirror each other about x 512. A higher column stands lower and
// gets a higher order, so it is drawn in front.
void CDisplayCreature::SetStance(engine::Point cell)
{
    m_stance = cell;
    const float row = cell.x - 1;
    const float column = cell.y - 1;
    const float shadow = m_actions.shadow.x * scaleX();
    const float y = 80 + (2 - column) * 70;
    m_home = IsLeft() ? engine::Point{377 - row * 135 - column * 20 + shadow, y}
                      : engine::Point{647 + row * 135 + column * 20 - shadow, y};
    m_order = static_cast<int>(cell.y);
    if (!m_figure)
        return;
    m_figure->setPosition(m_home);
    m_fullAnger->setPositionY(0);
    if (m_figure->parent())
        m_figure->parent()->reorderChild(m_figure, m_order);
    else
        m_figure->setZOrder(m_order);
}

engine::Point CDisplayCreature::GetMiddle() const
{
    return m_figure ? m_figure->position() + engine::Point{0, GetFigureHeight() / 2} : engine::Point{};
}

float CDisplayCreature::GetFigureHeight() const
{
    return m_figure ? m_size.height * m_figure->scaleY() : 0;
}

// Set the maximum first: while it is 0, any HP becomes 0. The inner max keeps the upper bound from
// dropping below the lower one, which std::clamp does not allow.
void CDisplayCreature::SetCurBlood(int hp)
{
    m_hp = std::clamp(hp, 0, std::max(m_maxHp, 0));
}

void CDisplayCreature::RefreshShow()
{
    if (!m_figure)
        return;
    // A maximum of 0 from the server shows an empty bar.
    const float hp = m_maxHp > 0 ? static_cast<float>(m_hp) / static_cast<float>(m_maxHp) : 0;
    m_hpBar->setScaleX(std::clamp(hp, 0.f, 1.f));
    // SetCurAnger stores its value unchecked, so the limit is applied here: 150 of 100 shows a
    // full bar, not one half again as long.
    m_angerBar->setScaleX(std::clamp(static_cast<float>(m_anger) / kMaxAnger, 0.f, 1.f));
}

void CDisplayCreature::ShowProp()
{
    for (engine::Sprite* bar : {m_angerBack.get(), m_angerBar.get(), m_hpBack.get(), m_hpBar.get()})
        if (bar)
            bar->setVisible(true);
}

void CDisplayCreature::HideProp()
{
    for (engine::Sprite* bar : {m_angerBack.get(), m_angerBar.get(), m_hpBack.get(), m_hpBar.get()})
        if (bar)
            bar->setVisible(false);
}

bool CDisplayCreature::BarsVisible() const
{
    return m_hpBar && m_hpBar->isVisible();
}

void CDisplayCreature::Hide()
{
    if (m_figure)
        m_figure->setVisible(false);
}

void CDisplayCreature::PlayRest()
{
    if (!m_figure)
        return;
    // The creature may be resting already; a second loop under the same tag would set frames
    // alongside the first.
    m_figure->stopActionByTag(kRestTag);
    // Shows the pose at once, and guards front(), which must not be called on an empty list.
    if (!m_actions.rest->frames.empty())
        m_figure->setFrame(m_actions.rest->frames.front());
    m_figure->runAction(engine::repeatForever(engine::animate(m_actions.rest)), kRestTag);
}

void CDisplayCreature::StopAction()
{
    if (!m_figure)
        return;
    // The dodge tag is not in this list, so a sidestep under way still completes its move back.
    for (int tag : {kRestTag, kAttackTag, kHurtTag})
        m_figure->stopActionByTag(tag);
    PlayRest();
}

void CDisplayCreature::ReturnSitu()
{
    if (!m_figure)
        return;
    // Restores the drawing order that SetStance gave, before the figure moves.
    if (m_figure->parent())
        m_figure->parent()->reorderChild(m_figure, m_order);
    // The host can keep the figure, and with it this action, after the creature is gone. The weak
    // reference then turns the final call into nothing.
    m_figure->runAction(engine::sequence(
        {engine::moveTo(m_moveTime, m_home), engine::call([self = engine::WeakRef<CDisplayCreature>(this)] {
             if (CDisplayCreature* creature = self.get())
                 creature->PlayRest();
         })}));
}

// The figure is anchored at its bottom centre, so adding its scaled height gives the top of its
// head.
engine::Point CDisplayCreature::NumberPoint(float offset) const
{
    const engine::Point at = m_figure ? m_figure->position() : engine::Point{};
    return {at.x, at.y + GetFigureHeight() + offset};
}

void CDisplayCreature::DamageValueAction(const SHurtPaket& hurt)
{
    if (!m_figure || !m_host)
        return;
    // Until ResetHurtCount is called, each hurt starts 15 higher than the one before: 0, 15, 30.
    // Hurts that show only a marker take a step too.
    const float offset = kStackStep * static_cast<float>(m_hurtCount++);
    const engine::Point at = NumberPoint(offset);
    const bool markOnly =
        hurt.hurtKind == HurtKind::Silent || hurt.hurtKind == HurtKind::Marked || hurt.hurtKind == HurtKind::Immune;
    const float wait = hurt.hurtValue != 0 && !markOnly ? 0.5f : 0;
    if (hurt.hurtValue != 0) {
        const auto miss = FieldPicture(kMiss);
        miss->setPosition(at);
        m_host->addChild(miss, kMarkerZOrder);
        RiseAndFade(*miss, wait);
    }
    if (markOnly)
        return;

    // The change is negative for lost HP, and the number is shown without its sign.
    const std::string amount = std::to_string(std::abs(hurt.hpChange));
    engine::Ref<engine::Node> shown;
    engine::Point place = at;
    switch (hurt.hurtKind) {
    case HurtKind::Dodge: {
        // Each side steps away from the middle of the field. The two moves are relative and cancel
        // out, so the figure ends where it began.
        const float back = IsLeft() ? -50 : 50;
        m_figure->runAction(engine::sequence({engine::moveBy(0.1f, {back, 0}), engine::moveBy(0.1f, {-back, 0})}),
                            kDodgeTag);
        shown = FieldPicture(kDodge);
        break;
    }
    case HurtKind::Heal:
    case HurtKind::Drain:
        shown = engine::make<engine::BitmapLabel>(amount, kGreenFont);
        break;
    case HurtKind::Critical: {
        shown = engine::make<engine::BitmapLabel>(amount, kCriticalFont);
        // The number goes 100 to the right and the mark 50 to the left, which keeps them apart.
        // The mark fades in place instead of rising.
        place.x += 100;
        const auto mark = FieldPicture(kCritical);
        mark->setPosition({m_figure->position().x - 50, at.y});
        m_host->addChild(mark, kMarkerZOrder);
        mark->runAction(engine::sequence({engine::fadeOut(2), engine::removeSelf()}));
        ShakeNode(*m_host);
        break;
    }
    default:
        shown = engine::make<engine::BitmapLabel>(amount, kFieldNumberFont);
        break;
    }
    shown->setPosition(place);
    m_host->addChild(shown, kNumberZOrder);
    RiseAndFade(*shown, wait);
}

// With slots 5 and 9, asking for 9 picks the second, while asking for 7 or -1 falls back to the
// first. If no slot holds a skill, the current one stays. The slot is copied but shares its
// animations, so Quicken reaches the current skill as well.
void CDisplayCreature::SetCurPlaySkill(int skillId)
{
    const SSkillSlot* chosen = nullptr;
    for (const SSkillSlot& slot : m_actions.skills)
        if (skillId >= 0 && slot.id == skillId)
            chosen = &slot;
    for (const SSkillSlot& slot : m_actions.skills)
        if (!chosen && slot.id >= 0)
            chosen = &slot;
    if (chosen)
        m_current = *chosen;
}

// The delays are worked out from the saved ones, so calls do not add up: factor 2 and then 4 gives
// a quarter of the original delay, not an eighth. A factor of 0 or less is ignored, which also
// rules out a division by zero.
void CDisplayCreature::Quicken(float factor)
{
    if (factor <= 0)
        return;
    if (m_baseDelays.empty()) {
        std::vector<engine::Animation*> timed = {m_actions.hurt, m_actions.attack1, m_actions.attack2, m_actions.rest,
                                                 m_actions.normalEffect};
        for (const SSkillSlot& slot : m_actions.skills)
            if (slot.id > 0)
                timed.insert(timed.end(), {slot.effectStart, slot.effectEnd});
        for (engine::Animation* animation : timed)
            if (animation)
                m_baseDelays.emplace_back(animation, animation->delay);
    }
    for (auto& [animation, delay] : m_baseDelays)
        animation->delay = delay / factor;
    m_moveTime = kMoveTime / factor;
    m_projectileTime = kProjectileTime / factor;
    m_effectWait = kEffectWait / factor;
}

void CDisplayCreature::AddStatus(engine::Ref<engine::Object> status)
{
    // Null and objects of another type both end up null here and are dropped. Refusing an id that
    // is already listed means one RemoveStatus is enough to clear it.
    auto* shown = dynamic_cast<SStatusAnimate*>(status.get());
    if (!shown || IsExistStatus(shown->id))
        return;
    m_statuses.push_back(shown);
    ShowStatus(*shown);
}

// One sprite serves all statuses, so showing one replaces whatever was on display. Opacity is
// reset because a rising or sinking status leaves the sprite faded out.
void CDisplayCreature::ShowStatus(SStatusAnimate& status)
{
    if (!m_statusSprite)
        return;
    m_statusSprite->stopAllActions();
    m_statusSprite->setOpacity(255);
    if (status.animation && !status.animation->frames.empty())
        m_statusSprite->setFrame(status.animation->frames.front());
    // The status id serves as the tag by which RemoveStatus stops this loop.
    m_statusSprite->runAction(engine::repeatForever(engine::animate(status.animation)), status.id);
    const float x = HpRowCentre().x;
    m_statusSprite->setPosition({x, status.type == StatusDisplay::Middle ? m_size.height / 2 : m_size.height});
    if (status.type == StatusDisplay::Rising || status.type == StatusDisplay::Sinking) {
        const bool rising = status.type == StatusDisplay::Rising;
        const engine::Point drift{0, rising ? kStatusDrift : -kStatusDrift};
        m_statusSprite->runAction(engine::spawn({engine::moveBy(1, drift), engine::fadeOut(1)}));
        const auto marker = FieldPicture(rising ? kRiseMarker : kSinkMarker);
        // Placed before status.point is added below, so that offset shifts the status picture but
        // not the marker.
        marker->setPosition(m_statusSprite->position() - engine::Point{60, 0});
        m_figure->addChild(marker, kStatusZOrder);
        marker->runAction(
            engine::sequence({engine::spawn({engine::moveBy(1, drift), engine::fadeOut(1)}), engine::removeSelf()}));
    }
    m_statusSprite->setVisible(true);
    m_statusSprite->setPosition(m_statusSprite->position() + status.point);
}

void CDisplayCreature::RemoveStatus(int statusId)
{
    const auto found = std::ranges::find_if(m_statuses, [&](const auto& status) { return status->id == statusId; });
    if (found == m_statuses.end())
        return;
    m_statuses.erase(found);
    if (!m_statusSprite)
        return;
    m_statusSprite->stopActionByTag(statusId);
    // The oldest remaining status takes over the sprite, even when the removed one was not on
    // display.
    if (!m_statuses.empty())
        ShowStatus(*m_statuses.front());
    else
        m_statusSprite->setVisible(false);
}

void CDisplayCreature::RemoveAllStatus()
{
    if (m_statusSprite) {
        m_statusSprite->stopAllActions();
        m_statusSprite->setVisible(false);
    }
    m_statuses.clear();
}

SStatusAnimate* CDisplayCreature::GetStatus(int statusId) const
{
    for (auto status = m_statuses.rbegin(); status != m_statuses.rend(); ++status)
        if ((*status)->id == statusId)
            return *status;
    return nullptr;
}

SStatusAnimate* CDisplayCreature::GetStatusByIndex(int index) const
{
    if (index < 0 || index >= GetStatusNum())
        return nullptr;
    // Of three statuses, index 0 gives element 2 and index 2 gives element 0. The range check
    // above keeps the unsigned subtraction from wrapping round.
    return m_statuses[m_statuses.size() - 1 - static_cast<size_t>(index)];
}
