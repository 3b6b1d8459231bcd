#include "lifecycle.h"

#include "engine/engine.h"
#include "scheduler.h"

namespace eng {

void Lifecycle::sendEnable(Component& c) {
  c.notifiedEnabled_ = true;
  c.onEnable();
  if (!c.started_) c.engine().pendingStarts_.push_back(ComponentRef<Component>(c));
}

void Lifecycle::sendDisable(Component& c) {
  c.notifiedEnabled_ = false;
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
      c->onStart();
    }
  }
}

}  // namespace eng
