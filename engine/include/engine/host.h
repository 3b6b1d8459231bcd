#pragma once
// The host activity the game runs inside (the phone's app shell, or the desktop host), and the
// messages it sends back. Calls go out by method name with text arguments; messages come back
// addressed by object name and method name, queued and delivered on the main thread between frames.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/journal.h"

namespace eng {

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual void call(std::string_view method, const std::vector<std::string>& args) = 0;
  // Opens an address in the browser or store application.
  virtual void openUrl(std::string_view address) = 0;
};

// The headless host: records every call as "Method arg1 arg2" and every address as "open ADDRESS".
class RecordingHost : public HostActivity {
 public:
  void call(std::string_view method, const std::vector<std::string>& args) override;
  void openUrl(std::string_view address) override;
  const std::vector<std::string>& calls() const { return calls_.all(); }
  // Calls recorded since the previous call of takeNew (the driver's `host-calls` query).
  std::vector<std::string> takeNew() { return calls_.takeNew(); }

 private:
  Journal calls_;
};

struct HostMessage {
  std::string object;
  std::string method;
  std::string text;
};

class HostMessages {
 public:
  void post(HostMessage message) { queue_.push_back(std::move(message)); }
  bool empty() const { return queue_.empty(); }
  HostMessage pop() {
    HostMessage m = std::move(queue_.front());
    queue_.pop_front();
    return m;
  }

 private:
  std::deque<HostMessage> queue_;
};

}  // namespace eng
