/*
 * One fixed table ties each environment to its looped clip and its room. The catalogue walks it to
 * render ambiences, and RoomAcoustics searches it by name to set the engine's room.
 */
#include "game/sound/environment_sounds.h"

#include "game/sound/clip_names.h"

namespace sound {

namespace {

// decay s, wet, damping, echo s, echo gain
constexpr EnvironmentSound kEnvironments[] = {
    {"Night Town", clips::kAmbienceNightTown, {0.8f, 0.22f, 0.4f, 0.085f, 0.35f}},
    {"Container Yard", clips::kAmbienceContainerYard, {0.35f, 0.12f, 0.2f, 0.03f, 0.2f}},
    {"Snow Base", clips::kAmbienceSnowBase, {2.2f, 0.3f, 0.5f, 0, 0}},
    {"Forest Outpost", clips::kAmbienceForestOutpost, {2.0f, 0.32f, 0.65f, 0, 0}},
    {"Swamp Village", clips::kAmbienceSwampVillage, {1.4f, 0.28f, 0.7f, 0, 0}},
    {"Harbour Docks", clips::kAmbienceHarbourDocks, {1.6f, 0.26f, 0.45f, 0.16f, 0.22f}},
    {"Desert Compound", clips::kAmbienceDesertCompound, {0.9f, 0.18f, 0.3f, 0.11f, 0.3f}},
};

}  // namespace

std::span<const EnvironmentSound> environmentSounds() {
  return kEnvironments;
}

const EnvironmentSound* environmentSound(std::string_view environment) {
  for (const EnvironmentSound& e : kEnvironments)
    if (e.environment == environment) return &e;
  return nullptr;
}

void RoomAcoustics::describe(eng::TypeBuilder<RoomAcoustics>& t) {
  t.field("environment", &RoomAcoustics::environment);
}

void RoomAcoustics::onEnable() {
  // A name missing from the table leaves the current room as it is.
  if (const EnvironmentSound* e = environmentSound(environment)) engine().audio().setRoom(e->room);
}

// Puts back a default room whichever one is current, so on a change of environment the old object
// must be disabled before the new one is enabled.
void RoomAcoustics::onDisable() {
  engine().audio().setRoom({});
}

}  // namespace sound
