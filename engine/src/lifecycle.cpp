#include "lifecycle.h"

#include <algorithm>

#include "engine/engine.h"
#include "scheduler.h"

namespace eng {

namespace {

constexpr size_t kFetchAhead = 32;
constexpr size_t kCachedPass = 20000;
constexpr uint8_t kPassHooks[] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};

int listOf(uint8_t hook) {
  return hook == kUpdateHook ? 0 : hook == kLateUpdateHook ? 1 : 2;
}

bool earlier(const HookList::Entry& entry, uint64_t order) {
  return entry.order < order;
}
bool later(uint64_t order, const HookList::Entry& entry) {
  return order < entry.order;
}

}  // namespace

void Lifecycle::relist(Component& c) {
  // Everything a pass would otherwise check before each call: a listed component is called.
  const Object& o = *c.object_;
  bool live = c.started_ && c.notifiedEnabled_ && o.activeInHierarchy_ && !o.pendingDestroy_;
  uint8_t wanted = live ? c.hooks() : 0;
  if (wanted == c.listed_) return;
  uint64_t order = uint64_t{c.object_->index_} << 32 | c.order_;
  for (int i = 0; i < 3; ++i) {
    uint8_t hook = kPassHooks[i];
    if ((wanted & hook) == (c.listed_ & hook)) continue;
    HookList& list = c.engine().hookLists_[i];
    auto at = std::lower_bound(list.entries.begin(), list.entries.end(), order, earlier);
    if (wanted & hook)
      list.entries.insert(at, {order, &c});
    else
      list.entries.erase(at);
    ++list.changes;
  }
  c.listed_ = wanted;
}

// One pass over one list, the hook fixed at compile time. The list is read again only after a
// call changed it.
template <void (Component::*kHook)()>
void Lifecycle::runList(HookList& list) {
  const HookList::Entry* entries = list.entries.data();
  size_t count = list.entries.size();
  uint64_t changes = list.changes;
  // In a scene larger than the cache, the objects a few calls ahead are fetched while this one
  // runs: a hook's first touch of its object is otherwise a wait on memory. A smaller scene stays
  // in the cache, where the fetch would only cost.
  const size_t fetchAhead = count > kCachedPass ? kFetchAhead : count;
  for (size_t i = 0; i < count;) {
    auto [order, c] = entries[i];
    if (i + fetchAhead < count) __builtin_prefetch(entries[i + fetchAhead].component->object_);
    (c->*kHook)();
    ++i;
    if (list.changes == changes) [[likely]]
      continue;
    // The call changed the list: go on after its own place.
    entries = list.entries.data();
    count = list.entries.size();
    changes = list.changes;
    i = static_cast<size_t>(std::upper_bound(entries, entries + count, order, later) - entries);
  }
}

void Lifecycle::runPass(Engine& engine, uint8_t hook) {
  HookList& list = engine.hookLists_[listOf(hook)];
  if (hook == kUpdateHook)
    runList<&Component::onUpdate>(list);
  else if (hook == kLateUpdateHook)
    runList<&Component::onLateUpdate>(list);
  else
    runList<&Component::onFixedUpdate>(list);
}

void Lifecycle::sendEnable(Component& c) {
  c.notifiedEnabled_ = true;
  relist(c);
  c.onEnable();
  if (!c.started_) c.engine().pendingStarts_.push_back(ComponentRef<Component>(c));
}

void Lifecycle::sendDisable(Component& c) {
  c.notifiedEnabled_ = false;
  relist(c);
  c.onDisable();
}

void Lifecycle::wake(Component& c) {
  Object& o = c.object();
  if (!c.awoken_) {
    c.awoken_ = true;
    c.onAwake();
  }
  if (o.destroyed() || !o.activeInHierarchy()) return;
  if (c.enabled_ && !c.notifiedEnabled_) sendEnable(c);
}

void Lifecycle::activate(Object& o) {
  o.awaitingAwake_ = false;
  // Handlers may add components or change activation: re-check on every step.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    wake(*o.components_[i]);
  }
  std::vector<Object*> children = o.children_;
  for (Object* child : children) {
    if (!o.activeInHierarchy()) return;
    if (child->activeSelf_ && !child->destroyed() && child->parent_ == &o) activate(*child);
  }
}

void Lifecycle::deactivate(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.notifiedEnabled_) sendDisable(c);
  }
  o.engine().scheduler().stopObject(o);
  std::vector<Object*> children = o.children_;
  for (Object* child : children)
    if (child->activeSelf_ && child->parent_ == &o) deactivate(*child);
}

void Lifecycle::enabledChanged(Component& c) {
  Object& o = c.object();
  if (o.awaitingAwake_ || o.destroyed() || !o.activeInHierarchy() || !c.awoken_) return;
  if (c.enabled_ && !c.notifiedEnabled_) sendEnable(c);
  if (!c.enabled_ && c.notifiedEnabled_) sendDisable(c);
}

void Lifecycle::stateChanged(Object& o) {
  for (const auto& c : o.components_) relist(*c);
}

void Lifecycle::teardown(Object& o) {
  std::vector<Object*> children = o.children_;
  for (Object* child : children) teardown(*child);
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.notifiedEnabled_) sendDisable(c);
  }
  o.engine().scheduler().stopObject(o);
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.awoken_) c.onDestroy();
  }
}

void Lifecycle::runPendingStarts(Engine& engine) {
  while (!engine.pendingStarts_.empty()) {
    std::vector<ComponentRef<Component>> batch;
    batch.swap(engine.pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      relist(*c);
      c->onStart();
    }
  }
}

}  // namespace eng
