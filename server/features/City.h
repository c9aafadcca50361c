#pragma once

#include "protocol/Things.h"
#include "server/Npc.h"

#include <vector>

namespace server {

class Lord;
class Server;
class Session;

/// The UID by which clients know the NPC.
Uid NpcUid(Npc::Id npc);

/// The scripted lords who stroll through the city from the first player's arrival on. They are lords like any other,
/// so `Server::FindLord` knows them too, but they never have a session.
std::vector<Lord*> GetResidents(const Server& server);

/// Makes the other lord known to this client and puts it on its street.
void ShowLord(Session& session, const Lord& other);
/// Everybody who is on the street, for a client that has just been given the map.
void ShowCity(Session& session);
/// Takes the player from any other scene back to where it stood in the city.
void ReturnToCity(Session& session);

} // namespace server
