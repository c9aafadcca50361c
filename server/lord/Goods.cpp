/*
 * Moves, creates, splits and destroys the goods that lie in a lord's bags or are worn by the
 * heroes, and keeps the client in step. Work goes through a GoodsPlace, a container and slot pair
 * found by scanning the containers in a fixed order. Changes are checked first and refused before
 * anything is altered. After a change the wearing hero, if there is one, is recalculated, and then
 * the slot is sent. New goods must be described to the client by uid before a slot refers to them,
 * which is why creation runs through RefreshGoods.
 */
#include "server/lord/Goods.h"

#include "core/text/Gbk.h"
#include "protocol/Containers.h"
#include "server/lord/Heroes.h"

#include <algorithm>

namespace server {
namespace {

using Kind = Container::Kind;

/// The slot in which each `EquipmentType` is worn.
constexpr int kWearingSlots[] = {0, 2, 4, 3, 1, 5};

// Gives the optional itself, so callers can fill, empty or swap a slot. It checks nothing: the
// container must be set and the slot in range.
std::optional<Goods>& At(GoodsPlace place)
{
    return place.container->slots[static_cast<size_t>(place.slot)];
}

// The signed comparison turns away kAnySlot and other negative numbers that a cast to size_t would
// make huge.
bool HasSlot(const Container& container, int slot)
{
    return slot >= 0 && slot < std::ssize(container.slots);
}

/// The slots of those containers, in order, that pass the test.
template <class Test>
std::vector<GoodsPlace> Places(const std::vector<Container*>& containers, Test test)
{
    // The result holds positions, not goods, so callers may change slot contents while walking it.
    std::vector<GoodsPlace> places;
    for (Container* container : containers)
        for (int slot = 0; HasSlot(*container, slot); ++slot)
            if (const GoodsPlace place{container, slot}; test(place))
                places.push_back(place);
    return places;
}

std::vector<GoodsPlace> FreePlaces(const std::vector<Container*>& containers)
{
    return Places(containers, [](GoodsPlace place) { return !place; });
}

std::vector<GoodsPlace> StacksOf(Lord& lord, int goodsId)
{
    return Places({&lord.bag, &lord.vipBag, &lord.seedBag},
                  [=](GoodsPlace place) { return place && place->id == goodsId; });
}

std::vector<Container*> AllContainers(Lord& lord)
{
    std::vector<Container*> containers{&lord.bag, &lord.vipBag, &lord.seedBag};
    for (Hero& hero : lord.heroes)
        containers.insert(containers.end(), {&hero.equipment, &hero.magicWeapons});
    return containers;
}

// Compares addresses, not ids, so it must be given the lord's own container and not a copy. Null
// means that no hero wears it, which callers take to mean a bag.
Hero* WearerOf(Lord& lord, const Container& container)
{
    for (Hero& hero : lord.heroes)
        if (&container == &hero.equipment || &container == &hero.magicWeapons)
            return &hero;
    return nullptr;
}

void RefreshWearer(Lord& lord, const Container& container)
{
    if (Hero* hero = WearerOf(lord, container))
        RefreshHero(lord, *hero);
}

/// `kAnySlot` for goods that are not worn.
int WearingSlot(const GoodsType& type)
{
    // Equipment of type 2, for example, goes to slot 4. A type outside the table ends as kAnySlot,
    // which matches no real slot, so Suits refuses to let a hero wear it.
    if (type.kind == GoodsKind::Equipment && type.type >= 0 && type.type < std::ssize(kWearingSlots))
        return kWearingSlots[type.type];
    return type.kind == GoodsKind::MagicWeapon ? type.type : kAnySlot;
}

/// Whether the goods may lie in that place; if not, the request is refused.
bool Suits(Lord& lord, const Goods& goods, GoodsPlace place)
{
    const GoodsType& type = TypeOf(goods);
    const Kind kind = place.container->kind;
    const Hero* hero = WearerOf(lord, *place.container);
    // Comparing the two booleans enforces both directions: fruit goes into no bag but the seed
    // bag, and the seed bag takes nothing but fruit.
    if (!hero)
        return (kind == Kind::SeedBag) == (type.kind == GoodsKind::GoldSilverFruit) || lord.Refuse("不能放在这里"_gbk);

    const int wornKind = kind == Kind::Equipment ? GoodsKind::Equipment : GoodsKind::MagicWeapon;
    if (type.kind != wornKind || place.slot != WearingSlot(type))
        return lord.Refuse("不能放在这里"_gbk);
    if (type.needOccupation != Occupation::Any && type.needOccupation != hero->context.shown.occupationId)
        return lord.Refuse("职业不符"_gbk);
    return hero->Level() >= type.needLevel || lord.Refuse("武将等级不足"_gbk);
}

template <size_t N>
void CopyProps(SPropInfo (&target)[N], const std::vector<SPropInfo>& props)
{
    // Bonuses beyond the fixed array are dropped; with fewer, the rest of the array keeps the
    // zeros it was initialised with.
    std::copy_n(props.begin(), std::min(N, props.size()), target);
}

// Fills the head shared by all kinds, then appends the layout of the kind; whatever matches none
// of the three tests is packed as fruit. The sort key leaves four decimal digits to the type id,
// so ids below 10000 cannot disturb the order by kind and quality.
Buffer ContextOf(const Goods& goods)
{
    const GoodsType& type = TypeOf(goods);
    SGoodsHead head{};
    head.goodsId = type.id;
    head.kind = type.kind;
    head.type = type.type;
    head.name = type.name;
    head.quality = type.quality;
    head.number = goods.number;
    head.imageId = type.image;
    head.needLevel = type.needLevel;
    head.needOccupation = type.needOccupation;
    head.completeNumber = type.completeNumber;
    head.sellPrice = type.price;
    // By kind, and within a kind the best first.
    head.sortKey = (10 * type.kind + Quality::Orange - type.quality) * 10000 + type.id;

    if (type.kind == GoodsKind::Equipment) {
        SEQUIPMENT_PROPERTY_PUBLIC context{head, goods.strengthening, {}, {}};
        CopyProps(context.baseProps, BaseProps(goods));
        CopyProps(context.appendProps, goods.appendProps);
        return Pack(context);
    }
    if (type.kind == GoodsKind::MagicWeapon) {
        SMAGICWEAPON_PROPERTY_PRIVATE context{head, type.level, type.nextId != 0, {}};
        CopyProps(context.baseProps, type.props);
        return Pack(context);
    }
    if (type.kind == GoodsKind::Fragment) {
        SFragmentContext context{head, type.wholeId, 0, {}};
        CopyProps(context.baseProps, type.props);
        return Pack(context);
    }
    return Pack(SGoldSilverFruitContext{head, type.level, type.treeExp, type.silver});
}

void SendGoods(Lord& lord, const Goods& goods)
{
    lord.SendThing(en_ThingGoods, goods.uid, ContextOf(goods));
}

SContainerSlot SlotRecord(const Container& container, int slot)
{
    const auto& goods = container.slots[static_cast<size_t>(slot)];
    // An empty slot is reported with kNoUid and number 0, so the same record serves to fill a slot
    // and to clear it.
    return {goods ? goods->uid : kNoUid, slot, false, goods ? goods->number : 0};
}

void SendSlots(Lord& lord, const Container& container, const std::vector<SContainerSlot>& slots)
{
    lord.Send(Pack(SMessageHead{MainId::Container, ContainerMsg::SlotUpdate}, container.id, slots));
}

void SendSlot(Lord& lord, GoodsPlace place)
{
    SendSlots(lord, *place.container, {SlotRecord(*place.container, place.slot)});
}

// Overwrites whatever the place holds, so callers pass only places they have found empty.
void PutNew(Lord& lord, GoodsPlace place, int goodsId, int number)
{
    At(place) = Goods{lord.NewUid(), goodsId, number, 0, {}};
    RefreshGoods(lord, place);
}

} // namespace

void SendLooseGoods(Lord& lord, const Goods& goods)
{
    SendGoods(lord, goods);
}

GoodsPlace::operator bool() const
{
    // The order matters: a default GoodsPlace has no container, and At may be reached only with a
    // slot in range.
    return container && HasSlot(*container, slot) && At(*this).has_value();
}

const GoodsType& TypeOf(const Goods& goods)
{
    return GoodsTypes().at(goods.id);
}

std::vector<SPropInfo> BaseProps(const Goods& goods)
{
    std::vector<SPropInfo> props = TypeOf(goods).props;
    // The step per strengthening level is a tenth of the unstrengthened value, rounded down, but
    // at least 1. At strengthening 3, a value of 57 gains 3 * 5 and becomes 72, while 6 gains 3 *
    // 1 and becomes 9.
    for (SPropInfo& prop : props)
        prop.value += goods.strengthening * std::max(1, prop.value / 10);
    return props;
}

Container* FindContainer(Lord& lord, uint32_t containerId)
{
    for (Container* container : AllContainers(lord))
        if (containerId != 0 && container->id == containerId)
            return container;
    return nullptr;
}

GoodsPlace FindGoods(Lord& lord, Uid uid)
{
    const auto places = Places(AllContainers(lord), [=](GoodsPlace place) { return place && place->uid == uid; });
    return places.empty() ? GoodsPlace{} : places.front();
}

int CountGoods(Lord& lord, int goodsId)
{
    int count = 0;
    for (const GoodsPlace stack : StacksOf(lord, goodsId))
        count += stack->number;
    return count;
}

int CountFreeSlots(const Lord& lord)
{
    const auto isFree = [](const auto& slot) { return !slot; };
    return static_cast<int>(std::ranges::count_if(lord.bag.slots, isFree)
                            + std::ranges::count_if(lord.vipBag.slots, isFree));
}

bool GiveGoods(Lord& lord, int goodsId, int number)
{
    const GoodsType* type = FindGoodsType(goodsId);
    if (!type || number < 1)
        return lord.Refuse("没有这种物品"_gbk);

    // Goods that stack join the first stack found, so they need no free slot even when the bags
    // are full.
    if (const auto stacks = StacksOf(lord, goodsId); type->Stacks() && !stacks.empty()) {
        stacks.front()->number += number;
        RefreshGoods(lord, stacks.front());
        return true;
    }

    const bool isFruit = type->kind == GoodsKind::GoldSilverFruit;
    const auto room = isFruit ? FreePlaces({&lord.seedBag}) : FreePlaces({&lord.bag, &lord.vipBag});
    // Goods that do not stack take one slot apiece: 3 of them need 3 places with 3 / 3 = 1 in
    // each, while 50 that stack need one place with 50 / 1. Checking the room before the first
    // PutNew is what makes the gift all or nothing.
    const int stacks = type->Stacks() ? 1 : number;
    if (std::ssize(room) < stacks)
        return lord.Refuse("背包已满"_gbk);
    for (const GoodsPlace place : std::span(room).first(static_cast<size_t>(stacks)))
        PutNew(lord, place, goodsId, number / stacks);
    return true;
}

bool TakeGoods(Lord& lord, int goodsId, int number)
{
    // Counting first ensures that a refused request leaves every stack untouched.
    if (CountGoods(lord, goodsId) < number)
        return lord.Refuse("材料不足"_gbk);
    for (const GoodsPlace stack : StacksOf(lord, goodsId)) {
        // Taking 8 from stacks of 5 and 10 empties the first and leaves 7 in the second. Once
        // nothing remains to take, RemoveGoods is called with 0 and returns at once.
        const int taken = std::min(number, stack->number);
        RemoveGoods(lord, stack, taken);
        number -= taken;
    }
    return true;
}

void RemoveGoods(Lord& lord, GoodsPlace place, int number)
{
    if (!place || number < 1)
        return;
    if (number < place->number) {
        place->number -= number;
        return RefreshGoods(lord, place);
    }
    // The uid is copied because the reset destroys the goods, and the slot is emptied before the
    // refresh so that the hero is recalculated without them.
    const Uid uid = place->uid;
    At(place).reset();
    RefreshWearer(lord, *place.container);
    SendSlot(lord, place);
    lord.ActOn(uid, Action::Destroy);
}

void RefreshGoods(Lord& lord, GoodsPlace place)
{
    // Windows redraw at the slot update, so it comes last.
    SendGoods(lord, *place);
    RefreshWearer(lord, *place.container);
    SendSlot(lord, place);
}

bool MoveGoods(Lord& lord, GoodsPlace from, Container& target, int slot)
{
    if (!from)
        return lord.Refuse("物品不存在"_gbk);
    if (slot == kAnySlot && WearerOf(lord, target)) {
        slot = WearingSlot(TypeOf(*from));
    } else if (slot == kAnySlot) {
        const auto room = FreePlaces({&target});
        if (room.empty())
            return lord.Refuse("背包已满"_gbk);
        slot = room.front().slot;
    }
    if (!HasSlot(target, slot))
        return lord.Refuse("不能放在这里"_gbk);

    const GoodsPlace to{&target, slot};
    // A swap puts goods in both places, so what lies in the target must also suit the source. Both
    // tests come before the swap, and a refusal changes nothing.
    if (!Suits(lord, *from, to) || (to && !Suits(lord, *to, from)))
        return false;
    // Swapping the optionals also covers an empty target, which leaves the source empty. The goods
    // keep their uids and values, so only the two slots are sent.
    std::swap(At(from), At(to));
    RefreshWearer(lord, *from.container);
    RefreshWearer(lord, target);
    SendSlot(lord, from);
    SendSlot(lord, to);
    return true;
}

bool SplitGoods(Lord& lord, GoodsPlace from, int number, int slot)
{
    const GoodsPlace to{from.container, slot};
    // Testing the source first guards the reads through it and its container. The number must be
    // smaller than the stack, so at least one stays behind.
    if (!from || number < 1 || number >= from->number || !HasSlot(*to.container, slot) || to)
        return lord.Refuse("无法拆分"_gbk);
    // This cannot empty the source, so its id can still be read for the new stack.
    RemoveGoods(lord, from, number);
    PutNew(lord, to, from->id, number);
    return true;
}

void GrowBag(Lord& lord, int moreSlots)
{
    const int held = static_cast<int>(lord.bag.slots.size());
    // A negative request adds nothing and a large one stops at kMaxContainerSize. The bag must not
    // already be larger than that, as clamp needs its bounds in order.
    const int size = held + std::clamp(moreSlots, 0, kMaxContainerSize - held);
    lord.bag.slots.resize(static_cast<size_t>(size));
    lord.SetProp(en_Creature_PropID_PacketSize, size);
    lord.Send(Pack(SMessageHead{MainId::Container, ContainerMsg::SizeChange}, SContainerResize{lord.bag.id, size}));
}

void SendContainer(Lord& viewer, const Container& container)
{
    // Each of the goods is described before the single slot update that refers to it. Empty slots
    // are left out, and an empty container sends nothing.
    std::vector<SContainerSlot> filled;
    for (int slot = 0; HasSlot(container, slot); ++slot) {
        if (const auto& goods = container.slots[static_cast<size_t>(slot)]) {
            SendGoods(viewer, *goods);
            filled.push_back(SlotRecord(container, slot));
        }
    }
    if (!filled.empty())
        SendSlots(viewer, container, filled);
}

} // namespace server
