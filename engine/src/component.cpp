/*
 * Passes a component's enable switch to the lifecycle and its sequences and delayed calls to the
 * engine's scheduler, and finds a type's fields and handlers by name. The lookups scan in list
 * order and give null when nothing matches.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "lifecycle.h"
#include "scheduler.h"

namespace eng {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already set here, since enabledChanged reads it to choose between enabling and
  // disabling.
  Lifecycle::enabledChanged(*this);
}

void Component::startSequence(Sequence sequence) {
  engine().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequences() {
  engine().scheduler().stopComponent(*this);
}

void Component::invoke(double delaySeconds, std::function<void()> fn) {
  engine().scheduler().invoke(*this, delaySeconds, std::move(fn));
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const HandlerInfo* TypeInfo::handler(std::string_view handlerName) const {
  for (const auto& h : handlers)
    if (h.name == handlerName) return &h;
  return nullptr;
}

// An exact match wins; failing that, a name with a single form is returned whatever its argument
// kind.
const HandlerInfo* TypeInfo::handler(std::string_view handlerName, ArgumentKind kind) const {
  if (const HandlerInfo* exact = exactHandler(handlerName, kind)) return exact;
  const HandlerInfo* only = nullptr;
  for (const auto& h : handlers) {
    if (h.name != handlerName) continue;
    if (only) return nullptr;  // several forms, none of them for this kind
    only = &h;
  }
  return only;
}

const HandlerInfo* TypeInfo::exactHandler(std::string_view handlerName, ArgumentKind kind) const {
  for (const auto& h : handlers)
    if (h.name == handlerName && h.argument == kind) return &h;
  return nullptr;
}

}  // namespace eng
