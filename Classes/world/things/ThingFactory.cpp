#include "world/things/ThingFactory.h"

#include "world/things/BuildDirector.h"

namespace {

template <class Director>
IThing* PrivateBuild(Uid uid, Bytes context)
{
    Director& director = Director::Instance();
    return director.Construct_PrivateContext(uid, context) ? director.GetResult() : nullptr;
}

template <class Director>
IThing* PublicBuild(Uid uid, Bytes context)
{
    Director& director = Director::Instance();
    return director.Construct_PublicContext(uid, context) ? director.GetResult() : nullptr;
}

} // namespace

const std::array<CThingFactory::Row, CThingFactory::kRows> CThingFactory::m_privateRows = {
    nullptr,
    &CThingFactory::__CreateActor_Private,
    &CThingFactory::__CreateHero_Private,
    &CThingFactory::__CreateBuild_Private,
    nullptr,
    &CThingFactory::__CreateTaskNpc_Private,
    &CThingFactory::__CreateGoods_Private,
    nullptr,
    &CThingFactory::__CreateMoneyTree_Private,
};

const std::array<CThingFactory::Row, CThingFactory::kRows> CThingFactory::m_publicRows = {
    nullptr,
    &CThingFactory::__CreateActor_Public,
    &CThingFactory::__CreateHero_Public,
    &CThingFactory::__CreateBuild_Public,
    nullptr,
    &CThingFactory::__CreateTaskNpc_Public,
    &CThingFactory::__CreateGoods_Public,
    nullptr,
    &CThingFactory::__CreateMoneyTree_Public,
};

static_assert(en_ThingActor == 1 && en_ThingHero == 2 && en_ThingBuilding == 3 && en_ThingTaskNpc == 5
              && en_ThingGoods == 6 && en_ThingMoneyTree == 8);

IThing* CThingFactory::CreateThingPrivate(unsigned classId, Uid uid, Bytes context)
{
    const Row row = uid == kNoUid || classId >= kRows ? nullptr : m_privateRows[classId];
    return row ? (this->*row)(uid, context) : nullptr;
}

IThing* CThingFactory::CreateThingPublic(unsigned classId, Uid uid, Bytes context)
{
    const Row row = classId >= kRows ? nullptr : m_publicRows[classId];
    return row ? (this->*row)(uid, context) : nullptr;
}

IThing* CThingFactory::__CreateActor_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CActorBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateActor_Public(Uid uid, Bytes context)
{
    return PublicBuild<CActorBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateHero_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CHeroBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateHero_Public(Uid uid, Bytes context)
{
    return PublicBuild<CHeroBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateBuild_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CBuildingBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateBuild_Public(Uid uid, Bytes context)
{
    return PublicBuild<CBuildingBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateTaskNpc_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CTaskNpcBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateTaskNpc_Public(Uid uid, Bytes context)
{
    return PublicBuild<CTaskNpcBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateGoods_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CGoodsBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateGoods_Public(Uid uid, Bytes context)
{
    return PublicBuild<CGoodsBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateMoneyTree_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CMoneyTreeBuildDirector>(uid, context);
}

IThing* CThingFactory::__CreateMoneyTree_Public(Uid uid, Bytes context)
{
    return PublicBuild<CMoneyTreeBuildDirector>(uid, context);
}
