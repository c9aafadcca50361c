#pragma once

// Plays one attack packet on the battle field: the attacker's approach and blow, missiles and skill effects, the
// victims' hurts and numbers, the big-skill portrait, statuses, the shaking screen and the bout label. When the
// last step of an attack has run, it hands the turn back to the play manager.

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/widgets/XLabel.h"

#include <vector>

class CDisplayCreature;
class IFightPlayMgr;

class CFightPlay : public engine::Object {
public:
    static constexpr float kApproach = 100;
    static constexpr float kEndDelay = 0.8f;
    static constexpr float kShortDelay = 0.1f;
    static constexpr float kFirstShortDelay = 0.3f;
    static constexpr int kTopZOrder = 20;
    /// The fading of a creature that has no HP left.
    static constexpr int kFallTag = 1120;

    using Victims = std::vector<engine::Ref<CDisplayCreature>>;

    CFightPlay(engine::Node* host, IFightPlayMgr* manager);

    /// The point of a cell of the grid that effects aim at: row and column 1 to 3.
    static engine::Point GetLocation(int row, int column, bool rightSide);

    /// Makes the bout label.
    void Create();
    void PlayBout(int bout);
    /// Plays one packet. The victims already hold their pending hurts.
    void Attack(CDisplayCreature* attacker, int attackCode, Victims victims, int portrait);
    void Quicken(float factor);
    /// The creature's bars, its full-anger glow, and its fading when it has no HP left.
    void RefreshPropShow(CDisplayCreature& creature);

    XLabel* BoutLabel() const { return m_bout; }
    float EndDelay() const { return m_endDelay; }
    float ShortDelay() const { return m_shortDelay; }
    float BannerDuration() const { return m_banner ? m_banner->duration() : 0; }

private:
    using Action = engine::Action;

    /// The sheet of the big-skill banner: frames of the banner's size, one below the other.
    static constexpr const char* kBannerPicture = "fight/skill/dazhaotexie.png";
    static constexpr float kBannerWidth = 1024;
    static constexpr float kBannerHeight = 274;

    /// A call-back that does nothing once this player is gone.
    Action Later(std::function<void(CFightPlay&)> step);
    /// The same, and also nothing once the creature is gone.
    Action LaterWith(CDisplayCreature& creature, std::function<void(CFightPlay&, CDisplayCreature&)> step);
    static Action Do(CDisplayCreature& creature, void (CDisplayCreature::*step)());

    void NormalAttack(CDisplayCreature& attacker);
    void NearAttack(CDisplayCreature& attacker, bool hurtBack);
    void FarAttack(CDisplayCreature& attacker, bool hurtBack);
    /// The end of a normal blow, near or far: its sound, its second half, the bars and statuses, and the hurt that
    /// comes back.
    void AppendBlowEnd(std::vector<Action>& steps, CDisplayCreature& attacker, bool hurtBack);
    void SkillAttack(CDisplayCreature& attacker);
    void PlayBigSkill(CDisplayCreature& attacker);
    /// Steps that the attacker runs round its effect; empty when the skill shows none.
    std::vector<Action> EffectSteps(CDisplayCreature& attacker, bool& moves);

    void Launch(CDisplayCreature& attacker);
    void Hurt(CDisplayCreature* victim);
    void HurtRival();
    /// One victim is hurt.
    void HurtRival2(CDisplayCreature* victim);
    /// The statuses of the packet appear.
    void UpdateStateList();
    void HurtBack();
    void PlayEffectMusic();
    void PlayFightPaketEnd();
    void StateEffect();
    void PlaySkillAttackStart();

    /// A sprite of the skill's effect animation on the host, turned the way the attacker faces.
    engine::Ref<engine::Sprite> EffectSprite(const CDisplayCreature& attacker, int zOrder, bool turned = true);
    engine::Point EffectPoint(const CDisplayCreature& attacker) const;
    engine::Point OtherCentre(const CDisplayCreature& attacker) const;
    engine::Point NearPoint(const CDisplayCreature& attacker) const;
    engine::Point CrossPoint(const CDisplayCreature& attacker) const;
    /// The victim of the other camp that comes first, or null.
    CDisplayCreature* FirstRival(const CDisplayCreature& attacker) const;
    /// The victim furthest toward the attacker's side, or null.
    CDisplayCreature* Outermost(const CDisplayCreature& attacker) const;
    bool HoldsHurtBack(CDisplayCreature& attacker) const;
    bool HasBothPictures(const CDisplayCreature& attacker) const;

    engine::Node* m_host;
    IFightPlayMgr* m_manager;
    engine::WeakRef<CDisplayCreature> m_attacker;
    Victims m_victims;
    int m_portrait = 0;
    bool m_shakePending = false;
    float m_endDelay = kEndDelay;
    float m_shortDelay = kFirstShortDelay;
    engine::Ref<engine::Animation> m_banner;
    float m_bannerDelay = 0.1f;
    engine::Ref<engine::Animation> m_fullAnger;
    engine::Ref<XLabel> m_bout;
    int m_soundId = 0;
};
