/*
 * Builds things from a UID and a context, and puts them into the world. CBuildDirector::Construct
 * fixes the order of steps for lords, heroes, task NPCs, buildings and money trees, while the
 * directors supply preparation and parts. Goods follow their own path, chosen by the kind in the
 * head of their context. Each director is one shared instance that keeps its last result, so a
 * failed build must first empty it.
 */
#include "world/things/BuildDirector.h"

#include "IGameWorld.h"
#include "core/GlobalClient.h"
#include "world/things/Actor.h"
#include "world/things/Building.h"
#include "world/things/Goods.h"
#include "world/things/Hero.h"
#include "world/things/MoneyTree.h"
#include "world/things/TaskNpc.h"

namespace {

// Parts are built in this order, and the first failure stops the rest.
constexpr unsigned kOwnLordParts[] = {
    PartId::Hero,     PartId::Building, PartId::Science,   PartId::Packet,     PartId::NineGird,
    PartId::ColdTime, PartId::WorldMap, PartId::TollGate,  PartId::VipPacket,  PartId::Friend,
    PartId::Mail,     PartId::Task,     PartId::MoneyTree, PartId::SeedPacket, PartId::Status,
};
constexpr unsigned kHeroParts[] = {PartId::Equipment, PartId::MagicWeapon, PartId::Skill};

// Both numbers come from the lord's context, so this holds good only after the context has been
// set.
bool HasVipPacket(const IThing& lord)
{
    return lord.GetPropNum(en_Creature_PropID_VipLevel) > 0
           && lord.GetPropNum(en_Creature_PropID_VipPacketContainerID) > 0;
}

} // namespace

bool BuildPart(IThing& thing, unsigned partId)
{
    // An id without a table row ends here, before there is anything to release.
    std::unique_ptr<IThingPart> part = CreatePart(partId);
    if (!part)
        return false;
    // Create runs first, so that a thing is never handed a part that refused it as master. When
    // either step fails, the part is still held here and gets released.
    if (part->Create(&thing) && thing.AddPart(std::move(part)))
        return true;
    part->Release(); // NOLINT(bugprone-use-after-move): AddPart takes the part only when it accepts it
    return false;
}

bool CBuildDirector::Construct(Uid uid, Bytes context, View view)
{
    // The director outlives each build, so an earlier thing must not pass for the result of one
    // that fails.
    SetResult(nullptr);
    IGameWorld* world = g_GlobalClient.GetGameWorld();
    // Without a world nothing is made, as the thing could not be stored.
    const std::shared_ptr<IThing> thing = world ? Make() : nullptr;
    if (!thing)
        return false;

    // The UID is set before the context, so the thing already has its identity while it decodes.
    thing->SetUID(uid);
    const bool taken = view == View::Private ? thing->OnSetPrivateContext(context) : thing->OnSetPublicContext(context);
    // The order matters: preparation reads the context, and parts are built on a thing that the
    // world already holds. The checks stop at the first failure, and the thing is then released
    // even if it had joined the world.
    if (!taken || !Prepare(*thing, view) || !world->AddThing(thing) || !BuildParts(*thing, view)) {
        thing->Release();
        return false;
    }
    // The result is published only once every step has passed.
    SetResult(thing);
    return true;
}

CActorBuildDirector& CActorBuildDirector::Instance()
{
    static CActorBuildDirector director;
    return director;
}

std::shared_ptr<IThing> CActorBuildDirector::BuildActor()
{
    return std::make_shared<CActor>();
}

bool CActorBuildDirector::Prepare(IThing& thing, View view) const
{
    // The cast carries no check; it relies on the thing being the CActor that BuildActor makes.
    auto& lord = static_cast<CActor&>(thing);
    // Act states start for both views, but only a private lord is put on the map here. A public
    // one returns before Roust is tried.
    return lord.Create() && (view == View::Public || lord.Roust());
}

bool CActorBuildDirector::BuildParts(IThing& thing, View view) const
{
    return view == View::Public ? BuildPublicPart(thing) : BuildPrivatePart(thing);
}

bool CActorBuildDirector::BuildPrivatePart(IThing& lord)
{
    return std::ranges::all_of(kOwnLordParts, [&lord](unsigned id) {
        // A lord without a VIP packet skips that part and still counts as a success. With VIP
        // level 0, the other fourteen parts are built and the result can be true.
        return (id == PartId::VipPacket && !HasVipPacket(lord)) || BuildPart(lord, id);
    });
}

bool CActorBuildDirector::BuildPublicPart(IThing& lord)
{
    // Another player's lord gets the hero part alone.
    return BuildPart(lord, PartId::Hero);
}

CHeroBuildDirector& CHeroBuildDirector::Instance()
{
    static CHeroBuildDirector director;
    return director;
}

std::shared_ptr<IThing> CHeroBuildDirector::BuildHero()
{
    return std::make_shared<CHero>();
}

bool CHeroBuildDirector::Prepare(IThing& thing, View) const
{
    // The view is ignored: a hero needs the same preparation whether its context is private or
    // public.
    return static_cast<CHero&>(thing).Create();
}

bool CHeroBuildDirector::BuildPart(IThing& hero)
{
    // The leading :: is needed, because the member of the same name hides the free function that
    // takes a part id.
    return std::ranges::all_of(kHeroParts, [&hero](unsigned id) { return ::BuildPart(hero, id); });
}

CTaskNpcBuildDirector& CTaskNpcBuildDirector::Instance()
{
    static CTaskNpcBuildDirector director;
    return director;
}

std::shared_ptr<IThing> CTaskNpcBuildDirector::BuildTaskNpc()
{
    return std::make_shared<CTaskNpc>();
}

bool CTaskNpcBuildDirector::Prepare(IThing& thing, View) const
{
    // Only Create is needed here, for either view; map entry is not part of this step.
    return static_cast<CTaskNpc&>(thing).Create();
}

CBuildingBuildDirector& CBuildingBuildDirector::Instance()
{
    // Built on the first call and kept from then on, so callers share one director and its last
    // result.
    static CBuildingBuildDirector director;
    return director;
}

std::shared_ptr<IThing> CBuildingBuildDirector::BuildBuilding()
{
    return std::make_shared<CBuilding>();
}

bool CBuildingBuildDirector::Prepare(IThing& thing, View) const
{
    return static_cast<CBuilding&>(thing).Create();
}

CMoneyTreeBuildDirector& CMoneyTreeBuildDirector::Instance()
{
    static CMoneyTreeBuildDirector director;
    return director;
}

std::shared_ptr<IThing> CMoneyTreeBuildDirector::BuildMoneyTree()
{
    return std::make_shared<CMoneyTree>();
}

bool CMoneyTreeBuildDirector::Prepare(IThing& thing, View) const
{
    // A false answer makes Construct release the tree before the world has stored it.
    return static_cast<CMoneyTree&>(thing).Create();
}

namespace {

/// A goods object gets its UID first, then its context; it is stored and then prepared.
template <class Goods>
std::shared_ptr<IThing> BuildGoods(Uid uid, Bytes context, CGoodsBuildDirector::ContextStep step)
{
    IGameWorld* world = g_GlobalClient.GetGameWorld();
    const auto goods = std::make_shared<Goods>();
    goods->SetUID(uid);
    // Unlike Construct, this stores the goods before preparing them, so Create runs on goods the
    // world already holds. A missing world stops the chain before the context is read.
    if (world && step(*goods, context) && world->AddThing(goods) && goods->Create())
        return goods;
    // Reached from any failed step, also after AddThing has succeeded.
    goods->Release();
    return nullptr;
}

} // namespace

// Indexed directly by goods kind. Kinds start at 1, so slot 0 is null and must never be called. A
// new kind needs a larger array, a slot at its own number and an entry in the assertion below.
const CGoodsBuildDirector::BuildFun CGoodsBuildDirector::m_pfBuildFun[5] = {
    nullptr,
    &CGoodsBuildDirector::BuildAEquipment,
    &CGoodsBuildDirector::BuildAFragment,
    &CGoodsBuildDirector::BuildAMagicWeapon,
    &CGoodsBuildDirector::BuildAGoldSilverFruit,
};
// Fails the build if the kinds are renumbered, which would otherwise make the table build the
// wrong class.
static_assert(GoodsKind::Equipment == 1 && GoodsKind::Fragment == 2 && GoodsKind::MagicWeapon == 3
              && GoodsKind::GoldSilverFruit == 4);

CGoodsBuildDirector& CGoodsBuildDirector::Instance()
{
    static CGoodsBuildDirector director;
    return director;
}

// This and its public twin turn the two member calls into plain functions of one type, so that the
// choice of view can be passed along as a ContextStep.
bool CGoodsBuildDirector::CreateGoodsWithPrivateContext(IThing& goods, Bytes context)
{
    return goods.OnSetPrivateContext(context);
}

bool CGoodsBuildDirector::CreateGoodsWithPublicContext(IThing& goods, Bytes context)
{
    return goods.OnSetPublicContext(context);
}

std::shared_ptr<IThing> CGoodsBuildDirector::BuildAEquipment(Uid uid, Bytes context, ContextStep step)
{
    // The class named here is all that sets the four builders apart; the steps are shared in
    // BuildGoods.
    return BuildGoods<CEquipment>(uid, context, step);
}

std::shared_ptr<IThing> CGoodsBuildDirector::BuildAFragment(Uid uid, Bytes context, ContextStep step)
{
    return BuildGoods<CFragment>(uid, context, step);
}

std::shared_ptr<IThing> CGoodsBuildDirector::BuildAMagicWeapon(Uid uid, Bytes context, ContextStep step)
{
    return BuildGoods<CMagicWeapon>(uid, context, step);
}

std::shared_ptr<IThing> CGoodsBuildDirector::BuildAGoldSilverFruit(Uid uid, Bytes context, ContextStep step)
{
    return BuildGoods<CGoldSilverFruit>(uid, context, step);
}

bool CGoodsBuildDirector::Construct(Uid uid, Bytes context, View view)
{
    SetResult(nullptr);
    // The head alone is longer than 100 bytes.
    const auto head = DecodeHead<SGoodsHead>(context);
    // The kind comes from the context, so it is checked before it is used as an index. With five
    // slots, 1 to 4 pass: 3 builds a magic weapon, while 0 and 5 are refused. The size is cast to
    // keep the comparison signed.
    if (!head || head->kind <= 0 || head->kind >= static_cast<int32_t>(std::size(m_pfBuildFun)))
        return false;
    // The head served only to pick the builder; the full context is passed on and decoded by the
    // goods.
    const auto goods = m_pfBuildFun[head->kind](
        uid, context, view == View::Private ? CreateGoodsWithPrivateContext : CreateGoodsWithPublicContext);
    // A failed builder returns null, which leaves the result empty as well.
    SetResult(goods);
    return goods != nullptr;
}
