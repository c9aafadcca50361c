#pragma once

#include "IGameWorld.h"

#include <array>

/// Two tables by thing class id, one for each view of a context; each row asks the build director of its class.
class CThingFactory final : public IThingFactory {
public:
    IThing* CreateThingPrivate(unsigned classId, Uid uid, Bytes context) override;
    IThing* CreateThingPublic(unsigned classId, Uid uid, Bytes context) override;

private:
    using Row = IThing* (CThingFactory::*)(Uid uid, Bytes context);
    static constexpr unsigned kRows = 9;

    IThing* CreateActor_Private(Uid uid, Bytes context);
    IThing* CreateActor_Public(Uid uid, Bytes context);
    IThing* CreateHero_Private(Uid uid, Bytes context);
    IThing* CreateHero_Public(Uid uid, Bytes context);
    IThing* CreateBuild_Private(Uid uid, Bytes context);
    IThing* CreateBuild_Public(Uid uid, Bytes context);
    IThing* CreateTaskNpc_Private(Uid uid, Bytes context);
    IThing* CreateTaskNpc_Public(Uid uid, Bytes context);
    IThing* CreateGoods_Private(Uid uid, Bytes context);
    IThing* CreateGoods_Public(Uid uid, Bytes context);
    IThing* CreateMoneyTree_Private(Uid uid, Bytes context);
    IThing* CreateMoneyTree_Public(Uid uid, Bytes context);
    // Monsters and logic things are never made; no row leads here.
    IThing* CreateMonster_Private(Uid, Bytes) { return nullptr; }
    IThing* CreateMonster_Public(Uid, Bytes) { return nullptr; }
    IThing* CreateLogic_Private(Uid, Bytes) { return nullptr; }
    IThing* CreateLogic_Public(Uid, Bytes) { return nullptr; }

    static const std::array<Row, kRows> m_privateRows;
    static const std::array<Row, kRows> m_publicRows;
};
