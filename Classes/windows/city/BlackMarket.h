#pragma once

#include "engine/Texture.h"
#include "protocol/BlackMarket.h"
#include "protocol/Wire.h"
#include "ui/XMainWnd.h"

#include <array>
#include <cstdint>

class XViewbox;

/// The black market (window 312), opened by its dealer: five mystery boxes. Silver opens an unlocked box, the
/// server draws one goods item, and the lord keeps it or sells it back; a locked box is unlocked with gold, which
/// needs a VIP privilege.
class CBlackMarket : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kKeep = 4,
        kSell = 5,
        kBoxes = 6,
        kGoodsName = 12,
        kNeedLevel = 13,
        kFirstBaseProp = 14,
        kSellPrice = 17,
        kFirstPrice = 30,
        kGoodsCell = 40,   ///< made by the window
        kFlyingGoods = 11, ///< made by the window while the goods fly into their cell
    };
    static constexpr int kBoxCount = kBlackMarketBoxes;
    /// Box clicks closer together than this are ignored.
    static constexpr double kClickGapSeconds = 2.0;
    static constexpr Uid kNoGoods = ~Uid{0};

    ~CBlackMarket() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void onEnter() override;

    int BoxMask() const { return m_mask; }
    int OpenedBox() const { return m_openedBox; }
    Uid GoodsOnOffer() const { return m_goods; }
    bool IsAnimating() const { return m_animating; }
    /// Whether the lord's bag, or else its VIP bag, has a free cell; says so when it has none.
    static bool CheckBag();

    void OnOpenBox();
    void OnConfirm();
    void OnSale();

private:
    void OnBoxStates(int32_t mask);
    void OnGoods(Uid goods, int32_t drawn);
    void ClearGoods();

    void ShowBox(int box, bool opened);
    void CloseOpenedBox();
    void PlayDraw();
    void FlyGoods();
    void ShowGoods();
    XViewbox* GoodsCell() const;
    XViewbox* BoxCell(int box) const;

    int32_t m_mask = -1;
    int m_openedBox = -1;
    Uid m_goods = kNoGoods;
    double m_lastClick = -1e9;
    bool m_animating = false;
    engine::Ref<engine::Animation> m_draw;
    std::array<int, kBoxCount> m_prices{};
};
