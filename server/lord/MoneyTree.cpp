/*
 * Plants a lord's money tree, grows it by experience and shows it to the client. A lord has one
 * tree or none: planting keeps an existing tree, and growing or sending does nothing without one.
 */
#include "server/lord/MoneyTree.h"

#include "core/text/Gbk.h"
#include "server/lord/Properties.h"

namespace server {
namespace {

constexpr int kVeteranLevel = 5;

int ExpForLevel(int level)
{
    return 100 * level;
}

} // namespace

void PlantMoneyTree(Lord& lord, int level)
{
    if (lord.moneyTree)
        return;
    SMoneyTreeContext tree{};
    tree.dbId = lord.Id();
    tree.treeId = 1;
    tree.name = "摇钱树"_gbk;
    tree.ownerId = lord.Id();
    tree.level = level;
    tree.expMax = ExpForLevel(level);
    lord.moneyTree = MoneyTree{lord.NewUid(), tree};
    SendMoneyTree(lord);
}

void GrowMoneyTree(Lord& lord, int exp)
{
    if (!lord.moneyTree)
        return;
    MoneyTree& tree = *lord.moneyTree;
    int level = tree.context.level;
    // No level is the last one. A tree at level 1 with 80 experience that gains 250 holds 330,
    // pays 100 and 200, and ends at level 3 with 30 of 300.
    for (exp += tree.context.exp; exp >= ExpForLevel(level); ++level)
        exp -= ExpForLevel(level);

    // ChangeProperty skips equal values, so growth within a level sends the experience alone.
    const auto change = [&](int id, int value) {
        ChangeProperty(lord, en_ThingMoneyTree, tree.uid, tree.context, id, value);
    };
    change(MoneyTreeProp::ExpMax, ExpForLevel(level));
    change(MoneyTreeProp::Exp, exp);
    change(MoneyTreeProp::Level, level);
}

void StartMoneyTree(Lord& lord)
{
    if (lord.identity.veteran)
        PlantMoneyTree(lord, kVeteranLevel);
}

void SendMoneyTree(Lord& lord)
{
    if (!lord.moneyTree)
        return;
    lord.SendThing(en_ThingMoneyTree, lord.moneyTree->uid, AsBytes(lord.moneyTree->context));
    lord.Act(Action::MoneyTree, SThingListChange{SThingListChange::kAdd, lord.moneyTree->uid});
}

} // namespace server
