#pragma once

#include "protocol/Compose.h"
#include "protocol/Things.h"
#include "ui/XMainWnd.h"

/// What upgrading the chosen magic weapon costs and gives: silver, a material with the counts held and needed, a
/// gold price that may replace the missing material, and the next level. Lives while the magic weapon window is in
/// upgrade mode, which feeds it the weapon and starts the upgrade.
class CMagicWeaponUpgradeWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kWeaponName = 3,
        kMaterialCount = 4,
        kMaterialName = 5,
        kSilver = 6,
        kGoldIcon = 7,
        kGold = 8,
        kFirstProp = 9,
        kSecondProp = 10,
        kNextFirstProp = 11,
        kNextSecondProp = 12,
        kUseGold = 14,
        kNextLevel = 15,
        kNextSoul = 16,
        kGoldCaption = 17,
        /// Marks that go with the next level: the rise of each of its two properties, and the arrow to it.
        kFirstRise = 18,
        kSecondRise = 19,
        kNextArrow = 20,
        kNoWeapon = 21,
        kWeaponBox = 100, ///< made by the window
        kMaterialBox = 101,
    };
    /// What the player said to the gold prompt.
    enum PromptChoice { kAsk = 1, kDontAsk = 2 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    Uid Weapon() const { return m_uid; }
    bool UsesGold() const { return m_useGold; }
    int GetPromptChoice() const { return m_promptChoice; }

private:
    void SetMagicWeaponDetailInfo(const SMagicWeaponUpgradeLvContext_SC& context);
    void OnClickUseGold();
    void SetUseGold(bool on);
    void AlertMagicWeaponUpgrade();
    bool DealBeforeUpgrade() const;
    void SendUpgrade() const;
    void ClearForInValiadMagic();
    void Close();

    Uid m_uid = kNoUid;
    bool m_useGold = false;
    bool m_silverEnough = false;
    bool m_materialEnough = false;
    int m_promptChoice = kAsk;
    int32_t m_materialGoodsId = 0;
    int32_t m_materialNeeded = 0;
    int32_t m_materialHeld = 0;
    int32_t m_goldCost = 0;
};
