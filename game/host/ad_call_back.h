#pragma once
// The handler a reward request leaves with the bridge: one named inspector handler of one
// controller, run when the host reports that the video (or login) succeeded. The controller is
// held through a handle, so a handler whose controller is gone (its scene was unloaded) can be
// told apart and is never run against it.
#include <string>

#include "engine/component.h"

namespace host {

class AdCallBack {
 public:
  // owner must register handlerName (taking no argument) in its describe.
  AdCallBack(eng::Component& owner, std::string handlerName);

  // Runs the handler. Returns false, running nothing, when the controller no longer exists or
  // has no handler of that name.
  bool operator()() const;

  const std::string& handlerName() const { return handlerName_; }

  // The same handler of the same controller.
  bool operator==(const AdCallBack& other) const;

 private:
  eng::ComponentRef<eng::Component> owner_;
  std::string handlerName_;
};

}  // namespace host
