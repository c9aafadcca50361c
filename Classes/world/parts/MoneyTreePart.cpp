/*
 * Keeps a list of money trees and finds them by uid, by index or by either of two ids. Adding,
 * removing and counting are left to the list, and the id look-ups pass it a test to run on its
 * trees. MakeMoneyTreePart is the way in, as the class is local to this file.
 */
#include "IMoneyTreePart.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"
#include "world/parts/ThingList.h"

namespace {

class CMoneyTreePart final : public TPart<IMoneyTreePart> {
public:
    bool IsExist(const IThing* thing) const override { return m_trees.Has(thing); }
    bool AddMoneyTree(const IThing* tree) override { return m_trees.Add(tree); }
    bool RemoveMoneyTree(const IThing* tree) override { return m_trees.Remove(tree); }
    int GetMoneyTreeNum() const override { return m_trees.Size(); }
    IMoneyTree* GetMoneyTreeByIndex(int index) const override { return m_trees.At(index); }
    IMoneyTree* GetMoneyTree(Uid uid) const override { return m_trees.WithUid(uid); }
    int GetIndex(Uid uid) const override { return m_trees.IndexOf(uid); }

    IMoneyTree* GetMoneyTreeByID(int id) const override
    {
        return m_trees.Where([id](const IMoneyTree& tree) { return tree.GetPropNum(MoneyTreeProp::ID) == id; });
    }

    // Asks the tree itself, not the ID property that GetMoneyTreeByID reads.
    IMoneyTree* GetMoneyTreeByDBID(int dbId) const override
    {
        return m_trees.Where([dbId](const IMoneyTree& tree) { return tree.GetMoneyTreeDBID() == dbId; });
    }

private:
    TThingList<IMoneyTree> m_trees;
};

} // namespace

std::unique_ptr<IThingPart> MakeMoneyTreePart()
{
    return std::make_unique<CMoneyTreePart>();
}
