/*
 * Tests contacts once a frame over three lists, one for each camp. A Crash only marks a thing as
 * dead; the loops drop it when they next meet it. New things come over from the shared cache at
 * the end of an update, so they are first tested in the next one. Once the hunter is caught,
 * m_stop makes every later update return at once.
 */
#include "hunting/HWContactListener.h"

#include "hunting/HWPictures.h"
#include "hunting/HWThingCache.h"
#include "hunting/HunterWorld.h"

void CHWContactListener::BeginListener()
{
    scheduleUpdate();
}

void CHWContactListener::EndListener()
{
    unscheduleUpdate();
}

void CHWContactListener::AddThingToVector(CHWThing* thing)
{
    if (!thing)
        return;
    // The camp serves as the index into m_lists, so the range check also keeps out the -1 that a
    // thing starts with.
    const int camp = thing->GetThingCamp();
    if (camp >= HWCamp::Hunter && camp <= HWCamp::Props)
        m_lists[camp].emplace_back(thing);
}

void CHWContactListener::update(float)
{
    if (m_stop)
        return;
    TestProps();
    // A bomb takes the place of the arrow test for one update. The flag is no counter: two calls
    // of Bomb before the same update act as one.
    if (m_bomb != 1) {
        if (!TestArrows())
            return;
    } else {
        TestBomb();
        m_bomb = 0;
    }
    TakeOverNewThings();
}

void CHWContactListener::Remove(List& list, size_t index)
{
    // This reference keeps the thing alive after its entry is erased, so that it can still be
    // taken from its parent.
    const engine::Ref<CHWThing> thing = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    if (thing)
        thing->removeFromParent(true);
}

void CHWContactListener::TestProps()
{
    List& props = m_lists[HWCamp::Props];
    const CHWThingCache* cache = CHWThingCache::Existing();
    const IHunterWorld* world = cache ? cache->GetWorld() : nullptr;
    // Without a cache, a world or a hunter no prop is tested, and spent props stay listed until
    // there is one again.
    auto* hunter = world ? dynamic_cast<CHWThing*>(world->GetActor()) : nullptr;
    if (props.empty() || !hunter)
        return;
    const engine::Rect hunterBox = hunter->boundingBox();
    for (size_t i = 0; i < props.size();) {
        const engine::Ref<CHWThing> prop = props[i];
        if (!prop || !prop->GetThingAlive()) {
            Remove(props, i);
            continue;
        }
        if (prop->boundingBox().intersects(hunterBox))
            prop->Crash(hunter);
        ++i;
    }
}

bool CHWContactListener::TestArrows()
{
    List& shooters = m_lists[HWCamp::Hunter];
    List& monsters = m_lists[HWCamp::Monsters];
    for (size_t a = 0; a < shooters.size();) {
        const engine::Ref<CHWThing> shooter = shooters[a];
        if (!shooter || !shooter->GetThingAlive()) {
            Remove(shooters, a);
            continue;
        }
        const engine::Rect box = shooter->boundingBox();
        bool removed = false;
        for (size_t m = 0; m < monsters.size();) {
            const engine::Ref<CHWThing> monster = monsters[m];
            if (!monster || !monster->GetThingAlive()) {
                Remove(monsters, m);
                continue;
            }
            // A shooter spent on the previous monster is caught here, before it can hit another:
            // an arrow that overlaps two monsters harms only the first. If that was the last
            // monster in the list, the arrow is dropped in the next update.
            if (!shooter->GetThingAlive()) {
                Remove(shooters, a);
                removed = true;
                break;
            }
            if (box.intersects(monster->boundingBox())) {
                shooter->Crash(monster);
                // The monster reads the shooter's attack even though the shooter may be spent by
                // now; Crash leaves that value alone.
                monster->Crash(shooter);
                if (shooter->GetThingType() == HWThingType::Hunter) {
                    // The hunt is over: nothing more is tested, now or later.
                    cleanUp();
                    m_stop = 1;
                    return false;
                }
            }
            ++m;
        }
        // After a removal the index already names the next shooter, and stepping on would skip it.
        if (!removed)
            ++a;
    }
    return true;
}

void CHWContactListener::TestBomb()
{
    List& monsters = m_lists[HWCamp::Monsters];
    for (size_t m = 0; m < monsters.size();) {
        const engine::Ref<CHWThing> monster = monsters[m];
        if (!monster || !monster->GetThingAlive()) {
            Remove(monsters, m);
            continue;
        }
        // Null stands for the bomb. The monster stays listed, hidden and dead, until a later test
        // removes it.
        monster->Crash(nullptr);
        ++m;
    }
}

void CHWContactListener::TakeOverNewThings()
{
    CHWThingCache* cache = CHWThingCache::Existing();
    if (!cache)
        return;
    for (int i = 0; i < cache->GetAddListNum(); ++i) {
        CHWThing* thing = cache->GetThingByIndex(i);
        if (!thing || thing->IsAdded())
            continue;
        AddThingToVector(thing);
        // The mark keeps a thing that appears twice in the add list from being tested twice. A
        // thing without a valid camp is marked as well, though it joined no list, so its camp must
        // be set before this point.
        thing->SetAdd(1);
    }
    cache->ClearAddList();
}

engine::Rect CHWContactListener::IntersectsRect(const engine::Rect& a, const engine::Rect& b)
{
    if (!a.intersects(b))
        return {};
    return a.intersection(b);
}

std::string_view CHWContactListener::GetSpriteFullPath(const engine::Sprite* sprite)
{
    return HuntingPictureOf(sprite);
}
