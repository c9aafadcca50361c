/*
 * Defines the goods classes on top of a shared template that reads the common head of each
 * context. Each class picks its interface and context, marks its class in the constructor and
 * overrides only where it differs, chiefly in which messages it takes.
 */
#pragma once

#include "IGoods.h"
#include "world/things/Thing.h"

/// What the four kinds of goods share: a context that starts with `SGoodsHead`.
template <class Interface, class Context>
class TGoods : public TThing<Interface, Context> {
public:
    // Refuses every change; numeric properties of goods cannot be set this way.
    int SetPropNum(int, int, int) final { return -1; }
    int GetGoodsID() const final { return this->m_context.head.goodsId; }
    // The view points into the context, so it must not be kept beyond the goods or a later
    // `SetName`.
    std::string_view GetName() const final { return this->m_context.head.name.Text(); }
    void SetName(std::string_view name) final { this->m_context.head.name = name; }
    int GetNumber() const final { return this->m_context.head.number; }

protected:
    // All goods share the thing kind; the source type is what a subclass chooses.
    explicit TGoods(en_Src_Type_ID sourceType) : TThing<Interface, Context>(en_ThingGoods, sourceType) {}
};

/// Takes no actions of the server.
class CEquipment final : public TGoods<IEquipment, SEQUIPMENT_PROPERTY_PUBLIC> {
public:
    // Equipment has its own source type, while the other goods use the general one.
    CEquipment() : TGoods(en_Src_Type_ID_Equipment) { m_class.SetEquipment(); }

    void OnMessage(unsigned, Bytes = {}) override {}
    // Counts as one piece whatever the head says; `GetNumber` still returns the head's number.
    int GetPropNum(int id) const override { return id == GoodsProp::Number ? 1 : TGoods::GetPropNum(id); }
    std::vector<SPropInfo> GetBaseProp() const override;
    std::vector<SPropInfo> GetAppendProp() const override;
    int GetEquipPos() const override;
};

/// Takes no actions and fires no responses.
class CMagicWeapon final : public TGoods<IMagicWeapon, SMAGICWEAPON_PROPERTY_PRIVATE> {
public:
    CMagicWeapon() : TGoods(en_Src_Type_ID_Goods) { m_class.SetMagicWeapon(); }

    void OnMessage(unsigned, Bytes = {}) override {}
    // Left empty, so the base class does not act on responses.
    void OnResponse(unsigned, Bytes = {}) override {}
    // A single piece here too; other ids go to the base.
    int GetPropNum(int id) const override { return id == GoodsProp::Number ? 1 : TGoods::GetPropNum(id); }
    std::vector<SPropInfo> GetBaseProp() const override;
    int GetEquipPos() const override;
};

/// Takes no actions and fires no responses.
class CFragment final : public TGoods<IFragment, SFragmentContext> {
public:
    CFragment() : TGoods(en_Src_Type_ID_Goods) { m_class.SetFragment(); }

    void OnMessage(unsigned, Bytes = {}) override {}
    void OnResponse(unsigned, Bytes = {}) override {}
    // Unlike equipment and magic weapons, fragments do not fix their number property at 1, and
    // they have no wearing position.
    std::vector<SPropInfo> GetBaseProp() const override;
};

// Adds nothing to the shared behaviour, so messages and responses take the inherited path.
class CGoldSilverFruit final : public TGoods<IGoldSilverFruit, SGoldSilverFruitContext> {
public:
    CGoldSilverFruit() : TGoods(en_Src_Type_ID_Goods) { m_class.SetGoldSilverFruit(); }
};
