#pragma once
// Text entries kept in the order they happened, with one reader's place in them: the log, the
// host calls, the sounds and the analytics events all answer "what happened since I last asked".
#include <string>
#include <vector>

namespace eng {

class Journal {
 public:
  void add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& all() const { return entries_; }
  // The entries added since the previous call.
  std::vector<std::string> takeNew() {
    std::vector<std::string> fresh(entries_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                   entries_.end());
    taken_ = entries_.size();
    return fresh;
  }

 private:
  std::vector<std::string> entries_;
  size_t taken_ = 0;
};

}  // namespace eng
