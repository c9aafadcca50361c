#pragma once

// One creature on the battle field: its figure with name, bars, full-anger glow and status, its place on its side's
// grid, the hurts that the attack under way will deal it, and the numbers that rise above it.

#include "engine/Sprite.h"
#include "protocol/Battle.h"
#include "ui/widgets/XLabel.h"
#include "world/battle/FightActionFactory.h"

#include <string>
#include <vector>

class CDisplayCreature;

/// A hurt that the attack under way deals a creature, as the record gives it.
struct SHurtPaket : engine::Object {
    int hurtKind = 0;
    int hpChange = 0; ///< the HP lost, negated
    int hurtValue = 0;
    engine::WeakRef<CDisplayCreature> attacker;
};

/// Shakes a node up and down round the origin: the screen, when it is the battle window.
void ShakeNode(engine::Node& node);
/// The picture, or an empty sprite when it is missing (which the texture cache logs).
engine::Ref<engine::Sprite> FieldPicture(std::string_view path);
/// A number or marker that rises 100 points in 1 s while fading over 2 s, and is gone when the rise ends. It may
/// first wait hidden.
void RiseAndFade(engine::Node& shown, float hiddenFirst = 0);

/// The font of the plain damage numbers.
inline constexpr const char* kFieldNumberFont = "font/fightnum1.fnt";

/// Never shown itself: the host shows its figure, and every other picture of the creature is the figure's child.
class CDisplayCreature : public engine::Node {
public:
    static constexpr int kRestTag = 1111;
    static constexpr int kAttackTag = 1112;
    static constexpr int kHurtTag = 1113;
    static constexpr int kEffectStartTag = 1114;
    static constexpr int kDodgeTag = 1115;
    static constexpr int kShakeTag = 1116;
    static constexpr int kMaxAnger = 100;
    static constexpr float kMoveTime = 0.05f;
    static constexpr float kProjectileTime = 0.3f;
    static constexpr float kEffectWait = 0.6f;

    /// Null without a host, on which damage numbers and markers are placed.
    static engine::Ref<CDisplayCreature> Create(engine::Node* host, int heroId);
    CDisplayCreature(engine::Node* host, int heroId);
    ~CDisplayCreature() override;

    int GetHeroID() const { return m_heroId; }
    void SetAttackKind(int kind) { m_attackKind = kind; }
    int GetAttackKind() const { return m_attackKind; }
    void SetImageID(int id) { m_imageId = id; }
    int GetImageID() const { return m_imageId; }
    void SetSkillIDs(int first, int second) { m_skillIds[0] = first, m_skillIds[1] = second; }
    int GetSkillID(int slot) const { return m_skillIds[slot]; }

    /// The GBK name; a full 32 bytes keep their first 31.
    void SetName(std::string_view name);
    const std::string& GetName() const { return m_name; }
    void SetHalf(std::string_view picture);
    const std::string& GetHalf() const { return m_half; }
    void SetSize(engine::Size size) { m_size = size; }
    engine::Size GetSize() const { return m_size; }

    void SetCamp(int camp);
    int GetCamp() const { return m_camp; }
    bool IsLeft() const { return m_camp == FightCamp::Left; }
    void SetLoc(int location) { m_location = location; }
    int GetLoc() const { return m_location; }
    /// Stands the figure in the cell (row, column) of its side's grid; that point becomes its home.
    void SetStance(engine::Point cell);
    engine::Point GetStance() const { return m_stance; }
    void SetPoint(engine::Point home) { m_home = home; }
    engine::Point GetHome() const { return m_home; }
    int GetOrder() const { return m_order; }
    /// The figure's position raised by half its height.
    engine::Point GetMiddle() const;
    /// The figure's height on the screen.
    float GetFigureHeight() const;

    void SetMaxBlood(int hp) { m_maxHp = hp; }
    int GetMaxBlood() const { return m_maxHp; }
    /// Kept within 0 and the maximum.
    void SetCurBlood(int hp);
    int GetCurBlood() const { return m_hp; }
    void SetCurAnger(int anger) { m_anger = anger; }
    int GetCurAnger() const { return m_anger; }
    int GetMaxAnger() const { return kMaxAnger; }
    bool IsOneself(int camp, int location) const { return camp == m_camp && location == m_location; }

    /// The bars follow HP and anger.
    void RefreshShow();
    void ShowProp();
    void HideProp();
    void Hide();
    /// Back to the rest animation, from any of its own animations.
    void StopAction();
    /// Back home in the move time, then at rest.
    void ReturnSitu();
    void PlayRest();
    /// The damage number, marker or dodge of a hurt, stacked over those shown before in the same attack.
    void DamageValueAction(const SHurtPaket& hurt);

    /// Selects the skill slot of that id, or else the first slot that holds a skill.
    void SetCurPlaySkill(int skillId);
    const SSkillSlot& CurrentSkill() const { return m_current; }
    engine::Animation* GetActionEffectStart() const { return m_current.effectStart; }
    engine::Animation* GetActionEffectEnd() const { return m_current.effectEnd; }
    const SCreatureActions& Actions() const { return m_actions; }
    int GetSkillHeadType() const { return m_actions.skillHeadType; }

    /// Divides every animation and move time by the factor.
    void Quicken(float factor);
    float MoveTime() const { return m_moveTime; }
    float ProjectileTime() const { return m_projectileTime; }
    float EffectWait() const { return m_effectWait; }

    /// Takes the table's figure and animations, and builds the figure's picture.
    void SetActions(SCreatureActions actions);
    void CreateCreaturePic();

    engine::Sprite* Figure() const { return m_figure; }
    engine::Sprite* FullAnger() const { return m_fullAnger; }
    engine::Sprite* StatusSprite() const { return m_statusSprite; }
    XLabel* NameLabel() const { return m_nameLabel; }
    bool BarsVisible() const;

    void AddStatus(engine::Ref<engine::Object> status);
    void RemoveStatus(int statusId);
    void RemoveAllStatus();
    SStatusAnimate* GetStatus(int statusId) const;
    bool IsExistStatus(int statusId) const { return GetStatus(statusId) != nullptr; }
    int GetStatusNum() const { return static_cast<int>(m_statuses.size()); }
    /// From the newest, 0, to the oldest.
    SStatusAnimate* GetStatusByIndex(int index) const;

    std::vector<engine::Ref<SHurtPaket>>& Hurts() { return m_hurts; }
    void ResetHurtCount() { m_hurtCount = 0; }

private:
    void ShowStatus(SStatusAnimate& status);
    engine::Point NumberPoint(float offset) const;
    engine::Point HpRowCentre() const;

    engine::Node* m_host;
    int m_heroId;
    int m_attackKind = 0;
    int m_imageId = 0;
    int m_skillIds[2] = {-1, -1};
    int m_camp = 0;
    int m_location = 0;
    engine::Point m_stance;
    engine::Point m_home;
    int m_order = 1;
    std::string m_name;
    std::string m_half;
    engine::Size m_size;
    int m_hp = 0;
    int m_maxHp = 0;
    int m_anger = 0;

    SCreatureActions m_actions;
    SSkillSlot m_current;
    engine::Ref<engine::Sprite> m_figure;
    engine::Ref<XLabel> m_nameLabel;
    engine::Ref<engine::Sprite> m_hpBack;
    engine::Ref<engine::Sprite> m_hpBar;
    engine::Ref<engine::Sprite> m_angerBack;
    engine::Ref<engine::Sprite> m_angerBar;
    engine::Ref<engine::Sprite> m_fullAnger;
    engine::Ref<engine::Sprite> m_statusSprite;
    std::vector<engine::Ref<SStatusAnimate>> m_statuses;
    std::vector<engine::Ref<SHurtPaket>> m_hurts;
    int m_hurtCount = 0;

    float m_moveTime = kMoveTime;
    float m_projectileTime = kProjectileTime;
    float m_effectWait = kEffectWait;
    /// The durations at speed 1, saved at the first speed setting: each animation's frame delay.
    std::vector<std::pair<engine::Ref<engine::Animation>, float>> m_baseDelays;
};
