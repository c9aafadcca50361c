/*
 * Checks the magic weapon window's level numerals and sort order, and the byte layout of the
 * records behind it. Records are packed and compared with hand-written bytes, and upgrade answers
 * are decoded from such bytes, so a moved or resized field shows up at once. The sort tests need
 * real goods, which the fixture receives as server contexts and SlotGoods then wraps as container
 * entries.
 */
#include "windows/hero/MagicWeaponWnd.h"
#include "IContainer.h"
#include "core/text/Gbk.h"
#include "protocol/Compose.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "windows/hero/MagicWeaponRecords.h"
#include "wndevents/MagicWeapon.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

TEST(MagicWeaponWnd, LevelsOneToFiveHaveNumeralsAndOthersShowAsDigits)
{
    const std::pair<int, const char*> cases[] = {{1, "一"}, {3, "三"}, {5, "五"}, {0, "0"}, {6, "6"}, {-2, "-2"}};
    for (const auto& [level, shown] : cases)
        EXPECT_EQ(ToUtf8(CMagicWeaponWnd::LevelNumeral(level)), shown) << level;
}

TEST(MagicWeaponRecords, EachFieldHasItsPlaceOnTheWire)
{
    // Each field holds a different value, so two swapped fields cannot pass. Numbers go out low
    // byte first and without padding: 8 + 1 + 7 * 4 makes 37 bytes.
    const SMagicWeaponUpgradeLvContext_SC context{0x0807060504030201, 0x09, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(Pack(context),
              Hex("0102030405060708 09  0a000000 0b000000 0c000000 0d000000 0e000000 0f000000 10000000"));
    EXPECT_EQ(Pack(SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, 0x0b01, 0x1122334455667788}),
              Hex("03 010b 8877665544332211"));
    EXPECT_EQ(Pack(SMagicWeaponRequest{ComposeKind::MagicWeapon, 0x1122334455667788}), Hex("03 8877665544332211"));
    EXPECT_EQ(Pack(SMagicWeaponEquipContext{0x01020304, 0x05060708, 0x1122334455667788, 1, {2, 3, 4, 5, 6, 7, 8}}),
              Hex("04030201 08070605 8877665544332211 01 02030405060708"));
}

TEST(MagicWeaponRecords, ARefusalMaySendItsCodeAloneAndOnlyASuccessOfTheRightLengthIsWhole)
{
    // One byte of kind, then the code in two bytes, low byte first: 0800 is 8. The answer itself
    // is present, and only its result is empty.
    const auto refusal = magicweapon::DecodeUpgradeAnswer(Hex("03 0800"));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, MagicWeaponCode::NotEnoughSilver);
    EXPECT_FALSE(refusal->result);

    const auto whole = magicweapon::DecodeUpgradeAnswer(Hex("03 0100 8877665544332211"));
    ASSERT_TRUE(whole && whole->result);
    EXPECT_EQ(whole->code, MagicWeaponCode::Done);
    // Uid{} copies the field out, so EXPECT_EQ binds its reference to a temporary and not to a
    // member inside the record.
    EXPECT_EQ(Uid{whole->result->weaponUid}, 0x1122334455667788u);

    // The kind matches but one byte cannot hold the code, so the caller gets an answer with
    // neither code nor result. A foreign kind or empty input gives no answer at all.
    const auto cut = magicweapon::DecodeUpgradeAnswer(Hex("03 01"));
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->code) << "a code cut short is no code";
    EXPECT_FALSE(magicweapon::DecodeUpgradeAnswer(Hex("01 0100 8877665544332211"))) << "another kind of composition";
    EXPECT_FALSE(magicweapon::DecodeUpgradeAnswer({}));
}

/// A slot of a container that holds the goods thing, or none.
class SlotGoods final : public IContainerGoods {
public:
    explicit SlotGoods(IGoods* goods) : m_goods(goods) {}

    Uid GetUID() const override { return m_goods ? m_goods->GetUID() : kNoUid; }
    int GetNumber() const override { return 1; }
    int GetGoodsID() const override { return 0; }
    std::string_view GetName() const override { return {}; }
    int GetPropNum(int id) const override { return m_goods ? m_goods->GetPropNum(id) : 0; }
    std::optional<std::string_view> GetPropStr(int) const override { return std::nullopt; }
    bool IsLock() const override { return false; }
    void SetLock(bool) override {}
    IContainer* GetContainer() const override { return nullptr; }
    void SetContainer(IContainer*) override {}
    int GetLocation() const override { return -1; }
    void SetLocation(int) override {}
    uint32_t GetType() const override { return 0; }
    IGoods* GetGoods() const override { return m_goods; }

private:
    IGoods* m_goods;
};

class MagicWeaponOrder : public testing::Test, public CityWorld {
protected:
    /// A magic weapon with that sort key.
    IGoods* Weapon(Uid uid, int sortKey)
    {
        // Zeroed first, so weapons made here differ only in uid and sort key.
        SMAGICWEAPON_PROPERTY_PRIVATE context{};
        context.head.kind = GoodsKind::MagicWeapon;
        context.head.sortKey = sortKey;
        return ReceiveContext<IGoods>(ThingMsg::PrivateContext, en_ThingGoods, uid, context);
    }
};

TEST_F(MagicWeaponOrder, AbsentGoodsComeFirstThenTheSortKeyThenTheHigherAddress)
{
    SlotGoods three(Weapon(0x103, 3));
    SlotGoods one(Weapon(0x101, 1));
    SlotGoods two(Weapon(0x102, 2));
    SlotGoods twin(Weapon(0x202, 2));
    SlotGoods empty(nullptr);
    ASSERT_TRUE(three.GetGoods() && one.GetGoods() && two.GetGoods() && twin.GetGoods());

    // The twin is left out because its place beside two depends on their addresses, which differ
    // from run to run.
    std::vector<const IContainerGoods*> list{&three, &one, nullptr, &two, &empty};
    // The null entry and the empty slot compare as equal, so only a stable sort keeps them in the
    // order they were listed, as the next two checks expect.
    std::ranges::stable_sort(list, CMagicWeaponWnd::SortDepend);
    EXPECT_EQ(list[0], nullptr) << "no slot and a slot without its thing both count as absent";
    EXPECT_EQ(list[1], &empty);
    EXPECT_THAT(std::vector(list.begin() + 2, list.end()), testing::ElementsAre(&one, &two, &three));

    // Equal keys: the goods at the higher address first, whichever way round they are asked.
    const bool twoFirst = two.GetGoods() > twin.GetGoods();
    EXPECT_EQ(CMagicWeaponWnd::SortDepend(&two, &twin), twoFirst);
    EXPECT_EQ(CMagicWeaponWnd::SortDepend(&twin, &two), !twoFirst);
    for (const IContainerGoods* goods : std::initializer_list<const IContainerGoods*>{nullptr, &empty, &one})
        EXPECT_FALSE(CMagicWeaponWnd::SortDepend(goods, goods)) << "an order, never before itself";
    EXPECT_FALSE(CMagicWeaponWnd::SortDepend(&empty, nullptr));
}

} // namespace
