#pragma once

#include "ui/XMainWnd.h"
#include "windows/hero/GoodsCard.h"

/// The card of a goods item known only by its id in the goods table: a gate's prize, a dropped item
/// (window 129). A touch anywhere else closes it.
class CAttackLookEquipmentWnd : public XMainWnd {
public:
    enum Event : unsigned {
        kFromBattleNews = 13, ///< The first number is the goods id.
        kFromTollGate = 14,
    };
    enum Control {
        kPicture = 1,
        kName = 3,
        kLevel = 4,
        kNeedLevel = 5,
        kType = 6,
        kConfirm = 8, ///< closes the card, as the close button does
        kClose = 9,
    };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    /// Only the card itself takes touches.
    bool IsTransparent(engine::Point world) const override;

    int GetGoodsId() const { return m_goodsId; }

private:
    void Fill();

    int m_goodsId = 0;
    CGoodsCardLines m_lines;
};
