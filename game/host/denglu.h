#pragma once
// The login panel: a QQ and a WeChat button. The host activity does the login; when it reports
// success, the panel closes and the object shown to logged-in players appears.
#include "engine/engine.h"

namespace host {

class Denglu : public eng::Behaviour<Denglu> {
 public:
  static constexpr std::string_view kTypeName = "Denglu";
  static void describe(eng::TypeBuilder<Denglu>& t);

  eng::ObjectRef Model;    // shown after a successful login
  eng::ObjectRef DLPanel;  // the login panel itself, hidden after a successful login

  void Btnqq();
  void Btnwx();
  // Run by the bridge when the host reports a login done.
  void BtNback();
};

}  // namespace host
