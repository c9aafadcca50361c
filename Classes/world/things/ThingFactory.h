#pragma once

#include "IGameWorld.h"

#include <map>

class CBuildDirector;

class CThingFactory final : public IThingFactory {
public:
    CThingFactory();
    ~CThingFactory() override;

    IThing* CreateThingPrivate(unsigned classId, Uid uid, Bytes context) override;
    IThing* CreateThingPublic(unsigned classId, Uid uid, Bytes context) override;

private:
    CBuildDirector* DirectorOf(unsigned classId) const;

    std::map<unsigned, std::unique_ptr<CBuildDirector>> m_directors;
};
