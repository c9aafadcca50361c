/*
 * Finds reward pictures in two ways: plain resources through a fixed table of file names, goods
 * through their row in the goods table.
 */
#include "ui/common/RewardPicture.h"

#include "core/XmlParser.h"
#include "protocol/Properties.h"
#include "protocol/Reward.h"

#include <map>

std::string_view ResourcePicture(int rewardType)
{
    // Built once, on the first call. The views point at string literals, so a returned name stays
    // valid for the whole run.
    static const std::map<int, std::string_view> kPictures = {
        {en_ResType_Silver, "common/silvercoin_icon68.png"},  {en_ResType_Repute, "common/repute_icon68.png"},
        {en_ResType_ArmyMerit, "common/flag_icon68.png"},     {en_ResType_ArmyOrder, "common/armyorder_icon68.png"},
        {en_ResType_BlueGhost, "common/bluesoul_icon68.png"}, {en_ResType_PurpleGhost, "common/purplesoul_icon68.png"},
        {en_ResType_Gold, "common/gold_icon68.png"},          {en_ResType_OrangeGhost, "common/orangesoul_icon68.png"},
    };
    const auto found = kPictures.find(rewardType);
    return found != kPictures.end() ? found->second : std::string_view();
}

int GoodsImageId(int goodsId)
{
    return IntAttribute(XmlTable("scp/goods.xml").GetNodeByProp("id", goodsId), "PacketID");
}
