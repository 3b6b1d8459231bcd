/*
 * Keeps the object tree, the active state that passes down it, and the components attached to each
 * object. setActive() and setParent() both go through refreshActive(), which updates the cached
 * state of the subtree, and then tell Lifecycle if this object's effective state changed.
 * ObjectRef names an object by index and serial and looks it up again on each get().
 */
#include "engine/object.h"

#include "engine/block_pool.h"
#include "engine/engine.h"
#include "lifecycle.h"

namespace eng {

namespace {
uint64_t nextSerial = 0;
}

uint64_t takeSerial() {
  // Serials start at 1, since 0 marks an empty ObjectRef.
  return ++nextSerial;
}

Object::Object(Engine& engine, std::string name, uint32_t index, uint64_t serial)
    : engine_(engine), index_(index), serial_(serial), name_(std::move(name)) {}

Object::~Object() = default;

void* Object::operator new(size_t size) {
  BlockPool& pool = poolOf<Object>();
  // Only exact-size objects use the pool. Operator delete makes the same test, so memory returns
  // to where it came from.
  return size == sizeof(Object) ? pool.take() : ::operator new(size);
}

void Object::operator delete(void* object, size_t size) {
  BlockPool& pool = poolOf<Object>();
  if (size == sizeof(Object))
    pool.give(object);
  else
    ::operator delete(object);
}

void Object::refreshActive() {
  bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this object only through the cached flag, so an unchanged flag ends the
  // walk.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  Lifecycle::stateChanged(*this);
  for (Object* child : children_) child->refreshActive();
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  refreshActive();
  bool now = activeInHierarchy();
  // Under an inactive parent the own flag changes but the effective state does not, so no
  // activation follows.
  if (was == now || awaitingAwake_ || pendingDestroy_) return;
  if (now)
    Lifecycle::activate(*this);
  else
    Lifecycle::deactivate(*this);
}

bool Object::setParent(Object* parent) {
  // The walk starts at the new parent itself, so it refuses both the object and its descendants,
  // which would close a loop.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return false;
  if (parent == parent_) return true;
  bool was = activeInHierarchy();
  // Read under the old parent and set again under the new one, so the object stays where it is in
  // the world.
  Vec3 position = transform_.position();
  Vec3 euler = transform_.eulerAngles();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  refreshActive();
  transform_.setPosition(position);
  transform_.setEulerAngles(euler);
  bool now = activeInHierarchy();
  if (was != now && !awaitingAwake_ && !pendingDestroy_) {
    if (now)
      Lifecycle::activate(*this);
    else
      Lifecycle::deactivate(*this);
  }
  return true;
}

Component& Object::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  component->serial_ = takeSerial();
  // Taken before the push, so it equals the component's index in the list.
  component->order_ = static_cast<uint32_t>(components_.size());
  Component& c = *component;
  components_.push_back(std::move(component));
  engine_.byType_[c.type().name].push_back(&c);
  // Otherwise the component is not woken here.
  if (!awaitingAwake_ && !pendingDestroy_ && activeInHierarchy()) Lifecycle::wake(c);
  return c;
}

Object* Object::child(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string_view head = nameOrPath.substr(0, slash);
  for (Object* c : children_) {
    if (c->pendingDestroy_ || c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name: for "arm/hand", an "arm" without a "hand" is passed over and the
    // next one tried.
    if (Object* found = c->child(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Searches depth first: a match deep under the first child wins over a later direct child.
Object* Object::findInChildren(std::string_view name) const {
  for (Object* c : children_) {
    if (c->pendingDestroy_) continue;
    if (c->name_ == name) return c;
    if (Object* found = c->findInChildren(name)) return found;
  }
  return nullptr;
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

ObjectRef::ObjectRef(const Object& object) : index_(object.index_), serial_(object.serial_) {}

ObjectRef::ObjectRef(const Object* object) {
  if (object) *this = ObjectRef(*object);
}

Object* ObjectRef::get() const {
  Engine* engine = Engine::current();
  // Null for an empty reference or when there is no current engine.
  return engine && serial_ ? engine->resolve(index_, serial_) : nullptr;
}

}  // namespace eng
