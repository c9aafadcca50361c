#pragma once

#include "protocol/Things.h"
#include "ui/widgets/XContainer.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

/// Which item a bag card shows, and where the bag had it.
struct SEuqipParam {
    int32_t containerId = -1;
    int32_t location = -1; ///< The bag's display index.
    Uid goodsUid = kNoUid;
};
struct SFragParam {
    Uid goodsUid = kNoUid;
    int32_t containerId = -1;
    int32_t location = -1;
};
using SArmsParam = SFragParam;

/// What the fragment card shows, gathered from the item and the goods table.
struct SFragInfo {
    std::string name; ///< GBK
    int imageId = 0;
    int level = 0;
    int needLevel = 0;
    int goodsId = 0;
    int quality = 0;
    std::array<SPropInfo, 20> props{}; ///< Only the first three are ever filled.
    int32_t spare = 0;
    int price = 0;
};

/// The detail card of an item of the bag, built in code beside its grid: picture, name, three rows, bonuses,
/// description and price, and the buttons to sell it and, for what can be worn, to use it. Each card is
/// filled once. Positions are in the card's own coordinates, from its lower left.
class CBagCard : public XContainer {
public:
    enum Made {
        kPicture = 1,
        kName = 2,
        kFirstRow = 3,
        kSecondRow = 4,
        kThirdRow = 5,
        kFirstBonus = 6, ///< Then every ten: 16, 26.
        kDescription = 7,
        kPrice = 8,
        kSell = 9,
        kUse = 10,
    };

    CBagCard();

    Uid GetGoodsUid() const { return m_goodsUid; }

    /// Asks the player to confirm the sale.
    void OnSellEquipment(XWindow*);

protected:
    enum class Background { Optional, Required };
    enum class PriceSize { Equipment = 22, Other = 20 };

    /// The frame and the item's picture; false, adding nothing, when either picture is missing.
    bool AddPicture(int quality, int imageId, Background background);
    void AddName(std::string_view name, int quality);
    void SetNameOutline(engine::Color color);
    void AddRow(float y, std::string_view caption, std::string_view value, int tag);
    void AddBonuses(const std::vector<SPropInfo>& bonuses, float x, bool additional);
    void AddPrice(int price, PriceSize size);
    /// The description from the goods table; false when the table has no such item.
    bool AddDescription(int goodsId);
    void AddButton(std::string_view caption, float x, int tag, std::function<void()> handler);

    Uid m_goodsUid = kNoUid;
};

class CEquipmentContainer : public CBagCard {
public:
    static engine::Ref<CEquipmentContainer> Create() { return engine::make<CEquipmentContainer>(); }

    void RefreshEquipInfo(SEuqipParam param);
    const SEuqipParam& GetParam() const { return m_param; }

    /// Opens the hero window at the item's equipment page and closes the bag.
    void OnUseEquipment(XWindow*);

private:
    void OnPopHeroWnd() const;

    SEuqipParam m_param;
};

class CFragContainer : public CBagCard {
public:
    static engine::Ref<CFragContainer> Create() { return engine::make<CFragContainer>(); }

    void RefreshContainer(SFragParam param);
    const SFragParam& GetParam() const { return m_param; }

private:
    static SFragInfo GatherFragInfo(Uid uid);
    /// The bonuses of what the fragments make, from the fragment table.
    static std::vector<SPropInfo> SaveFragAttribute(int goodsId);

    SFragParam m_param;
};

class CMagicWeaponContainer : public CBagCard {
public:
    static engine::Ref<CMagicWeaponContainer> Create() { return engine::make<CMagicWeaponContainer>(); }

    void RefreshContainer(SArmsParam param);
    const SArmsParam& GetParam() const { return m_param; }

    /// Opens the magic-weapon window with the item and closes the bag.
    void OnUseEquipment(XWindow*);

private:
    void OnPopArmsWnd() const;

    SArmsParam m_param;
};
