#pragma once

#include "IThingPart.h"
#include "protocol/ColdTime.h"

/// Hears a cool-down run out. Its subscriptions end with it, whether it unsubscribed or not.
class IColdTimeObserver {
public:
    IColdTimeObserver() = default;
    IColdTimeObserver(const IColdTimeObserver&) = delete;
    IColdTimeObserver& operator=(const IColdTimeObserver&) = delete;

    /// Called once a second with the milliseconds left; 0 or less is done.
    virtual void OnStart(unsigned coldId, int timeLeft) = 0;

    /// Expires when the observer is destroyed.
    std::weak_ptr<IColdTimeObserver* const> Watch() const { return m_self; }

protected:
    ~IColdTimeObserver() = default;

private:
    std::shared_ptr<IColdTimeObserver* const> m_self = std::make_shared<IColdTimeObserver*>(this);
};

/// The lord's cool-downs, counted down on the client once a second.
class IColdTimePart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::ColdTime;

    virtual const SColdTimeClientContext* GetColdInfo(unsigned id) const = 0;
    virtual void RemoveColdInfo(unsigned id) = 0;
    /// Starts a cool-down; one that is held already stays as it is.
    virtual const SColdTimeClientContext* AddColdTime(unsigned id, int timeLeft, uint16_t state) = 0;
    /// Changes a cool-down that is held; null for any other.
    virtual const SColdTimeClientContext* SetColdTime(unsigned id, int timeLeft, uint16_t state) = 0;
    virtual void Subscibe(unsigned id, IColdTimeObserver* observer) = 0;
    virtual void Unsubscibe(unsigned id, IColdTimeObserver* observer) = 0;
    /// Tells the observers of that cool-down the time left now.
    virtual void UpdateObserver(unsigned id) = 0;
};
