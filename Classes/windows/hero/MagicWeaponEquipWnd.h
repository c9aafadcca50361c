#pragma once

#include "protocol/Things.h"
#include "ui/XMainWnd.h"

/// One magic weapon of a hero, with its requirement and description: equips it to the hero from a bag, or unloads
/// it into a bag. Closes when another window becomes active.
class CMagicWeaponEquipWnd : public XMainWnd {
public:
    enum Control {
        kName = 1,
        kLevel = 2,
        kRequirement = 3,
        kState = 4,
        kFirstProp = 5,
        kSecondProp = 7,
        kDescription = 8,
        kAction = 9,
        kClose = 10,
        kBox = 100, ///< made by the window
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    int HeroId() const { return m_heroId; }
    Uid Weapon() const { return m_uid; }

private:
    void ShowInfo();
    void OnUseOrUnLoad();
    void OnEquip();
    void OnUnLoad();
    void Close();

    int m_heroId = -1;
    Uid m_uid = kNoUid;
    uint8_t m_state = 0;
};
