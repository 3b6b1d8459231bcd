#pragma once
// Every call the kit makes into the mission, in one place. Each goes through the linked mission
// (mission_link.h) and does nothing without one, so the kit also runs on its own (tests, a scene
// without a mission controller).
#include "engine/component.h"

namespace kit::calls {

// The player's hit points changed by a hit.
void playerHealthChanged(float hitPoints);
// Each frame with a sniper weapon in hand: the scope overlay follows the zoom.
void scopeShown(bool zoomed);
// An enemy's hit points first dropped to 0 or below.
void enemyKilled();
// The mission has counted the kill that reaches its kill target.
bool bulletTimeActive();
// A head-shot kill: counted, announced on the HUD, and heard.
void headShotKill();
// The stored grenade count changed.
void grenadesChanged();
// The player died: an interstitial, the log line, and the mission's failure sequence, which runs
// on the player's own object.
void playerDied(eng::Component& player);

}  // namespace kit::calls
