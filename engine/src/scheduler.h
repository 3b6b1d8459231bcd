#pragma once
// Runs timed sequences and delayed calls in the frame's sequence phase.
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/sequence.h"

namespace eng {

class Component;
class Object;
class Time;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  void start(Component& owner, Sequence sequence);
  void invoke(Component& owner, double delaySeconds, std::function<void()> fn);
  // Stops the sequences of every component of this object (not of its children).
  void stopObject(const Object& object);
  void stopComponent(const Component& component);
  // Resumes the sequences whose wait is over and runs the delayed calls that are due.
  void run(const Time& time);
  size_t runningCount() const;

 private:
  struct Running {
    ObjectRef owner;
    uint64_t component = 0;
    Sequence::Handle handle;
    bool cancelled = false;
  };
  struct Delayed {
    ComponentRef<Component> owner;
    double at = 0;
    long long afterFrame = 0;
    std::function<void()> fn;
  };
  void stopWhere(const std::function<bool(const Running&)>& match);
  void compact();

  std::vector<Running> running_;
  std::vector<Delayed> delayed_;
  Sequence::Handle executing_ = nullptr;
};

}  // namespace eng
