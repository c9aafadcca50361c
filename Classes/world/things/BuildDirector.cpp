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

constexpr unsigned kOwnLordParts[] = {
    PartId::Hero,     PartId::Building, PartId::Science,   PartId::Packet,     PartId::NineGird,
    PartId::ColdTime, PartId::WorldMap, PartId::TollGate,  PartId::VipPacket,  PartId::Friend,
    PartId::Mail,     PartId::Task,     PartId::MoneyTree, PartId::SeedPacket, PartId::Status,
};
constexpr unsigned kHeroParts[] = {PartId::Equipment, PartId::MagicWeapon, PartId::Skill};

bool HasVipPacket(const IThing& lord)
{
    return lord.GetPropNum(en_Creature_PropID_VipLevel) > 0
           && lord.GetPropNum(en_Creature_PropID_VipPacketContainerID) > 0;
}

} // namespace

bool BuildPart(IThing& thing, unsigned partId)
{
    std::unique_ptr<IThingPart> part = CreatePart(partId);
    if (!part)
        return false;
    if (part->Create(&thing) && thing.AddPart(std::move(part)))
        return true;
    part->Release();
    return false;
}

bool CBuildDirector::Construct(Uid uid, Bytes context, View view)
{
    m_result.reset();
    IGameWorld* world = g_GlobalClient.GetGameWorld();
    const std::shared_ptr<IThing> thing = world ? Make(context) : nullptr;
    if (!thing)
        return false;

    thing->SetUID(uid);
    const bool taken = view == View::Private ? thing->OnSetPrivateContext(context) : thing->OnSetPublicContext(context);
    if (!taken || !Prepare(*thing, view) || !world->AddThing(thing) || !BuildParts(*thing, view)) {
        thing->Release();
        return false;
    }
    m_result = thing;
    return true;
}

std::shared_ptr<IThing> CActorBuildDirector::Make(Bytes) const
{
    return std::make_shared<CActor>();
}

bool CActorBuildDirector::Prepare(IThing& thing, View view) const
{
    auto& lord = static_cast<CActor&>(thing);
    return lord.Create() && (view == View::Public || lord.Roust());
}

bool CActorBuildDirector::BuildParts(IThing& thing, View view) const
{
    if (view == View::Public)
        return BuildPart(thing, PartId::Hero);
    return std::ranges::all_of(kOwnLordParts, [&thing](unsigned id) {
        return (id == PartId::VipPacket && !HasVipPacket(thing)) || BuildPart(thing, id);
    });
}

std::shared_ptr<IThing> CHeroBuildDirector::Make(Bytes) const
{
    return std::make_shared<CHero>();
}

bool CHeroBuildDirector::BuildParts(IThing& thing, View) const
{
    return std::ranges::all_of(kHeroParts, [&thing](unsigned id) { return BuildPart(thing, id); });
}

std::shared_ptr<IThing> CTaskNpcBuildDirector::Make(Bytes) const
{
    return std::make_shared<CTaskNpc>();
}

bool CTaskNpcBuildDirector::Prepare(IThing& thing, View) const
{
    return static_cast<CTaskNpc&>(thing).Create();
}

std::shared_ptr<IThing> CBuildingBuildDirector::Make(Bytes) const
{
    return std::make_shared<CBuilding>();
}

std::shared_ptr<IThing> CMoneyTreeBuildDirector::Make(Bytes) const
{
    return std::make_shared<CMoneyTree>();
}

std::shared_ptr<IThing> CGoodsBuildDirector::Make(Bytes context) const
{
    const auto head = DecodeHead<SGoodsHead>(context);
    if (!head)
        return nullptr;
    switch (head->kind) {
    case GoodsKind::Equipment:
        return std::make_shared<CEquipment>();
    case GoodsKind::Fragment:
        return std::make_shared<CFragment>();
    case GoodsKind::MagicWeapon:
        return std::make_shared<CMagicWeapon>();
    case GoodsKind::GoldSilverFruit:
        return std::make_shared<CGoldSilverFruit>();
    default:
        return nullptr;
    }
}
