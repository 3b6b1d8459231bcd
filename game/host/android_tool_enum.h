#pragma once
// The reward identifiers exchanged with the host activity. The value crosses to the host and back
// as decimal text; the name goes into the bridge's log lines.
#include <cstdint>
#include <string>

namespace host {

enum class AndroidToolEnum : int32_t {
  None = 0,
  AddCoins = 1,
  AddJinTiao = 2,
  Addengry = 3,
  LockGun_1 = 4,
  LockGun_2 = 5,
  DlQQBack = 6,
  DlWBack = 7,
  GetAll = 8,
};

inline constexpr int32_t kFirstAndroidToolValue = 0;
inline constexpr int32_t kLastAndroidToolValue = 8;

// The identifier's name ("AddCoins"); a value without a name shows as its number.
std::string nameOf(AndroidToolEnum id);

}  // namespace host
