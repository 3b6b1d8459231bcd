/*
 * Objects live in reusable slots, and the engine drives their frames and swaps scenes. Since slot
 * indexes are reused, creation order is kept in serials. destroy only marks a subtree and queues
 * its top; flushDestroyed frees the memory after the frame's passes or during a scene change, so
 * update hooks can still finish on a destroyed object. Scene loads are deferred in the same way.
 * Notifications go through Lifecycle, whose pass lists must be told when an object's state
 * changes.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/physics_world.h"
#include "lifecycle.h"
#include "physics_bindings.h"
#include "scheduler.h"

namespace eng {

uint64_t takeSerial();

Engine::Engine() : Engine(EngineConfig{}) {}

Engine::Engine(EngineConfig config)
    : prefs_(config.prefs ? std::move(config.prefs) : PrefStore::inMemory()),
      ownHost_(config.host ? nullptr : std::make_unique<RecordingHost>()),
      ownAudio_(config.audio ? nullptr : std::make_unique<RecordingAudio>()),
      host_(config.host ? config.host : ownHost_.get()),
      audio_(config.audio ? config.audio : ownAudio_.get()),
      dateFormat_(*DateFormat::forLocale("en-US")),
      physics_(std::make_unique<PhysicsWorld>()),
      physicsBindings_(std::make_unique<PhysicsBindings>()),
      scheduler_(std::make_unique<Scheduler>()) {
  running_ = this;
}

Engine::~Engine() {
  // Teardown stops sequences through the scheduler and calls onDisable and onDestroy, so it must
  // run while the scheduler and the slots still exist.
  for (Object* root : roots()) Lifecycle::teardown(*root);
  scheduler_.reset();
  slots_.clear();
  // A later engine may have taken over running_, so it is cleared only if it still points here.
  if (running_ == this) running_ = nullptr;
}

Object& Engine::createObject(std::string name, Object* parent) {
  uint32_t index;
  // The most recently freed slot is reused first; the object in it gets a new serial.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  uint64_t serial = takeSerial();
  slots_[index].object.reset(new Object(*this, std::move(name), index, serial));
  slots_[index].serial = serial;
  Object& object = *slots_[index].object;
  // Objects made during a scene build, or under a parent still waiting, are not woken yet, and
  // Lifecycle::enabledChanged ignores them until then.
  object.awaitingAwake_ = building_;
  if (parent) {
    object.parent_ = parent;
    object.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(&object);
    object.awaitingAwake_ = object.awaitingAwake_ || parent->awaitingAwake_;
  }
  return object;
}

void Engine::destroy(Object& object) {
  if (object.pendingDestroy_) return;
  // Mark the subtree first, so that handles to any part of it resolve to null at once.
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->pendingDestroy_ = true;
    // Takes the components out of the pass lists now, so a pass already running will not call them
    // again.
    Lifecycle::stateChanged(*o);
    // Its bodies leave the world at the next step, before the frame tears it down.
    if (o->transform_.bodies_) o->transform_.queueBodies();
    for (Object* c : o->children_) stack.push_back(c);
  }
  // Only the top is queued; flushDestroyed gathers the rest of the subtree from it.
  destroyQueue_.push_back(&object);
}

// The mark goes on the root because buildScene looks only at roots, so the whole tree survives
// with the object.
void Engine::markPersistent(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

std::vector<Object*> Engine::roots() const {
  std::vector<Object*> result;
  for (const auto& slot : slots_)
    if (slot.object && !slot.object->parent_) result.push_back(slot.object.get());
  // Slot order is not creation order once slots have been reused. Roots marked for destruction are
  // included, so callers filter them where it matters.
  std::sort(result.begin(), result.end(),
            [](Object* a, Object* b) { return a->serial_ < b->serial_; });
  return result;
}

// The earliest created live object that matches.
template <class Match>
Object* Engine::firstObject(Match&& match) const {
  // The scan cannot stop at the first match, as a later slot may hold an older object.
  Object* best = nullptr;
  for (const auto& slot : slots_) {
    Object* o = slot.object.get();
    if (!o || o->pendingDestroy_ || !match(*o)) continue;
    if (!best || o->serial_ < best->serial_) best = o;
  }
  return best;
}

Object* Engine::find(std::string_view name, bool includeInactive) const {
  return firstObject([&](const Object& o) {
    return o.name_ == name && (includeInactive || o.activeInHierarchy());
  });
}

Object* Engine::findWithTag(std::string_view tag) const {
  return firstObject([&](const Object& o) { return o.tag_ == tag && o.activeInHierarchy(); });
}

// For "a/b/c" a root named "a" is asked for child "b/c". If that fails, the next root of the same
// name is tried. Active state is not checked on the roots.
Object* Engine::findByPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Object* root : roots()) {
    if (root->pendingDestroy_ || root->name_ != head) continue;
    if (slash == std::string_view::npos) return root;
    if (Object* found = root->child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Component*> Engine::componentsOfType(std::string_view typeName) const {
  std::vector<Component*> result;
  auto found = byType_.find(typeName);
  if (found == byType_.end()) return result;
  // Components of marked objects stay in the index until flushDestroyed, so they are filtered out
  // here.
  for (Component* c : found->second)
    if (!c->object().pendingDestroy_) result.push_back(c);
  return result;
}

// The order matters: pending starts run before updates, so onStart precedes a component's first
// onUpdate, and scene loads and destruction wait until the passes are over.
void Engine::runFrame(double realSeconds) {
  time_.beginFrame(realSeconds);
  clock_.advance(realSeconds);

  deliverHostMessages();
  runFixedSteps();
  Lifecycle::runPendingStarts(*this);
  Lifecycle::runPass(*this, kUpdateHook);
  scheduler_->run(time_);
  Lifecycle::runPass(*this, kLateUpdateHook);
  applySceneLoad();
  flushDestroyed();
  prefs_->commit();
}

void Engine::deliverHostMessages() {
  // The queue is emptied first, so a message queued by a handler waits for the next frame.
  std::vector<HostMessage> batch;
  while (!hostMessages_.empty()) batch.push_back(hostMessages_.pop());
  for (const auto& m : batch) {
    Object* target = find(m.object);
    bool delivered = false;
    if (target) {
      // Like a message sent by name: every component with a handler of that name receives it.
      std::vector<Component*> receivers;
      // Copied because a handler may add components and so reallocate the object's own list.
      for (const auto& c : target->components_) receivers.push_back(c.get());
      for (Component* c : receivers) {
        const HandlerInfo* h = c->type().handler(m.method, ArgumentKind::Text);
        if (!h || !c->isActiveAndEnabled()) continue;
        // The lookup may fall back to a sole handler of another kind, which is then called with an
        // empty argument.
        h->call(*c, h->argument == ArgumentKind::Text ? Argument(m.text) : Argument());
        delivered = true;
      }
    }
    if (!delivered) log_.write("host message " + m.object + "." + m.method + " had no receiver");
  }
}

void Engine::runFixedSteps() {
  // A component enters the pass lists only once started, so without this it would miss this
  // frame's fixed steps.
  Lifecycle::runPendingStarts(*this);
  fixedAccumulator_ += time_.deltaTime();
  // A time worth 2.5 steps runs two and carries half a step over. The tolerance keeps rounding
  // from delaying a step when the sum falls just short.
  while (fixedAccumulator_ + 1e-6 >= Time::kFixedStep) {
    fixedAccumulator_ -= Time::kFixedStep;
    time_.countFixedStep();
    Lifecycle::runPass(*this, kFixedUpdateHook);
    stepPhysics();
  }
}

void Engine::applySceneLoad() {
  std::shared_ptr<SceneLoad> pending = scenes_.pending_;
  // A load requested in this frame waits for a later one.
  if (!pending || time_.frameCount() <= scenes_.pendingFromFrame_) return;
  // Cleared before building, so that a load requested by the builder is kept; the local pointer
  // keeps this request alive.
  scenes_.pending_.reset();
  buildScene(pending->name);
  pending->done = true;
}

void Engine::buildScene(const std::string& name) {
  // Looked up before unloading, so an unknown name leaves the current scene in place.
  auto builder = scenes_.builders_.find(name);
  if (builder == scenes_.builders_.end()) {
    log_.write("no scene named " + name);
    return;
  }
  // Unload: everything but the persistent roots goes, at once.
  for (Object* root : roots()) {
    if (root->persistent_ && !root->pendingDestroy_) continue;
    destroy(*root);
  }
  flushDestroyed();
  render_ = RenderSettings{};
  // The busy indicator stands for a load in progress: the loaded scene starts without it.
  busy_.hide();
  scenes_.active_ = name;

  // While this is set, createObject leaves new objects unwoken, so no onAwake runs for them before
  // the whole scene exists.
  building_ = true;
  builder->second(*this);
  building_ = false;
  // Wake the new scene together, roots in creation order, children after parent.
  for (Object* root : roots()) {
    // Persistent roots that are already awake are passed over.
    if (!root->awaitingAwake_) continue;
    if (root->activeSelf_)
      Lifecycle::activate(*root);
    else
      root->awaitingAwake_ = false;
  }
  // Inactive objects of the scene wake when first activated.
  for (auto& slot : slots_)
    if (slot.object) slot.object->awaitingAwake_ = false;
}

void Engine::flushDestroyed() {
  // onDestroy may destroy further objects; they land in the emptied queue and are handled in
  // another round.
  while (!destroyQueue_.empty()) {
    std::vector<Object*> batch;
    batch.swap(destroyQueue_);
    for (Object* o : batch) {
      Lifecycle::teardown(*o);
      if (Object* parent = o->parent_) std::erase(parent->children_, o);
      // The list grows while it is walked, which puts parents before their children; the reverse
      // walk below depends on that.
      std::vector<Object*> order{o};
      for (size_t i = 0; i < order.size(); ++i)
        for (Object* c : order[i]->children_) order.push_back(c);
      // The subtree's components leave the index of their types before their memory goes.
      std::vector<std::vector<Component*>*> lists;
      for (Object* dying : order)
        for (const auto& c : dying->components_) {
          // Relies on each component being indexed under its type's name. Every list is gathered
          // once, so many components of one type cost a single sweep.
          std::vector<Component*>* list = &byType_.find(c->type().name)->second;
          if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
        }
      for (std::vector<Component*>* list : lists)
        std::erase_if(*list, [](Component* c) { return c->object().pendingDestroy_; });
      // Free the subtree's slots, deepest first.
      for (auto it = order.rbegin(); it != order.rend(); ++it) {
        uint32_t index = (*it)->index_;
        slots_[index].object.reset();
        slots_[index].serial = 0;
        freeSlots_.push_back(index);
      }
    }
  }
}

}  // namespace eng
