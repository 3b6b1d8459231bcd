#pragma once
// The one place where component notifications are dispatched, in a fixed order.
namespace eng {

class Component;
class Object;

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
  // Tears the object and its subtree down for good: onDisable, sequences stopped, onDestroy.
  static void teardown(Object& object);
  // Runs onStart for the components that became active and enabled since the last call.
  static void runPendingStarts(class Engine& engine);

 private:
  static void sendEnable(Component& component);
  static void sendDisable(Component& component);
};

}  // namespace eng
