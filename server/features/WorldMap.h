#pragma once

namespace server {

class Session;

/// Sends the thirteen cities and opens the world map window over the city.
void OpenWorldMap(Session& session);

} // namespace server
