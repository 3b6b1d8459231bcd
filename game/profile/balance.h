#pragma once
// Balances the player earns into (credits and the like). Every increase goes through here so a
// long campaign pins a balance at the top instead of wrapping it to a large debt.
#include <cstdint>
#include <string_view>

#include "engine/pref_store.h"

namespace profile {

// balance + amount, clamped to the int32 range. Amounts may be negative (spending), but spending
// code checks the balance covers the price before it gets here.
int32_t saturatingAdd(int32_t balance, int32_t amount);

// Reads the integer under key (0 when absent), adds amount saturating, writes it back.
void addToBalance(eng::PrefStore& store, std::string_view key, int32_t amount);

}  // namespace profile
