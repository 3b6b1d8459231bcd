#pragma once
// A memory-only preference store that also logs every write and delete, in order, so a test can
// check which keys a profile step touched and in what sequence.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pref_store.h"

namespace profile_test {

class RecordingStore : public eng::PrefStore {
 public:
  // Entries read "KEY=7" for integers, "KEY='text'" for strings, "-KEY" for deletes.
  std::vector<std::string> writes;

  eng::PrefAccess access() const override { return inner_->access(); }
  int32_t getInt(std::string_view key, int32_t fallback = 0) const override {
    return inner_->getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback = {}) const override {
    return inner_->getString(key, fallback);
  }
  void setInt(std::string_view key, int32_t value) override {
    writes.push_back(std::string(key) + "=" + std::to_string(value));
    inner_->setInt(key, value);
  }
  void setString(std::string_view key, std::string_view value) override {
    writes.push_back(std::string(key) + "='" + std::string(value) + "'");
    inner_->setString(key, value);
  }
  bool has(std::string_view key) const override { return inner_->has(key); }
  void remove(std::string_view key) override {
    writes.push_back("-" + std::string(key));
    inner_->remove(key);
  }
  void commit() override { inner_->commit(); }
  const std::string& accessReason() const override { return inner_->accessReason(); }
  const std::string& saveFailure() const override { return inner_->saveFailure(); }
  bool diskFull() const override { return inner_->diskFull(); }

 private:
  std::unique_ptr<eng::PrefStore> inner_ = eng::PrefStore::inMemory();
};

}  // namespace profile_test
