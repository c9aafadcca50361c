#pragma once

#include "server/Lord.h"
#include "server/lord/GoodsTypes.h"

#include <limits>

namespace server {

/// Leaves the choice of the slot to the server.
constexpr int kAnySlot = -1;

/// A slot of one of the lord's containers. False when it holds nothing.
struct GoodsPlace {
    Container* container = nullptr;
    int slot = 0;

    explicit operator bool() const;
    Goods& operator*() const { return *container->slots[static_cast<size_t>(slot)]; }
    Goods* operator->() const { return &**this; }
};

const GoodsType& TypeOf(const Goods& goods);
/// The type's bonuses, raised by the strengthening.
std::vector<SPropInfo> BaseProps(const Goods& goods);

/// Among the bags and what the heroes wear.
Container* FindContainer(Lord& lord, uint32_t containerId);
GoodsPlace FindGoods(Lord& lord, Uid uid);
/// In the bags only.
int CountGoods(Lord& lord, int goodsId);
/// In the bag and the VIP bag.
int CountFreeSlots(const Lord& lord);

/// Puts new goods into the bag (fruit: the seed bag), and what does not fit into the VIP bag. Gives all or nothing;
/// without room the request is refused.
bool GiveGoods(Lord& lord, int goodsId, int number = 1);
/// Takes that many out of the bags, or refuses the request.
bool TakeGoods(Lord& lord, int goodsId, int number);
/// Destroys part of the stack, or all of it.
void RemoveGoods(Lord& lord, GoodsPlace place, int number = std::numeric_limits<int>::max());
/// Tells the client after goods were changed by hand, and refreshes the hero that wears them.
void RefreshGoods(Lord& lord, GoodsPlace place);
/// Moves a stack, swapping it with what lies there. Refuses the request when goods and place do not suit.
bool MoveGoods(Lord& lord, GoodsPlace from, Container& target, int slot = kAnySlot);
/// Makes a new stack of `number` in an empty slot of the same container.
bool SplitGoods(Lord& lord, GoodsPlace from, int number, int slot);
void GrowBag(Lord& lord, int moreSlots);
/// For a lord that has become a VIP.
void GiveVipBag(Lord& lord);

/// Makes the client know goods that lie in no container yet, as goods on offer do.
void SendLooseGoods(Lord& lord, const Goods& goods);

/// Sends the goods and their slots; the container may be another lord's.
void SendContainer(Lord& viewer, const Container& container);

void StartGoods(Lord& lord);

} // namespace server
