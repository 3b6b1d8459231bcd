/*
 * Adds in 64 bits and clamps before narrowing, then applies that to a stored integer as one read
 * and one write.
 */
#include "game/profile/balance.h"

#include <algorithm>
#include <limits>

namespace profile {

int32_t saturatingAdd(int32_t balance, int32_t amount) {
  const int64_t sum = int64_t{balance} + amount;  // cannot overflow in 64 bits
  // For example, 2147483000 + 1000 gives 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void addToBalance(eng::PrefStore& store, std::string_view key, int32_t amount) {
  store.setInt(key, saturatingAdd(store.getInt(key), amount));
}

}  // namespace profile
