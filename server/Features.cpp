/*
 * Hands the registry to the Register function of each feature listed, so that it can add its
 * hooks. The list sets the order, and moving a line changes which hooks run first. A new feature
 * needs a line here to be registered by this function.
 */
#include "server/Server.h"

/// Declares and calls the one function that features/<name>.cpp exports.
#define FEATURE(name)                                                                                                  \
    void Register##name(Registry&);                                                                                    \
    Register##name(on)

namespace server {

// The macro declares each function inside namespace server, so a feature has to define its own
// there; otherwise the link fails.
void RegisterFeatures(Registry& on)
{
    // Hooks run in this order.
    FEATURE(Entry);
    FEATURE(City);
    FEATURE(Containers);
    FEATURE(News);
    FEATURE(Steward);
    FEATURE(Chat);
    FEATURE(Friends);
    FEATURE(Bank);
    FEATURE(Menu);
    FEATURE(HeroCare);
    FEATURE(Expedition);
    FEATURE(Bag);
    FEATURE(Formation);
    FEATURE(Science);
    FEATURE(Forge);
    FEATURE(Tavern);
    FEATURE(GhostDraw);
    FEATURE(MagicWeapons);
    FEATURE(MoneyTree);
    FEATURE(MainCity);
    FEATURE(Yamen);
    FEATURE(Vassals);
    FEATURE(Levy);
    FEATURE(BlackMarket);
    FEATURE(ArmyOrders);
    FEATURE(Areas);
    FEATURE(WorldMap);
    FEATURE(Arena);
    FEATURE(Rankings);
    FEATURE(Mail);
    FEATURE(OnlineGift);
    FEATURE(CheckIn);
    FEATURE(Lottery);
    FEATURE(Secretary);
    FEATURE(Tasks);
    FEATURE(Vip);
    FEATURE(Hunting);
}

} // namespace server
