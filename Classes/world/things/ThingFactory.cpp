/*
 * Makes a thing by using its class id as an index into one of two tables of member functions, one
 * for private contexts and one for public ones. The chosen row forwards to a shared template,
 * which lets the build director of that class construct the thing and then fetches the result. An
 * unknown id, an empty row and a failed construction all end in null, so the caller can't tell
 * them apart.
 */
#include "world/things/ThingFactory.h"

#include "world/things/BuildDirector.h"

namespace {

template <class Director>
IThing* PrivateBuild(Uid uid, Bytes context)
{
    // The director keeps the result between the two calls, so nothing else may construct with it
    // before GetResult.
    Director& director = Director::Instance();
    return director.Construct_PrivateContext(uid, context) ? director.GetResult() : nullptr;
}

template <class Director>
IThing* PublicBuild(Uid uid, Bytes context)
{
    Director& director = Director::Instance();
    // GetResult is asked only after a successful construction, so a failed one never hands out
    // what the director may still hold.
    return director.Construct_PublicContext(uid, context) ? director.GetResult() : nullptr;
}

} // namespace

// The position in the list is the class id: id 5 picks the sixth entry, CreateTaskNpc_Private. The
// nulls at 0, 4 and 7 hold places, and dropping one would shift every later row onto the wrong
// class.
const std::array<CThingFactory::Row, CThingFactory::kRows> CThingFactory::m_privateRows = {
    nullptr,
    &CThingFactory::CreateActor_Private,
    &CThingFactory::CreateHero_Private,
    &CThingFactory::CreateBuild_Private,
    nullptr,
    &CThingFactory::CreateTaskNpc_Private,
    &CThingFactory::CreateGoods_Private,
    nullptr,
    &CThingFactory::CreateMoneyTree_Private,
};

// Has its nulls at the same ids as the private table, so a class can be made from both views or
// from neither.
const std::array<CThingFactory::Row, CThingFactory::kRows> CThingFactory::m_publicRows = {
    nullptr,
    &CThingFactory::CreateActor_Public,
    &CThingFactory::CreateHero_Public,
    &CThingFactory::CreateBuild_Public,
    nullptr,
    &CThingFactory::CreateTaskNpc_Public,
    &CThingFactory::CreateGoods_Public,
    nullptr,
    &CThingFactory::CreateMoneyTree_Public,
};

// Ties the positions above to the enum, so renumbering a class stops the build instead of making
// the wrong thing.
static_assert(en_ThingActor == 1 && en_ThingHero == 2 && en_ThingBuilding == 3 && en_ThingTaskNpc == 5
              && en_ThingGoods == 6 && en_ThingMoneyTree == 8);

IThing* CThingFactory::CreateThingPrivate(unsigned classId, Uid uid, Bytes context)
{
    // A private context needs a real uid, while the public path passes kNoUid on to the director.
    // The range is tested before the table is read, so id 9 gives null.
    const Row row = uid == kNoUid || classId >= kRows ? nullptr : m_privateRows[classId];
    return row ? (this->*row)(uid, context) : nullptr;
}

IThing* CThingFactory::CreateThingPublic(unsigned classId, Uid uid, Bytes context)
{
    const Row row = classId >= kRows ? nullptr : m_publicRows[classId];
    return row ? (this->*row)(uid, context) : nullptr;
}

IThing* CThingFactory::CreateActor_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CActorBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateActor_Public(Uid uid, Bytes context)
{
    return PublicBuild<CActorBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateHero_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CHeroBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateHero_Public(Uid uid, Bytes context)
{
    return PublicBuild<CHeroBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateBuild_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CBuildingBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateBuild_Public(Uid uid, Bytes context)
{
    return PublicBuild<CBuildingBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateTaskNpc_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CTaskNpcBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateTaskNpc_Public(Uid uid, Bytes context)
{
    return PublicBuild<CTaskNpcBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateGoods_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CGoodsBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateGoods_Public(Uid uid, Bytes context)
{
    return PublicBuild<CGoodsBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateMoneyTree_Private(Uid uid, Bytes context)
{
    return PrivateBuild<CMoneyTreeBuildDirector>(uid, context);
}

IThing* CThingFactory::CreateMoneyTree_Public(Uid uid, Bytes context)
{
    return PublicBuild<CMoneyTreeBuildDirector>(uid, context);
}
