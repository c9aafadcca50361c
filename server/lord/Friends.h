#pragma once

#include "server/Lord.h"

namespace server {

/// How that lord appears in another's lists.
SFriendClientContext FriendRecord(const Lord& other);
bool HasFriend(const Lord& lord, int kind, int id);
/// False when that list holds the entry already, or is full.
bool AddFriend(Lord& lord, int kind, const SFriendClientContext& entry);
void RemoveFriend(Lord& lord, int kind, int id);

void StartFriends(Lord& lord);
void SendFriends(Lord& lord);

} // namespace server
