#pragma once

#include "server/Lord.h"

namespace server {

/// Changes the level of a science that the lord has, and of the formation that it stands for.
void SetScienceLevel(Lord& lord, int id, int level);

/// After the formations, each of which is a science too.
void StartSciences(Lord& lord);
void SendSciences(Lord& lord);

} // namespace server
