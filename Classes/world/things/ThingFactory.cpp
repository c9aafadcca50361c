#include "world/things/ThingFactory.h"

#include "world/things/BuildDirector.h"

CThingFactory::CThingFactory()
{
    m_directors[en_ThingActor] = std::make_unique<CActorBuildDirector>();
    m_directors[en_ThingHero] = std::make_unique<CHeroBuildDirector>();
    m_directors[en_ThingBuilding] = std::make_unique<CBuildingBuildDirector>();
    m_directors[en_ThingTaskNpc] = std::make_unique<CTaskNpcBuildDirector>();
    m_directors[en_ThingGoods] = std::make_unique<CGoodsBuildDirector>();
    m_directors[en_ThingMoneyTree] = std::make_unique<CMoneyTreeBuildDirector>();
}

CThingFactory::~CThingFactory() = default;

IThing* CThingFactory::CreateThingPrivate(unsigned classId, Uid uid, Bytes context)
{
    CBuildDirector* director = uid == kNoUid ? nullptr : DirectorOf(classId);
    return director && director->Construct_PrivateContext(uid, context) ? director->GetResult() : nullptr;
}

IThing* CThingFactory::CreateThingPublic(unsigned classId, Uid uid, Bytes context)
{
    CBuildDirector* director = DirectorOf(classId);
    return director && director->Construct_PublicContext(uid, context) ? director->GetResult() : nullptr;
}

CBuildDirector* CThingFactory::DirectorOf(unsigned classId) const
{
    const auto found = m_directors.find(classId);
    return found == m_directors.end() ? nullptr : found->second.get();
}
