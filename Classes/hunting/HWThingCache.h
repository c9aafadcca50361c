#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "hunting/HWThing.h"

#include <vector>

class CHWAmmo;
class CHWWeapon;
class CHunterWorldLayer;
class IHunterWorld;

/// Tags of a label's outline copies.
namespace HWOutline {
enum Tag : int { First = 11111, Second = 11112, Last = 11118 };
}

/// The shared hand-over between the field and the contact test: things made since the test last looked, and the
/// field they are on. It also makes arrows, weapons, menu buttons and label outlines.
class CHWThingCache : public engine::Node {
public:
    /// Made on first use; it lives until it is purged, and with the field that it was given.
    static CHWThingCache* sharedHWThingCache();
    /// The shared one, or null: never makes one.
    static CHWThingCache* Existing();
    /// Lets it go; the next use makes a new one.
    static void purgeShareThingCache();

    /// Null is ignored; the cache becomes the field's child.
    void SetWorld(CHunterWorldLayer* world);
    /// The same for any node that is a field.
    void SetWorld(engine::Node& field, IHunterWorld& world);
    /// The field, or null once it is gone.
    IHunterWorld* GetWorld() const;

    /// Null is ignored.
    void AddThing(CHWThing* thing);
    int GetAddListNum() const { return static_cast<int>(m_added.size()); }
    CHWThing* GetThingByIndex(int index) const;
    std::vector<engine::Ref<CHWThing>> GetAddList() const { return m_added; }
    /// Drops the entries that are null or taken over already.
    void ClearAddList();
    /// Empties the list; the things stay where they are.
    void ClearThingCache(bool cleanUp);

    /// A new arrow for ammunition type 0, else null.
    engine::Ref<CHWAmmo> GetAmmo(int ammoType) const;
    /// A new bow for weapon type 0, else null.
    engine::Ref<CHWWeapon> GetWeapon(int weaponType) const;
    /// A new hunter without a picture for 4, a new arrow for 6, else null.
    engine::Ref<CHWThing> GetThingByType(int type) const;
    void UploadToHW(CHunterWorldLayer* world);

    /// A button of the picture, a little faded while pressed.
    static engine::Ref<engine::MenuItem> CreateMenuButton(std::string_view picture, engine::MenuItem::Handler handler);
    /// Two copies behind the label, one size larger and one smaller.
    static void SetStorke(engine::Label* label, engine::Color colour);
    /// Eight copies behind the label, shifted `width` points round it.
    static void SetStorke(engine::Label* label, engine::Color colour, int width);
    static void RefreshStorke(engine::Label* label);
    static void RefreshStorke(engine::Label* label, int width);

private:
    std::vector<engine::Ref<CHWThing>> m_added;
    engine::WeakRef<engine::Node> m_worldNode;
    IHunterWorld* m_world = nullptr;
};
