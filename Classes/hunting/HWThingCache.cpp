/*
 * Keeps one shared node that carries newly made things from the code that puts them on the field
 * to whoever reads the add list, along with a way back to the field. The node is made lazily,
 * hangs under the field as a child and is dropped by purging, so callers that must not bring it to
 * life ask for the existing one. Things stay listed until they report themselves added or the list
 * is emptied. The other functions keep no state: they make arrows, bows and hunters, and build
 * buttons and label outlines from second copies of a picture or text.
 */
#include "hunting/HWThingCache.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "hunting/HWAmmo.h"
#include "hunting/HWCreature.h"
#include "hunting/HWPictures.h"
#include "hunting/HWWeapon.h"
#include "hunting/HunterWorldLayer.h"
#include "ui/widgets/Typeface.h"

#include <algorithm>

namespace {

engine::Ref<CHWThingCache>& Shared()
{
    // Built on the first call, and handed out by reference so that purging can empty the slot
    // itself.
    static engine::Ref<CHWThingCache> shared;
    return shared;
}

constexpr uint8_t kPressedOpacity = 230;

/// Where the eight copies of a wide outline sit, in the order of their tags.
constexpr engine::Point kEightWays[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

engine::Ref<engine::Label> CopyOf(const engine::Label& label, engine::Color colour)
{
    auto copy = engine::make<engine::Label>(label.text(), label.fontName(), label.fontSize());
    copy->setColor(colour);
    return copy;
}

} // namespace

CHWThingCache* CHWThingCache::sharedHWThingCache()
{
    auto& shared = Shared();
    if (!shared)
        shared = engine::make<CHWThingCache>();
    return shared;
}

CHWThingCache* CHWThingCache::Existing()
{
    return Shared();
}

// The slot is emptied before the director takes the reference, so a call of Existing() later in
// the same frame already gets null while the old node is still alive.
void CHWThingCache::purgeShareThingCache()
{
    // It may be purged from inside the contact test that it feeds: it lives to the end of the frame.
    if (auto& shared = Shared())
        engine::director().keepForFrame(std::exchange(shared, nullptr));
}

void CHWThingCache::SetWorld(CHunterWorldLayer* world)
{
    if (world)
        SetWorld(*world, *world);
}

void CHWThingCache::SetWorld(engine::Node& field, IHunterWorld& world)
{
    m_worldNode = &field;
    m_world = &world;
    if (parent() == &field)
        return;
    // Between the two parents the node is in no child list; this reference carries it through the
    // move.
    const engine::Ref<CHWThingCache> held = this;
    removeFromParent(false);
    field.addChild(this);
}

IHunterWorld* CHWThingCache::GetWorld() const
{
    // m_world is a raw pointer and is not reset when the field dies. The weak reference to the
    // same field decides whether it may be handed out.
    return m_worldNode.get() ? m_world : nullptr;
}

void CHWThingCache::AddThing(CHWThing* thing)
{
    if (thing)
        m_added.emplace_back(thing);
}

CHWThing* CHWThingCache::GetThingByIndex(int index) const
{
    return index >= 0 && index < GetAddListNum() ? m_added[index].get() : nullptr;
}

void CHWThingCache::ClearAddList()
{
    // The rest keep their order but move up, so an index taken before this call no longer fits.
    std::erase_if(m_added, [](const engine::Ref<CHWThing>& thing) { return !thing || thing->IsAdded(); });
}

void CHWThingCache::ClearThingCache(bool)
{
    m_added.clear();
}

engine::Ref<CHWAmmo> CHWThingCache::GetAmmo(int ammoType) const
{
    if (ammoType != HWAmmoType::Arrow)
        return nullptr;
    return CHWBullet::Create(engine::Sprite::fromFile(HWPicture::kArrow));
}

engine::Ref<CHWWeapon> CHWThingCache::GetWeapon(int weaponType) const
{
    return weaponType == HWWeaponType::Bow ? CHWBow::Create() : nullptr;
}

engine::Ref<CHWThing> CHWThingCache::GetThingByType(int type) const
{
    if (type == HWThingType::Hunter)
        return CHWActor::Create();
    if (type == HWThingType::Arrow)
        return GetAmmo(HWAmmoType::Arrow);
    return nullptr;
}

void CHWThingCache::UploadToHW(CHunterWorldLayer*) {}

engine::Ref<engine::MenuItem> CHWThingCache::CreateMenuButton(std::string_view picture,
                                                              engine::MenuItem::Handler handler)
{
    // Two sprites of one picture: the opacity of 230 is set on the pressed one alone, or both
    // states would look faded.
    const auto normal = engine::Sprite::fromFile(picture);
    const auto pressed = engine::Sprite::fromFile(picture);
    if (pressed)
        pressed->setOpacity(kPressedOpacity);
    return engine::make<engine::MenuItem>(normal, pressed, std::move(handler));
}

void CHWThingCache::SetStorke(engine::Label* label, engine::Color colour)
{
    if (!label)
        return;
    for (const auto& [tag, step] : {std::pair{HWOutline::First, 1.0f}, std::pair{HWOutline::Second, -1.0f}}) {
        // Taking the old copy away first lets a label be outlined again without piling up copies.
        // A label of size 60 gets one copy of 61 and one of 59.
        label->removeChildByTag(tag);
        auto copy = engine::make<engine::Label>("", Typeface::kScript, 24);
        copy->setText(label->text());
        copy->setFontName(label->fontName());
        copy->setFontSize(label->fontSize() + step);
        copy->setColor(colour);
        label->addChild(copy, -1, tag);
    }
    RefreshStorke(label);
}

void CHWThingCache::SetStorke(engine::Label* label, engine::Color colour, int width)
{
    if (!label)
        return;
    for (int tag = HWOutline::First; tag <= HWOutline::Last; ++tag) {
        label->removeChildByTag(tag);
        label->addChild(CopyOf(*label, colour), -1, tag);
    }
    RefreshStorke(label, width);
}

void CHWThingCache::RefreshStorke(engine::Label* label)
{
    if (!label)
        return;
    for (const int tag : {HWOutline::First, HWOutline::Second}) {
        if (auto* copy = label->childByTag<engine::Label>(tag)) {
            copy->setText(label->text());
            // Centred anew each time, as the label's size follows its text.
            copy->setPosition(label->contentSize().center());
        }
    }
}

void CHWThingCache::RefreshStorke(engine::Label* label, int width)
{
    if (!label || !label->childByTag(HWOutline::First))
        return;
    const auto shift = static_cast<float>(width);
    for (int tag = HWOutline::First; tag <= HWOutline::Last; ++tag) {
        if (auto* copy = label->childByTag<engine::Label>(tag)) {
            copy->setText(label->text());
            // The tag picks the direction: tag 11115 is entry 4, {-1, 1}, so a width of 2 puts
            // that copy 2 left of the centre and 2 along positive y. The tags and the table must
            // keep the same length and order.
            copy->setPosition(label->contentSize().center() + kEightWays[tag - HWOutline::First] * shift);
        }
    }
}
