#pragma once
// Spending with the shop fallback, shared by every menu panel that sells something: a player who
// is short is sent to the matching currency shop, over the panel they are on, and nothing is
// written.
#include <functional>
#include <string_view>

#include "engine/pref_store.h"

namespace menu {

// The gold steps of the weapon upgrades need more than the price; everything else takes a balance
// equal to it.
enum class Afford { AtLeastPrice, MoreThanPrice };

// Compares the balance under balanceKey ("CASH", "GOLD" or "ENERGY") with price (0 or more).
// When it is short, opens the matching currency shop over the current panel, writes nothing and
// returns false. Otherwise runs writeGoods, then writes the reduced balance, then refreshes the
// menu's balance labels, and returns true. Without a live menu controller no shop opens and no
// label is refreshed; the decision and the writes are the same.
bool spend(eng::PrefStore& prefs, std::string_view balanceKey, int price,
           const std::function<void()>& writeGoods, Afford rule = Afford::AtLeastPrice);

}  // namespace menu
