/*
 * Packs a thing's class id and its kinds into one 32-bit word: the low eight bits hold the id, and
 * each flag above them answers one question. The flag setters only add bits, so a flag stays once
 * set, while the id can be replaced without touching the flags.
 */
#pragma once

#include "IThingClass.h"

/// The class word embedded in every thing.
class CThingClass final : public IThingClass {
public:
    uint32_t GetClassVal() const override { return m_word; }
    // A hero has id 2 and the creature flag, so its word is 0x102 and the mask leaves 2.
    int GetThingClass() const override { return static_cast<int>(m_word & kIdMask); }
    bool IsCreature() const override { return m_word & kCreature; }
    bool IsEquipment() const override { return m_word & kEquipment; }
    bool IsMedicament() const override { return m_word & kMedicament; }
    bool IsBuilding() const override { return m_word & kBuilding; }
    bool IsBox() const override { return m_word & kBox; }
    bool IsMaterial() const override { return m_word & kMaterial; }
    bool IsFragment() const override { return m_word & kFragment; }
    bool IsMagicWeapon() const override { return m_word & kMagicWeapon; }
    bool IsMoneyTree() const override { return m_word & kMoneyTree; }
    bool IsGoldSilverFruit() const override { return m_word & kGoldSilverFruit; }

    /// An id above 254 changes nothing.
    void SetThingClass(uint32_t id)
    {
        // The guard keeps an id out of the flag bits, where 256 would read as kCreature. Clearing
        // the old id matters too: 8 over 3 must give 8, not 11.
        if (id < kIdMask)
            m_word = (m_word & ~kIdMask) | id;
    }
    void SetCreature() { m_word |= kCreature; }
    void SetEquipment() { m_word |= kEquipment; }
    void SetMedicament() { m_word |= kMedicament; }
    void SetBuild() { m_word |= kBuilding; }
    void SetBox() { m_word |= kBox; }
    void SetMaterial() { m_word |= kMaterial; }
    void SetFragment() { m_word |= kFragment; }
    void SetMagicWeapon() { m_word |= kMagicWeapon; }
    void SetMoneyTree() { m_word |= kMoneyTree; }
    void SetGoldSilverFruit() { m_word |= kGoldSilverFruit; }

private:
    // A new flag needs a bit of its own; bit 18 is the next one free.
    enum : uint32_t {
        kIdMask = 0xFF,
        kCreature = 1 << 8,
        kEquipment = 1 << 9,
        kMedicament = 1 << 10,
        kBuilding = 1 << 11,
        kBox = 1 << 12,
        kMaterial = 1 << 13,
        kFragment = 1 << 14,
        kMagicWeapon = 1 << 15,
        kMoneyTree = 1 << 16,
        kGoldSilverFruit = 1 << 17,
    };

    uint32_t m_word = 0;
};
