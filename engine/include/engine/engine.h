#pragma once
// The engine: owns the scene objects, the clocks, the scenes, the store and the platform
// services, and runs the frame loop. One engine runs at a time (Engine::current()).
//
// Frame order (runFrame; a front end's loop polls the platform's events into input() before it
// and draws after it):
//   1. host messages        queued messages from the host, delivered by object and method name
//   2. fixed steps          pending starts, then per 0.02 s of game time: onFixedUpdate,
//                           the physics step, contact notifications
//   3. update               pending starts, then onUpdate
//   4. timed sequences      resumed sequences and delayed calls whose wait is over
//   5. late update          onLateUpdate
//   6. scene load           a requested load replaces the scene here, never inside a handler
//   7. destruction          objects destroyed during the frame are torn down
//   8. profile commit       the frame's store writes, in one transaction
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics.h"
#include "engine/audio.h"
#include "engine/audio_output.h"
#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/pref_store.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/render.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "engine/ui_focus.h"
#include "engine/ui_layout.h"
#include "engine/ui_pointer.h"

namespace eng {

class PhysicsBindings;
class PhysicsWorld;
class Scheduler;

// What the engine runs on. The platform's host and audio output outlive the engine.
struct EngineConfig {
  std::unique_ptr<PrefStore> prefs;  // default: in memory
  HostActivity* host = nullptr;      // default: the engine's own RecordingHost
  AudioOutput* audio = nullptr;      // default: the engine's own RecordingAudio
};

// Engine only: the components one per-frame pass calls (started, active and enabled, overriding
// that hook), kept by Lifecycle in the order of the pass.
struct HookList {
  struct Entry {
    uint64_t order;  // object slot, then place on the object
    Component* component;
  };
  std::vector<Entry> entries;
  uint64_t changes = 0;
};

class Engine {
 public:
  Engine();
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The running engine, or null.
  static Engine* current() { return running_; }

  // --- objects -------------------------------------------------------------------------------
  // A new active object. Its components wake when added, unless a scene is being built, in
  // which case the whole scene wakes together once its builder has finished.
  Object& createObject(std::string name, Object* parent = nullptr);
  // Destroys the object and its subtree at the frame's destruction point; from now on handles
  // to it resolve to null and lookups skip it.
  void destroy(Object& object);
  // Keeps a root object (and its subtree) alive across scene loads.
  void markPersistent(Object& object);

  // Lookups among live objects, persistent ones included, in creation order.
  Object* find(std::string_view name, bool includeInactive = false) const;
  Object* findWithTag(std::string_view tag) const;  // active objects only
  Object* findByPath(std::string_view path) const;  // "Root/Child/Grandchild"
  // Live components whose type has that name, active or not, in creation order.
  std::vector<Component*> componentsOfType(std::string_view typeName) const;
  // The first of them for which pick(component) holds, or null; nothing is allocated, for the
  // lookups a frame makes.
  template <class Pick>
  Component* firstOfType(std::string_view typeName, Pick&& pick) const;
  template <class T>
  T* findComponent() const;
  // Root objects in creation order.
  std::vector<Object*> roots() const;

  // --- services ------------------------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  PrefStore& prefs() { return *prefs_; }
  Log& log() { return log_; }
  HostActivity& host() { return *host_; }
  AudioOutput& audio() { return *audio_; }
  HostMessages& hostMessages() { return hostMessages_; }
  Analytics& analytics() { return analytics_; }
  RenderSettings& render() { return render_; }
  const RenderSettings& render() const { return render_; }
  BusyIndicator& busyIndicator() { return busy_; }
  const BusyIndicator& busyIndicator() const { return busy_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  DateFormat& dateFormat() { return dateFormat_; }
  // The devices' state for this frame, filled by the platform before the frame runs.
  RawInput& input() { return input_; }
  const RawInput& input() const { return input_; }
  UiPointer& uiPointer() { return uiPointer_; }
  const UiPointer& uiPointer() const { return uiPointer_; }
  UiFocus& uiFocus() { return uiFocus_; }
  const UiFocus& uiFocus() const { return uiFocus_; }
  // How much larger than its canvas's own scale the interface is drawn and tapped (1 as
  // authored). Kept across scene loads.
  float interfaceScale() const { return interfaceScale_; }
  void setInterfaceScale(float scale) { interfaceScale_ = scale; }
  // The window's size in window pixels, where the pointer and the fingers are measured, as the
  // front end last gave it (1280 by 720 until it does).
  Vec2 windowSize() const { return windowSize_; }
  void setWindowSize(Vec2 size) { windowSize_ = size; }
  // What a label shows on screen: its text, or what the rule set here makes of it (the game puts
  // its texts into the player's language as they are drawn, while the label keeps the text the
  // game wrote). Kept across scene loads.
  using ShownTextRule = std::function<std::string(const Text& label)>;
  void setShownTextRule(ShownTextRule rule) { shownTextRule_ = std::move(rule); }
  std::string shownText(const Text& label) const {
    return shownTextRule_ ? shownTextRule_(label) : label.text;
  }
  PhysicsWorld& physics() { return *physics_; }
  Scheduler& scheduler() { return *scheduler_; }
  // Engine only: which collider owns each physics body.
  PhysicsBindings& physicsBindings() { return *physicsBindings_; }

  // --- the loop ------------------------------------------------------------------------------
  // Runs one frame that took realSeconds of real time.
  void runFrame(double realSeconds);
  // Performs a requested scene load now (the frame's scene-load point, or the driver's `load`).
  void applySceneLoad();

  // Engine only: slot lookup behind handles.
  Object* resolve(uint32_t index, uint64_t serial) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (slot.serial != serial || !slot.object || slot.object->pendingDestroy_) return nullptr;
    return slot.object.get();
  }

 private:
  friend struct Lifecycle;
  friend class Object;
  void deliverHostMessages();
  void runFixedSteps();
  void stepPhysics();
  void flushDestroyed();
  void buildScene(const std::string& name);
  template <class Match>
  Object* firstObject(Match&& match) const;

  struct Slot {
    std::unique_ptr<Object> object;
    uint64_t serial = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Object*> destroyQueue_;
  std::vector<ComponentRef<Component>> pendingStarts_;
  // The components the update, late-update and fixed-update passes call (see HookList).
  HookList hookLists_[3];
  // Every component by its type's name, in creation order, for componentsOfType.
  std::map<std::string, std::vector<Component*>, std::less<>> byType_;
  bool building_ = false;
  double fixedAccumulator_ = 0;

  Time time_;
  SceneManager scenes_;
  std::unique_ptr<PrefStore> prefs_;
  Log log_;
  std::unique_ptr<RecordingHost> ownHost_;
  std::unique_ptr<RecordingAudio> ownAudio_;
  HostActivity* host_;
  AudioOutput* audio_;
  HostMessages hostMessages_;
  Analytics analytics_;
  RenderSettings render_;
  BusyIndicator busy_;
  Random random_;
  Clock clock_;
  DateFormat dateFormat_;
  RawInput input_;
  UiPointer uiPointer_;
  UiFocus uiFocus_;
  float interfaceScale_ = 1;
  Vec2 windowSize_{1280, 720};
  ShownTextRule shownTextRule_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<PhysicsBindings> physicsBindings_;
  std::unique_ptr<Scheduler> scheduler_;
  static inline Engine* running_ = nullptr;
};

template <class Pick>
Component* Engine::firstOfType(std::string_view typeName, Pick&& pick) const {
  auto found = byType_.find(typeName);
  if (found == byType_.end()) return nullptr;
  for (Component* c : found->second)
    if (!c->object().pendingDestroy_ && pick(c)) return c;
  return nullptr;
}

template <class T>
T* Engine::findComponent() const {
  // The pick has checked the type already.
  return static_cast<T*>(
      firstOfType(T::kTypeName, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
}

// The engine that owns this component.
inline Engine& Component::engine() const {
  return object_->engine();
}

template <class T>
ComponentRef<T>::ComponentRef(T* component) {
  if (!component) return;
  owner_ = ObjectRef(component->object());
  serial_ = component->serial();
  place_ = component->order_;
}

template <class T>
T* ComponentRef<T>::get() const {
  Object* owner = owner_.get();
  if (!owner) return nullptr;
  const auto& components = owner->components();
  if (place_ >= components.size() || components[place_]->serial() != serial_) return nullptr;
  return static_cast<T*>(components[place_].get());
}

}  // namespace eng
