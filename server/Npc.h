#pragma once

/// The task NPCs of the city. A feature says with `Registry::MeetNpc` what one of them does.
namespace server::Npc {
enum Id { Dealer = 1, Innkeeper, ArenaMaster, TaskElder, Steward, BathKeeper, Hunter, YamenOfficer, Banker };
}
