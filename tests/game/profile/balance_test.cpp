/*
 * Checks addition that stops at the 32-bit limits, first as plain arithmetic and then through a
 * preference store. Both tests walk the same table, so the stored balance must obey the same
 * limits as the bare sum.
 */
#include "game/profile/balance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct AddCase {
  const char* name;
  int32_t balance;
  int32_t amount;
  int32_t expected;
};

// One past the top, kMax - 10 + 11, stays at kMax, while kMin + kMax is a plain -1 because
// opposite signs cannot overflow.
const std::vector<AddCase> kAdds = {
    {"normal", 1200, 300, 1500},
    {"spending", 1500, -300, 1200},
    {"into debt", 100, -300, -200},
    {"exactly to max", kMax - 10, 10, kMax},
    {"near max, past it", kMax - 10, 11, kMax},
    {"at max", kMax, 1, kMax},
    {"at max, largest reward", kMax, kMax, kMax},
    {"from max, spending", kMax, -1, kMax - 1},
    {"near min, past it", kMin + 10, -11, kMin},
    {"at min, largest cost", kMin, kMin, kMin},
    {"from min, reward", kMin, kMax, -1},
};

TEST(SaturatingAdd, ClampsInsteadOfWrapping) {
  for (const AddCase& c : kAdds) {
    EXPECT_EQ(profile::saturatingAdd(c.balance, c.amount), c.expected) << c.name;
  }
}

TEST(AddToBalance, ReadsSaturatesAndWritesBack) {
  auto store = eng::PrefStore::inMemory();
  for (const AddCase& c : kAdds) {
    // Overwrites the previous case's result, so one store can serve the whole table.
    store->setInt("credits", c.balance);
    profile::addToBalance(*store, "credits", c.amount);
    EXPECT_EQ(store->getInt("credits"), c.expected) << c.name;
  }

  // An absent key counts as 0, so the first amount becomes the balance.
  profile::addToBalance(*store, "new balance", 250);
  EXPECT_EQ(store->getInt("new balance"), 250);
  // A string under the key reads as 0, and the balance replaces it.
  store->setString("odd", "lots");
  profile::addToBalance(*store, "odd", 40);
  EXPECT_EQ(store->getInt("odd"), 40);
}

}  // namespace
