/*
 * Holds suspended coroutines and delayed callbacks, and once per run() continues those whose time
 * has come. start() takes over the coroutine handle, which is destroyed when the sequence
 * finishes, is stopped, or the scheduler goes. Code resumed by run() may start or stop entries, so
 * stopping only blanks an entry and compact() erases the blanks after both loops.
 */
#include "scheduler.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

namespace {
// Game and real times are sums of float frame steps; a wait of 1.5 s at 1/60 s frames must end
// on the 90th frame, not the 91st.
constexpr double kTimeTolerance = 1e-6;

bool due(const Wait& w, const Time& time) {
  // Checked before the kind, so even a wait of 0 s lasts until a later frame.
  if (time.frameCount() <= w.afterFrame) return false;
  switch (w.kind) {
    case Wait::Kind::GameTime:
      return time.gameTime() + kTimeTolerance >= w.until;
    case Wait::Kind::RealTime:
      return time.realTime() + kTimeTolerance >= w.until;
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::Flag:
      // A wait with no flag to watch is over at once.
      return !w.flag || *w.flag;
  }
  return true;
}
}  // namespace

Wait detail::makeWait(Wait::Kind kind, double seconds) {
  Wait w;
  w.kind = kind;
  // With no current engine the wait keeps its default frame and deadline.
  if (Engine* engine = Engine::current()) {
    const Time& t = engine->time();
    w.afterFrame = t.frameCount();
    if (kind == Wait::Kind::GameTime) w.until = t.gameTime() + seconds;
    if (kind == Wait::Kind::RealTime) w.until = t.realTime() + seconds;
  }
  return w;
}

Scheduler::~Scheduler() {
  for (auto& r : running_)
    if (r.handle) r.handle.destroy();
}

void Scheduler::start(Component& owner, Sequence sequence) {
  // A sequence refused here is not released, so its handle stays with the Sequence parameter.
  if (sequence.done() || !owner.object().activeInHierarchy() || owner.object().destroyed()) return;
  running_.push_back({ObjectRef(owner.object()), owner.serial(), sequence.release()});
}

void Scheduler::invoke(Component& owner, double delaySeconds, std::function<void()> fn) {
  const Time& t = owner.engine().time();
  // Stored with the current frame, so a delay of 0 runs in a later frame and not in this one.
  delayed_.push_back(
      {ComponentRef<Component>(owner), t.gameTime() + delaySeconds, t.frameCount(), std::move(fn)});
}

void Scheduler::stopWhere(const std::function<bool(const Running&)>& match) {
  for (auto& r : running_) {
    if (!r.handle || !match(r)) continue;
    // Destroying a coroutine that is not suspended is undefined behaviour, so one that stops
    // itself is only marked and run() destroys it.
    if (r.handle == executing_) {
      r.cancelled = true;  // it is on the stack: torn down once it suspends
    } else {
      r.handle.destroy();
      r.handle = nullptr;
    }
  }
}

void Scheduler::stopObject(const Object& object) {
  uint64_t serial = object.serial();
  stopWhere([serial](const Running& r) { return r.owner.serial() == serial; });
}

void Scheduler::stopComponent(const Component& component) {
  uint64_t serial = component.serial();
  stopWhere([serial](const Running& r) { return r.component == serial; });
}

void Scheduler::run(const Time& time) {
  // Entries added while running (a sequence starting another) wait for a later frame.
  size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because the resumed sequence may start another and make running_ reallocate; after
    // resume() the entry is reached again by index for the same reason.
    Sequence::Handle h = running_[i].handle;
    if (!h) continue;
    Object* owner = running_[i].owner.get();
    // An inactive owner pauses its sequences, but their deadlines stand: a wait that ran out
    // meanwhile ends at the first run() after the owner is active again.
    if (!owner || !owner->activeInHierarchy()) continue;
    if (!due(h.promise().wait, time)) continue;
    executing_ = h;
    h.resume();
    executing_ = nullptr;
    if (running_[i].cancelled || h.done()) {
      h.destroy();
      running_[i].handle = nullptr;
    }
  }
  size_t calls = delayed_.size();
  for (size_t i = 0; i < calls; ++i) {
    Delayed& d = delayed_[i];
    if (!d.fn) continue;
    // Calls whose owner is gone are dropped unrun.
    if (!d.owner) {
      d.fn = nullptr;
      continue;
    }
    if (time.frameCount() <= d.afterFrame || time.gameTime() + kTimeTolerance < d.at) continue;
    // Moved out before the call, because fn may call invoke() and reallocate delayed_, leaving d
    // dangling. Clearing d.fn first also marks the entry for compact().
    auto fn = std::move(d.fn);
    d.fn = nullptr;
    fn();
  }
  compact();
}

void Scheduler::compact() {
  std::erase_if(running_, [](const Running& r) { return !r.handle; });
  std::erase_if(delayed_, [](const Delayed& d) { return !d.fn; });
}

size_t Scheduler::runningCount() const {
  // Entries stopped but not yet compacted have a null handle and are not counted.
  return static_cast<size_t>(
      std::count_if(running_.begin(), running_.end(), [](const Running& r) { return r.handle; }));
}

}  // namespace eng
