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

    IThing* __CreateActor_Private(Uid uid, Bytes context);
    IThing* __CreateActor_Public(Uid uid, Bytes context);
    IThing* __CreateHero_Private(Uid uid, Bytes context);
    IThing* __CreateHero_Public(Uid uid, Bytes context);
    IThing* __CreateBuild_Private(Uid uid, Bytes context);
    IThing* __CreateBuild_Public(Uid uid, Bytes context);
    IThing* __CreateTaskNpc_Private(Uid uid, Bytes context);
    IThing* __CreateTaskNpc_Public(Uid uid, Bytes context);
    IThing* __CreateGoods_Private(Uid uid, Bytes context);
    IThing* __CreateGoods_Public(Uid uid, Bytes context);
    IThing* __CreateMoneyTree_Private(Uid uid, Bytes context);
    IThing* __CreateMoneyTree_Public(Uid uid, Bytes context);
    // Monsters and logic things are never made; no row leads here.
    IThing* __CreateMonster_Private(Uid, Bytes) { return nullptr; }
    IThing* __CreateMonster_Public(Uid, Bytes) { return nullptr; }
    IThing* __CreateLogic_Private(Uid, Bytes) { return nullptr; }
    IThing* __CreateLogic_Public(Uid, Bytes) { return nullptr; }

    static const std::array<Row, kRows> m_privateRows;
    static const std::array<Row, kRows> m_publicRows;
};
