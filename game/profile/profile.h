#pragma once
// The profile steps the menu start runs, in this order: count the launch, seed a new profile,
// restore a loadout lent by a weapon trial. The first-time reward runs when the player collects
// the first-time panel.
#include "engine/pref_store.h"

namespace profile {

// Counts this menu start. On the eleventh count, while "MK16" or "DragonOv" is still unowned, the
// counter starts over and the result is true: the menu shows the mega pack offer. With both
// owned the counter just keeps climbing past 11 and the offer never returns.
bool countLaunch(eng::PrefStore& prefs);

// Seeds a profile that has never been seeded: settings on, the two starting weapons equipped, and
// every weapon's upgrade levels at 1 (burst fire comes with the sniper weapons only). The one-time
// reset of energy and cash is guarded by its own key. Returns whether it seeded.
bool seedIfFirstRun(eng::PrefStore& prefs);

// The starting balances. Sets them outright, whatever they were before.
void grantFirstTimeReward(eng::PrefStore& prefs);

// Brings back whatever part of the loadout a weapon trial saved, then forgets the saved copy.
// Each saved key is restored on its own, into the slot the lent weapon holds now (the briefing's
// swap may have moved it); the lent weapon keeps its upgrade levels.
void restoreLoadout(eng::PrefStore& prefs);

}  // namespace profile
