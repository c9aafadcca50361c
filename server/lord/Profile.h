#pragma once

#include "server/Lord.h"

namespace server {

/// The map on which every lord stands, and the tile on which it arrives.
constexpr int16_t kCityMapId = 1;
constexpr tagPOINTS kCityEntry = {20, 16};

// Pictures of lords and heroes: add the lord's figure or the hero's type id.
constexpr int kHeadPictures = 1000;
constexpr int kBustPictures = 2000;
constexpr int kFullBodyPictures = 3000;
constexpr int kFigures = 10000;

/// Every VIP privilege, as a veteran and a lord of the top VIP level hold them.
constexpr uint32_t kEveryVipTrait = 0x3FFFFF;

/// Who the lord is, its purse and its daily allowances.
void StartProfile(Lord& lord);

} // namespace server
