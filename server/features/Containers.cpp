// What the client may ask of a goods container: to open it, and to move, split, use and destroy what it holds.

#include "protocol/Containers.h"
#include "core/text/Format.h"
#include "server/Server.h"
#include "server/lord/Goods.h"
#include "server/lord/MoneyTree.h"

namespace server {
namespace {

/// A lord sees its own containers, and what the heroes of others wear.
void Open(Session& session, uint32_t containerId)
{
    Lord& lord = session.GetLord();
    // The owner follows from the container id and may be another lord. An id that leads to no
    // owner or no container is passed over without an answer.
    Lord* owner = session.GetServer().FindLord(Lord::OwnerOfContainer(containerId));
    const Container* container = owner ? FindContainer(*owner, containerId) : nullptr;
    if (!container)
        return;
    const bool isWorn =
        container->kind == Container::Kind::Equipment || container->kind == Container::Kind::MagicWeapons;
    // What is worn may be seen by anybody, while all other kinds of container go to their owner
    // alone.
    if (owner == &lord || isWorn)
        SendContainer(lord, *container);
}

void Move(Session& session, SContainerMove move)
{
    Lord& lord = session.GetLord();
    // The target is looked up among the lord's own containers, so goods cannot be put into those
    // of another lord.
    Container* target = FindContainer(lord, move.targetId);
    if (!target)
        return session.Refuse("不能放在这里"_gbk);
    MoveGoods(lord, FindGoods(lord, move.uid), *target, move.targetSlot);
}

void MoveAll(Session& session, SContainerAddAll move)
{
    Lord& lord = session.GetLord();
    Container* source = FindContainer(lord, move.sourceId);
    Container* target = FindContainer(lord, move.targetId);
    if (!source || !target || source == target)
        return session.Refuse("不能放在这里"_gbk);
    // The place walks over the slots of the source, and empty ones are skipped. The first move
    // that fails ends the loop, and what was moved before it stays in the target.
    for (GoodsPlace place{source, 0}; place.slot < std::ssize(source->slots); ++place.slot)
        if (place && !MoveGoods(lord, place, *target))
            return;
}

void Destroy(Session& session, SContainerDestroy destroy)
{
    const GoodsPlace place = FindGoods(session.GetLord(), destroy.uid);
    if (!place)
        return session.Refuse("物品不存在"_gbk);
    RemoveGoods(session.GetLord(), place);
}

// Use calls this only for a lord that has a money tree. One fruit of the pile is spent for each
// use.
void UseFruit(Lord& lord, GoodsPlace place)
{
    // This refers to the type and not to the goods, as the message at the end still reads it after
    // the fruit has been removed.
    const GoodsType& fruit = TypeOf(*place);
    GrowMoneyTree(lord, fruit.treeExp);
    lord.AddProp(en_Creature_PropID_HoldSilver, fruit.silver);
    RemoveGoods(lord, place, 1);
    lord.Tell(Format("摇钱树经验+%d，银币+%d"_gbk, fruit.treeExp, fruit.silver));
}

// Only the pile in this slot counts, not other piles of the same fragment. The whole is given
// first and the fragments are taken only if that worked, so a failure costs nothing. If 10 are
// needed, a pile of 12 leaves 2.
void JoinFragments(Lord& lord, GoodsPlace place)
{
    const GoodsType& fragment = TypeOf(*place);
    if (place->number < fragment.completeNumber)
        lord.Refuse("碎片不足"_gbk);
    else if (GiveGoods(lord, fragment.wholeId))
        RemoveGoods(lord, place, fragment.completeNumber);
}

// The kind of the goods decides what happens. A fruit whose lord has no money tree matches neither
// case and ends in the refusal for goods that cannot be used.
void Use(Session& session, SContainerUse use)
{
    Lord& lord = session.GetLord();
    const GoodsPlace place{FindContainer(lord, use.containerId), use.slot};
    if (!place)
        session.Refuse("物品不存在"_gbk);
    else if (TypeOf(*place).kind == GoodsKind::GoldSilverFruit && lord.moneyTree)
        UseFruit(lord, place);
    else if (TypeOf(*place).kind == GoodsKind::Fragment)
        JoinFragments(lord, place);
    else
        session.Refuse("该物品不能使用"_gbk);
}

void Split(Session& session, SSplitGoods split)
{
    SplitGoods(session.GetLord(), FindGoods(session.GetLord(), split.uid), split.number, split.slot);
}

} // namespace

void RegisterContainers(Registry& on)
{
    on.Message(MainId::Container, ContainerMsg::Open, Open);
    // The server does not track which containers are open.
    on.Message(MainId::Container, ContainerMsg::Close, [](Session&, uint32_t) {});
    on.Message(MainId::Container, ContainerMsg::MoveGoods, Move);
    on.Message(MainId::Container, ContainerMsg::MoveAllGoods, MoveAll);
    on.Message(MainId::Container, ContainerMsg::DestroyGoods, Destroy);
    on.Message(MainId::Container, ContainerMsg::UseGoods, Use);
    on.Command(Command::SplitGoods, Split);
}

} // namespace server
