#pragma once

#include <cstdint>

/// What a thing is: its class id (a `ThingClassId`) in the low byte of a word, and kind flags above it.
class IThingClass {
public:
    virtual ~IThingClass() = default;

    virtual uint32_t GetClassVal() const = 0;
    virtual int GetThingClass() const = 0;
    virtual bool IsCreature() const = 0;
    virtual bool IsEquipment() const = 0;
    virtual bool IsMedicament() const = 0;
    virtual bool IsBuilding() const = 0;
    virtual bool IsBox() const = 0;
    virtual bool IsMaterial() const = 0;
    virtual bool IsFragment() const = 0;
    virtual bool IsMagicWeapon() const = 0;
    virtual bool IsMoneyTree() const = 0;
    virtual bool IsGoldSilverFruit() const = 0;
};
