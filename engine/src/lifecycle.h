#pragma once
// The one place where component notifications are dispatched, in a fixed order.
#include <cstdint>

namespace eng {

class Component;
class Object;
struct HookList;

struct Lifecycle {
  // The object has become active in the hierarchy: wake and enable its components, then its
  // active children, children after parent.
  static void activate(Object& object);
  // The object is no longer active in the hierarchy: disable its components and stop their
  // sequences, then the same for its children.
  static void deactivate(Object& object);
  // A component was added to an object that is already awake and active.
  static void wake(Component& component);
  // The component's own switch changed.
  static void enabledChanged(Component& component);
  // The object's activeInHierarchy or its destroy mark changed without notifications being sent
  // (those follow at their own moments): its components' places in the pass lists follow it.
  static void stateChanged(Object& object);
  // Tears the object and its subtree down for good: onDisable, sequences stopped, onDestroy.
  static void teardown(Object& object);
  // Runs onStart for the components that became active and enabled since the last call.
  static void runPendingStarts(class Engine& engine);
  // Calls one per-frame hook (kUpdateHook, kLateUpdateHook or kFixedUpdateHook) on the
  // components listed for it, in the order objects took their slots and components were added.
  // Those a call enables later in that order are called in the same pass. A listed component is
  // started, enabled and notified so, on an object active in the hierarchy and not marked for
  // destruction: the pass checks nothing before each call.
  static void runPass(class Engine& engine, uint8_t hook);

 private:
  // Puts the component into, or takes it out of, the lists of the passes it belongs to now.
  static void relist(Component& component);
  template <void (Component::*kHook)()>
  static void runList(HookList& list);
  static void sendEnable(Component& component);
  static void sendDisable(Component& component);
};

}  // namespace eng
