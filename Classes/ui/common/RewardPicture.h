#pragma once

#include <string_view>

/// The picture of a reward that is a plain resource; empty for goods, heroes and unknown types.
std::string_view ResourcePicture(int rewardType);

/// The image id of a goods id's picture; 0 for an unknown one.
int GoodsImageId(int goodsId);
