#pragma once

#include "protocol/Wire.h"
#include "ui/XMainWnd.h"
#include "windows/hero/GoodsCard.h"

#include <cstdint>

class IContainerGoods;
class IHero;

/// What opens the card of an owned goods item; give it as `WndArg::OfObject`.
struct SEquipmentPropToolTipContext {
    int32_t heroId = 0; ///< The hero's database id, whose equipment and needs the card weighs.
    Uid goodsUid = 0;
    int32_t action = 0; ///< 0: the action button equips the item; 1: it unloads it.
};

/// The card of a goods item that the player or another lord owns (window 233). With actions it can equip,
/// unload and strengthen; read-only it only shows. A touch anywhere else closes it.
class CEquipmentPropToolTipWnd : public XMainWnd {
public:
    enum Event : unsigned {
        kShowReadOnly = 10, ///< From another lord's heroes.
        kShowWithActions = 14,
    };
    enum Action : int32_t { kEquip = 0, kUnload = 1 };
    enum Path : int { kWithActions = 0, kReadOnly = 1 };
    enum Control {
        kPicture = 1,
        kName = 3,
        kLevel = 4,
        kNeedLevel = 5,
        kType = 6,
        kActionButton = 8,
        kStrengthen = 9,
        kClose = 10,
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    /// Only the card itself takes touches.
    bool IsTransparent(engine::Point world) const override;

    const SEquipmentPropToolTipContext& Context() const { return m_context; }
    int GetPath() const { return m_path; }

private:
    /// The goods in the hero's equipment, the packet or the VIP packet, in that order.
    IContainerGoods* FindGoods() const;
    void Fill();
    void OnAction();
    void Equip(IHero& hero, IContainerGoods& goods);
    void Unload(IContainerGoods& goods);
    void OnStrengthen();

    SEquipmentPropToolTipContext m_context;
    int m_path = kWithActions;
    engine::Point m_actionPlace; ///< As the definition places it.
    engine::Color m_typeColour;
    CGoodsCardLines m_lines;
};
