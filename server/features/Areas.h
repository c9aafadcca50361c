#pragma once

namespace server {

class Session;

/// Takes the player from the fight over a location back to the area's scene, where the client asks for the page it
/// left.
void ReturnToArea(Session& session);

} // namespace server
