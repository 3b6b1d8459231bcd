#include "game/host/denglu.h"

#include "game/common/scene_refs.h"
#include "game/host/ad_call_back.h"
#include "game/host/android_tool.h"

namespace host {

void Denglu::describe(eng::TypeBuilder<Denglu>& t) {
  t.field("Model", &Denglu::Model).field("DLPanel", &Denglu::DLPanel);
  t.handler("Btnqq", &Denglu::Btnqq)
      .handler("Btnwx", &Denglu::Btnwx)
      .handler("BtNback", &Denglu::BtNback);
}

// Each press registers the success handler again and sends a new request; a failed or
// abandoned login leaves the panel as it is.
void Denglu::Btnqq() {
  AndroidTool::single().CallAdEvent(AndroidToolEnum::DlQQBack, AdCallBack(*this, "BtNback"));
}
void Denglu::Btnwx() {
  AndroidTool::single().CallAdEvent(AndroidToolEnum::DlWBack, AdCallBack(*this, "BtNback"));
}

void Denglu::BtNback() {
  game::setShown(Model, true);
  game::setShown(DLPanel, false);
}

}  // namespace host
