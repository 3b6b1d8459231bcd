#include "game/host/ad_call_back.h"

#include <utility>

#include "engine/engine.h"

namespace host {

AdCallBack::AdCallBack(eng::Component& owner, std::string handlerName)
    : owner_(owner), handlerName_(std::move(handlerName)) {}

bool AdCallBack::operator()() const {
  eng::Component* owner = owner_.get();
  if (!owner) return false;
  const eng::HandlerInfo* handler = owner->type().exactHandler(handlerName_, eng::ArgumentKind::None);
  if (!handler) return false;
  handler->call(*owner, eng::Argument{});
  return true;
}

bool AdCallBack::operator==(const AdCallBack& other) const {
  // Component serials are never reused, so equal serials mean the same controller.
  return owner_.serial() == other.owner_.serial() && handlerName_ == other.handlerName_;
}

}  // namespace host
