/*
 * Keeps a list of buildings and finds them by uid, by place in the list or by either of two ids
 * that a building reports. Most calls pass straight to the list; the two id look-ups hand it a
 * test to run. MakeBuildingPart is the way in, as the class is local to this file.
 */
#include "IBuildingPart.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"
#include "world/parts/ThingList.h"

namespace {

class CBuildingPart final : public TPart<IBuildingPart> {
public:
    bool IsExist(const IThing* thing) const override { return m_buildings.Has(thing); }
    bool AddBuilding(const IThing* building) override { return m_buildings.Add(building); }
    bool RemoveBuilding(const IThing* building) override { return m_buildings.Remove(building); }
    int GetBuildingNum() const override { return m_buildings.Size(); }
    IBuilding* GetBuildingByIndex(int index) const override { return m_buildings.At(index); }
    IBuilding* GetBuilding(Uid uid) const override { return m_buildings.WithUid(uid); }
    int GetIndex(Uid uid) const override { return m_buildings.IndexOf(uid); }

    // Matches the numeric property, not the GetBuildDBID value that GetBuildingByDBID matches.
    IBuilding* GetBuildingByID(int id) const override
    {
        return m_buildings.Where(
            [id](const IBuilding& building) { return building.GetPropNum(en_Building_PropID_ID) == id; });
    }

    IBuilding* GetBuildingByDBID(int dbId) const override
    {
        return m_buildings.Where([dbId](const IBuilding& building) { return building.GetBuildDBID() == dbId; });
    }

private:
    TThingList<IBuilding> m_buildings;
};

} // namespace

std::unique_ptr<IThingPart> MakeBuildingPart()
{
    return std::make_unique<CBuildingPart>();
}
