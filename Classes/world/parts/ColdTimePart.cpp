/*
 * Counts cool-downs down by id and tells their observers the time left. AddColdTime starts a
 * repeating timer, whose tick runs ReduceAllColdTime: it lowers each entry, calls that id's
 * observers through UpdateObserver, and then drops the entries that stand at 0. The timer stops on
 * the first tick that finds the map empty, or on Freeze. Observers are held weakly, so one that is
 * gone without unsubscribing is passed over.
 */
#include "IColdTimePart.h"
#include "engine/Scheduler.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kTickMillis = 1000;

class CColdTimePart;

/// The timer that counts the part's cool-downs down, once a second on the director's scheduler.
class CReduceColdTime {
public:
    explicit CReduceColdTime(CColdTimePart& part) : m_part(part) {}

    /// A timer that runs already keeps its beat.
    void SetTimer()
    {
        if (!m_timers.has(kName))
            m_timers.every(kName, kTickMillis / 1000.f, [this] { OnTimer(); });
    }
    void KillTimer() { m_timers.cancel(kName); }
    void OnTimer();

private:
    static constexpr std::string_view kName = "cool-downs";
    CColdTimePart& m_part;
    engine::Timers m_timers;
};

class CColdTimePart final : public TPart<IColdTimePart> {
public:
    // Stops the count but keeps the entries and observers; the next new id added sets them all
    // counting again.
    bool Freeze() override
    {
        m_timer.KillTimer();
        return true;
    }

    const SColdTimeClientContext* GetColdInfo(unsigned id) const override
    {
        const auto found = m_coldTimes.find(id);
        return found == m_coldTimes.end() ? nullptr : &found->second;
    }

    void RemoveColdInfo(unsigned id) override { m_coldTimes.erase(id); }

    const SColdTimeClientContext* AddColdTime(unsigned id, int timeLeft, uint16_t state) override
    {
        // An id that is already counting is left untouched by insert, so the caller gets the old
        // time and state back; SetColdTime is the one that overwrites.
        const auto [entry, added] = m_coldTimes.insert({id, {static_cast<uint16_t>(id), timeLeft, state}});
        if (added)
            m_timer.SetTimer();
        return &entry->second;
    }

    const SColdTimeClientContext* SetColdTime(unsigned id, int timeLeft, uint16_t state) override
    {
        const auto found = m_coldTimes.find(id);
        if (found == m_coldTimes.end())
            return nullptr;
        found->second.timeLeft = timeLeft;
        found->second.state = state;
        return &found->second;
    }

    void Subscibe(unsigned id, IColdTimeObserver* observer) override
    {
        if (!observer)
            return;
        // Drops dead watches here, so that they don't pile up in the list of an id.
        std::erase_if(m_observers[id], [](const Watch& watch) { return watch.expired(); });
        m_observers[id].push_back(observer->Watch());
    }

    void Unsubscibe(unsigned id, IColdTimeObserver* observer) override
    {
        std::erase_if(m_observers[id], [=](const Watch& watch) { return Observer(watch) == observer; });
    }

    void UpdateObserver(unsigned id) override
    {
        // An observer may subscribe, unsubscribe or close a window while it is called.
        const std::vector<Watch> watches = m_observers[id];
        for (const Watch& watch : watches) {
            // Looked up afresh for each watch, since an earlier observer may have removed the
            // cool-down or unsubscribed this one.
            IColdTimeObserver* observer = Observer(watch);
            const SColdTimeClientContext* coldTime = GetColdInfo(id);
            if (observer && coldTime && std::ranges::count(m_observers[id], observer, Observer) > 0)
                observer->OnStart(id, coldTime->timeLeft);
        }
    }

    /// A time that is no multiple of the step dips below 0 for one tick; every cool-down ends on exactly 0.
    void ReduceAllColdTime(int step)
    {
        if (m_coldTimes.empty())
            return m_timer.KillTimer();
        for (auto next = m_coldTimes.begin(); next != m_coldTimes.end();) {
            const unsigned id = next->first;
            SColdTimeClientContext& coldTime = next->second;
            // With a step of 1000, 2500 goes 1500, 500, -500, 0 and ends on the fourth tick; 2000
            // goes 1000, 0 and ends on the second.
            coldTime.timeLeft = coldTime.timeLeft > 0 ? coldTime.timeLeft - step : 0;
            UpdateObserver(id);
            next = m_coldTimes.upper_bound(id); // the observers may have changed the map
        }
        // Comes after the walk, so that observers are told of the 0 before the entry goes.
        std::erase_if(m_coldTimes, [](const auto& entry) { return entry.second.timeLeft == 0; });
    }

private:
    using Watch = std::weak_ptr<IColdTimeObserver* const>;

    /// Null once it is gone.
    static IColdTimeObserver* Observer(const Watch& watch)
    {
        const auto observer = watch.lock();
        return observer ? *observer : nullptr;
    }

    std::map<unsigned, SColdTimeClientContext> m_coldTimes;
    std::map<unsigned, std::vector<Watch>> m_observers;
    CReduceColdTime m_timer{*this};
};

// Stands below CColdTimePart because it needs the complete class.
void CReduceColdTime::OnTimer()
{
    m_part.ReduceAllColdTime(kTickMillis);
}

} // namespace

std::unique_ptr<IThingPart> MakeColdTimePart()
{
    return std::make_unique<CColdTimePart>();
}
