/*
 * Models one gate as a struct of numbers, a list of award goods and a mark that its detail is
 * present. Keeping context and detail numbers in one struct lets a single offset table serve both.
 */
#pragma once

#include "ITollGatePart.h"

#include <vector>

/// Every number of a gate: its context, and those that come with its detail.
struct STollGateValues {
    STollGateContext context;
    int32_t hitLimit;
    int32_t extra;
    int32_t hitsLeft;
    int32_t resetsUsed;
    int32_t fightReports;
    int32_t shownNumber;
};

class CTollGate final : public ITollGate {
public:
    int GetID() const override { return m_values.context.id; }
    std::string_view GetName() const override { return m_values.context.name.Text(); }
    int GetPropNum(int id) const override;
    void SetPropNum(int id, int value) override;
    bool OnSetPublicContext(Bytes context) override;

    // Goods keep their order and may repeat, so a caller that refills the list must clear it
    // first.
    void AddAwardGoodsInfo(int goodsId) override { m_awardGoods.push_back(goodsId); }
    int GetAwardGoodsInfoNum() const override { return static_cast<int>(m_awardGoods.size()); }
    int GetAwardGoodsInfoByIndex(int index) const override;
    void ClearAwardGoodsInfo() override { m_awardGoods.clear(); }

    // The flags are stored as numbers, and a value above 0 means yes.
    bool IsUnLock() const override { return m_values.context.unlocked > 0; }
    bool CanHit() const override { return m_values.context.canHit > 0; }
    bool IsHaveFightReprotForms() const override { return m_values.fightReports > 0; }
    // The mark is only ever set; neither a new context nor clearing the goods takes it back.
    void SetDetailed() override { m_detailed = true; }
    bool IsDetailed() const override { return m_detailed; }

private:
    // Value initialisation makes the detail numbers read 0 until they are written.
    STollGateValues m_values{};
    std::vector<int> m_awardGoods;
    bool m_detailed = false;
};
