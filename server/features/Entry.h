#pragma once

namespace server {

class Session;

/// A change of map: the client drops every thing and loads its lord anew.
void LoadIntoMap(Session& session);

} // namespace server
