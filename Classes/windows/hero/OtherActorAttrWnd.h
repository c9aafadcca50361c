#pragma once

#include "core/XmlParser.h"
#include "protocol/Wire.h"
#include "ui/XMainWnd.h"
#include "windows/hero/HeroLook.h"

#include <array>

class IHero;
class XViewbox;

/// Another lord's heroes, read-only: up to eight of them with their properties, skill in use and equipment.
/// It fills when the server answers a look at that lord.
class COtherActorAttrWnd : public XMainWnd {
public:
    enum Control {
        kBody = 1, ///< Its child 1 holds the full-body picture.
        kName = 2,
        kTitle = 3,
        kBattleValue = 4,
        kLevel = 5,
        kTraining = 6,
        kOccupation = 7,
        kExp = 8,
        kClose = 10,
        kProps = 12,
        kEquipment = 13,
        kVip = 15,
        kHeroList = 23,
        kShade = 100,
    };
    /// In the properties page.
    enum PageControl { kSkills = 22 };
    static constexpr int kHeroSlots = 8;
    /// In the hero list: slot i is the tab kFirstHeroTab + i.
    static constexpr int kFirstHeroTab = 1;
    static constexpr int kEquipmentPlaces = 6;
    /// Added to a cell's tag for the tag of its glow on the window.
    static constexpr int kOrangeGlowTag = EquipGlow::OrangeTag;
    static constexpr int kPurpleGlowTag = EquipGlow::PurpleTag;

    ~COtherActorAttrWnd() override;
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    void onEnter() override;
    int OnEvent(unsigned event, const WndArg& arg) override;

    int GetActorId() const { return m_actorId; }
    int GetSelectedSlot() const { return m_selected; }
    /// The hero database id of a slot, 0 when it is empty.
    int GetHeroId(int slot) const;

private:
    struct SHeroSlot {
        int heroId = 0;
        uint32_t equipment = 0; ///< The equipment container's id.
    };

    void OnLookAt(Bytes payload);
    void OnHeroTab(int tab);
    void OnEquipmentCell(int cell);

    void BindContainers(bool bind) const;
    void ShowSelectedHero();
    void ShowSkill(const IHero& hero);
    void ShowEquipment();
    void ClearEquipment();
    XViewbox* EquipmentCell(int place) const;

    CXmlParser m_introduce;
    int m_actorId = 0;
    std::array<SHeroSlot, kHeroSlots> m_slots{};
    int m_selected = 0;
    std::array<Uid, kEquipmentPlaces> m_shownGoods{};
    std::array<bool, kEquipmentPlaces> m_glowing{};
};
